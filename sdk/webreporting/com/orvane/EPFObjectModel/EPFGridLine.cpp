/*
 * Reads the style before the colour, the reverse of the field order.
 */
#include "EPFGridLine.h"

#include "RecordReads.h"

bool CEPFGridLine::ReadFromStream(ITSLVReader* reader)
{
    RecordReads read(reader, L"EPFObjectModel/EPFGridLine");
    return read.Enum(lineStyle, 38) && read.UInt32(lineColor, 43);
}
