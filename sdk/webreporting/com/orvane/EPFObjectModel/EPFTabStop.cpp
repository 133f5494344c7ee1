/*
 * Reads a tab stop's offset and alignment, and builds a runtime tab stop that carries both.
 */
#include "EPFTabStop.h"

#include "CRuntimeTabStop.h"
#include "ObjectCreation.h"
#include "RecordReads.h"

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFTabStop";
constexpr long kXOffsetLine = 41;
constexpr long kAlignmentLine = 43;
}

bool CEPFTabStop::ReadFromStream(ITSLVReader* reader)
{
    RecordReads read(reader, kFile);
    return read.Long(xOffset, kXOffsetLine) && read.Enum(alignment, kAlignmentLine);
}

// Each call creates a new object. The reference added before returning is the caller's, since the
// local smart pointer releases its own at the end.
bool CEPFTabStop::CreateComObject(IVMXTabStop** out) const
{
    if (!out)
        return false;
    CComPtr<CComObject<CRuntimeTabStop>> stop;
    CheckHResult(kFile, 52, CreateObject<CRuntimeTabStop>(stop));
    CheckHResult(kFile, 55, stop->put_XOffset(xOffset));
    CheckHResult(kFile, 56, stop->put_Alignment(static_cast<RdmAlignment>(alignment)));
    *out = stop->GetMainInterface();
    (*out)->AddRef();
    return true;
}
