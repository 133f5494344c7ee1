/*
 * Reads the four values into locals and fields, and builds the COM object that carries them. The
 * record's time stamp is only a pointer into the arena, so the arena must be handed to the object
 * with it.
 */
#include "EPFDebugInformation.h"

#include "CDebugInformation.h"
#include "ErrorBoundary.h"
#include "ModelImport.h"
#include "RecordReads.h"

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFDebugInformation";
constexpr long kPrintJobLine = 48;
constexpr long kProcessLine = 53;
constexpr long kDataDateTimeStampLine = 57;
constexpr long kDebugRecordLine = 60;
}

bool CEPFDebugInformation::ReadFromStream(ITSLVReader* reader, StringArena* arena)
{
    RecordReads read(reader, kFile, arena);
    USHORT printJob = 0;
    LONG process = 0;
    ULONG debugRecord = 0;
    // The locals have the widths of the stream's fields; the three numbers reach the members only
    // when the whole record was read.
    if (!read.Index(printJob, kPrintJobLine) || !read.Long(process, kProcessLine) ||
        !read.String(DataDateTimeStamp, kDataDateTimeStampLine) || !read.UInt32(debugRecord, kDebugRecordLine))
        return false;
    PrintJobID = printJob;  // zero-extended
    ProcessID = process;
    DebugRecordID = static_cast<long>(debugRecord);
    return true;
}

HRESULT CEPFDebugInformation::CreateComObject(const StringArenaRef& arena, IVXDebugInformation** out) const
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    return ComBoundary(kFile, 74, [&] {
        CComObject<CDebugInformation>* created = nullptr;
        CheckHResult(kFile, 74, CComObject<CDebugInformation>::CreateInstance(&created));
        // CreateInstance gives an object without a reference, so this pointer takes the first one
        // and frees the object if the fill raises.
        CComPtr<IVXDebugInformation> object(created);
        model_import::FillDebugInformation(*created, *this, arena);
        *out = object.Detach();
    });
}
