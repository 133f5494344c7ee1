#include "GeneratedStreams.h"

#include <algorithm>
#include <string>

#include "PageStreamRecords.h"
#include "StreamRecords.h"

using namespace stream_records;

namespace {

// The records of a page stream, counted as they are written.
class PageWriter {
public:
    std::size_t count = 0;
    TestStreamWriter w;

    template <class Write, class... Args>
    void Add(Write write, Args&&... args)
    {
        write(w, std::forward<Args>(args)...);
        ++count;
    }
};

// The report's definitions, in the order they are written: their indexes.
enum Definition : std::uint16_t {
    kRowRule, kRowFrame, kGroupRule, kGroupFrame,
    kOrderId, kCustomer, kOrderDate, kAmount, kCountry, kGroupTotal, kPrintDate,
    kRemarks, kPageTitle, kPageFooter, kGroupCaption,
    kLogo, kPhoto,
};

constexpr std::int32_t kLeft = 1080;
constexpr std::int32_t kWidth = 10260;
constexpr std::uint16_t kSectionNames = 6;  // report header, page header, group header, detail, ...

const wchar_t* const kCustomers[] = {L"Vins et alcools Chevalier", L"Toms Spezialitäten", L"Hanari Carnes",
                                     L"Victuailles en stock", L"Suprêmes délices", L"Chop-suey Chinese",
                                     L"Richter Supermarkt", L"Wellington Importadora"};
const wchar_t* const kShippers[] = {L"Speedy Express", L"United Package", L"Federal Shipping"};
const wchar_t* const kCities[] = {L"Reims", L"Münster", L"Rio de Janeiro", L"Lyon", L"Charleroi", L"Bern"};

InstanceFields Placed(std::uint16_t definition, std::int32_t x, std::int32_t y, std::int32_t width,
                      std::int32_t height, std::uint16_t objectFormat = 0, std::uint16_t border = 0)
{
    return {0x0C, objectFormat, border, definition, x, y, width, height};
}

// A field of a number (a numeric field object: it carries the affixes) or of a string.
void NumberField(PageWriter& p, InstanceFields at, std::uint16_t fontColor, const std::wstring& prefix, double value,
                 const std::wstring& shown)
{
    FieldInstanceFields r;
    r.common = at;
    r.fieldFormat = 1;
    r.fontColor = fontColor;
    r.flags = 0x02;
    r.affixes = std::array<std::wstring, 10>{prefix};
    r.strings = {shown};
    r.value = FieldValue{6, 0, value};
    p.Add(FieldInstance, r);
}

void StringField(PageWriter& p, InstanceFields at, std::uint16_t fontColor, const std::wstring& text,
                 const std::optional<FieldValue>& value)
{
    FieldInstanceFields r;
    r.common = at;
    r.fontColor = fontColor;
    r.strings = {text};
    r.value = value;
    p.Add(FieldInstance, r);
}

// A text with its own paragraph: one line of the runs given, and a second line when more are given.
void Text(PageWriter& p, InstanceFields at, const std::vector<std::wstring>& first,
          const std::vector<std::wstring>& second = {})
{
    TextInstanceFields r;
    r.common = at;
    r.endLineNumber = second.empty() ? 1 : 2;
    p.Add(TextInstance, r, true);
    p.Add(Paragraph, ParagraphFields{});
    std::uint16_t fontColor = 0;
    for (const auto* line : {&first, &second}) {
        if (line->empty())
            continue;
        p.Add(TextLine, std::optional<std::int32_t>(180));
        for (const std::wstring& run : *line)
            p.Add(TextElement, TextElementFields{static_cast<std::uint16_t>(fontColor++ % 2), run});
    }
    p.Add(Record, page_tags::kInstanceParagraphsEnd, StreamBytes{});
}

// A small picture: a 16 by 16 device-independent bitmap of 24 bits a pixel.
StreamBytes SmallBitmap(std::uint32_t seed)
{
    StreamBytes bytes(40 + 16 * 16 * 3);
    const std::uint8_t header[16] = {40, 0, 0, 0, 16, 0, 0, 0, 16, 0, 0, 0, 1, 0, 24, 0};
    std::copy(header, header + 16, bytes.begin());
    for (std::size_t i = 40; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(seed * 37 + i * 11);
    return bytes;
}

void Header(PageWriter& p, std::size_t groups)
{
    p.Add(Report, ReportFields{});
    for (int i = 0; i < 6; ++i)
        p.Add(FontColor, FontColorFields{0, i % 2 ? L"Arial" : L"Times New Roman", L"", 0, 0, 0, 80000 + 10000 * i,
                                         0, 0, i == 0 ? 700u : 400u, 0x101010u * i});
    for (int i = 0; i < 6; ++i)
        p.Add(Adornment, AdornmentFields{1, 1, 1 + i % 3, 1, 0, 0x202020u * i, 0xFFFFFF, 10 + 5 * i});
    for (const wchar_t* name : {L"Title", L"Heading", L"Rule", L"Detail"})
        p.Add(StyleSheetName, name);
    for (int i = 0; i < 6; ++i)
        p.Add(ObjectFormat, ObjectFormatFields{0, i % 4, std::uint16_t{0}, std::int16_t(i % 4)});
    for (int i = 0; i < 4; ++i) {
        p.Add(FieldFormat, StreamBytes{1, 2, 3});
        p.Add(StringFormat, StringFormatFields{0, 20 * i, 0, 0});
    }
    for (int i = 0; i < 4; ++i)
        p.Add(SectionOptions, SectionOptionsFields{std::int16_t(i % 4), 0});
    for (std::size_t g = 0; g < groups; ++g) {
        const std::wstring country = L"Country " + std::to_wstring(g);
        p.Add(TotallerNodeID, TotallerNodeIDFields{{0, static_cast<std::int32_t>(g)}, country, L"Orders/" + country});
    }
    for (const wchar_t* name : {L"ReportHeaderSection1", L"PageHeaderSection1", L"GroupHeaderSection1",
                                L"DetailSection1", L"GroupFooterSection1", L"PageFooterSection1"})
        p.Add(SectionObject, name);

    // The definitions, in the order of the enum above.
    p.Add(LineDefinition, DrawingDefinitionFields{{0, 0, kWidth, 0}, 1, std::wstring(L"RowRule")});
    p.Add(BoxDefinition, DrawingDefinitionFields{{0, 0, kWidth, 240}, 0, std::wstring(L"RowFrame")});
    p.Add(LineDefinition, DrawingDefinitionFields{{0, 0, kWidth, 0}, 1, std::wstring(L"GroupRule")});
    p.Add(BoxDefinition, DrawingDefinitionFields{{0, 0, kWidth, 360}, 0, std::wstring(L"GroupFrame")});
    const struct {
        const wchar_t* field;
        std::int32_t type;
        const wchar_t* name;
    } fields[] = {{L"{Orders.OrderID}", 6, L"OrderID"},     {L"{Customers.CompanyName}", 11, L"Customer"},
                  {L"{Orders.OrderDate}", 15, L"OrderDate"}, {L"{Orders.Amount}", 6, L"Amount"},
                  {L"{Customers.Country}", 11, L"Country"},  {L"Sum of {Orders.Amount}", 6, L"GroupTotal"},
                  {L"PrintDate", 15, L"PrintDate"}};
    for (const auto& f : fields)
        p.Add(FieldDefinition, FieldDefinitionFields{{0, 0, 2000, 240}, f.field, f.type, 1, std::nullopt, f.name});
    for (const wchar_t* name : {L"Remarks", L"PageTitle", L"PageFooter", L"GroupCaption"})
        p.Add(TextDefinition, TextDefinitionFields{{0, 0, 4000, 240}, std::nullopt, std::wstring(name)}, false);
    p.Add(OleDefinition, GraphDefinitionFields{{0, 0, 720, 720}, std::nullopt, std::wstring(L"Logo")});
    p.Add(BlobFieldDefinition,
          BlobFieldDefinitionFields{{0, 0, 720, 720}, L"{Customers.Photo}", std::nullopt, std::wstring(L"Photo")});
    p.Add(Page, PageFields{});
}

void Band(PageWriter& p, std::uint8_t code, std::int32_t y, std::int32_t height, std::uint16_t name,
          std::optional<std::uint16_t> node = std::nullopt)
{
    SectionFields s;
    s.offsetX = kLeft;
    s.offsetY = y;
    s.width = kWidth;
    s.height = height;
    s.code = code;
    s.totallerNodeID = node;
    s.sectionObject = name;
    s.sectionOptions = static_cast<std::uint16_t>(name % 4);
    p.Add(Section, s);
}

void PageHeader(PageWriter& p)
{
    Band(p, 16, 1440, 720, 1);
    Text(p, Placed(kPageTitle, 0, 60, 6000, 360, 1), {L"Orders by country", L" and customer"});
    StringField(p, Placed(kPrintDate, 8260, 60, 2000, 240), 0, L"27.12.2026", FieldValue{15, 0, 47114.0});
    p.Add(SectionEnd);
}

// A group: its header with the country, its caption and a picture, its detail rows, its footer
// with the total.
void GroupHeader(PageWriter& p, std::size_t group, std::size_t groups, std::int32_t y, std::uint16_t imageId)
{
    const std::wstring country = L"Country " + std::to_wstring(group % groups);
    p.Add(Image, page_tags::kDibImage, ImageFields{imageId, SmallBitmap(imageId)});
    Band(p, 1, y, 720, 2, static_cast<std::uint16_t>(group % groups));
    Text(p, Placed(kGroupCaption, 0, 60, 1500, 240, 2), {L"Country:"});
    StringField(p, Placed(kCountry, 1600, 60, 4000, 240), 1, country, FieldValue{11, 0, 0, country});
    ImageInstanceFields picture;
    picture.common = Placed(group % 2 ? kLogo : kPhoto, 9540, 0, 720, 720);
    picture.imageId = imageId;
    if (group % 2)
        p.Add(OleInstance, picture);
    else
        p.Add(BlobFieldInstance, picture, page_tags::kBlobFieldInstance);
    p.Add(SectionEnd);
    p.Add(LineInstance, LineInstanceFields{kLeft, y + 700, kLeft + kWidth, y + 700, kGroupRule, 2, 2});
}

void DetailRow(PageWriter& p, std::uint32_t row, std::int32_t y)
{
    Band(p, 64, y, 480, 3);
    const wchar_t* customer = kCustomers[row % 8];
    NumberField(p, Placed(kOrderId, 0, 0, 1000, 240), 0, L"", 10248.0 + row, std::to_wstring(10248 + row));
    StringField(p, Placed(kCustomer, 1100, 0, 3600, 240), 0, customer, FieldValue{11, 0, 0, customer});
    StringField(p, Placed(kOrderDate, 4800, 0, 1400, 240), 0,
                std::to_wstring(1 + row % 28) + L"." + std::to_wstring(1 + row % 12) + L".2026",
                FieldValue{15, 0, 46023.0 + row % 365});
    const double amount = 12.5 * (1 + row % 400);
    NumberField(p, Placed(kAmount, 8260, 0, 2000, 240), 1, L"$", amount, std::to_wstring(static_cast<long>(amount)) + L".50");
    std::vector<std::wstring> second;
    if (row % 3 == 0)
        second = {L"Deliver before noon;", L" call ahead"};
    Text(p, Placed(kRemarks, 1100, 240, 7000, 240, 3),
         {L"Ship via ", kShippers[row % 3], std::wstring(L" to ") + kCities[row % 6]}, second);
    p.Add(SectionEnd);
    if (row % 4 == 0)
        p.Add(LineInstance, LineInstanceFields{kLeft, y + 470, kLeft + kWidth, y + 470, kRowRule, 1, 1});
    if (row % 8 == 3)
        p.Add(BoxInstance, BoxInstanceFields{{kLeft, y, kLeft + kWidth, y + 480, kRowFrame, 3, 3}, 3});
}

void GroupFooter(PageWriter& p, std::size_t group, std::int32_t y)
{
    Band(p, 2, y, 360, 4, static_cast<std::uint16_t>(group));
    const double total = 1000.0 + 17.25 * static_cast<double>(group);
    NumberField(p, Placed(kGroupTotal, 8260, 60, 2000, 240), 1, L"$", total,
                std::to_wstring(static_cast<long>(total)) + L".25");
    p.Add(SectionEnd);
}

void PageFooter(PageWriter& p)
{
    Band(p, 32, 14400, 480, 5);
    Text(p, Placed(kPageFooter, 0, 60, 4000, 240), {L"Page ", L"1", L" of ", L"1"});
    p.Add(SectionEnd);
}

}  // namespace

// A page of a list report: the shared formats, node ids and definitions up front; a page header
// with a title and the print date; then group after group of 25 orders, each group with a
// header (a caption, the country and a picture of its own: an OLE object or a blob field), a rule,
// its detail rows and a footer with the total; each detail row a section with four fields (two
// numbers, two strings, on the definitions all rows share), a remark of one or two lines and, now
// and then, a rule or a frame; then the page footer and the page-level records. Every record
// counts, the section ends and paragraph ends too.
StreamBytes PageStream(std::size_t target, std::size_t* records, StreamStrings* strings)
{
    constexpr std::size_t kRowsPerGroup = 25;
    constexpr std::size_t kRowRecords = 18;     // at most: a detail row with its rule and frame
    constexpr std::size_t kHeaderRecords = 11;  // a group's header with its picture and rule
    constexpr std::size_t kFooterRecords = 3;
    constexpr std::size_t kTail = 10 + 5;       // the page footer and the page-level records
    constexpr std::size_t kGroups = 40;
    PageWriter p;
    Header(p, kGroups);
    PageHeader(p);
    auto room = [&](std::size_t n) { return p.count + n + kFooterRecords + kTail <= target; };
    std::int32_t y = 2160;
    std::uint32_t row = 0;
    for (std::size_t group = 0; room(kHeaderRecords + kRowRecords); ++group) {
        GroupHeader(p, group, kGroups, y, static_cast<std::uint16_t>(1 + group % 32000));
        y += 720;
        for (std::size_t i = 0; i < kRowsPerGroup && room(kRowRecords); ++i) {
            DetailRow(p, row++, y);
            y += 480;
        }
        GroupFooter(p, group % kGroups, y);
        y += 360;
    }
    PageFooter(p);
    p.Add(PrinterInfo, PrinterInfoFields{});
    p.Add(ReportOptions, ReportOptionsFields{});
    p.Add(ViewContextRecord, page_tags::kViewContext, ViewContextFields{L"0", L"Customers", 0, L"Orders.rpt", 1});
    p.Add(DebugInformationRecord, page_tags::kDebugInformation,
          DebugInformationFields{1, 42, L"2026-12-27T09:00:00", 1});
    p.Add(End);
    *records = p.count;
    if (strings)
        *strings = {p.w.StringCount(), p.w.StringBytes()};
    return p.w.Bytes();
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
