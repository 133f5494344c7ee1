// The page factory: turns one page stream into a page. A request reads the stream record by
// record with the record reader, links each record into the factory's tables, lists and current
// pointers by record order, converts the shared borders and font colours into objects and builds
// the page from the first page record; later page records are the pages of subreports.
//
// The records stay in the factory until the next request or the factory's end; the objects built
// from them refer only to the request's arena, which every page of the request keeps alive and
// which keeps the converted font colours alive.
//
// One factory serves one request at a time: a caller on another thread waits until the request in
// progress has ended (StreamRequests), and then gets the same answer as a request alone.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <vector>

#include "EPFAdornment.h"
#include "EPFDebugInformation.h"
#include "EPFFieldFormat.h"
#include "EPFFontColor.h"
#include "EPFGridLine.h"
#include "EPFGridObjectInstance.h"
#include "EPFObjectFormat.h"
#include "EPFParagraph.h"
#include "EPFPageObjectInstance.h"
#include "EPFPrinterInfo.h"
#include "EPFReport.h"
#include "EPFReportOptions.h"
#include "EPFSectionOptionsInstance.h"
#include "EPFStyleSheetName.h"
#include "EPFViewContext.h"
#include "Orvane.h"
#include "RecordPool.h"
#include "StreamRequest.h"
#include "StringArenaRef.h"
#include "atl/CComCoClass.h"
#include "atl/CComObjectRootEx.h"
#include "atl/CComPtr.h"
#include "atl/IDispatchImpl.h"
#include "atl/ISupportErrorInfoImpl.h"

class CEPFFactory
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CEPFFactory, &CLSID_EPFFactory>,
      public ISupportErrorInfoImpl<&IID_IVMXEPFFactory>,
      public IDispatchImpl<IVMXEPFFactory, &IID_IVMXEPFFactory, &LIBID_VelmoraDadidedLib, 13, 0> {
public:
    DECLARE_NO_REGISTRY()

    BEGIN_COM_MAP(CEPFFactory)
        COM_INTERFACE_ENTRY(IVMXEPFFactory)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXEPFFactory)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    CEPFFactory() noexcept;
    void FinalRelease();

    // IVMXEPFFactory
    STDMETHOD(GetPageObject)(VARIANT epfData, IVMXPageObjectInstance** ppPageObject) override;
    STDMETHOD(GetLocaleSpecificPageObject)(VARIANT epfData, unsigned long locale,
                                           IVMXPageObjectInstance** ppPageObject) override;
    // The read phase of a request alone: the stream's records read and linked into the factory's
    // tables, nothing converted or built. Not on any interface; the benchmark times it.
    HRESULT ReadPageRecords(VARIANT epfData);
    // The request's arena while the factory holds it: after ReadPageRecords, until the next
    // request (a built page takes it over). The benchmark reads its string counts.
    const StringArena* GetRequestArena() const noexcept { return m_arena.Get(); }
    // The blocks the factory's record pool holds (for checks of what a request leaves behind).
    std::size_t GetRecordBlockCount() const noexcept { return m_pool.GetBlockCount(); }

    // What the records look up while they are read and built. A found record stays the factory's.
    const CEPFAdornment* LookupAdornment(long index) const noexcept { return RecordAt(m_adornments, index); }
    const CEPFObjectFormat* LookupObjectFormat(long index) const noexcept { return RecordAt(m_objectFormats, index); }
    const CEPFFieldFormat* LookupFieldFormat(long index) const noexcept { return RecordAt(m_fieldFormats, index); }
    const CEPFStyleSheetName* LookupStyleSheetName(long index) const noexcept
    {
        return RecordAt(m_styleSheetNames, index);
    }
    const CEPFSectionOptionsInstance* LookupSectionOptions(long index) const noexcept
    {
        return RecordAt(m_sectionOptions, index);
    }
    // The converted object at the index with a reference added; an index that names none leaves
    // out untouched and succeeds; a null out with an index that is found gives E_POINTER.
    HRESULT LookupBorder(long index, IVMXRuntimeBorder** out) const noexcept;
    HRESULT LookupFontColor(long index, IVMXRuntimeFontColor** out) const noexcept;
    // The same objects without a reference of their own, for a build that hands them on within the
    // request (the factory holds them until it ends); null for an index that names none.
    IVMXRuntimeBorder* BorderAt(long index) const noexcept;
    IVMXRuntimeFontColor* FontColorAt(long index) const noexcept;
    const CEPFGridLine* LookupGridLine(long index) const noexcept { return RecordAt(m_gridLines, index); }
    // The offset of the current grid, else of the current OLAP head; false when neither is current.
    bool GetCurrentGridOffset(LONG& x, LONG& y) const noexcept;
    // A cell record (a report object in a grid) joins the current grid's cells, else the current
    // OLAP head's; with neither it is kept by the request and never built.
    void AttachCell(RecordPtr<CEPFReportObjectInstance> cell);
    CEPFReport* GetCurrentReport() const noexcept { return m_reports.empty() ? nullptr : m_reports.back().get(); }
    CEPFPageObjectInstance* GetCurrentPage() const noexcept { return m_pages.empty() ? nullptr : m_pages.back().get(); }
    CEPFPageObjectInstance* GetPageByIndex(long index) const noexcept { return RecordAt(m_pages, index); }
    CEPFFieldFormat* GetLastFieldFormat() const noexcept
    {
        return m_fieldFormats.empty() ? nullptr : m_fieldFormats.back().get();
    }
    // The localized default name of a report-object kind (string ids 109 to 117) in the request's
    // arena, in the factory's language; null for id 0 or when the arena has no memory.
    const wchar_t* GetDefaultObjectName(UINT id);
    // The on-demand subreport counter before it goes up by one.
    ULONG NextOnDemandIndex() noexcept { return m_onDemandCounter++; }
    // The page of a subreport: the page record at target, built with the request's arena and font
    // colours. The target must lie after the page that holds the subreport (holder), no page record
    // is built twice in a request and subreports nest at most kMaxSubreportDepth levels; each of
    // these raises E_FAIL, as does a target that names no page record. False when its build fails.
    bool BuildSubreportPage(long holder, long target, IVMXPageObjectInstance** out);

    static constexpr int kMaxSubreportDepth = 32;

private:
    // One request, in the locale when one is given (it stays the factory's for later requests).
    HRESULT ServePage(const VARIANT& epfData, const unsigned long* locale, IVMXPageObjectInstance** out);
    // Takes the request's bytes and reads its records (raises on failure).
    void ReadRequest(const VARIANT& epfData);
    void ResetFactoryState();
    void ReleaseRequestRecords() noexcept;
    void DropFieldFormatCacheHold() noexcept;
    void FreeRecords() noexcept;
    // false when the record fails; after tells the loop what to do next.
    bool HandlePageRecord(USHORT tag, RecordStep& after);
    // Reads a record (of class Made, or of the table's class) and appends it to table; false when
    // the read fails or there is no table (the record is then deleted).
    template <class Made = void, class Table, class... Args>
    bool ReadInto(Table* table, Args&&... args);
    // Read, then report; with reportFirst, report, then read (nothing is read without a report).
    template <class Definition>
    bool ReadDefinition(bool reportFirst = false);
    // The records of a text's paragraphs (tags 30, 32, 34, 95, 35 and 36), linked to the last
    // paragraph, line or tab unit of the current paragraph container.
    bool ReadParagraphRecord(USHORT tag);
    // A field or text in a grid cell (tags 58, 59 and 61), attached to the current grid or OLAP
    // head (or kept by the request); with paragraphs its list becomes the current container.
    template <class Cell>
    bool ReadCell(bool withParagraphs);
    // An image record (tags 72, 73, 106, 113) of the kind, into the map of the report at the index.
    bool ReadImage(long kind, CEPFReport::ImageMap map, ULONG reportIndex);
    bool ReadOlapHead();
    // Reads an object-instance record and appends it to the current section; false when the read
    // fails or there is no current section.
    template <class Instance>
    bool ReadObjectInstance();
    HRESULT ConvertSharedFormats();
    HRESULT BuildPageObject(IVMXPageObjectInstance** out);

    // Every record of a request comes from the pool (and so is destroyed before it).
    RecordPool m_pool;
    std::vector<CComPtr<IVMXRuntimeFontColor>> m_fontColors;
    std::map<UINT, const wchar_t*> m_defaultNames;
    // The byte array's class object, the record reader and the lock of the request in progress.
    StreamRequests m_requests;
    ITSLVReader* m_reader = nullptr;  // the request's reader, while the records are read
    std::vector<CComPtr<IVMXRuntimeBorder>> m_borders;
    std::vector<RecordPtr<CEPFAdornment>> m_adornments;
    std::vector<RecordPtr<CEPFFontColor>> m_fontColorRecords;
    std::vector<RecordPtr<CEPFObjectFormat>> m_objectFormats;
    std::vector<RecordPtr<CEPFFieldFormat>> m_fieldFormats;
    std::vector<RecordPtr<CEPFStyleSheetName>> m_styleSheetNames;
    std::vector<RecordPtr<CEPFSectionOptionsInstance>> m_sectionOptions;
    std::vector<RecordPtr<CEPFReport>> m_reports;
    std::vector<RecordPtr<CEPFPageObjectInstance>> m_pages;
    CEPFSectionInstance* m_currentSection = nullptr;
    ParagraphList* m_paragraphContainer = nullptr;  // the current paragraph container
    CEPFGridObjectInstance* m_currentGrid = nullptr;
    CEPFOlapGridSectionHeadInstance* m_currentOlapHead = nullptr;
    std::vector<RecordPtr<CEPFGridLine>> m_gridLines;
    // Records that belong to no container (or whose container replaced them): kept until the
    // records are freed, since a current pointer may still lead into them, and never built.
    std::vector<RecordPtr<CEPFReportObjectInstance>> m_orphanRecords;
    long m_currentSectionPage = 0;  // the page record that holds the current section
    std::vector<bool> m_builtPages;
    int m_subreportDepth = 0;
    ULONG m_imageReportIndexA = 0;
    ULONG m_imageReportIndexB = 0;
    ULONG m_onDemandCounter = 0;
    RecordPtr<CEPFReportOptions> m_reportOptions;
    RecordPtr<CEPFPrinterInfo> m_printerInfo;
    RecordPtr<CEPFViewContext> m_viewContext;
    RecordPtr<CEPFDebugInformation> m_debugInformation;
    StringArenaRef m_arena;
    bool m_holdsFieldFormatCache = false;  // counted as a field-format record between requests
    bool m_oleInstanceSuppression = false;
    bool m_oleDefinitionSuppression = false;
    LCID m_locale;
};
