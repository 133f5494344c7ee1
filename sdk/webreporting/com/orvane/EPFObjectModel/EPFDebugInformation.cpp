/*
 * Reads the debug-information record and copies it into a COM object that keeps the arena of its
 * time stamp alive.
 */
#include "EPFDebugInformation.h"

#include "CDebugInformation.h"
#include "ErrorBoundary.h"
#include "ModelImport.h"
#include "RecordReads.h"

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFDebugInformation";
}

bool CEPFDebugInformation::ReadFromStream(ITSLVReader* reader, StringArena* arena)
{
    RecordReads read(reader, kFile, arena);
    // The numbers go through locals of the stream's own widths, so a short record leaves those
    // members unchanged.
    USHORT printJob = 0;
    LONG process = 0;
    ULONG debugRecord = 0;
    if (!read.Index(printJob, 48) || !read.Long(process, 53) || !read.String(DataDateTimeStamp, 57) ||
        !read.UInt32(debugRecord, 60))
        return false;
    PrintJobID = printJob;  // zero-extended
    ProcessID = process;
    // The bits are kept and the sign may change: 0xFFFFFFFF becomes -1.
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
        // CreateInstance returns an object with no references; this pointer takes the first and
        // frees the object if filling it raises.
        CComPtr<IVXDebugInformation> object(created);
        model_import::FillDebugInformation(*created, *this, arena);
        *out = object.Detach();
    });
}
