/*
 * Reads the part shared by the report-object definitions: place, size and frame are required, and
 * the two names are separate optional steps for the derived kinds to call.
 */
#include "EPFReportObject.h"

#include "RecordReads.h"

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFReportObject";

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
    if (!read.Point(offsetX, offsetY, 39) || !read.Size(width, height, 42) || !read.Rect(a, b, c, d, 46))
        return false;
    // The rectangle is stored in a different order from the one it is read in: values read as 1,
    // 2, 3, 4 end up in the frame as 3, 1, 4, 2.
    frame[1] = a;
    frame[3] = b;
    frame[0] = c;
    frame[2] = d;
    return true;
}

bool CEPFReportObject::ReadDisplayName(ITSLVReader* reader, StringArena* arena)
{
    return ReadOptionalString(reader, arena, displayName, 57, 63);
}

bool CEPFReportObject::ReadObjectName(ITSLVReader* reader, StringArena* arena)
{
    return ReadOptionalString(reader, arena, objectName, 76, 82);
}
