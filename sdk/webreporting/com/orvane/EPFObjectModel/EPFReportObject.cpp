#include "EPFReportObject.h"

#include "RecordReads.h"

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFReportObject";
constexpr long kOffsetLine = 39;
constexpr long kSizeLine = 42;
constexpr long kRectLine = 46;
constexpr long kDisplayNameBytesLeftLine = 57;
constexpr long kDisplayNameLine = 63;
constexpr long kObjectNameBytesLeftLine = 76;
constexpr long kObjectNameLine = 82;

// Nothing in the data tells one trailing string from another, so callers must ask in the order the
// record stores them. A record that has ended counts as success and leaves the slot as it was.
bool ReadOptionalString(ITSLVReader* reader, StringArena* arena, LPWSTR& slot, long askLine, long readLine)
{
    RecordReads read(reader, kFile, arena);
    return read.BytesLeft(askLine) == 0 || read.String(slot, readLine);
}
}  // namespace

bool CEPFReportObject::ReadFromStream(ITSLVReader* reader, StringArena*)
{
    RecordReads read(reader, kFile);
    LONG a = 0, b = 0, c = 0, d = 0;
    if (!read.Point(offsetX, offsetY, kOffsetLine) || !read.Size(width, height, kSizeLine) ||
        !read.Rect(a, b, c, d, kRectLine))
        return false;
    frame[1] = a;
    frame[3] = b;
    frame[0] = c;
    frame[2] = d;
    return true;
}

bool CEPFReportObject::ReadDisplayName(ITSLVReader* reader, StringArena* arena)
{
    return ReadOptionalString(reader, arena, displayName, kDisplayNameBytesLeftLine, kDisplayNameLine);
}

bool CEPFReportObject::ReadObjectName(ITSLVReader* reader, StringArena* arena)
{
    return ReadOptionalString(reader, arena, objectName, kObjectNameBytesLeftLine, kObjectNameLine);
}
