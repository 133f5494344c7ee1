/*
 * Fills a page from an import record, keeps converted font colours alive, hands out the child
 * collections and stores the printer settings. The collection getters share one helper that works
 * on the page's own member, so what a caller adds to a collection it was given becomes part of the
 * page. Printer settings are kept in one struct, whose driver name is a string the page owns and
 * lends to readers.
 */
#include "CPageObjectInstance.h"

#include <new>

#include "CBoxObjectInstances.h"
#include "CLineObjectInstances.h"
#include "CSectionInstances.h"

namespace {

// A fixed text passed along with the numbers below. Neither follows edits to this file, so moving
// code here does not change what a report says.
constexpr const wchar_t* kFile = L".\\PageObjectInstance";
// The source lines the error reports of this file carry.
constexpr long kGetSectionInstancesMakeOnFirstReadLine = 268;
constexpr long kGetSectionInstancesLine = 272;
constexpr long kGetLineObjectInstancesMakeOnFirstReadLine = 297;
constexpr long kGetLineObjectInstancesLine = 301;
constexpr long kGetBoxObjectInstancesMakeOnFirstReadLine = 326;
constexpr long kGetBoxObjectInstancesLine = 330;

// A collection getter: the collection is made on first read, before the out pointer is tested (a
// null one is reported at the getter's line).
template <class Collection, class I>
HRESULT GetCollection(CComPtr<I>& member, I** out, long makeLine, long line) noexcept
{
    // line is passed twice because the report for a null out pointer has a line field of its own,
    // and here it shares the getter's number. For the sections the numbers are 268 for the making
    // step and 272 for both others.
    return property_access::GetMadeOnFirstRead<Collection>(
        member, out, {kFile, makeLine, line, property_access::NullOut::Reported, line});
}

}  // namespace

void CPageObjectInstance::Import(const ImportRecord& record, const StringArenaRef& arena) noexcept
{
    m_pageWidth = record.pageWidth;
    m_pageHeight = record.pageHeight;
    m_leftMargin = record.leftMargin;
    m_topMargin = record.topMargin;
    m_rightMargin = record.rightMargin;
    m_bottomMargin = record.bottomMargin;
    m_pageNumber = record.pageNumber;
    m_lastPageNumber = record.lastPageNumber;
    // The flags are held as bytes of 1 or 0, like their initial values in the class. VARIANT_TRUE
    // is -1 and would become 255 in a BYTE.
    m_isLastPage = record.isLastPage ? 1 : 0;
    m_isPageComplete = record.isPageComplete ? 1 : 0;
    m_isLastPageKnown = record.isLastPageKnown ? 1 : 0;
    SetStringArena(arena);
}

HRESULT CPageObjectInstance::KeepFontColor(IVMXRuntimeFontColor* fontColor) noexcept
{
    if (!fontColor)
        return E_POINTER;
    try {
        // The list element takes its own reference, so the caller still releases the one it holds.
        // Passing the same colour twice adds a second entry. The catch is needed because an
        // exception leaving a noexcept method ends the process; when growth fails the list is
        // unchanged.
        m_keptFontColors.emplace_back(fontColor);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    return S_OK;
}

STDMETHODIMP CPageObjectInstance::get_SectionInstances(IVMXSectionInstances** pVal)
{
    return GetCollection<CSectionInstances>(m_sectionInstances, pVal, kGetSectionInstancesMakeOnFirstReadLine,
                                            kGetSectionInstancesLine);
}

STDMETHODIMP CPageObjectInstance::get_LineObjectInstances(IVMXLineObjectInstances** pVal)
{
    return GetCollection<CLineObjectInstances>(m_lineObjectInstances, pVal, kGetLineObjectInstancesMakeOnFirstReadLine,
                                               kGetLineObjectInstancesLine);
}

STDMETHODIMP CPageObjectInstance::get_BoxObjectInstances(IVMXBoxObjectInstances** pVal)
{
    return GetCollection<CBoxObjectInstances>(m_boxObjectInstances, pVal, kGetBoxObjectInstancesMakeOnFirstReadLine,
                                              kGetBoxObjectInstancesLine);
}

STDMETHODIMP CPageObjectInstance::getPrinterInfo(LPWSTR* pDriverName, RdmPaperOrientation* pPaperOrientation,
                                                 RdmPaperSize* pPaperSize, unsigned long* pPaperWidth,
                                                 unsigned long* pPaperLength, VARIANT_BOOL* pUseDefaultPrinter,
                                                 VARIANT_BOOL* pUseDefaultPrinterSettings)
{
    // Every pointer is tested before the first write, so a call with one null argument leaves the
    // other outputs untouched.
    if (!pDriverName || !pPaperOrientation || !pPaperSize || !pPaperWidth || !pPaperLength || !pUseDefaultPrinter ||
        !pUseDefaultPrinterSettings)
        return E_POINTER;
    *pDriverName = m_printer.driverName.m_str;
    *pPaperOrientation = m_printer.paperOrientation;
    *pPaperSize = m_printer.paperSize;
    *pPaperWidth = m_printer.paperWidth;
    *pPaperLength = m_printer.paperLength;
    *pUseDefaultPrinter = m_printer.useDefaultPrinter;
    *pUseDefaultPrinterSettings = m_printer.useDefaultPrinterSettings;
    return S_OK;
}

STDMETHODIMP CPageObjectInstance::setPrinterInfo(LPWSTR DriverName, RdmPaperOrientation PaperOrientation,
                                                 RdmPaperSize PaperSize, unsigned long PaperWidth,
                                                 unsigned long PaperLength, VARIANT_BOOL UseDefaultPrinter,
                                                 VARIANT_BOOL UseDefaultPrinterSettings)
{
    // The copy first: the caller's text (the page's own copy included) is read before anything goes.
    CComBSTR driverName;
    // A null name skips the copy and leaves the local string null, which clears the stored name
    // below. An empty name still gives a non-null BSTR, so a null result here can only mean that
    // memory ran out.
    if (DriverName && !(driverName.m_str = SysAllocString(DriverName)))
        return E_OUTOFMEMORY;
    // Ownership moves from the local to the page, and the old name is freed, which ends the life
    // of a pointer getPrinterInfo gave out earlier. Nothing after this step can fail, so the name
    // and the other settings change together.
    m_printer.driverName.Attach(driverName.Detach());
    m_printer.paperOrientation = PaperOrientation;
    m_printer.paperSize = PaperSize;
    m_printer.paperWidth = PaperWidth;
    m_printer.paperLength = PaperLength;
    m_printer.useDefaultPrinter = UseDefaultPrinter;
    m_printer.useDefaultPrinterSettings = UseDefaultPrinterSettings;
    return S_OK;
}
