/*
 * Turns a page stream into a page object. ServePage runs a request in three steps: ReadRequest
 * passes the records to HandlePageRecord, ConvertSharedFormats makes the borders and font colours
 * that records name by index, and BuildPageObject has the first page record build itself, while
 * BuildSubreportPage builds the later pages that subreports name. Reading is a state machine: the
 * current section, grid, OLAP head and paragraph container are plain pointers to records already
 * kept, and a record joins the parent that is current. Strings live in the arena, which passes to
 * the built page; records live in the pool.
 */
#include "EPFFactory.h"

#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

#include "BuildFailure.h"
#include "CResComModule.h"
#include "EPFBoxObject.h"
#include "EPFFieldObject.h"
#include "EPFFieldInstanceInGridObject.h"
#include "EPFFieldObjectInstance.h"
#include "EPFTextInstanceInGridObject.h"
#include "EPFBlobFieldObject.h"
#include "EPFBlobFieldObjectInstance.h"
#include "EPFChartObject.h"
#include "EPFChartObjectInstance.h"
#include "EPFFlashObject.h"
#include "EPFFlashObjectInstance.h"
#include "EPFGraphObject.h"
#include "EPFGraphicObjectInstance.h"
#include "EPFMapObject.h"
#include "EPFMapObjectInstance.h"
#include "EPFOleObject.h"
#include "EPFOleObjectInstance.h"
#include "EPFParagraphElement.h"
#include "EPFTextObject.h"
#include "EPFTextObjectInstance.h"
#include "EPFGridColumn.h"
#include "EPFGridLabel.h"
#include "EPFGridObject.h"
#include "EPFGridRow.h"
#include "EPFOlapSectionHead.h"
#include "EPFLineObject.h"
#include "EPFOnDemandSubreportObjectInstance.h"
#include "EPFSubreportObject.h"
#include "EPFSubreportObjectInstance.h"
#include "ErrorBoundary.h"
#include "ErrorReporting.h"
#include "FieldFormatFactoryCache.h"
#include "ModelImport.h"
#include "RecordReads.h"
#include "StreamRequest.h"
#include "zintra.h"

namespace {

constexpr const wchar_t* kFile = L"EPFObjectModel/EPFFactory";
constexpr long kConvertLine = 369;
constexpr long kBuildLine = 371;
constexpr long kUnexpectedLine = 375;
constexpr long kEmptyPageLine = 2042;
constexpr long kSetPrinterInfoLine = 2064;
constexpr long kShowGroupTreeLine = 2072;
constexpr long kAttachViewContextLine = 2074;
constexpr long kSubreportBeforeHolderLine = 2090;
constexpr long kSubreportPageMissingLine = 2092;
constexpr long kSubreportPageTwiceLine = 2094;
constexpr long kSubreportTooDeepLine = 2096;

const RequestPlaces kRequestPlaces = {kFile, 344, 346, 348, 360, 611, 614, 626, 367, 646, 647, L"page"};

// The pointer is borrowed, with no reference added. The negative test comes first because the cast
// would turn -1 into a huge index.
template <class I>
I* ConvertedAt(const std::vector<CComPtr<I>>& objects, long index) noexcept
{
    return index < 0 || static_cast<unsigned long>(index) >= objects.size() ? nullptr : objects[index].p;
}

// An index outside the list is no error: the answer is S_OK and the out pointer is left as it was,
// so the caller must set it to null beforehand.
template <class I>
HRESULT LookupConverted(const std::vector<CComPtr<I>>& objects, long index, I** out) noexcept
{
    if (index < 0 || static_cast<unsigned long>(index) >= objects.size())
        return S_OK;
    if (!out)
        return E_POINTER;
    *out = ConvertedAt(objects, index);
    if (*out)
        (*out)->AddRef();
    return S_OK;
}

}  // namespace

CEPFFactory::CEPFFactory() noexcept : m_requests(kRequestPlaces), m_locale(GetUserDefaultLCID()) {}

// The records go before the arena because they point at strings in it, and the default names are
// pointers into it too.
void CEPFFactory::FinalRelease()
{
    FreeRecords();
    DropFieldFormatCacheHold();
    m_arena.Reset();
    m_defaultNames.clear();
    m_requests.Release();
}

STDMETHODIMP CEPFFactory::GetLocaleSpecificPageObject(VARIANT epfData, unsigned long locale,
                                                      IVMXPageObjectInstance** ppPageObject)
{
    return ServePage(epfData, &locale, ppPageObject);
}

STDMETHODIMP CEPFFactory::GetPageObject(VARIANT epfData, IVMXPageObjectInstance** ppPageObject)
{
    return ServePage(epfData, nullptr, ppPageObject);
}

HRESULT CEPFFactory::ServePage(const VARIANT& epfData, const unsigned long* locale, IVMXPageObjectInstance** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    return m_requests.Serve(kUnexpectedLine, [&] {
        // Whether the page is built or the request fails, its records go before the next caller's
        // request may begin.
        struct RecordsRelease {
            CEPFFactory& factory;
            ~RecordsRelease() { factory.ReleaseRequestRecords(); }
        } release{*this};
        // A request without a locale keeps the one in force: the user's default set by the
        // constructor, or the one an earlier request named.
        if (locale)
            m_locale = *locale;
        ReadRequest(epfData);
        // Must come before the build, because objects look up their borders and font colours by
        // index while they are created.
        CheckHResult(kFile, kConvertLine, ConvertSharedFormats());
        CheckHResult(kFile, kBuildLine, BuildPageObject(out));
    });
}

void CEPFFactory::ReleaseRequestRecords() noexcept
{
    // The page owns what it needs once it is built (or the request has failed): the records and
    // their blocks go now, not first at the next request, so that a factory kept after a large
    // page holds no more than the record pool keeps for the next one. The factory counts as a
    // field-format record until the next request has read its own, so that the class object
    // they share stays cached in between.
    if (!m_fieldFormats.empty() && !m_holdsFieldFormatCache) {
        // The flag keeps AddRecord and RemoveRecord in pairs. If a read fails before it drops the
        // hold, the hold is still set when the records are released, and no second one is added.
        g_FieldFormatFactoryCache.AddRecord();
        m_holdsFieldFormatCache = true;
    }
    ResetFactoryState();
    m_arena.Reset();
}

void CEPFFactory::DropFieldFormatCacheHold() noexcept
{
    if (m_holdsFieldFormatCache) {
        m_holdsFieldFormatCache = false;
        g_FieldFormatFactoryCache.RemoveRecord();
    }
}

// Reads without building. The records, their pool and the arena stay until the next request or the
// final release.
HRESULT CEPFFactory::ReadPageRecords(VARIANT epfData)
{
    return m_requests.Serve(kUnexpectedLine, [&] { ReadRequest(epfData); });
}

void CEPFFactory::ReadRequest(const VARIANT& epfData)
{
    SAFEARRAY* bytes = StreamBytesOf(epfData, kFile, kRequestPlaces.streamData);
    // Field formats the last read left (ReadPageRecords keeps its records) go before this one
    // reads its own: the hold keeps the class object they share cached in between.
    const FieldFormatFactoryCache::Hold fieldFormats(g_FieldFormatFactoryCache, !m_fieldFormats.empty());
    ResetFactoryState();
    // The opened stream is held in a local because it must outlive ReadRecords below.
    const RequestStream opened = m_requests.OpenStream(bytes);
    m_adornments.reserve(25);
    m_fontColorRecords.reserve(25);
    m_objectFormats.reserve(25);
    m_fieldFormats.reserve(25);
    m_styleSheetNames.reserve(20);
    m_sectionOptions.reserve(20);
    m_gridLines.reserve(50);
    m_reader = m_requests.Reader();
    // Each request gets an arena of its own, so pages built earlier keep theirs untouched. The
    // cached default names point into the old arena and have to be forgotten with it.
    m_arena = StringArenaRef::Create();
    m_defaultNames.clear();
    m_requests.ReadRecords(opened.stream, [this](USHORT tag, RecordStep& step) { return HandlePageRecord(tag, step); });
    // Only after the read: by now this request's own field formats exist, so the shared class
    // object does not go out of the cache in between. A read that raises never gets here and
    // leaves the hold in place.
    DropFieldFormatCacheHold();
}

void CEPFFactory::ResetFactoryState()
{
    FreeRecords();
    m_currentSection = nullptr;
    m_imageReportIndexA = 0;
    m_imageReportIndexB = 0;
    m_onDemandCounter = 0;
}

// Clears the lists and single records first and the raw pointers into them next. The pool is reset
// last, because the records were made from it and must be gone before its memory is reused.
void CEPFFactory::FreeRecords() noexcept
{
    m_reports.clear();
    m_pages.clear();
    m_adornments.clear();
    m_fontColorRecords.clear();
    m_objectFormats.clear();
    m_fieldFormats.clear();
    m_styleSheetNames.clear();
    m_sectionOptions.clear();
    m_gridLines.clear();
    m_orphanRecords.clear();
    m_borders.clear();
    m_fontColors.clear();
    m_reportOptions.reset();
    m_printerInfo.reset();
    m_viewContext.reset();
    m_debugInformation.reset();
    m_currentSection = nullptr;
    m_paragraphContainer = nullptr;
    m_currentGrid = nullptr;
    m_currentOlapHead = nullptr;
    m_pool.Reset();
}

// Reads one record and appends it to the table. Made names a derived class when the table holds
// its base, as for grid rows, columns and labels, which share one list. A null table means the
// parent is missing: the record is still read, and then the answer is false.
template <class Made, class Table, class... Args>
bool CEPFFactory::ReadInto(Table* table, Args&&... args)
{
    using Record = typename Table::value_type::element_type;
    auto record = m_pool.Make<std::conditional_t<std::is_void_v<Made>, Record, Made>>();
    if (!record->ReadFromStream(std::forward<Args>(args)...) || !table)
        return false;
    table->push_back(std::move(record));
    return true;
}

template <class Instance>
bool CEPFFactory::ReadObjectInstance()
{
    auto instance = m_pool.Make<Instance>();
    if (!instance->ReadFromStream(this, m_reader, m_arena.Get()) || !m_currentSection)
        return false;
    // The subreport learns the index of the page whose section holds it. The test is for this
    // exact class, so the on-demand instances of tag 80 are not given one here.
    if constexpr (std::is_same_v<Instance, CEPFSubreportObjectInstance>)
        instance->holderPage = m_currentSectionPage;
    m_currentSection->objectInstances.push_back(std::move(instance));
    return true;
}

template <class Definition>
bool CEPFFactory::ReadDefinition(bool reportFirst)
{
    CEPFReport* report = GetCurrentReport();
    // With reportFirst a missing report is answered before anything is read. Otherwise the record
    // is read first and the missing report is answered after it.
    if (reportFirst && !report)
        return false;
    auto definition = m_pool.Make<Definition>();
    if (!definition->ReadFromStream(m_reader, m_arena.Get()) || !report)
        return false;
    report->definitions.push_back(std::move(definition));
    return true;
}


// An image goes to a report by counter, not to the current report. Tag 71 moves the counter for
// pictures and metafiles, tag 111 the one for movies. Both start at 0, so a picture after one tag
// 71 goes to the report at index 1.
bool CEPFFactory::ReadImage(long kind, CEPFReport::ImageMap map, ULONG reportIndex)
{
    auto image = m_pool.Make<CEPFImage>();
    CEPFReport* report = RecordAt(m_reports, static_cast<long>(reportIndex));
    if (!image->ReadFromStream(m_reader) || !report)
        return false;
    image->kind = kind;
    report->StoreImage(map, std::move(image));
    return true;
}

template <class Cell>
bool CEPFFactory::ReadCell(bool withParagraphs)
{
    auto cell = m_pool.Make<Cell>();
    if (!cell->ReadFromStream(this, m_reader, m_arena.Get()))
        return false;
    // The address is taken before the cell is moved away. Moving the owning pointer does not move
    // the record, so it stays valid. For a field cell it stays null, as that has no paragraphs.
    ParagraphList* paragraphs = nullptr;
    if constexpr (std::is_base_of_v<CEPFTextObjectInstance, Cell>)
        paragraphs = &cell->paragraphs;
    AttachCell(std::move(cell));
    if (withParagraphs)
        m_paragraphContainer = paragraphs;  // the cell is kept, attached or not
    return true;
}

bool CEPFFactory::ReadParagraphRecord(USHORT tag)
{
    // Parents are found by position: 32 and 34 join the last paragraph of the container, while 35,
    // 36 and 95 join the last line of that paragraph. The tags 30, 32, 35, 35, 32, 35 thus give
    // one paragraph with two lines, the first with two elements and the second with one.
    ParagraphList* container = m_paragraphContainer;
    if (tag == 30) {
        auto paragraph = m_pool.Make<CEPFParagraph>(*this, m_pool);
        if (!paragraph->ReadFromStream(m_reader) || !container)
            return false;
        container->push_back(std::move(paragraph));
        return true;
    }
    CEPFParagraph* paragraph = container && !container->empty() ? container->back().get() : nullptr;
    if (tag == 32)
        return ReadInto(paragraph ? &paragraph->lines : nullptr, m_reader);
    if (tag == 34)
        return ReadInto(paragraph ? &paragraph->tabStops : nullptr, m_reader);
    CEPFTextLine* line = paragraph && !paragraph->lines.empty() ? paragraph->lines.back().get() : nullptr;
    if (tag == 95)
        return ReadInto(line ? &line->tabUnits : nullptr, m_reader, m_arena.Get());
    _VXParagraphElement* element = nullptr;
    const bool read = tag == 35 ? ReadTextElementRecord(m_reader, m_arena.Get(), &element)
                                : ReadTabElementRecord(m_reader, m_arena.Get(), &element);
    if (!read || !line)
        return false;  // an element left in the arena belongs to nothing
    line->AppendElement(element);
    return true;
}

// Takes one record. The answer is false when the record cannot be read or has no parent to join;
// after is changed only where the rest of the record is to be skipped or the stream is at its end.
bool CEPFFactory::HandlePageRecord(USHORT tag, RecordStep& after)
{
    ITSLVReader* reader = m_reader;
    StringArena* arena = m_arena.Get();
    switch (tag) {
    case 0:
        after = RecordStep::Stop;
        return true;
    case 3:
    case 5: {
        auto report = m_pool.Make<CEPFReport>(tag == 5);
        if (!report->ReadFromStream(reader))
            return false;
        m_reports.push_back(std::move(report));
        return true;
    }
    case 9:
        return ReadInto(&m_pages, reader);
    case 11:
        m_pages.push_back(m_pool.Make<CEPFPageObjectInstance>());
        return true;
    case 13:
        return ReadInto(&m_fontColorRecords, reader, arena);
    case 14:
        return ReadInto(&m_objectFormats, *this, reader);
    case 15:
        return ReadInto(&m_adornments, reader);
    case 16:
        // The field format starts out empty; the format records that follow, such as tag 21, fill
        // the last one in the list.
        m_fieldFormats.push_back(m_pool.Make<CEPFFieldFormat>());
        after = RecordStep::SkipRest;
        return true;
    case 21: {
        auto format = m_pool.Make<CEPFStringFormat>();
        CEPFFieldFormat* fieldFormat = GetLastFieldFormat();
        if (!format->ReadFromStream(reader) || !fieldFormat)
            return false;
        fieldFormat->SetStringFormat(std::move(format));
        return true;
    }
    case 29:
    case 50:
    case 60:
    case 47:
    case 86:
        if (tag == 47)
            m_currentSection = nullptr;
        else if (tag == 86)
            m_currentOlapHead = nullptr;
        else
            m_paragraphContainer = nullptr;
        // These records end a context: 47 the section, 86 the OLAP head, the others the paragraph
        // container. A later child then finds no parent instead of joining the one that has ended.
        after = RecordStep::SkipRest;
        return true;
    case 26:
        return ReadDefinition<CEPFFieldObject>();
    case 48:
        return ReadObjectInstance<CEPFFieldObjectInstance>();
    case 27:
    case 28: {
        if (!ReadDefinition<CEPFTextObject>())
            return false;
        // ReadDefinition has just appended the text object, so the last definition is certain to
        // be of this class. Tag 27 is a text without paragraphs and leaves the container alone.
        if (tag == 28)
            m_paragraphContainer = &static_cast<CEPFTextObject*>(GetCurrentReport()->definitions.back().get())->paragraphs;
        return true;
    }
    case 49:
    case 51: {
        if (!ReadObjectInstance<CEPFTextObjectInstance>())
            return false;
        // The cast holds for the same reason as for tag 28: the instance just read is the last one
        // in the section. Only 49 opens a container; 51 does not.
        if (tag == 49)
            m_paragraphContainer =
                &static_cast<CEPFTextObjectInstance*>(m_currentSection->objectInstances.back().get())->paragraphs;
        return true;
    }
    case 109:
        return ReadDefinition<CEPFFlashObject>();
    case 112:
        return ReadObjectInstance<CEPFFlashObjectInstance>();
    case 58:
        return ReadCell<CEPFFieldInstanceInGridObjectInstance>(false);
    case 59:
    case 61:
        return ReadCell<CEPFTextInstanceInGridObjectInstance>(tag == 59);
    case 30: case 32: case 34: case 35: case 36: case 95:
        return ReadParagraphRecord(tag);
    case 39:
        return ReadDefinition<CEPFGraphObject>(true);
    case 40:
        return ReadDefinition<CEPFChartObject>(true);
    case 41:
        return ReadDefinition<CEPFBlobFieldObject>(true);
    case 45:
        // Tag 114 switches this on and 115 off. While it is on, OLE definitions are passed over
        // without being an error; tags 116 and 117 do the same for OLE instances.
        if (m_oleDefinitionSuppression) {
            after = RecordStep::SkipRest;
            return true;
        }
        return ReadDefinition<CEPFOleObject>(true);
    case 78:
        return ReadDefinition<CEPFMapObject>(true);
    case 62:
        return ReadObjectInstance<CEPFGraphicObjectInstance>();
    case 63:
        return ReadObjectInstance<CEPFChartObjectInstance>();
    case 64:
    case 65:
        return ReadObjectInstance<CEPFBlobFieldObjectInstance>();
    case 69:
        if (m_oleInstanceSuppression) {
            after = RecordStep::SkipRest;
            return true;
        }
        return ReadObjectInstance<CEPFOleObjectInstance>();
    case 79: {
        // A map whose image id is 32767 or more has no image: the record is dropped.
        auto map = m_pool.Make<CEPFMapObjectInstance>();
        if (!map->ReadFromStream(this, reader, arena) || !m_currentSection)
            return false;
        if (map->imageId < 0x7FFF)
            m_currentSection->objectInstances.push_back(std::move(map));
        return true;
    }
    case 72:
    case 73:
        return ReadImage(tag == 72 ? vxImageFormatDIB : vxImageFormatJPEG, CEPFReport::kPictures, m_imageReportIndexA);
    case 106:
        return ReadImage(vxImageFormatEnhancedMetafile, CEPFReport::kMetafiles, m_imageReportIndexA);
    case 113:
        return ReadImage(vxImageFormatSWF, CEPFReport::kMovies, m_imageReportIndexB);
    case 42: {
        // Report, then read: no record is read without a report to hold it.
        CEPFReport* report = GetCurrentReport();
        if (!report)
            return false;
        auto definition = m_pool.Make<CEPFSubreportObject>(*this);
        if (!definition->ReadFromStream(reader, arena))
            return false;
        report->definitions.push_back(std::move(definition));
        return true;
    }
    case 43:
        return ReadDefinition<CEPFLineObject>();
    case 44:
        return ReadDefinition<CEPFBoxObject>();
    case 46: {
        CEPFPageObjectInstance* page = GetCurrentPage();
        auto section = m_pool.Make<CEPFSectionInstance>(m_pool);
        if (!section->ReadFromStream(*this, reader, arena) || !page)
            return false;
        page->sections.push_back(std::move(section));
        m_currentSection = page->sections.back().get();  // current only once it is linked
        // The index of the page read last: with three pages in the list it is 2. Subreport
        // instances take it as their holder page.
        m_currentSectionPage = static_cast<long>(m_pages.size()) - 1;
        return true;
    }
    case 38:
        return GetCurrentReport() && ReadDefinition<CEPFGridObject>();
    case 84:
        return GetCurrentReport() && ReadDefinition<CEPFOlapSectionHead>();
    case 52:
        if (!ReadObjectInstance<CEPFGridObjectInstance>())
            return false;
        // The pointer stays set until tag 53, so rows, columns, labels, cells and grid lines read
        // in between join this grid.
        m_currentGrid = static_cast<CEPFGridObjectInstance*>(m_currentSection->objectInstances.back().get());
        return true;
    case 53:
        m_currentGrid = nullptr;
        return true;
    case 54:
        return ReadInto<CEPFGridRow>(m_currentGrid ? &m_currentGrid->gridAreas : nullptr, reader);
    case 55:
        return ReadInto<CEPFGridColumn>(m_currentGrid ? &m_currentGrid->gridAreas : nullptr, reader);
    case 56:
        return ReadInto<CEPFGridLabel>(m_currentGrid ? &m_currentGrid->gridAreas : nullptr, reader);
    case 85:
        return ReadOlapHead();
    case 87:
        return ReadInto(&m_gridLines, reader);
    case 88:
        return ReadInto(m_currentGrid ? &m_currentGrid->gridLineInstances : nullptr, *this, reader);
    case 66:
        return ReadObjectInstance<CEPFSubreportObjectInstance>();
    case 80:
        return ReadObjectInstance<CEPFOnDemandSubreportObjectInstance>();
    case 67:
        return ReadInto(GetCurrentPage() ? &GetCurrentPage()->lines : nullptr, *this, reader);
    case 68:
        return ReadInto(GetCurrentPage() ? &GetCurrentPage()->boxes : nullptr, *this, reader);
    case 83:
        return ReadInto(GetCurrentPage() ? &GetCurrentPage()->placeHolders : nullptr, reader, arena);
    case 71:
        // Closes the picture group of one report, so the images that follow belong to the next
        // report.
        ++m_imageReportIndexA;
        after = RecordStep::SkipRest;
        return true;
    case 76: {
        CEPFReport* report = GetCurrentReport();
        return ReadInto(report ? &report->totallerNodeIDs : nullptr, reader, arena);
    }
    case 81:
    case 82:
        if (tag == 81) {
            // The new record replaces any earlier one before it is read, and a failed read leaves
            // none. The build therefore never meets a half-filled printer record.
            m_printerInfo = m_pool.Make<CEPFPrinterInfo>();
            if (!m_printerInfo->ReadFromStream(reader, arena))
                m_printerInfo.reset();
            return m_printerInfo != nullptr;
        }
        m_reportOptions = m_pool.Make<CEPFReportOptions>();
        if (!m_reportOptions->ReadFromStream(reader))
            m_reportOptions.reset();
        return m_reportOptions != nullptr;
    case 91: {
        CEPFReport* report = GetCurrentReport();
        return ReadInto(report ? &report->sectionObjects : nullptr, reader, arena);
    }
    case 92:
        return ReadInto(&m_sectionOptions, *this, reader);
    case 93:
        return ReadInto(&m_styleSheetNames, reader, arena);
    case 94: {
        auto context = m_pool.Make<CEPFViewContext>();
        // Unlike the printer record, the context is read in full before it replaces the one held.
        if (!context->ReadFromStream(reader, arena))
            return false;
        m_viewContext = std::move(context);
        return true;
    }
    case 105: {
        auto information = m_pool.Make<CEPFDebugInformation>();
        if (!information->ReadFromStream(reader, arena))
            return false;
        m_debugInformation = std::move(information);
        return true;
    }
    // Known tags that carry nothing the page needs: they are accepted and nothing is read from
    // them.
    case 37: case 96: case 97: case 98: case 99: case 100: case 101: case 102: case 103: case 104: case 107:
    case 108: case 110:
        return true;
    case 111:
        ++m_imageReportIndexB;
        return true;
    case 114:
    case 115:
        m_oleDefinitionSuppression = tag == 114;
        after = RecordStep::SkipRest;
        return true;
    case 116:
    case 117:
        m_oleInstanceSuppression = tag == 116;
        after = RecordStep::SkipRest;
        return true;
    default:
        after = RecordStep::SkipRest;  // ignored
        return true;
    }
}

// The head joins the cross-tab grid that is the last object of the current section; the head it
// replaces there, or a head that joins no grid, is kept by the request.
bool CEPFFactory::ReadOlapHead()
{
    auto head = m_pool.Make<CEPFOlapGridSectionHeadInstance>();
    if (!head->ReadFromStream(this, m_reader, m_arena.Get()) || !m_currentSection)
        return false;
    // Taken before the swap, after which head owns the replaced record and no longer the new one.
    CEPFOlapGridSectionHeadInstance* current = head.get();
    const auto& objects = m_currentSection->objectInstances;
    if (!objects.empty() && objects.back() && objects.back()->kind == vxObjectInstanceKindCrossTabObject) {
        auto& grid = static_cast<CEPFGridObjectInstance&>(*objects.back());
        // After the swap head is null if the grid had no head before. A replaced head is kept as
        // an orphan and not freed, because the paragraph container may still point into one of its
        // cells.
        std::swap(grid.olapHead, head);
    }
    if (head)
        m_orphanRecords.push_back(std::move(head));
    m_currentOlapHead = current;
    return true;
}

bool CEPFFactory::GetCurrentGridOffset(LONG& x, LONG& y) const noexcept
{
    // An open grid comes before the OLAP head, in the same order as in AttachCell. With neither, x
    // and y are left as they were.
    const CEPFReportObjectInstance* owner = m_currentGrid;
    if (!owner)
        owner = m_currentOlapHead;
    if (!owner)
        return false;
    x = owner->offsetX;
    y = owner->offsetY;
    return true;
}

void CEPFFactory::AttachCell(RecordPtr<CEPFReportObjectInstance> cell)
{
    // While a grid is open it takes the cells, even if a head has been read since; the head gets
    // them only after tag 53 has closed the grid. A cell with no parent is still kept, because
    // ReadCell may have made its paragraphs the current container.
    if (m_currentGrid)
        m_currentGrid->cells.push_back(std::move(cell));
    else if (m_currentOlapHead)
        m_currentOlapHead->cells.push_back(std::move(cell));
    else
        m_orphanRecords.push_back(std::move(cell));
}

// Entry i of each list must come from record i, since the objects name their border and font
// colour by that index. A record that cannot be converted therefore ends the request; leaving it
// out would shift the later ones.
HRESULT CEPFFactory::ConvertSharedFormats()
{
    m_borders.reserve(m_adornments.size());
    for (std::size_t i = 0; i < m_adornments.size(); ++i) {
        CComPtr<IVMXRuntimeBorder> border;
        if (!m_adornments[i] || !m_adornments[i]->CreateComObject(&border) || !border)
            RaiseBuildFailure(kFile, kConvertLine, L"The border of adornment record %lu", static_cast<unsigned long>(i));
        m_borders.push_back(border);
    }
    m_fontColors.reserve(m_fontColorRecords.size());
    for (std::size_t i = 0; i < m_fontColorRecords.size(); ++i) {
        CComPtr<IVMXRuntimeFontColor> fontColor;
        if (!m_fontColorRecords[i] || !m_fontColorRecords[i]->CreateComObject(&fontColor) || !fontColor)
            RaiseBuildFailure(kFile, kConvertLine, L"The font colour of font-colour record %lu",
                              static_cast<unsigned long>(i));
        // Text elements point at font colours without a reference: the arena, which every object
        // that holds such an element keeps alive, holds one.
        if (!m_arena->KeepAlive(fontColor))
            return E_OUTOFMEMORY;
        m_fontColors.push_back(fontColor);
    }
    return S_OK;
}

HRESULT CEPFFactory::BuildPageObject(IVMXPageObjectInstance** out)
{
    if (!out)
        return E_POINTER;
    if (m_pages.empty())
        RaiseNestedError(0, E_FAIL, L"Build Page Object failed - page is empty", kFile, kEmptyPageLine, nullptr);
    // One mark for each page record, so that no page is built twice. The first page is marked at
    // once as it is the root of the build.
    m_builtPages.assign(m_pages.size(), false);
    m_builtPages[0] = true;
    m_subreportDepth = 0;
    // Held here until the end, so that a failure in the steps below releases the page and the
    // caller's pointer stays null.
    CComPtr<IVMXPageObjectInstance> page;
    if (!m_pages.front()->CreateComObject(m_arena, m_fontColors, &page, 0))
        RaiseBuildFailure(kFile, kBuildLine, L"The page record 0");
    // Not before the page is built: creating it, its subreport pages and its default names all use
    // m_arena. The local still has to last until the view context is attached, which needs it
    // below.
    const StringArenaRef arena = std::move(m_arena);  // the pages own it from now on
    if (m_printerInfo) {
        const CEPFPrinterInfo& info = *m_printerInfo;
        CheckHResult(kFile, kSetPrinterInfoLine,
                     page->setPrinterInfo(info.driverName, static_cast<RdmPaperOrientation>(info.paperOrientation),
                                          static_cast<RdmPaperSize>(info.paperSize), info.paperWidth,
                                          info.paperLength, info.useDefaultPrinter ? VARIANT_TRUE : VARIANT_FALSE,
                                          info.useDefaultPrinterSettings ? VARIANT_TRUE : VARIANT_FALSE));
    }
    // Only the value 1 shows the group tree. Without an options record the page keeps its own
    // default.
    if (m_reportOptions)
        CheckHResult(kFile, kShowGroupTreeLine,
                     page->put_IsShowGroupTree(m_reportOptions->showGroupTree == 1 ? VARIANT_TRUE : VARIANT_FALSE));
    CheckHResult(kFile, kAttachViewContextLine,
                 model_import::AttachViewContext(page, m_viewContext.get(), m_debugInformation.get(), arena,
                                                 {kFile, 2016, 2018, 2026}));
    *out = page.Detach();
    return S_OK;
}

// Builds the page a subreport names. A target must lie after its holder, so the nesting cannot run
// in a circle: page 2 may name page 5, but not 2 or 1.
bool CEPFFactory::BuildSubreportPage(long holder, long target, IVMXPageObjectInstance** out)
{
    if (target <= holder)
        RaiseError(1024, E_FAIL, L"A subreport names its own page or an earlier one", kFile, kSubreportBeforeHolderLine, nullptr);
    CEPFPageObjectInstance* record = GetPageByIndex(target);
    if (!record) {
        wchar_t message[96];
        _snwprintf(message, 96, L"A subreport names page record %ld, which the stream does not hold", target);
        // _snwprintf writes no terminator when the text fills the buffer.
        message[95] = L'\0';
        RaiseError(1024, E_FAIL, message, kFile, kSubreportPageMissingLine, nullptr);
    }
    if (m_builtPages[target])
        RaiseError(1024, E_FAIL, L"Two subreports name the same page", kFile, kSubreportPageTwiceLine, nullptr);
    // Page order alone does not limit the depth: in a long stream each page could name the next
    // one. This bounds the recursion and so the stack it uses.
    if (m_subreportDepth >= kMaxSubreportDepth)
        RaiseError(1024, E_FAIL, L"Subreports nest deeper than 32 levels", kFile, kSubreportTooDeepLine, nullptr);
    m_builtPages[target] = true;
    // Counts one level for as long as the nested build runs. The reference binds to the counter
    // just raised, and the destructor lowers it on every way out, a raised failure included.
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(++d) {}
        ~Depth() { --depth; }
    } depth(m_subreportDepth);
    return record->CreateComObject(m_arena, m_fontColors, out, target);
}

HRESULT CEPFFactory::LookupBorder(long index, IVMXRuntimeBorder** out) const noexcept
{
    return LookupConverted(m_borders, index, out);
}

HRESULT CEPFFactory::LookupFontColor(long index, IVMXRuntimeFontColor** out) const noexcept
{
    return LookupConverted(m_fontColors, index, out);
}

IVMXRuntimeBorder* CEPFFactory::BorderAt(long index) const noexcept
{
    return ConvertedAt(m_borders, index);
}

IVMXRuntimeFontColor* CEPFFactory::FontColorAt(long index) const noexcept
{
    return ConvertedAt(m_fontColors, index);
}

// Loads a default name from the string resources once per request and keeps it in the arena, so
// the pointer lives as long as the pages that share the arena. An id of 0 has no name.
const wchar_t* CEPFFactory::GetDefaultObjectName(UINT id)
{
    if (id == 0)
        return nullptr;
    auto found = m_defaultNames.find(id);
    if (found != m_defaultNames.end())
        return found->second;
    // Without an arena there is no place for the text; nothing is cached, so a later call can
    // still load it.
    if (!m_arena)
        return nullptr;
    wchar_t buffer[256];
    int count = ZntLoadString(LocaleStringsHandle, LOWORD(m_locale), id, buffer, 255);
    // A failed load counts as an empty name, which is cached like any other.
    if (count < 0)
        count = 0;
    buffer[count] = L'\0';
    // The terminator is counted in: a name of 5 characters takes 6 * 2 = 12 bytes.
    const std::size_t bytes = (static_cast<std::size_t>(count) + 1) * sizeof(wchar_t);
    auto* copy = static_cast<wchar_t*>(m_arena->Allocate(bytes));
    if (!copy)
        return nullptr;
    std::memcpy(copy, buffer, bytes);
    m_defaultNames.emplace(id, copy);
    return copy;
}
