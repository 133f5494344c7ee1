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
#include "RawValue.h"
#include "atl/CComVariant.h"

class CEPFTextObjectInstance : public CEPFReportObjectInstance {
public:
    CEPFTextObjectInstance() noexcept : CEPFReportObjectInstance(vxObjectInstanceKindTextObject) {}

    bool ReadFromStream(CEPFFactory* factory, ITSLVReader* reader, StringArena* arena) override;
    bool CreateComObject(const StringArenaRef& arena, IVMXReportObjectInstance** out) override;

    USHORT startLineNumber = 0;
    USHORT endLineNumber = 0;
    LONG verticalStartOffset = 0;
    RawValue value;
    ParagraphList paragraphs;

protected:
    explicit CEPFTextObjectInstance(VxObjectInstanceKindEnum kind) noexcept : CEPFReportObjectInstance(kind) {}

    // The tool tip, the hyperlink, the optional vertical start offset (asked and read at the lines
    // given), the optional value and the bookmark.
    bool ReadTail(ITSLVReader* reader, StringArena* arena, long askOffsetLine, long offsetLine);

    // Makes the object of class C (a string field class on a field definition, else a text
    // class), fills its import record (then hands the record to extra), adds the paragraphs and
    // hands out its main interface.
    template <class C, class Extra>
    bool Build(const StringArenaRef& arena, long line, IVMXReportObjectInstance** out, Extra&& extra);
    // The field's description for a string field class.
    template <class Record>
    void FillFieldDescription(Record& record) const;

    // The paragraphs the object shows: its own, else those of its text definition; none gives null.
    const ParagraphList* ShownParagraphs() const noexcept;
    // Adds the built paragraphs to the object's collection; false when one cannot be built.
    bool AddParagraphs(IVMXTextObjectInstance* object, const StringArenaRef& arena) const;
};

#include "EPFFieldObject.h"
#include "ErrorReporting.h"
#include "ObjectCreation.h"

template <class C, class Extra>
bool CEPFTextObjectInstance::Build(const StringArenaRef& arena, long line, IVMXReportObjectInstance** out, Extra&& extra)
{
    if (!out)
        return false;
    CComPtr<CComObject<C>> object;
    CheckHResult(L"EPFObjectModel/EPFTextObjectInstance", line, CreateObject<C>(object));
    typename C::ImportRecord record;
    CommonParts parts;
    FillCommonProperties(record, parts);
    record.startLineNumber = startLineNumber;
    record.endLineNumber = endLineNumber;
    record.verticalStartOffset = verticalStartOffset;
    extra(record);
    object->Import(record, arena);
    if (!AddParagraphs(object, arena))
        return false;
    *out = object->GetMainInterface();
    (*out)->AddRef();
    return true;
}

template <class Record>
void CEPFTextObjectInstance::FillFieldDescription(Record& record) const
{
    const auto* field = static_cast<const CEPFFieldObject*>(definition);
    record.fieldName = field->fieldName;
    record.fieldType = field->fieldKind;
    record.fieldValueType = field->valueType;
    record.isConstantField = field->isConstantField;
}
