// One rendered page of a report: its size, margins and page numbers, whether the page and the
// report are complete, the printer settings, the page's sections, lines and boxes, the drill-down
// and subreport context it was rendered for, the report's name and title, and the view context and
// debug information that came with the stream (IVXDebugInfo).
//
// The import builds the page in C++ and through its interfaces:
//
//     CComPtr<CComObject<CPageObjectInstance>> page;
//     CheckHResult(file, line, CreateObject<CPageObjectInstance>(page));
//     CPageObjectInstance::ImportRecord record;   // sizes, margins, page numbers, the three flags
//     ...
//     page->Import(record, arena);              // arena: the StringArenaRef of the request
//     ... get_SectionInstances / get_LineObjectInstances / get_BoxObjectInstances, Add each
//     page->KeepFontColor(fontColor);           // every font colour converted for the page
//     page->setPrinterInfo(...);                // the driver name is copied
//     page->put_IsShowGroupTree(flag);
//     ... setViewContext / setDebugInformation through IVXDebugInfo, when the stream had them
//
// The page keeps the arena as long as it lives and gives it up after every child it holds (the
// arena lives in the base IVXDebugInfoImpl, which goes after the page's members). Children that
// point into the arena keep references of their own, so a child that a client kept still reads its
// texts after the page has gone.
//
// The printer settings, IsLastPage, IsLastPageKnown, IsShowGroupTree, ReportTitle, the view
// context, the debug information, the arena and the kept font colours are neither copied, compared
// nor saved.
#pragma once

#include <windows.h>
#include <msxml2.h>

#include <vector>

#include "ClassKit.h"
#include "ClassXmlTypeNames.h"
#include "Cloneable.h"
#include "ISXmlSerializableImpl.h"
#include "IVXDebugInfoImpl.h"
#include "Orvane.h"
#include "PropertyAccessors.h"
#include "PropertyWalk.h"
#include "atl/CComBSTR.h"
#include "atl/CComCoClass.h"
#include "atl/CComObjectRootEx.h"
#include "atl/CComPtr.h"
#include "atl/ISupportErrorInfoImpl.h"

class CPageObjectInstance
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CPageObjectInstance, &CLSID_PageObjectInstance>,
      public ISupportErrorInfoImpl<&IID_IVMXPageObjectInstance>,
      public ISXmlSerializableImpl<CPageObjectInstance, &g_PageObjectInstanceXmlTypeName>,
      public Cloneable<CPageObjectInstance, ClassDispatch<IVMXPageObjectInstance, &IID_IVMXPageObjectInstance>,
                       IVMXPageObjectInstance>,
      public IVXDebugInfoImpl {
public:
    DECLARE_NO_REGISTRY()

    BEGIN_COM_MAP(CPageObjectInstance)
        COM_INTERFACE_ENTRY(IVMXPageObjectInstance)
        COM_INTERFACE_ENTRY(IVXDebugInfo)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXPageObjectInstance)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXPageObjectInstance)

    // What the import reads from the page record and writes straight into the members.
    struct ImportRecord {
        long pageWidth = 0;
        long pageHeight = 0;
        long leftMargin = 0;
        long topMargin = 0;
        long rightMargin = 0;
        long bottomMargin = 0;
        long pageNumber = 0;
        long lastPageNumber = 0;
        bool isLastPage = false;
        bool isPageComplete = true;
        bool isLastPageKnown = false;
    };
    // Stores the record's values as given (no checks) and keeps a reference to the arena the
    // request's strings live in (an empty holder keeps none).
    void Import(const ImportRecord& record, const StringArenaRef& arena) noexcept;
    // Keeps a reference to a font colour converted for this page for the page's life. Nothing
    // reads the list. E_POINTER for null, E_OUTOFMEMORY when the list cannot grow.
    HRESULT KeepFontColor(IVMXRuntimeFontColor* fontColor) noexcept;

    // IVMXPageObjectInstance
    STDMETHOD(get_PageWidth)(long* pVal) override { return property_access::GetValue(m_pageWidth, pVal); }
    STDMETHOD(put_PageWidth)(long newVal) override { return property_access::PutValue(m_pageWidth, newVal); }
    STDMETHOD(get_PageHeight)(long* pVal) override { return property_access::GetValue(m_pageHeight, pVal); }
    STDMETHOD(put_PageHeight)(long newVal) override { return property_access::PutValue(m_pageHeight, newVal); }
    STDMETHOD(get_LeftMargin)(long* pVal) override { return property_access::GetValue(m_leftMargin, pVal); }
    STDMETHOD(put_LeftMargin)(long newVal) override { return property_access::PutValue(m_leftMargin, newVal); }
    STDMETHOD(get_TopMargin)(long* pVal) override { return property_access::GetValue(m_topMargin, pVal); }
    STDMETHOD(put_TopMargin)(long newVal) override { return property_access::PutValue(m_topMargin, newVal); }
    STDMETHOD(get_RightMargin)(long* pVal) override { return property_access::GetValue(m_rightMargin, pVal); }
    STDMETHOD(put_RightMargin)(long newVal) override { return property_access::PutValue(m_rightMargin, newVal); }
    STDMETHOD(get_BottomMargin)(long* pVal) override { return property_access::GetValue(m_bottomMargin, pVal); }
    STDMETHOD(put_BottomMargin)(long newVal) override { return property_access::PutValue(m_bottomMargin, newVal); }
    STDMETHOD(get_PageNumber)(long* pVal) override { return property_access::GetValue(m_pageNumber, pVal); }
    STDMETHOD(put_PageNumber)(long newVal) override { return property_access::PutValue(m_pageNumber, newVal); }
    STDMETHOD(get_LastPageNumber)(long* pVal) override { return property_access::GetValue(m_lastPageNumber, pVal); }
    STDMETHOD(put_LastPageNumber)(long newVal) override { return property_access::PutValue(m_lastPageNumber, newVal); }
    STDMETHOD(get_IsPageComplete)(VARIANT_BOOL* pVal) override { return property_access::GetFlag(m_isPageComplete, pVal); }
    STDMETHOD(put_IsPageComplete)(VARIANT_BOOL newVal) override { return property_access::PutFlag(m_isPageComplete, newVal); }
    // The three collections are created empty on first read, before the out pointer is tested.
    STDMETHOD(get_SectionInstances)(IVMXSectionInstances** pVal) override;
    STDMETHOD(put_SectionInstances)(IVMXSectionInstances* newVal) override { return property_access::PutHeld(m_sectionInstances, newVal); }
    STDMETHOD(get_LineObjectInstances)(IVMXLineObjectInstances** pVal) override;
    STDMETHOD(put_LineObjectInstances)(IVMXLineObjectInstances* newVal) override { return property_access::PutHeld(m_lineObjectInstances, newVal); }
    STDMETHOD(get_BoxObjectInstances)(IVMXBoxObjectInstances** pVal) override;
    STDMETHOD(put_BoxObjectInstances)(IVMXBoxObjectInstances* newVal) override { return property_access::PutHeld(m_boxObjectInstances, newVal); }
    STDMETHOD(get_ReportName)(BSTR* pVal) override { return property_access::GetWholeBstr(m_reportName, pVal); }
    STDMETHOD(put_ReportName)(BSTR newVal) override { return property_access::PutWholeBstr(m_reportName, newVal); }
    STDMETHOD(get_DrillDownContext)(IVMXGroupTreeNodeID** pVal) override { return property_access::GetHeld(m_drillDownContext, pVal); }
    STDMETHOD(put_DrillDownContext)(IVMXGroupTreeNodeID* newVal) override { return property_access::PutHeld(m_drillDownContext, newVal); }
    STDMETHOD(get_SubreportContext)(IVMXSubreportContext** pVal) override { return property_access::GetHeld(m_subreportContext, pVal); }
    STDMETHOD(put_SubreportContext)(IVMXSubreportContext* newVal) override { return property_access::PutHeld(m_subreportContext, newVal); }
    STDMETHOD(get_IsLastPage)(VARIANT_BOOL* pVal) override { return property_access::GetFlag(m_isLastPage, pVal); }
    STDMETHOD(put_IsLastPage)(VARIANT_BOOL newVal) override { return property_access::PutFlag(m_isLastPage, newVal); }
    STDMETHOD(get_ReportTitle)(BSTR* pVal) override { return property_access::GetWholeBstr(m_reportTitle, pVal); }
    STDMETHOD(put_ReportTitle)(BSTR newVal) override { return property_access::PutWholeBstr(m_reportTitle, newVal); }
    // The driver name answered is the page's own copy: valid while the page lives and until the
    // next setPrinterInfo; the caller does not free it.
    STDMETHOD(getPrinterInfo)(LPWSTR* pDriverName, RdmPaperOrientation* pPaperOrientation, RdmPaperSize* pPaperSize,
                              unsigned long* pPaperWidth, unsigned long* pPaperLength, VARIANT_BOOL* pUseDefaultPrinter,
                              VARIANT_BOOL* pUseDefaultPrinterSettings) override;
    // Keeps a copy of the driver name (null for none) and the other values as given; E_OUTOFMEMORY,
    // with nothing changed, when the copy cannot be made.
    STDMETHOD(setPrinterInfo)(LPWSTR DriverName, RdmPaperOrientation PaperOrientation, RdmPaperSize PaperSize,
                              unsigned long PaperWidth, unsigned long PaperLength, VARIANT_BOOL UseDefaultPrinter,
                              VARIANT_BOOL UseDefaultPrinterSettings) override;
    STDMETHOD(get_IsLastPageKnown)(VARIANT_BOOL* pVal) override { return property_access::GetFlag(m_isLastPageKnown, pVal); }
    STDMETHOD(put_IsLastPageKnown)(VARIANT_BOOL newVal) override { return property_access::PutFlag(m_isLastPageKnown, newVal); }
    STDMETHOD(get_IsShowGroupTree)(VARIANT_BOOL* pVal) override { return property_access::GetFlag(m_isShowGroupTree, pVal); }
    STDMETHOD(put_IsShowGroupTree)(VARIANT_BOOL newVal) override { return property_access::PutFlag(m_isShowGroupTree, newVal); }

    DECLARE_PROPERTY_WALK(IVMXPageObjectInstance)

    // The properties in the order that copy, compare and XML take them.
    template <class Walker>
    void WalkProperties(Walker& w)
    {
        using P = IVMXPageObjectInstance;
        w.Child(L"SectionInstances", m_sectionInstances, &P::get_SectionInstances, &P::put_SectionInstances);
        w.Child(L"LineObjectInstances", m_lineObjectInstances, &P::get_LineObjectInstances,
                &P::put_LineObjectInstances);
        w.Child(L"BoxObjectInstances", m_boxObjectInstances, &P::get_BoxObjectInstances, &P::put_BoxObjectInstances);
        w.Value(L"PageWidth", m_pageWidth, &P::get_PageWidth, &P::put_PageWidth);
        w.Value(L"PageHeight", m_pageHeight, &P::get_PageHeight, &P::put_PageHeight);
        w.Value(L"LeftMargin", m_leftMargin, &P::get_LeftMargin, &P::put_LeftMargin);
        w.Value(L"RightMargin", m_rightMargin, &P::get_RightMargin, &P::put_RightMargin);
        w.Value(L"TopMargin", m_topMargin, &P::get_TopMargin, &P::put_TopMargin);
        w.Value(L"BottomMargin", m_bottomMargin, &P::get_BottomMargin, &P::put_BottomMargin);
        w.Value(L"PageNumber", m_pageNumber, &P::get_PageNumber, &P::put_PageNumber);
        w.Value(L"LastPageNumber", m_lastPageNumber, &P::get_LastPageNumber, &P::put_LastPageNumber);
        w.Flag(L"IsPageComplete", m_isPageComplete, &P::get_IsPageComplete, &P::put_IsPageComplete);
        w.String(L"ReportName", m_reportName, &P::get_ReportName, &P::put_ReportName);
        w.Child(L"DrillDownContext", m_drillDownContext, &P::get_DrillDownContext, &P::put_DrillDownContext);
        w.Child(L"SubreportContext", m_subreportContext, &P::get_SubreportContext, &P::put_SubreportContext);
    }

private:
    // The printer settings as setPrinterInfo gave them; the driver name is the page's own copy.
    struct PrinterInfo {
        CComBSTR driverName;
        RdmPaperOrientation paperOrientation = static_cast<RdmPaperOrientation>(0);
        RdmPaperSize paperSize = static_cast<RdmPaperSize>(0);
        unsigned long paperWidth = 0;
        unsigned long paperLength = 0;
        VARIANT_BOOL useDefaultPrinter = 0;
        VARIANT_BOOL useDefaultPrinterSettings = 0;
    };

    long m_pageWidth = 0;
    long m_pageHeight = 0;
    long m_leftMargin = 0;
    long m_rightMargin = 0;
    long m_topMargin = 0;
    long m_bottomMargin = 0;
    long m_pageNumber = 0;
    long m_lastPageNumber = 0;
    BYTE m_isPageComplete = 1;
    BYTE m_isLastPage = 0;
    BYTE m_isLastPageKnown = 0;
    BYTE m_isShowGroupTree = 1;
    PrinterInfo m_printer;
    CComPtr<IVMXSectionInstances> m_sectionInstances;
    CComPtr<IVMXLineObjectInstances> m_lineObjectInstances;
    CComPtr<IVMXBoxObjectInstances> m_boxObjectInstances;
    CComPtr<IVMXGroupTreeNodeID> m_drillDownContext;
    CComPtr<IVMXSubreportContext> m_subreportContext;
    CComBSTR m_reportName;
    CComBSTR m_reportTitle;
    std::vector<CComPtr<IVMXRuntimeFontColor>> m_keptFontColors;
};
