#include "EPFOleObjectInstance.h"

#include "COleObjectInstance.h"
#include "RecordReads.h"

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFOleObjectInstance";
constexpr long kUnusedBytesLeftLine = 77;
constexpr long kUnusedLine = 81;
}

bool CEPFOleObjectInstance::ReadFromStream(CEPFFactory* owner, ITSLVReader* reader, StringArena* arena)
{
    if (!ReadImagePart(owner, reader, arena) || !ReadToolTip(reader, arena) || !ReadHyperlink(reader, arena))
        return false;
    RecordReads read(reader, kFile);
    SHORT unused = 0;
    if (read.BytesLeft(kUnusedBytesLeftLine) > 0 && !read.Int16(unused, kUnusedLine))
        return false;
    return ReadReportPartBookmark(reader, arena) && KeepReport();
}

bool CEPFOleObjectInstance::CreateComObject(const StringArenaRef& arena, IVMXReportObjectInstance** out)
{
    // Declared outside the lambda because Build imports the record after the fill has returned,
    // and the stream must still be held then.
    ImageParts parts;
    return Build<COleObjectInstance>(arena, kFile, 49, out,
                                     [&](auto& record) { return FillImageProperties(record, parts); });
}
