#include "EPFGridLineInstance.h"

#include "CGridLineInstance.h"
#include "EPFFactory.h"
#include "EPFGridArea.h"
#include "EPFGridLine.h"
#include "EPFGridObjectInstance.h"
#include "RecordReads.h"

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFGridLineInstance";
constexpr long kStartLine = 94;
constexpr long kEndLine = 97;
constexpr long kGridLineIndexLine = 100;
}

bool CEPFGridLineInstance::ReadFromStream(const CEPFFactory& factory, ITSLVReader* reader)
{
    RecordReads read(reader, kFile);
    USHORT index = 0;
    return read.Point(startX, startY, kStartLine) && read.Point(endX, endY, kEndLine) &&
           read.Index(index, kGridLineIndexLine) && (gridLine = factory.LookupGridLine(index)) != nullptr;
}

HRESULT CEPFGridLineInstance::CreateComObject(const CEPFGridObjectInstance* grid, IVMXGridLineInstance** out) const
{
    if (!grid || !out || !gridLine)
        return E_INVALIDARG;
    CComPtr<CComObject<CGridLineInstance>> object;
    CheckHResult(kFile, 62, CreateObject<CGridLineInstance>(object));
    CGridLineInstance::ImportRecord record;
    // Page positions become grid positions: startX 1300 in a grid at 1000 gives 300.
    record.drawing.startX = OffsetDifference(startX, grid->offsetX);
    record.drawing.startY = OffsetDifference(startY, grid->offsetY);
    record.drawing.endX = OffsetDifference(endX, grid->offsetX);
    record.drawing.endY = OffsetDifference(endY, grid->offsetY);
    record.drawing.lineColor = gridLine->lineColor;
    record.drawing.lineStyle = static_cast<RdmLineStyle>(gridLine->lineStyle);
    object->Import(record, StringArenaRef());
    *out = object->GetMainInterface();
    (*out)->AddRef();
    return S_OK;
}
