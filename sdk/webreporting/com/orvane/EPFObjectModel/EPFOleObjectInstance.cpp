/*
 * Reads an OLE object's record and builds it through the image base, which finds the picture and
 * fills the graphic layer.
 */
#include "EPFOleObjectInstance.h"

#include "COleObjectInstance.h"
#include "RecordReads.h"

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFOleObjectInstance";
}

bool CEPFOleObjectInstance::ReadFromStream(CEPFFactory* owner, ITSLVReader* reader, StringArena* arena)
{
    if (!ReadImagePart(owner, reader, arena) || !ReadToolTip(reader, arena) || !ReadHyperlink(reader, arena))
        return false;
    RecordReads read(reader, kFile);
    SHORT unused = 0;
    // The value is read only to move past it, so that the bookmark read starts at the right place.
    if (read.BytesLeft(77) > 0 && !read.Int16(unused, 81))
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
