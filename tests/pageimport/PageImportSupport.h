// The page import as a client sees it: the registered page factory, page streams written from a
// model of the page with the writer's record layer, and the checks that compare an imported page
// with the model it was written from.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>
#include <oleauto.h>

#include <optional>
#include <string>
#include <vector>

#include "ComClient.h"
#include "Orvane.h"
#include "PageStreamRecords.h"
#include "TestStreamWriter.h"
#include "atl/CComBSTR.h"
#include "atl/CComPtr.h"

// A page as the stream describes it, in the order the records come.
struct PageModel {
    struct Definition {
        bool box = false;
        stream_records::DrawingDefinitionFields fields;
        std::optional<stream_records::SubreportDefinitionFields> subreport;  // written in place of fields
    };
    stream_records::ReportFields report;
    std::vector<stream_records::FontColorFields> fontColors;
    std::vector<stream_records::AdornmentFields> adornments;
    std::vector<std::wstring> styleSheetNames;
    std::vector<stream_records::ObjectFormatFields> objectFormats;
    std::vector<stream_records::StringFormatFields> stringFormats;  // one field format each
    std::vector<stream_records::SectionOptionsFields> sectionOptions;
    std::vector<stream_records::TotallerNodeIDFields> totallerNodeIDs;
    std::vector<std::wstring> sectionNames;
    std::vector<Definition> definitions;
    stream_records::PageFields page;
    std::vector<stream_records::SectionFields> sections;
    std::vector<stream_records::LineInstanceFields> lines;
    std::vector<stream_records::BoxInstanceFields> boxes;
    std::vector<stream_records::PlaceHolderFields> placeHolders;
    std::vector<std::uint16_t> ignoredTags;  // written with a body
    // Objects of the sections, by the index of their section; a section's subreports come before
    // its on-demand subreports.
    struct PlacedSubreport {
        std::size_t section = 0;
        stream_records::SubreportInstanceFields fields;
    };
    struct PlacedOnDemandSubreport {
        std::size_t section = 0;
        stream_records::OnDemandSubreportFields fields;
    };
    std::vector<PlacedSubreport> subreports;
    std::vector<PlacedOnDemandSubreport> onDemandSubreports;
    // The pages of the subreports, after the main page's records, in page-record order.
    struct SubreportPage {
        stream_records::PageFields page;
        std::vector<stream_records::SectionFields> sections;
        std::vector<stream_records::LineInstanceFields> lines;
    };
    std::vector<SubreportPage> subreportPages;
    stream_records::PrinterInfoFields printerInfo;
    stream_records::ReportOptionsFields reportOptions;
    stream_records::ViewContextFields viewContext;
    stream_records::DebugInformationFields debugInformation;
};

// A model with every record kind of the factory: the shared formats, sections of every section
// code, lines, boxes, place-holders and the page-level records.
PageModel FullPageModel();

// The stream of the model, ended by a record of tag 0.
StreamBytes WritePage(const PageModel& model);

// The factory registered as "VelmoraDadided.EPFFactory".
CComPtr<IVMXEPFFactory> NewPageFactory();

// The page the factory makes of the bytes; hr receives the answer (null page on failure).
CComPtr<IVMXPageObjectInstance> ImportPage(IVMXEPFFactory* factory, const StreamBytes& bytes,
                                           HRESULT* hr = nullptr);

// The section kind of a section code.
RdmAreaSectionKind SectionKindOf(std::uint8_t code);

// Compares the page with the model, reported at the caller's line.
void ExpectPageAt(const char* file, int line, const PageModel& model, IVMXPageObjectInstance* page);
#define ExpectPage(model, page) ExpectPageAt(__FILE__, __LINE__, (model), (page))
void ExpectSectionAt(const char* file, int line, const PageModel& model, const stream_records::SectionFields& record,
                     IVMXSectionInstance* section);
void ExpectLineAt(const char* file, int line, const PageModel& model, const stream_records::LineInstanceFields& record,
                  IVMXDrawingObjectInstance* object);
void ExpectBoxAt(const char* file, int line, const PageModel& model, const stream_records::BoxInstanceFields& record,
                 IVMXBoxObjectInstance* box);
void ExpectSubreportAt(const char* file, int line, const PageModel& model, const PageModel::PlacedSubreport& record,
                       IVMXReportObjectInstance* object);
void ExpectOnDemandSubreportAt(const char* file, int line, const PageModel& model, std::size_t index,
                               IVMXReportObjectInstance* object);
#define ExpectSubreport(model, record, object) ExpectSubreportAt(__FILE__, __LINE__, (model), (record), (object))
#define ExpectOnDemandSubreport(model, index, object) \
    ExpectOnDemandSubreportAt(__FILE__, __LINE__, (model), (index), (object))
// The default name of a subreport in the module's own strings.
inline const std::wstring kDefaultSubreportName = L"Subreport";
#define ExpectSection(model, record, section) ExpectSectionAt(__FILE__, __LINE__, (model), (record), (section))
#define ExpectLine(model, record, line) ExpectLineAt(__FILE__, __LINE__, (model), (record), (line))
#define ExpectBox(model, record, box) ExpectBoxAt(__FILE__, __LINE__, (model), (record), (box))

inline std::wstring Text(const CComBSTR& text)
{
    return text.m_str ? std::wstring(text.m_str) : std::wstring();
}

inline VARIANT_BOOL Bool(bool value)
{
    return value ? VARIANT_TRUE : VARIANT_FALSE;
}

// A property's value through its getter, expected to answer S_OK.
template <class I, class T>
T Get(I* object, HRESULT (STDMETHODCALLTYPE I::*getter)(T*))
{
    T value{};
    EXPECT_EQ(S_OK, (object->*getter)(&value));
    return value;
}

template <class I>
std::wstring GetText(I* object, HRESULT (STDMETHODCALLTYPE I::*getter)(BSTR*))
{
    CComBSTR text;
    EXPECT_EQ(S_OK, (object->*getter)(&text));
    return Text(text);
}

template <class I, class From>
CComPtr<I> As(From* object)
{
    CComPtr<I> to;
    EXPECT_EQ(S_OK, to.QueryFrom(object));
    return to;
}

template <class Item, class Collection>
CComPtr<Item> ItemOf(Collection* collection, long index)
{
    CComPtr<Item> item;
    EXPECT_EQ(S_OK, collection->get_Item(index, &item));
    return item;
}

template <class Collection>
long CountOf(Collection* collection)
{
    long count = -1;
    EXPECT_EQ(S_OK, collection->get_Count(&count));
    return count;
}

CComPtr<IVMXSectionInstance> SectionAt(IVMXPageObjectInstance* page, long index);
CComPtr<IVMXLineObjectInstance> LineAt(IVMXPageObjectInstance* page, long index);
CComPtr<IVMXBoxObjectInstance> BoxAt(IVMXPageObjectInstance* page, long index);
CComPtr<IVMXReportObjectInstance> ObjectAt(IVMXSectionInstance* section, long index);
