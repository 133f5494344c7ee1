/*
 * Reads the part common to report-object instances and prepares what their built objects share.
 * The common read comes first, because it sets the factory, the definition and the bookmark flags
 * that the later steps use. Format and definition are resolved while reading, but the border is
 * kept as an index and looked up only when the object is built.
 */
#include "EPFReportObjectInstance.h"

#include "EPFFactory.h"
#include "RecordReads.h"

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFReportObjectInstance";
constexpr USHORT kBookmarkTag = 107;
}

bool CEPFReportObjectInstance::ReadFromStream(CEPFFactory* owner, ITSLVReader* reader, StringArena*)
{
    if (!owner)
        return false;
    factory = owner;
    RecordReads read(reader, kFile);
    BYTE flags = 0;
    USHORT index = 0;
    if (!read.Byte(flags, 73))
        return false;
    // The low six bits are independent: flags of 0x0C mean a visible object with its own geometry
    // and no splits or bookmark.
    splitAtTop = (flags & 0x01) != 0;
    splitAtBottom = (flags & 0x02) != 0;
    hasOwnGeometry = (flags & 0x04) != 0;
    visible = (flags & 0x08) != 0;
    hasBookmark = (flags & 0x10) != 0;
    hasPartsDrilldown = (flags & 0x20) != 0;
    if (!read.Index(index, 85) || !(objectFormat = factory->LookupObjectFormat(index)))
        return false;
    if (!read.Index(index, 93))
        return false;
    // The index is not checked here; one that cannot be looked up shows as a raised error in
    // MakeCommonParts.
    borderIndex = index;
    const CEPFReport* report = factory->GetCurrentReport();
    // The index counts within the report that is current at this moment, so the record must be
    // read before another report takes its place.
    if (!read.Index(index, 100) || !report || !(definition = report->LookupDefinition(index)))
        return false;
    // Without its own geometry the record holds no place or size, so reading them would consume
    // the fields that follow. The definition's values are copied instead.
    if (!hasOwnGeometry) {
        offsetX = definition->offsetX;
        offsetY = definition->offsetY;
        width = definition->width;
        height = definition->height;
        return true;
    }
    return read.Point(offsetX, offsetY, 112) && read.Size(width, height, 115);
}

bool CEPFReportObjectInstance::ReadToolTip(ITSLVReader* reader, StringArena* arena)
{
    RecordReads read(reader, kFile, arena);
    return read.BytesLeft(132) == 0 || read.String(toolTipText, 137);
}

bool CEPFReportObjectInstance::ReadHyperlink(ITSLVReader* reader, StringArena* arena)
{
    RecordReads read(reader, kFile, arena);
    return read.BytesLeft(151) == 0 || read.String(hyperlink, 156);
}

bool CEPFReportObjectInstance::ReadReportPartBookmark(ITSLVReader* reader, StringArena* arena)
{
    // With neither flag set, nothing is asked of the reader and its position stays put for
    // whatever comes next.
    if (!hasBookmark && !hasPartsDrilldown)
        return true;
    RecordReads read(reader, kFile, arena);
    if (read.BytesLeft(293) == 0)
        return true;
    const USHORT tag = read.SubRecordTag(298);
    // Another tag, or a tag with nothing after it, means there is no bookmark and is not a
    // failure.
    if (read.BytesLeft(299) == 0 || tag != kBookmarkTag)
        return true;
    auto bookmark = std::make_unique<CEPFReportPartBookmark>();
    if (!bookmark->ReadFromStream(reader, arena))
        return false;
    // The bookmark is kept only after a full read, so a failed one never reaches MakeCommonParts.
    reportPartBookmark = std::move(bookmark);
    return true;
}

const wchar_t* CEPFReportObjectInstance::GetDisplayName()
{
    // The test is for null, so a tool tip that is present but empty still wins over the
    // definition's name.
    if (toolTipText)
        return toolTipText;
    return definition ? definition->GetName() : nullptr;
}

void CEPFReportObjectInstance::MakeCommonParts(CommonParts& parts) const
{
    // The index starts at -1 and stays there until a record is read, which skips the lookup and
    // leaves the border null.
    if (borderIndex >= 0 && factory)
        CheckHResult(kFile, 221, factory->LookupBorder(borderIndex, &parts.border));
    if (reportPartBookmark && !reportPartBookmark->CreateComObject(&parts.bookmark))
        RaiseError(1024, E_FAIL, L"The report-part bookmark cannot be built", kFile, 259, nullptr);
}
