/*
 * Reads the shared part of the image-showing records in stream order, each step running only if
 * the one before it succeeded.
 */
#include "EPFImageObjectInstance.h"

#include "RecordReads.h"

bool CEPFImageObjectInstance::ReadImagePart(CEPFFactory* owner, ITSLVReader* reader, StringArena* arena)
{
    return CEPFReportObjectInstance::ReadFromStream(owner, reader, arena) &&
           RecordReads(reader, L"EPFObjectModel/EPFImageObjectInstance").Index(imageId, 54);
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
