// A paragraph of a text (tag 30): alignment, indents, the optional line spacing, signed first-line
// indent and reading order, its text lines (tag 32) and its tab stops (tag 34).
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "EPFTabStop.h"
#include "EPFTextLine.h"
#include "Orvane.h"
#include "RecordPool.h"

class CEPFFactory;
class StringArenaRef;

class CEPFParagraph {
public:
    // The lists of lines and tab stops take their storage from the request's pool.
    CEPFParagraph(const CEPFFactory& factory, RecordPool& pool) noexcept
        : lines(RecordList<CEPFTextLine>::allocator_type(pool)),
          tabStops(RecordList<CEPFTabStop>::allocator_type(pool)),
          m_factory(factory)
    {
    }
    virtual ~CEPFParagraph() = default;
    virtual bool ReadFromStream(ITSLVReader* reader);
    bool CreateComObject(const StringArenaRef& arena, IVMXRuntimeParagraph** out) const;

    LONG horizontalAlignment = 0;
    LONG firstLineIndent = 0;
    LONG leftIndent = 0;
    LONG rightIndent = 0;
    bool hasLineSpacing = false;
    LONG lineSpacingType = 0;
    ULONG lineSpacing = 0;
    bool hasSignedFirstLineIndent = false;
    LONG signedFirstLineIndent = 0;
    bool rightToLeftReading = false;
    RecordList<CEPFTextLine> lines;
    RecordList<CEPFTabStop> tabStops;

private:
    const CEPFFactory& m_factory;
};

// The paragraph records of a text, in stream order.
using ParagraphList = std::vector<RecordPtr<CEPFParagraph>>;
