#include "GeneratedStreams.h"

#include <algorithm>
#include <string>

#include "PageStreamRecords.h"
#include "StreamRecords.h"

using namespace stream_records;

// A page of a list report: the shared formats, node ids and definitions up front, then row after
// row of sections with their lines, boxes and now and then a place-holder, then the page-level
// records. Every record counts, the section ends too.
StreamBytes PageStream(std::size_t target, std::size_t* records)
{
    TestStreamWriter w;
    std::size_t n = 0;
    auto count = [&](std::size_t k = 1) { n += k; };
    Report(w, {}), count();
    for (int i = 0; i < 6; ++i)
        FontColor(w, {0, i % 2 ? L"Arial" : L"Times New Roman", L"", 0, 0, 0, 80000 + 10000 * i, 0, 0,
                      i == 0 ? 700u : 400u, 0x101010u * i}),
            count();
    for (int i = 0; i < 6; ++i)
        Adornment(w, {1, 1, 1 + i % 3, 1, 0, 0x202020u * i, 0xFFFFFF, 10 + 5 * i}), count();
    for (const wchar_t* name : {L"Title", L"Heading", L"Rule", L"Detail"})
        StyleSheetName(w, name), count();
    for (int i = 0; i < 6; ++i)
        ObjectFormat(w, {0, i % 4, std::uint16_t{0}, std::int16_t(i % 4)}), count();
    for (int i = 0; i < 4; ++i)
        FieldFormat(w), StringFormat(w, {0, 20 * i, 0, 0}), count(2);
    for (int i = 0; i < 4; ++i)
        SectionOptions(w, {std::int16_t(i % 4), 0}), count();
    const int groups = 40;
    for (int g = 0; g < groups; ++g)
        TotallerNodeID(w, {{0, g}, L"Customer group " + std::to_wstring(g), L"Customers/Group " + std::to_wstring(g)}),
            count();
    const wchar_t* names[] = {L"ReportHeader", L"PageHeader", L"GroupHeader", L"Detail", L"GroupFooter", L"PageFooter"};
    for (const wchar_t* name : names)
        SectionObject(w, name), count();
    for (int i = 0; i < 12; ++i) {
        DrawingDefinitionFields d{{0, 0, 3000 + 100 * i, i % 2 ? 400 : 0}, std::uint8_t(i % 2),
                                  std::wstring(i % 2 ? L"Frame" : L"Rule") + std::to_wstring(i)};
        (i % 2 ? BoxDefinition : LineDefinition)(w, d), count();
    }
    Page(w, {}), count();
    const std::size_t tail = 5;
    for (std::uint32_t row = 0; n + tail < target; ++row) {
        const bool group = row % 25 == 0;
        SectionFields s;
        s.offsetY = 1440 + 240 * static_cast<std::int32_t>(row % 50);
        s.height = 240;
        s.code = group ? 1 : 64;
        if (group)
            s.totallerNodeID = static_cast<std::uint16_t>((row / 25) % groups);
        s.sectionObject = group ? 2 : 3;
        s.sectionOptions = static_cast<std::uint16_t>(row % 4);
        Section(w, s), count();
        for (int i = 0; i < 3 && n + tail < target; ++i) {
            const std::int32_t x = 1000 + 3000 * i;
            LineInstance(w, {x, s.offsetY, x + 2800, s.offsetY, std::uint16_t(2 * (i % 6)), std::uint16_t(i % 6),
                             std::uint16_t(i % 6)}),
                count();
        }
        if (row % 2 == 0 && n + tail < target)
            BoxInstance(w, {{1000, s.offsetY, 11000, s.offsetY + 240, std::uint16_t(1 + 2 * (row % 6)), 1, 2}, 3}),
                count();
        if (row % 10 == 0 && n + tail < target)
            PlaceHolder(w, {1000, s.offsetY, 5000, 240, std::wstring(L"Row ") + std::to_wstring(row)}), count();
        SectionEnd(w), count();
    }
    PrinterInfo(w, {}), count();
    ReportOptions(w, {}), count();
    ViewContextRecord(w, page_tags::kViewContext, {L"0", L"Customers", 0, L"Orders.rpt", 1}), count();
    DebugInformationRecord(w, page_tags::kDebugInformation, {1, 42, L"2026-12-27T09:00:00", 1}), count();
    End(w), count();
    *records = n;
    return w.Bytes();
}

// Three levels: top groups of ten children of nine each (101 nodes a top group).
StreamBytes TreeStream(std::size_t target, std::size_t* records)
{
    TestStreamWriter w;
    const std::int32_t tops = static_cast<std::int32_t>(std::max<std::size_t>(1, target / 101));
    TreeHeader(w, {3, 0x7, tops});
    std::size_t n = 1;
    for (std::int32_t i = 0; i < tops; ++i) {
        TreeNode(w, {L"Region " + std::to_wstring(i), {i}, 10}), ++n;
        for (std::int32_t j = 0; j < 10; ++j) {
            TreeNode(w, {L"Country " + std::to_wstring(j), {i, j}, 9}), ++n;
            for (std::int32_t k = 0; k < 9; ++k)
                TreeNode(w, {L"City " + std::to_wstring(i * 90 + j * 9 + k), {i, j, k}}), ++n;
        }
    }
    ViewContextRecord(w, kTreeViewContextTag, {L"", L"", 0, L"Orders.rpt", 1}), ++n;
    End(w), ++n;
    *records = n;
    return w.Bytes();
}

