#include "EPFPlaceHolderObjectInstance.h"

#include "RecordReads.h"

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFPlaceHolderObjectInstance";
constexpr long kOffsetLine = 47;
constexpr long kSizeLine = 50;
constexpr long kToolTipTextBytesLeftLine = 53;
constexpr long kToolTipTextLine = 59;
}  // namespace

bool CEPFPlaceHolderObjectInstance::ReadFromStream(ITSLVReader* reader, StringArena* arena)
{
    if (!reader || !arena)
        return false;
    RecordReads read(reader, kFile, arena);
    if (!read.Point(offsetX, offsetY, kOffsetLine) || !read.Size(width, height, kSizeLine))
        return false;
    return read.BytesLeft(kToolTipTextBytesLeftLine) == 0 || read.String(toolTipText, kToolTipTextLine);
}
