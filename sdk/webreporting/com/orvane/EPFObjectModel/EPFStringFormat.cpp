/*
 * Reads three required values and then an optional first-line indent, in stream order.
 */
#include "EPFStringFormat.h"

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
    // A record that ends after the right indent is complete and keeps the first-line indent at 0;
    // if bytes remain, a failed read fails the record.
    if (read.BytesLeft(kFirstLineIndentBytesLeftLine) > 0 && !read.Int32(firstLineIndent, kFirstLineIndentLine))
        return false;
    return true;
}
