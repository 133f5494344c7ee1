// Hostile page streams, deterministic and fast: every cut of a full stream, every byte flipped,
// every record length and every count made to lie, records out of their place. Each request gives
// an HRESULT, a success a page that can be walked, and nothing crashes or hangs.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>

#include "ContentRecordsSupport.h"
#include "GridImportSupport.h"
#include "PageImportSupport.h"

using namespace stream_records;

namespace {

// The full streams the runs start from: one with every kind of page-level record, one with
// cross-tabs and OLAP grids, and one each with fields, images and graphic objects, and texts.
std::vector<StreamBytes> FullStreams()
{
    return {WritePage(FullPageModel()),          WriteGridPage(FullGridModel()), WriteFieldPage(FullFieldPage()),
            WriteImagePage(FullImagePage()), WriteTextPage(FullTextPage())};
}

// A report object and what it holds: a cross-tab's areas, lines and cells, an OLAP grid's head and
// cross-tab, a head's cells.
void Walk(IVMXReportObjectInstance* object, const std::string& what)
{
    ASSERT_TRUE(object) << what;
    VxObjectInstanceKindEnum kind{};
    EXPECT_EQ(S_OK, object->get_Kind(&kind)) << what;
    CComBSTR text;
    EXPECT_EQ(S_OK, object->GetObjectText(&text)) << what;
    CComQIPtr<IVMXCrossTabObjectInstance> crossTab(object);
    if (crossTab) {
        CComPtr<IVMXGridAreaInstances> areas;
        CComPtr<IVMXGridLineInstances> lines;
        CComPtr<IVMXReportObjectInstances> cells;
        EXPECT_EQ(S_OK, crossTab->get_GridAreas(&areas)) << what;
        EXPECT_EQ(S_OK, crossTab->get_GridLines(&lines)) << what;
        EXPECT_EQ(S_OK, crossTab->get_InGridReportObjectInstances(&cells)) << what;
        for (long i = 0, n = CountOf(areas.p); i < n; ++i)
            EXPECT_TRUE(ItemOf<IVMXGridAreaInstance>(areas.p, i)) << what;
        for (long i = 0, n = CountOf(lines.p); i < n; ++i)
            EXPECT_TRUE(ItemOf<IVMXGridLineInstance>(lines.p, i)) << what;
        for (long i = 0, n = CountOf(cells.p); i < n; ++i)
            Walk(ItemOf<IVMXReportObjectInstance>(cells.p, i), what);
    }
    CComQIPtr<IVMXOlapObjectInstance> olap(object);
    if (olap) {
        CComPtr<IVMXOlapSectHeadObjectInstance> head;
        CComPtr<IVMXCrossTabObjectInstance> grid;
        EXPECT_EQ(S_OK, olap->get_SectionHeadingInstance(&head)) << what;
        EXPECT_EQ(S_OK, olap->get_GridObjectInstance(&grid)) << what;
        Walk(head, what);
        Walk(grid, what);
    }
    CComQIPtr<IVMXOlapSectHeadObjectInstance> head(object);
    if (head) {
        CComPtr<IVMXReportObjectInstances> cells;
        EXPECT_EQ(S_OK, head->get_InSectHeadObjectInstances(&cells)) << what;
        for (long i = 0, n = CountOf(cells.p); i < n; ++i)
            Walk(ItemOf<IVMXReportObjectInstance>(cells.p, i), what);
    }
}

// The offsets of the records' headers in a well-formed stream.
std::vector<std::size_t> RecordOffsets(const StreamBytes& bytes)
{
    std::vector<std::size_t> offsets;
    std::size_t at = 0;
    while (at + 6 <= bytes.size()) {
        offsets.push_back(at);
        std::uint32_t length = 0;
        std::memcpy(&length, &bytes[at + 2], 4);
        at += 6 + length;
    }
    return offsets;
}

// Imports the bytes; a page that comes back is walked to its last report object, line and box.
void Survives(IVMXEPFFactory* factory, const StreamBytes& bytes, const std::string& what)
{
    CComPtr<IVMXPageObjectInstance> page;
    const HRESULT hr = factory->GetPageObject(TestStreamWriter::ByteArrayVariant(bytes), &page);
    if (FAILED(hr)) {
        EXPECT_FALSE(page) << what;
        return;
    }
    ASSERT_EQ(S_OK, hr) << what;
    ASSERT_TRUE(page) << what;
    CComPtr<IVMXSectionInstances> sections;
    EXPECT_EQ(S_OK, page->get_SectionInstances(&sections)) << what;
    for (long i = 0, n = CountOf(sections.p); i < n; ++i) {
        CComPtr<IVMXSectionInstance> section = ItemOf<IVMXSectionInstance>(sections.p, i);
        CComBSTR name;
        EXPECT_EQ(S_OK, section->get_SectionName(&name)) << what;
        CComPtr<IVMXReportObjectInstances> objects;
        EXPECT_EQ(S_OK, section->get_ReportObjectInstances(&objects)) << what;
        for (long j = 0, m = CountOf(objects.p); j < m; ++j)
            Walk(ItemOf<IVMXReportObjectInstance>(objects.p, j), what);
    }
    CComPtr<IVMXLineObjectInstances> lines;
    EXPECT_EQ(S_OK, page->get_LineObjectInstances(&lines)) << what;
    CComPtr<IVMXBoxObjectInstances> boxes;
    EXPECT_EQ(S_OK, page->get_BoxObjectInstances(&boxes)) << what;
}

// Every cut of the full streams whose length is first, first + 2, ...: the even and the odd
// lengths are two tests, so that CTest can run them side by side.
void CutEveryStream(std::size_t first)
{
    for (const StreamBytes& bytes : FullStreams()) {
        CComPtr<IVMXEPFFactory> factory = NewPageFactory();
        for (std::size_t n = first; n < bytes.size(); n += 2)
            Survives(factory, StreamBytes(bytes.begin(), bytes.begin() + n), "cut at " + std::to_string(n));
    }
}

// Every byte of the full streams with the bits of mask flipped. One test a mask, so that CTest can
// run them side by side.
void FlipEveryByte(std::uint8_t mask)
{
    for (const StreamBytes& bytes : FullStreams()) {
        CComPtr<IVMXEPFFactory> factory = NewPageFactory();
        for (std::size_t at = 0; at < bytes.size(); ++at) {
            StreamBytes flipped = bytes;
            flipped[at] ^= mask;
            Survives(factory, flipped, "flip at " + std::to_string(at));
        }
    }
}

}  // namespace

TEST(HostilePage, EveryCutOfAFullStreamAtAnEvenLength) { CutEveryStream(0); }
TEST(HostilePage, EveryCutOfAFullStreamAtAnOddLength) { CutEveryStream(1); }

TEST(HostilePage, EveryByteInverted) { FlipEveryByte(0xFF); }
TEST(HostilePage, EveryByteWithItsTopBitFlipped) { FlipEveryByte(0x80); }
TEST(HostilePage, EveryByteWithItsLowBitFlipped) { FlipEveryByte(0x01); }

TEST(HostilePage, LyingLengthsAndTags)
{
    for (const StreamBytes& bytes : FullStreams()) {
        CComPtr<IVMXEPFFactory> factory = NewPageFactory();
        for (std::size_t at : RecordOffsets(bytes)) {
            for (std::uint32_t length : {0u, 1u, 3u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu}) {
                StreamBytes lying = bytes;
                std::memcpy(&lying[at + 2], &length, 4);
                Survives(factory, lying, "length " + std::to_string(length) + " at " + std::to_string(at));
            }
            for (std::uint16_t tag : {0, 3, 9, 11, 16, 21, 26, 28, 30, 35, 38, 41, 46, 48, 49, 52, 53, 54, 56, 58, 61, 63, 67,
                                      68, 69, 72, 76, 79, 83, 85, 86, 88, 94, 95, 105, 106, 109, 112, 113, 116, 999}) {
                StreamBytes retagged = bytes;
                std::memcpy(&retagged[at], &tag, 2);
                Survives(factory, retagged, "tag " + std::to_string(tag) + " at " + std::to_string(at));
            }
        }
    }
}

TEST(HostilePage, LyingCountsAndStrings)
{
    CComPtr<IVMXEPFFactory> factory = NewPageFactory();
    for (std::uint16_t count : {1, 2, 0x3FFF, 0x4000, 0xFFFF}) {
        TestStreamWriter w;
        Report(w, {});
        w.BeginRecord(page_tags::kTotallerNodeID).Index(count).Long(1).String(L"g").EndRecord();
        Page(w, {});
        End(w);
        Survives(factory, w.Bytes(), "node id count " + std::to_string(count));
    }
    for (std::uint32_t count : {1u, 5u, 0x7FFFFFFFu, 0xFFFFFFFFu}) {
        TestStreamWriter w;
        Report(w, {});
        w.BeginRecord(page_tags::kStyleSheetName).StringWithCount(count, L"abc").EndRecord();
        Page(w, {});
        End(w);
        Survives(factory, w.Bytes(), "string count " + std::to_string(count));
    }
}

TEST(HostilePage, RecordsOutOfTheirPlace)
{
    for (const StreamBytes& bytes : FullStreams()) {
        // Every record of the full stream moved to the front, before the report and formats it needs.
        const std::vector<std::size_t> offsets = RecordOffsets(bytes);
        CComPtr<IVMXEPFFactory> factory = NewPageFactory();
        for (std::size_t i = 0; i < offsets.size(); ++i) {
            const std::size_t end = i + 1 < offsets.size() ? offsets[i + 1] : bytes.size();
            StreamBytes moved(bytes.begin() + offsets[i], bytes.begin() + end);
            moved.insert(moved.end(), bytes.begin(), bytes.begin() + offsets[i]);
            moved.insert(moved.end(), bytes.begin() + end, bytes.end());
            Survives(factory, moved, "record " + std::to_string(i) + " first");
        }
    }
}

TEST(HostilePage, GridsAtTheEdgesOfTheirValues)
{
    // Offsets whose differences wrap, an OLAP grid moved across the whole range, and heads that
    // replace each other while the grid's areas still come.
    CComPtr<IVMXEPFFactory> factory = NewPageFactory();
    for (std::int32_t edge : {INT32_MIN, -1, INT32_MAX}) {
        GridPageModel m = FullGridModel();
        for (auto& grid : m.grids) {
            grid.instance.common.flags |= 0x04;
            grid.instance.common.offsetX = edge;
            grid.instance.common.offsetY = ~edge;
            grid.instance.common.width = edge;
            for (auto& area : grid.areas)
                area.label.area.offsetY = area.numbered.area.offsetX = edge ^ INT32_MIN;
        }
        EXPECT_TRUE(ImportPage(factory, WriteGridPage(m))) << edge;
        Survives(factory, WriteGridPage(m), "edge " + std::to_string(edge));
    }
    GridPageModel m = FullGridModel();
    m.grids.back().heads.assign(50, m.grids.back().heads.front());
    EXPECT_TRUE(ImportPage(factory, WriteGridPage(m)));
    Survives(factory, WriteGridPage(m), "fifty heads");
}

TEST(HostilePage, NothingIsLeftAliveAfterTheRuns)
{
    // Every page, factory and error object of the runs above is released: both DLLs could be
    // unloaded now.
    {
        CComPtr<IVMXEPFFactory> factory = NewPageFactory();
        for (const StreamBytes& bytes : FullStreams()) {
            for (std::size_t n = 0; n < bytes.size(); n += 7)
                Survives(factory, StreamBytes(bytes.begin(), bytes.begin() + n), "cut at " + std::to_string(n));
            Survives(factory, bytes, "whole");
        }
    }
    SetErrorInfo(0, nullptr);
    ExpectDllsCanUnload();
}
