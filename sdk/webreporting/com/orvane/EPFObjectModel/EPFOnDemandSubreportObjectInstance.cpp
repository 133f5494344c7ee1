#include "EPFOnDemandSubreportObjectInstance.h"

#include "COnDemandSubreportObjectInstance.h"
#include "ObjectCreation.h"
#include "RecordReads.h"

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFOnDemandSubreportObjectInstance";
constexpr long kDisplayStringLine = 58;
constexpr long kTabTextLine = 62;
}

bool CEPFOnDemandSubreportObjectInstance::ReadClassPart(ITSLVReader* reader, StringArena* arena)
{
    RecordReads read(reader, kFile, arena);
    if (!read.String(displayString, kDisplayStringLine) || !read.String(tabText, kTabTextLine) ||
        !ReadToolTip(reader, arena) || !ReadHyperlink(reader, arena) || !ReadReportPartBookmark(reader, arena))
        return false;
    onDemandIndex = factory->NextOnDemandIndex();
    return true;
}

bool CEPFOnDemandSubreportObjectInstance::CreateComObject(const StringArenaRef& arena, IVMXReportObjectInstance** out)
{
    if (!out)
        return false;
    CComPtr<CComObject<COnDemandSubreportObjectInstance>> object;
    CheckHResult(kFile, 85, CreateObject<COnDemandSubreportObjectInstance>(object));
    // Shared properties first, then the two that only this class has.
    FillSubreportProperties(*object, arena);
    CheckHResult(kFile, 109, object->put_OnDemandSubreportIndex(static_cast<long>(onDemandIndex)));
    CheckHResult(kFile, 113, object->setOnDemandSubreportDisplayString(displayString));
    *out = object->GetMainInterface();
    (*out)->AddRef();
    return true;
}
