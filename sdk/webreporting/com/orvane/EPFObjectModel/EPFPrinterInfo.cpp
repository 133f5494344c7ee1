/*
 * Reads three strings and four 16-bit values that must all be present, then an optional flag byte
 * whose absence leaves both default-printer marks at 0.
 */
#include "EPFPrinterInfo.h"

#include "RecordReads.h"

bool CEPFPrinterInfo::ReadFromStream(ITSLVReader* reader, StringArena* arena)
{
    RecordReads read(reader, L"EPFObjectModel/EPFPrinterInfo", arena);
    // Both go through unsigned 16-bit locals because the fields are long; 65535 therefore stays
    // 65535 and does not become -1.
    USHORT orientation = 0, size = 0;
    if (!read.String(driverName, 40) || !read.String(secondString, 44) || !read.String(thirdString, 48) ||
        !read.UInt16(orientation, 52) || !read.UInt16(size, 57) || !read.UInt16(paperLength, 61) ||
        !read.UInt16(paperWidth, 64))
        return false;
    paperOrientation = orientation;
    paperSize = size;
    if (read.BytesLeft(68) > 0) {
        BYTE flags = 0;
        if (!read.Byte(flags, 73))
            return false;
        useDefaultPrinter = flags & 1;
        // Bit 1 is shifted down to give 0 or 1: flags of 2 store 0 above and 1 here.
        useDefaultPrinterSettings = (flags >> 1) & 1;
    }
    return true;
}
