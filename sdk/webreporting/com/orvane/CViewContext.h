// Where the viewer stands when a page or group tree is rendered: the group path and name being
// viewed, the drill-down level, the report's name, the page number and group of the containing
// report, and a scroll offset. Attached to a page or group tree through IVXDebugInfo; it refers
// to neither.
//
// The five strings are pointers that the object neither copies nor frees. The dispatch interface
// only reads them (its string setters answer E_NOTIMPL); they are set through IVXViewContextEx,
// whose caller keeps them alive, or by the import with Import().
//
// The import fills the object in C++, without the checks of the dispatch setters:
//
//     CComObject<CViewContext>* context = nullptr;
//     CheckHResult(file, line, CComObject<CViewContext>::CreateInstance(&context));
//     CViewContext::ImportRecord values;
//     values.groupPath = record.GroupPath;      // pointers into the stream's string arena
//     ...
//     values.drillDownLevel = record.DrillDownLevel;
//     context->Import(values, arena);           // arena: the StringArenaRef the strings live in
//
// The object keeps a reference to that arena, so the strings stay valid as long as it lives.
#pragma once

#include <windows.h>
#include <oaidl.h>

#include "ClassKit.h"
#include "Orvane.h"
#include "StringArenaRef.h"
#include "atl/CComCoClass.h"
#include "atl/CComObjectRootEx.h"
#include "atl/ISupportErrorInfoImpl.h"

class CViewContext
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CViewContext, &CLSID_ViewContext>,
      public ISupportErrorInfoImpl<&IID_IVXViewContext>,
      public ClassDispatch<IVXViewContext, &IID_IVXViewContext>,
      public IVXViewContextEx {
public:
    DECLARE_NO_REGISTRY()

    BEGIN_COM_MAP(CViewContext)
        COM_INTERFACE_ENTRY(IVXViewContext)
        COM_INTERFACE_ENTRY(IVXViewContextEx)
        COM_INTERFACE_ENTRY2(IDispatch, IVXViewContext)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    // Every member of the object, in declaration order; all zero or null on a new object.
    struct ImportRecord {
        const wchar_t* groupPath = nullptr;
        const wchar_t* groupName = nullptr;
        const wchar_t* reportName = nullptr;
        const wchar_t* containingGroupPath = nullptr;
        const wchar_t* containingGroupName = nullptr;
        long drillDownLevel = 0;
        long containingPageNumber = 0;
        long xOffset = 0;
        long yOffset = 0;
    };

    // The import's way in: stores all nine values as given (no range checks, no copies) and keeps
    // a reference to the arena the strings point into (an empty holder when they point elsewhere).
    void Import(const ImportRecord& record, const StringArenaRef& arena) noexcept;

    // IVXViewContext
    STDMETHOD(get_GroupPath)(BSTR* pVal) override;
    STDMETHOD(put_GroupPath)(BSTR newVal) override;
    STDMETHOD(get_GroupName)(BSTR* pVal) override;
    STDMETHOD(put_GroupName)(BSTR newVal) override;
    STDMETHOD(get_DrillDownLevel)(long* pVal) override;
    STDMETHOD(put_DrillDownLevel)(long newVal) override;
    STDMETHOD(get_ReportName)(BSTR* pVal) override;
    STDMETHOD(put_ReportName)(BSTR newVal) override;
    STDMETHOD(get_ContainingPageNumber)(long* pVal) override;
    STDMETHOD(put_ContainingPageNumber)(long newVal) override;
    STDMETHOD(get_ContainingGroupPath)(BSTR* pVal) override;
    STDMETHOD(put_ContainingGroupPath)(BSTR newVal) override;
    STDMETHOD(get_ContainingGroupName)(BSTR* pVal) override;
    STDMETHOD(put_ContainingGroupName)(BSTR newVal) override;
    STDMETHOD(get_XOffset)(long* pVal) override;
    STDMETHOD(put_XOffset)(long newVal) override;
    STDMETHOD(get_YOffset)(long* pVal) override;
    STDMETHOD(put_YOffset)(long newVal) override;

    // IVXViewContextEx: the stored pointers themselves; the setters keep the caller's pointer.
    STDMETHOD(getGroupPath)(LPWSTR* pVal) override;
    STDMETHOD(setGroupPath)(LPWSTR newVal) override;
    STDMETHOD(getGroupName)(LPWSTR* pVal) override;
    STDMETHOD(setGroupName)(LPWSTR newVal) override;
    STDMETHOD(getReportName)(LPWSTR* pVal) override;
    STDMETHOD(setReportName)(LPWSTR newVal) override;
    STDMETHOD(getContainingGroupPath)(LPWSTR* pVal) override;
    STDMETHOD(setContainingGroupPath)(LPWSTR newVal) override;
    STDMETHOD(getContainingGroupName)(LPWSTR* pVal) override;
    STDMETHOD(setContainingGroupName)(LPWSTR newVal) override;

private:
    ImportRecord m_values;
    StringArenaRef m_arena;
};
