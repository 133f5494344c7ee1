#include "EPFBoxObjectInstance.h"

#include "CBoxObjectInstance.h"
#include "EPFAdornment.h"
#include "ObjectCreation.h"
#include "RecordReads.h"

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFBoxObjectInstance";
constexpr long kFlagsLine = 69;

VARIANT_BOOL Bool(bool value) noexcept
{
    return value ? VARIANT_TRUE : VARIANT_FALSE;
}
}  // namespace

bool CEPFBoxObjectInstance::ReadFromStream(const CEPFFactory& factory, ITSLVReader* reader)
{
    BYTE flags = 0;
    if (!CEPFLineObjectInstance::ReadFromStream(factory, reader) || !RecordReads(reader, kFile).Byte(flags, kFlagsLine))
        return false;
    topClosed = (flags & 1) != 0;
    bottomClosed = (flags & 2) != 0;
    return true;
}

bool CEPFBoxObjectInstance::CreateComObject(IVMXBoxObjectInstance** out, DrawingNames& names) const
{
    if (!out)
        return false;
    CComPtr<IVMXBoxObjectInstance> box;
    CheckHResult(kFile, 81, (CreateObject<CBoxObjectInstance, IVMXBoxObjectInstance>(box)));
    if (!FillDrawingProperties(box, names))
        return false;
    if (adornment) {
        CheckHResult(kFile, 93, box->put_FillColor(adornment->backgroundColor));
        CheckHResult(kFile, 94, box->put_CornerEllipseWidth(adornment->cornerEllipseWidth));
        CheckHResult(kFile, 95, box->put_CornerEllipseHeight(adornment->cornerEllipseHeight));
        CheckHResult(kFile, 99, box->put_HasDropShadow(Bool(adornment->DropShadow())));
    }
    CheckHResult(kFile, 104, box->put_TopClosed(Bool(topClosed)));
    CheckHResult(kFile, 107, box->put_BottomClosed(Bool(bottomClosed)));
    *out = box.Detach();
    return true;
}
