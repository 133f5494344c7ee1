/*
 * Reads a view-context record and makes a COM view context from it. The strings are placed in the
 * arena passed to the read, and the same arena's reference must come to CreateComObject, since the
 * new object is filled with it.
 */
#include "EPFViewContext.h"

#include "CViewContext.h"
#include "ErrorBoundary.h"
#include "ModelImport.h"
#include "RecordReads.h"

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFViewContext";
constexpr long kGroupPathLine = 46;
constexpr long kGroupNameLine = 50;
constexpr long kDrillDownLevelLine = 55;
constexpr long kReportNameLine = 61;
constexpr long kPageNumberLine = 64;
constexpr long kContainingGroupPathLine = 68;
constexpr long kContainingGroupNameLine = 72;
constexpr long kXOffsetLine = 75;
constexpr long kYOffsetLine = 78;
}

bool CEPFViewContext::ReadFromStream(ITSLVReader* reader, StringArena* arena)
{
    // Strings are stored as they are read, but the numbers wait in locals, so a record that ends
    // early leaves the numeric fields as they were.
    RecordReads read(reader, kFile, arena);
    USHORT drillDownLevel = 0;
    LONG pageNumber = 0, x = 0, y = 0;
    if (!read.String(GroupPath, kGroupPathLine) || !read.String(GroupName, kGroupNameLine) ||
        !read.Index(drillDownLevel, kDrillDownLevelLine) || !read.String(ReportName, kReportNameLine) ||
        !read.Long(pageNumber, kPageNumberLine) || !read.String(ContainingGroupPath, kContainingGroupPathLine) ||
        !read.String(ContainingGroupName, kContainingGroupNameLine) || !read.Long(x, kXOffsetLine) ||
        !read.Long(y, kYOffsetLine))
        return false;
    DrillDownLevel = drillDownLevel;  // zero-extended
    ContainingPageNumber = pageNumber;
    XOffset = x;
    YOffset = y;
    return true;
}

HRESULT CEPFViewContext::CreateComObject(const StringArenaRef& arena, IVXViewContext** out) const
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    return ComBoundary(kFile, 90, [&] {
        // A new CComObject starts with no references. The smart pointer takes the first one, so
        // the object is freed if filling it raises an error; Detach then passes that reference to
        // the caller without another AddRef.
        CComObject<CViewContext>* created = nullptr;
        CheckHResult(kFile, 90, CComObject<CViewContext>::CreateInstance(&created));
        CComPtr<IVXViewContext> object(created);
        model_import::FillViewContext(*created, *this, arena);
        *out = object.Detach();
    });
}
