// A text on a section (tags 49 with its own paragraphs, 51 without): the common instance part,
// the first and last line numbers, the tool tip and hyperlink, the optional vertical start offset,
// an optional value (read by its field definition's value type and not kept on the object) and the
// bookmark. On a field definition it becomes a string field object, else a text object, with its
// own paragraphs, or else its text definition's.
#pragma once

#include <windows.h>

#include "EPFParagraph.h"
#include "EPFReportObjectInstance.h"
#include "Orvane.h"
#include "atl/CComVariant.h"

class CEPFTextObjectInstance : public CEPFReportObjectInstance {
public:
    CEPFTextObjectInstance() noexcept : CEPFReportObjectInstance(vxObjectInstanceKindTextObject) {}

    bool ReadFromStream(CEPFFactory* factory, ITSLVReader* reader, StringArena* arena) override;
    bool CreateComObject(const StringArenaRef& arena, IVMXReportObjectInstance** out) override;

    USHORT startLineNumber = 0;
    USHORT endLineNumber = 0;
    LONG verticalStartOffset = 0;
    CComVariant value;
    ParagraphList paragraphs;

protected:
    // The paragraphs the object shows: its own, else those of its text definition; none gives null.
    const ParagraphList* ShownParagraphs() const noexcept;
    // Adds the built paragraphs to the object's collection; false when one cannot be built.
    bool AddParagraphs(IVMXTextObjectInstance* object, const StringArenaRef& arena) const;
};
