#include "EPFPrinterInfo.h"

#include "RecordReads.h"

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFPrinterInfo";
constexpr long kDriverNameLine = 40;
constexpr long kSecondStringLine = 44;
constexpr long kThirdStringLine = 48;
constexpr long kOrientationLine = 52;
constexpr long kSizeLine = 57;
constexpr long kPaperLengthLine = 61;
constexpr long kPaperWidthLine = 64;
constexpr long kFlagsBytesLeftLine = 68;
constexpr long kFlagsLine = 73;
}  // namespace

bool CEPFPrinterInfo::ReadFromStream(ITSLVReader* reader, StringArena* arena)
{
    RecordReads read(reader, kFile, arena);
    USHORT orientation = 0, size = 0;
    if (!read.String(driverName, kDriverNameLine) || !read.String(secondString, kSecondStringLine) ||
        !read.String(thirdString, kThirdStringLine) || !read.UInt16(orientation, kOrientationLine) ||
        !read.UInt16(size, kSizeLine) || !read.UInt16(paperLength, kPaperLengthLine) ||
        !read.UInt16(paperWidth, kPaperWidthLine))
        return false;
    paperOrientation = orientation;
    paperSize = size;
    if (read.BytesLeft(kFlagsBytesLeftLine) > 0) {
        BYTE flags = 0;
        if (!read.Byte(flags, kFlagsLine))
            return false;
        useDefaultPrinter = flags & 1;
        useDefaultPrinterSettings = (flags >> 1) & 1;
    }
    return true;
}
