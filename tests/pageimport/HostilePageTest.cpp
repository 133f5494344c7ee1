// Hostile page streams, deterministic and fast: every cut of a full stream, every byte flipped,
// every record length and every count made to lie, records out of their place. Each request gives
// an HRESULT, a success a page that can be walked, and nothing crashes or hangs.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>

#include "ContentRecordsSupport.h"
#include "PageImportSupport.h"

using namespace stream_records;

namespace {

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

// Imports the bytes; a page that comes back is walked to its last line and box.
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
        for (long k = 0, m = CountOf(objects.p); k < m; ++k) {
            CComBSTR text;
            EXPECT_EQ(S_OK, ItemOf<IVMXReportObjectInstance>(objects.p, k)->GetObjectText(&text)) << what;
        }
    }
    CComPtr<IVMXLineObjectInstances> lines;
    EXPECT_EQ(S_OK, page->get_LineObjectInstances(&lines)) << what;
    CComPtr<IVMXBoxObjectInstances> boxes;
    EXPECT_EQ(S_OK, page->get_BoxObjectInstances(&boxes)) << what;
}

// The full streams: the page spine, and a page of report objects with their content.
std::vector<StreamBytes> FullStreams()
{
    return {WritePage(FullPageModel()), WriteFieldPage(FullFieldPage()), WriteImagePage(FullImagePage()),
            WriteTextPage(FullTextPage())};
}

}  // namespace

TEST(HostilePage, EveryCutOfAFullStream)
{
    CComPtr<IVMXEPFFactory> factory = NewPageFactory();
    for (const StreamBytes& bytes : FullStreams()) {
        for (std::size_t n = 0; n < bytes.size(); ++n)
            Survives(factory, StreamBytes(bytes.begin(), bytes.begin() + n), "cut at " + std::to_string(n));
    }
}

TEST(HostilePage, EveryByteFlipped)
{
    CComPtr<IVMXEPFFactory> factory = NewPageFactory();
    for (const StreamBytes& bytes : FullStreams()) {
        for (std::size_t at = 0; at < bytes.size(); ++at) {
            for (std::uint8_t mask : {0xFF, 0x80, 0x01}) {
                StreamBytes flipped = bytes;
                flipped[at] ^= mask;
                Survives(factory, flipped, "flip at " + std::to_string(at));
            }
        }
    }
}

TEST(HostilePage, LyingLengthsAndTags)
{
    CComPtr<IVMXEPFFactory> factory = NewPageFactory();
    for (const StreamBytes& bytes : FullStreams()) {
        for (std::size_t at : RecordOffsets(bytes)) {
            for (std::uint32_t length : {0u, 1u, 3u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu}) {
                StreamBytes lying = bytes;
                std::memcpy(&lying[at + 2], &length, 4);
                Survives(factory, lying, "length " + std::to_string(length) + " at " + std::to_string(at));
            }
            for (std::uint16_t tag : {0, 3, 9, 11, 16, 21, 26, 28, 30, 35, 41, 46, 48, 49, 63, 67, 68, 69, 72, 76, 79, 83, 94, 95,
                                      105, 106, 109, 112, 113, 116, 999}) {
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
    // Every record of a full stream moved to the front, before the report and formats it needs.
    CComPtr<IVMXEPFFactory> factory = NewPageFactory();
    for (const StreamBytes& bytes : FullStreams()) {
        const std::vector<std::size_t> offsets = RecordOffsets(bytes);
        for (std::size_t i = 0; i < offsets.size(); ++i) {
            const std::size_t end = i + 1 < offsets.size() ? offsets[i + 1] : bytes.size();
            StreamBytes moved(bytes.begin() + offsets[i], bytes.begin() + end);
            moved.insert(moved.end(), bytes.begin(), bytes.begin() + offsets[i]);
            moved.insert(moved.end(), bytes.begin() + end, bytes.end());
            Survives(factory, moved, "record " + std::to_string(i) + " first");
        }
    }
}

TEST(HostilePage, NothingIsLeftAliveAfterTheRuns)
{
    // Every page, factory and error object of the runs above is released: both DLLs could be
    // unloaded now.
    {
        CComPtr<IVMXEPFFactory> factory = NewPageFactory();
        const StreamBytes bytes = WritePage(FullPageModel());
        for (std::size_t n = 0; n < bytes.size(); n += 7)
            Survives(factory, StreamBytes(bytes.begin(), bytes.begin() + n), "cut at " + std::to_string(n));
        Survives(factory, bytes, "whole");
    }
    SetErrorInfo(0, nullptr);
    ExpectDllsCanUnload();
}
