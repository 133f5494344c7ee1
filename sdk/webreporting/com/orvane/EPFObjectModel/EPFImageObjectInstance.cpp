#include "EPFImageObjectInstance.h"

#include "RecordReads.h"

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFImageObjectInstance";
constexpr long kImageIdLine = 54;
}  // namespace

bool CEPFImageObjectInstance::ReadImagePart(CEPFFactory* owner, ITSLVReader* reader, StringArena* arena)
{
    return CEPFReportObjectInstance::ReadFromStream(owner, reader, arena) &&
           RecordReads(reader, kFile).Index(imageId, kImageIdLine);
}

// Run last, while the report is still current: the build looks the image id up in this report's
// maps.
bool CEPFImageObjectInstance::KeepReport()
{
    report = factory->GetCurrentReport();
    return report != nullptr;
}

bool CEPFImageObjectInstance::ReadFromStream(CEPFFactory* owner, ITSLVReader* reader, StringArena* arena)
{
    return ReadImagePart(owner, reader, arena) && ReadToolTip(reader, arena) && ReadHyperlink(reader, arena) &&
           ReadReportPartBookmark(reader, arena) && KeepReport();
}
