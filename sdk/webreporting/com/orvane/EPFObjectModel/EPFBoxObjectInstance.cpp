/*
 * Reads a box as a line record with one more flag byte, and builds the box object by filling an
 * import record and handing it over in a single Import call.
 */
#include "EPFBoxObjectInstance.h"

#include "CBoxObjectInstance.h"
#include "EPFAdornment.h"
#include "ObjectCreation.h"
#include "RecordReads.h"

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFBoxObjectInstance";
constexpr long kFlagsLine = 69;
}  // namespace

bool CEPFBoxObjectInstance::ReadFromStream(const CEPFFactory& factory, ITSLVReader* reader)
{
    BYTE flags = 0;
    if (!CEPFLineObjectInstance::ReadFromStream(factory, reader) || !RecordReads(reader, kFile).Byte(flags, kFlagsLine))
        return false;
    // Two separate bits: flags 3 closes both ends, 2 the bottom only.
    topClosed = (flags & 1) != 0;
    bottomClosed = (flags & 2) != 0;
    return true;
}

bool CEPFBoxObjectInstance::CreateComObject(const StringArenaRef& arena, IVMXBoxObjectInstance** out) const
{
    if (!out)
        return false;
    CComPtr<CComObject<CBoxObjectInstance>> box;
    CheckHResult(kFile, 81, CreateObject<CBoxObjectInstance>(box));
    CBoxObjectInstance::ImportRecord record;
    FillDrawingRecord(record.drawing);
    // Without an adornment the import record keeps its own defaults for fill, corners and shadow.
    if (adornment) {
        record.fillColor = adornment->backgroundColor;
        record.cornerEllipseWidth = adornment->cornerEllipseWidth;
        record.cornerEllipseHeight = adornment->cornerEllipseHeight;
        record.hasDropShadow = adornment->DropShadow();
    }
    record.topClosed = topClosed;
    record.bottomClosed = bottomClosed;
    // The arena goes along because the import takes strings without copying them.
    box->Import(record, arena);
    *out = box->GetMainInterface();
    (*out)->AddRef();
    return true;
}
