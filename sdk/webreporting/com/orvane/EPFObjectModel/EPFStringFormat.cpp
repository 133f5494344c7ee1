#include "EPFStringFormat.h"

#include "CVMXIndentAndSpacingFormat.h"
#include "CVMXStringFieldFormat.h"
#include "ObjectCreation.h"
#include "RecordReads.h"

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFStringFormat";
constexpr long kFirstValueLine = 41;
constexpr long kLeftIndentLine = 44;
constexpr long kRightIndentLine = 47;
constexpr long kFirstLineIndentBytesLeftLine = 52;
constexpr long kFirstLineIndentLine = 56;
}

bool CEPFStringFormat::ReadFromStream(ITSLVReader* reader)
{
    RecordReads read(reader, kFile);
    if (!read.Long(firstValue, kFirstValueLine) || !read.Long(leftIndent, kLeftIndentLine) ||
        !read.Long(rightIndent, kRightIndentLine))
        return false;
    if (read.BytesLeft(kFirstLineIndentBytesLeftLine) > 0 && !read.Int32(firstLineIndent, kFirstLineIndentLine))
        return false;
    return true;
}

bool CEPFStringFormat::CreateComObject(IVMXStringFieldFormat** out) const
{
    if (!out)
        return false;
    CComPtr<IVMXIndentAndSpacingFormat> indents;
    CheckHResult(kFile, 69, (CreateObject<CVMXIndentAndSpacingFormat, IVMXIndentAndSpacingFormat>(indents)));
    CheckHResult(kFile, 73, indents->put_FirstLineIndent(firstLineIndent));
    CheckHResult(kFile, 74, indents->put_LeftIndent(leftIndent));
    CheckHResult(kFile, 75, indents->put_RightIndent(rightIndent));
    CComPtr<IVMXStringFieldFormat> format;
    CheckHResult(kFile, 78, (CreateObject<CVMXStringFieldFormat, IVMXStringFieldFormat>(format)));
    CheckHResult(kFile, 82, format->put_IndentAndSpacingFormat(indents));
    *out = format.Detach();
    return true;
}
