/*
 * Reads a picture definition plus an optional flag byte; when that byte cannot be read, embedded
 * stays false and the read still succeeds.
 */
#include "EPFFlashObject.h"

#include "RecordReads.h"

namespace {
constexpr const wchar_t* kFile = L"sdk/webreporting/com/orvane/epfobjectmodel/epfflashobject";
constexpr long kFlagsLine = 58;
}  // namespace

bool CEPFFlashObject::ReadFromStream(ITSLVReader* reader, StringArena* arena)
{
    if (!CEPFGraphObject::ReadFromStream(reader, arena))
        return false;
    BYTE flags = 0;
    if (RecordReads(reader, kFile).Byte(flags, kFlagsLine))
        embedded = (flags & 1) != 0;
    return true;
}
