// Cross-tabs and OLAP grids through the registered page factory: a page stream written from a
// model of its grids, imported and compared with the model; cloned, compared, saved and loaded;
// OLAP heads that are replaced or attach to no grid; the grid records' rules as tables of cases.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "GridImportSupport.h"
#include "HostSaveContext.h"
#include "ObjectChecks.h"
#include "RegisteredClassFactory.h"

using namespace stream_records;

namespace {

// The kinds of the report objects of every section of the page.
std::vector<std::vector<VxObjectInstanceKindEnum>> KindsOf(IVMXPageObjectInstance* page)
{
    // The outer vector has one entry per section and the inner one the kinds in object order, so a
    // test can compare a whole page with one nested list.
    std::vector<std::vector<VxObjectInstanceKindEnum>> kinds;
    CComPtr<IVMXSectionInstances> sections;
    EXPECT_EQ(S_OK, page->get_SectionInstances(&sections));
    for (long i = 0, n = CountOf(sections.p); i < n; ++i) {
        CComPtr<IVMXReportObjectInstances> objects;
        EXPECT_EQ(S_OK, SectionAt(page, i)->get_ReportObjectInstances(&objects));
        // Added before the objects are read, so that a section without objects still shows up as
        // an empty list.
        kinds.emplace_back();
        for (long j = 0, m = CountOf(objects.p); j < m; ++j)
            kinds.back().push_back(Get(ItemOf<IVMXReportObjectInstance>(objects.p, j).p,
                                       &IVMXReportObjectInstance::get_Kind));
    }
    return kinds;
}

// A stream with one border, object format, grid and head definition and grid-line style, a page and a section, then
// what build writes.
StreamBytes GridStream(const std::function<void(TestStreamWriter&)>& build)
{
    // Each vector of the report gets a single entry, so default instances resolve through index 0.
    // Grid definition 0 and head definition 1 are the only definition indexes that exist here, and
    // grid-line style 0 the only style. The section is left open for build, which may end it and
    // start another.
    TestStreamWriter w;
    Report(w, {});
    Adornment(w, {});
    ObjectFormat(w, {});
    GridDefinition(w, {});
    OlapHeadDefinition(w, {});
    GridLine(w, {});
    Page(w, {});
    Section(w, {});
    build(w);
    End(w);
    return w.Bytes();
}

const VxObjectInstanceKindEnum kCrossTab = vxObjectInstanceKindCrossTabObject;
const VxObjectInstanceKindEnum kOlap = vxObjectInstanceKindOlapObject;

}  // namespace

TEST(GridImport, BuildsTheGridsTheStreamDescribes)
{
    const GridPageModel model = FullGridModel();
    // The stream and the expectation come from the same model object, so a change to FullGridModel
    // reaches both.
    CComPtr<IVMXPageObjectInstance> page = ImportPage(NewPageFactory(), WriteGridPage(model));
    ASSERT_TRUE(page);
    ExpectGrids(model, SectionAt(page, 0));
}

TEST(GridImport, ClonesComparesSavesAndLoadsTheGrids)
{
    CComPtr<IVMXPageObjectInstance> page = ImportPage(NewPageFactory(), WriteGridPage(FullGridModel()));
    ASSERT_TRUE(page);
    CComPtr<IVMXPageObjectInstance> clone;
    ASSERT_EQ(S_OK, page->Clone(VARIANT_TRUE, &clone));
    // Equality is asked in both directions, because each object runs its own comparison and one
    // could miss what the other notices.
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(page, clone.p));
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(clone, page.p));
    // The clone is also held against the model: two objects that agree with each other could still
    // both be wrong.
    ExpectGrids(FullGridModel(), SectionAt(clone, 0));

    CComPtr<IXmlSaveContext> context;
    HostSaveContext* host = HostSaveContext::Create();
    // Attach takes over the reference from Create without adding one. The raw host pointer stays
    // usable only as long as context holds the object.
    context.Attach(host);
    // The factory is set before the round trip, so that it is in place when the context is used to
    // save and load the page.
    host->factory.Attach(new RegisteredClassFactory);
    CComPtr<IVMXPageObjectInstance> loaded = CreateAs<IVMXPageObjectInstance>(L"VelmoraDadided.PageObjectInstance");
    ExpectRoundTrip(page.p, loaded.p, L"Page", context);
    ExpectGrids(FullGridModel(), SectionAt(loaded, 0));
}

TEST(GridImport, ReplacedAndOrphanedHeadsBuildNothing)
{
    const struct {
        const char* what;
        std::function<void(TestStreamWriter&)> build;
        std::vector<std::vector<VxObjectInstanceKindEnum>> kinds;
    } cases[] = {
        {"a head in a section without objects",
         [](TestStreamWriter& w) {
             // A head on its own makes no object; the expected {{}} is one section with an empty
             // list.
             OlapHeadInstance(w, {});
             OlapHeadEnd(w);
         },
         {{}}},
        {"a head after an object that is not a grid",
         [](TestStreamWriter& w) {
             // The subreport now stands between grid and head. The head looks at the last object
             // of the section, not at the last grid, so the grid stays a cross-tab.
             GridInstance(w, {});
             GridEnd(w);
             OnDemandSubreportInstance(w, {});
             OlapHeadInstance(w, {});
         },
         {{kCrossTab, vxObjectInstanceKindSubreportObject}}},
        {"a head before its grid",
         [](TestStreamWriter& w) {
             // A head is not kept for a grid that comes later.
             OlapHeadInstance(w, {});
             GridInstance(w, {});
             GridEnd(w);
         },
         {{kCrossTab}}},
        {"a head in the section after its grid's",
         [](TestStreamWriter& w) {
             // The new section has no object for the head to join, and the grid in the section
             // before it must not be changed.
             GridInstance(w, {});
             GridEnd(w);
             SectionEnd(w);
             Section(w, {});
             OlapHeadInstance(w, {});
         },
         {{kCrossTab}, {}}},
        {"a head still current when the next grid comes",
         [](TestStreamWriter& w) {
             // The head has not ended when the grid begins, and its end comes only after the
             // grid's. Neither may turn the grid into an OLAP grid or make the import fail.
             OlapHeadInstance(w, {});
             GridInstance(w, {});
             GridRow(w, {});
             GridEnd(w);
             OlapHeadEnd(w);
         },
         {{kCrossTab}}},
        {"three heads after one grid, without their ends",
         [](TestStreamWriter& w) {
             // Further heads replace the earlier one instead of adding objects, so three heads
             // still give one OLAP grid. The end records can be left out.
             GridInstance(w, {});
             GridEnd(w);
             for (int i = 0; i < 3; ++i)
                 OlapHeadInstance(w, {});
         },
         {{kOlap}}},
        {"a head after an OLAP grid's head and a second grid",
         [](TestStreamWriter& w) {
             // Each head joins the grid directly before it, so the second one must not replace the
             // head of the first grid.
             GridInstance(w, {});
             GridEnd(w);
             OlapHeadInstance(w, {});
             GridInstance(w, {});
             GridEnd(w);
             OlapHeadInstance(w, {});
         },
         {{kOlap, kOlap}}},
    };
    // One factory serves all the cases in turn, so a head or grid left over from one import would
    // show up in the next.
    CComPtr<IVMXEPFFactory> factory = NewPageFactory();
    for (const auto& c : cases) {
        CComPtr<IVMXPageObjectInstance> page = ImportPage(factory, GridStream(c.build));
        ASSERT_TRUE(page) << c.what;
        EXPECT_EQ(c.kinds, KindsOf(page)) << c.what;
    }

    // The later of two heads is the one the OLAP grid holds.
    GridPageModel model = FullGridModel();
    OlapHeadInstanceFields later;
    // Flag 0x04 is set, so the head uses its own geometry: at (6500, 2900) against the grid's
    // (6000, 3000), it is expected at (500, -100) with size 400 by 90.
    later.common = {0x0C, 0, 1, 2, 6500, 2900, 400, 90};
    later.trailer.toolTipText = L"later head";
    // The last grid of the model is the OLAP one. ExpectGrid checks only the last head in its
    // list, so this one has to win over the model's own.
    model.grids.back().heads.push_back(later);
    CComPtr<IVMXPageObjectInstance> page = ImportPage(factory, WriteGridPage(model));
    ASSERT_TRUE(page);
    ExpectGrids(model, SectionAt(page, 0));
}

TEST(GridImport, RecordsThatFailTheRequest)
{
    const struct {
        const char* what;
        std::function<void(TestStreamWriter&)> build;
    } cases[] = {
        {"a row without a grid", [](TestStreamWriter& w) { GridRow(w, {}); }},
        {"a column after the grid's end",
         [](TestStreamWriter& w) {
             // The grid's end closes it for areas, so a column after it has nowhere to go.
             GridInstance(w, {});
             GridEnd(w);
             GridColumn(w, {});
         }},
        {"a label in a head without a grid",
         [](TestStreamWriter& w) {
             // An open head does not stand in for a grid when a label comes.
             OlapHeadInstance(w, {});
             GridLabel(w, {});
         }},
        {"a grid line without a grid", [](TestStreamWriter& w) { GridLineInstanceRecord(w, {}); }},
        {"a grid line naming no grid-line style",
         [](TestStreamWriter& w) {
             // The last value is the style index. GridStream writes a single style, so index 1 is
             // the first that does not exist.
             GridInstance(w, {});
             GridLineInstanceRecord(w, {0, 0, 1, 1, 1});
         }},
        {"a grid naming no definition", [](TestStreamWriter& w) { GridInstance(w, {{0x08, 0, 0, 2}}); }},
        {"a grid after its section's end",
         [](TestStreamWriter& w) {
             // Grids need an open section, and the end record has just closed the only one.
             SectionEnd(w);
             GridInstance(w, {});
         }},
        {"a head after its section's end",
         [](TestStreamWriter& w) {
             SectionEnd(w);
             OlapHeadInstance(w, {});
         }},
        {"a cut row",
         [](TestStreamWriter& w) {
             // Stops after the background colour, before the row number, which is required; only
             // the byte after it may be missing.
             GridInstance(w, {});
             w.BeginRecord(grid_tags::kGridRow).Point(1, 2).Size(3, 4).UInt32(5).EndRecord();
         }},
        {"a cut label",
         [](TestStreamWriter& w) {
             // Gives three of the four row and column numbers that a label needs.
             GridInstance(w, {});
             w.BeginRecord(grid_tags::kGridLabel).Point(1, 2).Size(3, 4).UInt32(5);
             w.Index(0).Index(0).Index(0).EndRecord();
         }},
        {"a cut grid instance",
         [](TestStreamWriter& w) { w.BeginRecord(grid_tags::kGridInstance).Byte(8).EndRecord(); }},
        {"a grid instance whose point is cut short of its size",
         [](TestStreamWriter& w) {
             // Point and size are optional at the end of the record but belong together: leaving
             // out both is accepted, a point alone is not.
             w.BeginRecord(grid_tags::kGridInstance).Byte(8).Index(0).Index(0).Index(0);
             w.String(L"t").String(L"h").Point(1, 2).EndRecord();
         }},
        {"a cut grid line", [](TestStreamWriter& w) { w.BeginRecord(grid_tags::kGridLine).Enum(1).EndRecord(); }},
        {"a cut grid definition",
         [](TestStreamWriter& w) {
             // Ends after the flags byte, so the integer and the two indexes that follow it are
             // missing. Only the names after those may be left out.
             w.BeginRecord(grid_tags::kGridDefinition).Point(1, 2).Size(3, 4).Rect(0, 0, 0, 0).Byte(1).EndRecord();
         }},
    };
    for (const auto& c : cases) {
        // Starts as S_OK so that an import that never sets the result fails the check.
        HRESULT hr = S_OK;
        ImportPage(NewPageFactory(), GridStream(c.build), &hr);
        EXPECT_EQ(E_FAIL, hr) << c.what;
    }
    // Definitions need a report.
    for (auto definition : {+[](TestStreamWriter& w) { GridDefinition(w, {}); },
                            +[](TestStreamWriter& w) { OlapHeadDefinition(w, {}); }}) {
        // This stream is written by hand because GridStream always begins with a report. The
        // report that comes after the definition must not make up for its absence before it.
        TestStreamWriter w;
        definition(w);
        Report(w, {});
        Page(w, {});
        End(w);
        HRESULT hr = S_OK;
        ImportPage(NewPageFactory(), w.Bytes(), &hr);
        EXPECT_EQ(E_FAIL, hr);
    }
}

TEST(GridImport, RecordsThatAreAccepted)
{
    const struct {
        const char* what;
        std::function<void(TestStreamWriter&)> build;
    } cases[] = {
        {"ends without a grid or head", [](TestStreamWriter& w) { GridEnd(w); OlapHeadEnd(w); }},
        {"definitions without their optional names",
         [](TestStreamWriter& w) {
             // The grid definition stops right after its second index and the head definition
             // right after its margins, the earliest points at which a record may end.
             w.BeginRecord(grid_tags::kGridDefinition).Point(1, 2).Size(3, 4).Rect(0, 0, 0, 0);
             w.Byte(0x0F).UInt32(0).Index(1).Index(2).EndRecord();
             w.BeginRecord(grid_tags::kOlapHeadDefinition).Point(1, 2).Size(3, 4).Rect(0, 0, 0, 0).EndRecord();
         }},
        {"grid-line styles that no grid uses", [](TestStreamWriter& w) { GridLine(w, {7, 0}); GridLine(w, {}); }},
        {"a grid that spans sections",
         [](TestStreamWriter& w) {
             // A section's end does not close the grid: it stays current, so a row in the next
             // section is still accepted. Only the result code is checked here.
             GridInstance(w, {});
             SectionEnd(w);
             Section(w, {});
             GridRow(w, {});
         }},
    };
    for (const auto& c : cases) {
        // Starts as an error so that S_OK can only come from the import itself.
        HRESULT hr = E_UNEXPECTED;
        ImportPage(NewPageFactory(), GridStream(c.build), &hr);
        EXPECT_EQ(S_OK, hr) << c.what;
    }
}
