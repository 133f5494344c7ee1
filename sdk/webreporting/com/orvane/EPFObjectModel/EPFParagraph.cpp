#include "EPFParagraph.h"

#include "CRuntimeParagraph.h"
#include "CVMXIndentAndSpacingFormat.h"
#include "EPFFactory.h"
#include "ObjectCreation.h"
#include "RecordReads.h"

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFParagraph";
constexpr long kHorizontalAlignmentLine = 76;
constexpr long kFirstLineIndentLine = 78;
constexpr long kLeftIndentLine = 80;
constexpr long kRightIndentLine = 82;
constexpr long kLineSpacingTypeBytesLeftLine = 86;
constexpr long kLineSpacingTypeLine = 90;
constexpr long kLineSpacingLine = 92;
constexpr long kSignedFirstLineIndentBytesLeftLine = 97;
constexpr long kSignedFirstLineIndentLine = 101;
constexpr long kFlagsBytesLeftLine = 108;
constexpr long kFlagsLine = 113;
}

bool CEPFParagraph::ReadFromStream(ITSLVReader* reader)
{
    RecordReads read(reader, kFile);
    if (!read.Enum(horizontalAlignment, kHorizontalAlignmentLine) ||
        !read.Measure(firstLineIndent, kFirstLineIndentLine) || !read.Measure(leftIndent, kLeftIndentLine) ||
        !read.Measure(rightIndent, kRightIndentLine))
        return false;
    if (read.BytesLeft(kLineSpacingTypeBytesLeftLine) > 0) {
        if (!read.Enum(lineSpacingType, kLineSpacingTypeLine) || !read.UInt32(lineSpacing, kLineSpacingLine))
            return false;
        hasLineSpacing = true;
    }
    if (read.BytesLeft(kSignedFirstLineIndentBytesLeftLine) > 0) {
        if (!read.Int32(signedFirstLineIndent, kSignedFirstLineIndentLine))
            return false;
        hasSignedFirstLineIndent = true;
    }
    if (read.BytesLeft(kFlagsBytesLeftLine) > 0) {
        BYTE flags = 0;
        if (!read.Byte(flags, kFlagsLine))
            return false;
        rightToLeftReading = (flags & 1) != 0;
    }
    return true;
}

bool CEPFParagraph::CreateComObject(const StringArenaRef& arena, IVMXRuntimeParagraph** out) const
{
    if (!out)
        return false;
    CComPtr<CComObject<CVMXIndentAndSpacingFormat>> format;
    CheckHResult(kFile, 128, CreateObject<CVMXIndentAndSpacingFormat>(format));
    CheckHResult(kFile, 128, format->put_FirstLineIndent(hasSignedFirstLineIndent ? signedFirstLineIndent : firstLineIndent));
    CheckHResult(kFile, 128, format->put_LeftIndent(leftIndent));
    CheckHResult(kFile, 128, format->put_RightIndent(rightIndent));
    if (hasLineSpacing) {
        CheckHResult(kFile, 128, format->put_LineSpacingType(static_cast<RdmLineSpacingType>(lineSpacingType)));
        CheckHResult(kFile, 128, format->put_LineSpacing(static_cast<double>(lineSpacing)));
    }
    CComPtr<CComObject<CRuntimeParagraph>> paragraph;
    CheckHResult(kFile, 148, CreateObject<CRuntimeParagraph>(paragraph));
    CRuntimeParagraph::ImportRecord record;
    record.horizontalAlignment = static_cast<RdmAlignment>(horizontalAlignment);
    record.indentAndSpacingFormat = format->GetMainInterface();
    paragraph->Import(record, arena);
    CComPtr<IVMXTextLines> textLines;
    CheckHResult(kFile, 159, paragraph->get_TextLines(&textLines));
    if (!textLines)
        return false;
    CheckHResult(kFile, 159, textLines->EnsureCapacity(static_cast<long>(lines.size())));
    for (const auto& line : lines) {
        CComPtr<IVMXTextLine> built;
        if (!line->CreateComObject(m_factory, arena, &built))
            return false;
        CheckHResult(kFile, 172, textLines->Add(built));
    }
    // The paragraph has its tab stops from the import on; none are made while there are none.
    if (!tabStops.empty()) {
        CComPtr<IVMXTabStops> stops;
        CheckHResult(kFile, 178, paragraph->get_TabStops(&stops));
        if (!stops)
            return false;
        CheckHResult(kFile, 178, stops->EnsureCapacity(static_cast<long>(tabStops.size())));
        for (const auto& stop : tabStops) {
            CComPtr<IVMXTabStop> built;
            if (!stop->CreateComObject(&built))
                return false;
            CheckHResult(kFile, 192, stops->Add(built));
        }
    }
    CheckHResult(kFile, 192, paragraph->put_RightToLeftReading(rightToLeftReading ? VARIANT_TRUE : VARIANT_FALSE));
    *out = paragraph->GetMainInterface();
    (*out)->AddRef();
    return true;
}
