/*
 * Reads a place and a size, which must both be present, and then a tool tip only if bytes are
 * left; a record that ends before it still succeeds and keeps the null text.
 */
#include "EPFPlaceHolderObjectInstance.h"

#include "RecordReads.h"

bool CEPFPlaceHolderObjectInstance::ReadFromStream(ITSLVReader* reader, StringArena* arena)
{
    if (!reader || !arena)
        return false;
    RecordReads read(reader, L"EPFObjectModel/EPFPlaceHolderObjectInstance", arena);
    if (!read.Point(offsetX, offsetY, 47) || !read.Size(width, height, 50))
        return false;
    return read.BytesLeft(53) == 0 || read.String(toolTipText, 59);
}
