/*
 * Reads the part of an instance record that the report-object kinds share, and supplies the tool
 * tip, border and bookmark for the object built from it. ReadFromStream takes the flag byte first,
 * because its bits decide whether a place and size, and later a bookmark, are read at all. The
 * tool-tip, hyperlink and bookmark readers are separate calls, so a kind can place them among its
 * own fields, and each accepts a record that has no bytes left. MakeCommonParts runs at build time
 * from FillCommonProperties and relies on the factory pointer stored during reading.
 */
#include "EPFReportObjectInstance.h"

#include "EPFFactory.h"
#include "RecordReads.h"

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFReportObjectInstance";
constexpr long kFlagsLine = 73;
constexpr long kObjectFormatIndexLine = 85;
constexpr long kBorderIndexLine = 93;
constexpr long kDefinitionIndexLine = 100;
constexpr long kOffsetLine = 112;
constexpr long kSizeLine = 115;
constexpr long kToolTipTextBytesLeftLine = 132;
constexpr long kToolTipTextLine = 137;
constexpr long kHyperlinkBytesLeftLine = 151;
constexpr long kHyperlinkLine = 156;
constexpr long kBookmarkBytesLeftLine = 293;
constexpr long kSubRecordTagLine = 298;
constexpr long kBookmarkBodyBytesLeftLine = 299;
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
    if (!read.Byte(flags, kFlagsLine))
        return false;
    // A flag byte of 0x0C, for example, gives a visible object with its own geometry, both split
    // flags false and no bookmark.
    splitAtTop = (flags & 0x01) != 0;
    splitAtBottom = (flags & 0x02) != 0;
    hasOwnGeometry = (flags & 0x04) != 0;
    visible = (flags & 0x08) != 0;
    hasBookmark = (flags & 0x10) != 0;
    hasPartsDrilldown = (flags & 0x20) != 0;
    if (!read.Index(index, kObjectFormatIndexLine) || !(objectFormat = factory->LookupObjectFormat(index)))
        return false;
    if (!read.Index(index, kBorderIndexLine))
        return false;
    // Only the index is kept, and MakeCommonParts fetches the border later. A USHORT widens to a
    // non-negative long, so -1 still means that no border index was read.
    borderIndex = index;
    const CEPFReport* report = factory->GetCurrentReport();
    if (!read.Index(index, kDefinitionIndexLine) || !report || !(definition = report->LookupDefinition(index)))
        return false;
    // Without bit 0x04 the record holds no point or size, and reading them here would consume the
    // bytes of the fields that follow.
    if (!hasOwnGeometry) {
        offsetX = definition->offsetX;
        offsetY = definition->offsetY;
        width = definition->width;
        height = definition->height;
        return true;
    }
    return read.Point(offsetX, offsetY, kOffsetLine) && read.Size(width, height, kSizeLine);
}

bool CEPFReportObjectInstance::ReadToolTip(ITSLVReader* reader, StringArena* arena)
{
    RecordReads read(reader, kFile, arena);
    // With no bytes left the text stays null and the read succeeds; GetDisplayName then falls back
    // to the definition's name.
    return read.BytesLeft(kToolTipTextBytesLeftLine) == 0 || read.String(toolTipText, kToolTipTextLine);
}

bool CEPFReportObjectInstance::ReadHyperlink(ITSLVReader* reader, StringArena* arena)
{
    RecordReads read(reader, kFile, arena);
    return read.BytesLeft(kHyperlinkBytesLeftLine) == 0 || read.String(hyperlink, kHyperlinkLine);
}

bool CEPFReportObjectInstance::ReadReportPartBookmark(ITSLVReader* reader, StringArena* arena)
{
    if (!hasBookmark && !hasPartsDrilldown)
        return true;
    RecordReads read(reader, kFile, arena);
    if (read.BytesLeft(kBookmarkBytesLeftLine) == 0)
        return true;
    const USHORT tag = read.SubRecordTag(kSubRecordTagLine);
    // Another tag or an empty body leaves the bookmark null without failing the record.
    if (read.BytesLeft(kBookmarkBodyBytesLeftLine) == 0 || tag != kBookmarkTag)
        return true;
    auto bookmark = std::make_unique<CEPFReportPartBookmark>();
    if (!bookmark->ReadFromStream(reader, arena))
        return false;
    // Stored only after a complete read, so a bookmark that was read halfway is never built.
    reportPartBookmark = std::move(bookmark);
    return true;
}

const wchar_t* CEPFReportObjectInstance::GetDisplayName()
{
    if (toolTipText)
        return toolTipText;
    return definition ? definition->GetName() : nullptr;
}

void CEPFReportObjectInstance::MakeCommonParts(CommonParts& parts) const
{
    if (borderIndex >= 0 && factory)
        parts.border = factory->BorderAt(borderIndex);
    if (reportPartBookmark && !reportPartBookmark->CreateComObject(&parts.bookmark))
        RaiseError(1024, E_FAIL, L"The report-part bookmark cannot be built", kFile, 259, nullptr);
}
