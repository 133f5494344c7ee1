/*
 * Reads a view-context record field by field into a plain struct, and later builds a COM object
 * from it whose strings stay in the arena.
 */
#include "EPFViewContext.h"

#include "CViewContext.h"
#include "ErrorBoundary.h"
#include "ModelImport.h"
#include "RecordReads.h"

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFViewContext";
}

bool CEPFViewContext::ReadFromStream(ITSLVReader* reader, StringArena* arena)
{
    RecordReads read(reader, kFile, arena);
    USHORT drillDownLevel = 0;
    LONG pageNumber = 0, x = 0, y = 0;
    // The reads follow the record's field order and stop at the first failure. Numbers go through
    // locals, but strings go straight into the members, so after false the struct may be half
    // filled.
    if (!read.String(GroupPath, 46) || !read.String(GroupName, 50) || !read.Index(drillDownLevel, 55) ||
        !read.String(ReportName, 61) || !read.Long(pageNumber, 64) || !read.String(ContainingGroupPath, 68) ||
        !read.String(ContainingGroupName, 72) || !read.Long(x, 75) || !read.Long(y, 78))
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
        CComObject<CViewContext>* created = nullptr;
        CheckHResult(kFile, 90, CComObject<CViewContext>::CreateInstance(&created));
        // Takes the first reference to the new object, so a failure while filling destroys it.
        CComPtr<IVXViewContext> object(created);
        model_import::FillViewContext(*created, *this, arena);
        *out = object.Detach();
    });
}
