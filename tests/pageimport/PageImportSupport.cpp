#include "PageImportSupport.h"


using namespace stream_records;

// The entries are chosen so that each rule is met both ways: an optional field present and absent,
// a flag set and clear, an index in range and past the end. Other records name these entries by
// position, so inserting one in the middle changes what later records refer to; new entries belong
// at the end.
PageModel FullPageModel()
{
    PageModel m;
    m.fontColors = {
        {7, L"Verdana", L"Verdana Alt", 1, 0, 0, 120000, 0, 0x2 | 0x8, 700, 0x0000FF, 0x01, 0x30},
        {0, L"", L"", 0, 0, 0, 95000, 0, 0x4, 699, 0x00FF00},
    };
    // The first has the optional corner ellipse, 40 by 60, and flag 4, which means a drop shadow.
    // The second has neither, so its corners are expected as 0 and 0.
    m.adornments = {
        {1, 2, 3, 4, 0x05, 0x112233, 0x445566, 25, {9, 9}, {1, 2, 3, 4, 5}, std::array<std::int32_t, 2>{40, 60}, 0x0F},
        {2, 0, 3, 0, 0x0A, 0x778899, 0xAABBCC, 15},
    };
    m.styleSheetNames = {L"title", L"rule"};
    // The first format is rotated by 90 degrees and names style sheet 1, "rule". The second leaves
    // its optional fields out, so objects using it expect rotation 0 and an empty style sheet
    // name.
    m.objectFormats = {
        {0x07, 2, std::uint16_t{90}, std::int16_t{1}, 0x400u},
        {0, 1},
    };
    m.stringFormats = {{1, 120, 240, 60}};
    // The first names style sheet 0, "title"; the -1 of the second means no style sheet.
    m.sectionOptions = {{0, 0x100}, {-1, 7}};
    // The group level is the length of the path: 3 for the first id and 0 for the second, which
    // has no name path either.
    m.totallerNodeIDs = {{{2, 0, 5}, L"Germany", std::wstring(L"Country/Germany")}, {{}, L"All"}};
    m.sectionNames = {L"PageHeader", L"Details"};
    m.definitions = {
        {false, {{100, 200, 3000, 0, {1, 2, 3, 4}}, 0x01, std::wstring(L"Rule")}},
        {false, {{0, 0, 500, 0}, 0x00, std::wstring(L"Plain")}},
        {true, {{10, 20, 300, 400}, 0x01, std::wstring(L"Frame")}},
        {false, {}, SubreportDefinitionFields{{1, 1, 50, 50}, L"Orders", std::wstring(L""), std::wstring(L"Sub")}},
        {false, {}, SubreportDefinitionFields{{2, 3, 60, 70}, L"Items", std::wstring(L"Shown Items"), std::wstring(L"Sub2")}},
    };
    // The flags 0x0B set all three page answers: 1 for the last page, 2 for the last page being
    // known, and 8 as one of the two bits for a complete page.
    m.page = {12240, 15840, 1440, 1200, 1080, 900, 3, 12, 0x0B, 4, 1, 2};
    // One section for each single kind bit, then 0x81, which is kind 1 with the underlay bit, and
    // 0x03, a mix that stands for no kind and expects 0.
    const std::uint8_t codes[] = {1, 2, 4, 8, 16, 32, 64, 0x81, 0x03};
    for (std::uint8_t code : codes) {
        SectionFields s;
        // Each value depends on the code, so a section out of place or a swapped field shows. Code
        // 2 gives offsets 20 and 102, width 11998 and height 302.
        s.offsetX = 10 * code;
        s.offsetY = 100 + code;
        s.width = 12000 - code;
        s.height = 300 + code;
        s.backgroundColor = 0x010101u * code;
        s.code = code;
        m.sections.push_back(s);
    }
    // Sections 0 and 1 have the codes 1 and 2, the kinds that carry a group's node id.
    m.sections[0].totallerNodeID = 0;
    m.sections[0].sectionObject = 0;
    m.sections[0].sectionOptions = 0;
    m.sections[1].totallerNodeID = 1;
    m.sections[1].sectionObject = 1;
    m.sections[1].sectionOptions = 1;
    m.sections[1].unusedIndex = 3;
    // Bit 2 of the option byte makes the replacing id win, so this section expects node id 0,
    // "Germany", and not the id 1 set above.
    m.sections[1].optionByte = 0x03;
    m.sections[1].optionNodeID = 1;
    m.sections[1].replacingNodeID = 0;
    m.sections[2].sectionObject = 9;  // past the end: no name
    // Code 0x81 is still kind 1 once the underlay bit is masked off, so this section needs a node
    // id too.
    m.sections[7].totallerNodeID = 1;
    m.lines = {
        {100, 200, 3100, 200, 0, 0, 1},
        {0, 500, 500, 500, 1, 1, 1},
        {7, 7, 70, 7, 3, 1, 0},  // on a subreport definition: the left style
    };
    // The first box is closed only at the bottom (flag 2), the second only at the top (flag 1).
    m.boxes = {{{10, 20, 310, 420, 2, 0, 0}, 0x02}, {{1, 2, 3, 4, 2, 1, 1}, 0x01}};
    m.placeHolders = {{5, 6, 7, 8, std::wstring(L"later")}};

    // A subreport with its page, one whose definition is a line's, and on-demand subreports with
    // their own geometry, tool tip, a shared border, rotation, style sheet and bookmark, or with
    // none of them.
    SubreportInstanceFields withPage;
    withPage.common.definition = 3;
    // An empty tool tip counts as none. With definition 3, whose display name is empty too, the
    // expected text is the default name, a colon and "Orders".
    withPage.fontColor = 1;
    withPage.trailer.toolTipText = std::wstring(L"");
    withPage.trailer.hyperlink = std::wstring(L"");
    withPage.tabText = std::wstring(L"Orders tab");
    SubreportInstanceFields onLine;
    // Visible and split at the top, but without flag 4, so its place is that of line definition 0:
    // 100, 200, 3000, 0. Since that definition is no subreport, its subreport name and tool tip
    // are expected to be empty.
    onLine.common = {0x08 | 0x01, 1, 0, 0};
    onLine.pageIndex = 1;
    m.subreports = {{0, withPage}, {3, onLine}};
    OnDemandSubreportFields full;
    // Visible (8), with its own geometry (4) and a bookmark (0x10). It uses format 0, border 1 and
    // definition 4, and 11, 22, 33, 44 replace the definition's place.
    full.common = {0x08 | 0x04 | 0x10, 0, 1, 4, 11, 22, 33, 44};
    full.fontColor = 0;
    full.trailer = {std::wstring(L"Own tip"), std::wstring(L"http://example/items"),
                    BookmarkFields{107, L"report://sales", L"Items", L"0-1"}};
    OnDemandSubreportFields bare;
    // No flag is set: the object is hidden and takes its place from definition 3. Border 7 and the
    // font color 9 below are past the ends of their lists, which gives null objects and not a
    // failed import.
    bare.common = {0x00, 1, 7, 3};
    bare.fontColor = 9;
    bare.displayString = L"";
    bare.tabText = L"";
    // Both stand in section 2, and their positions in this list are the on-demand indexes expected
    // of them.
    m.onDemandSubreports = {{2, full}, {2, bare}};
    // The sections and the line are copied, so this has to stay after the last change to
    // m.sections and m.lines. The subreport instances pick these pages by pageIndex. The flags
    // 0x04 mark just a complete page, 0x00 nothing.
    m.subreportPages = {
        {{5000, 6000, 1, 2, 3, 4, 1, 1, 0x04}, {m.sections[2], m.sections[7]}, {m.lines[1]}},
        {{7000, 8000, 0, 0, 0, 0, 2, 2, 0x00}, {m.sections[4]}, {}},
    };
    m.ignoredTags = {1, 57, 200};
    // The flags 3 set both the default printer and the default settings answers.
    m.printerInfo = {L"HP LaserJet", L"two", L"three", 2, 9, 1100, 850, std::uint8_t{0x03}};
    m.reportOptions = {0x01, 5};
    m.viewContext = {L"0-1", L"Germany", 65535, L"Sales.rpt", 7, L"0", L"Europe", 11, 22};
    m.debugInformation = {41, 1234, L"2026-12-27T10:00:00", 0xDEADBEEF};
    return m;
}

// Writes the records in the order the import needs: first those that others name by index, then
// the page with its sections and their objects, then its lines and boxes, then the subreport pages
// and the closing records. Each list is written front to back, so an entry's position in the model
// is its index in the stream.
StreamBytes WritePage(const PageModel& m)
{
    TestStreamWriter w;
    Report(w, m.report);
    for (const auto& r : m.fontColors)
        FontColor(w, r);
    for (const auto& r : m.adornments)
        Adornment(w, r);
    for (const auto& name : m.styleSheetNames)
        StyleSheetName(w, name);
    for (const auto& r : m.objectFormats)
        ObjectFormat(w, r);
    for (const auto& r : m.stringFormats) {
        // Each string format follows a field format record of its own.
        FieldFormat(w);
        StringFormat(w, r);
    }
    for (const auto& r : m.sectionOptions)
        SectionOptions(w, r);
    for (const auto& r : m.totallerNodeIDs)
        TotallerNodeID(w, r);
    for (const auto& name : m.sectionNames)
        SectionObject(w, name);
    // All kinds of definitions go through one loop because they share one run of indexes. Writing
    // them kind by kind would change what the instances point to.
    for (const auto& d : m.definitions) {
        if (d.subreport)
            SubreportDefinition(w, *d.subreport);
        else
            (d.box ? BoxDefinition : LineDefinition)(w, d.fields);
    }
    // Tags that should leave no trace in the page, each with five bytes of content that must be
    // skipped for the next record to be found.
    for (std::uint16_t tag : m.ignoredTags)
        Record(w, tag, {0xFF, 0x00, 0x13, 0x37, 0x00});
    Page(w, m.page);
    // Objects belong to the section that is open, so they stand between its record and SectionEnd.
    // Within a section the subreports come before the on-demand ones, and ExpectPageLayout counts
    // them in the same order. The on-demand list should stay sorted by section, since it is
    // written by section but its indexes are expected by list position.
    for (std::size_t i = 0; i < m.sections.size(); ++i) {
        Section(w, m.sections[i]);
        for (const auto& placed : m.subreports)
            if (placed.section == i)
                SubreportInstance(w, placed.fields);
        for (const auto& placed : m.onDemandSubreports)
            if (placed.section == i)
                OnDemandSubreportInstance(w, placed.fields);
        SectionEnd(w);
    }
    for (const auto& r : m.lines)
        LineInstance(w, r);
    for (const auto& r : m.boxes)
        BoxInstance(w, r);
    for (const auto& r : m.placeHolders)
        PlaceHolder(w, r);
    // These pages come after everything on the main page and in the order of pageIndex. Their
    // sections are written without objects, which is why ExpectSubreportAt expects none.
    for (const auto& sub : m.subreportPages) {
        Page(w, sub.page);
        for (const auto& r : sub.sections) {
            Section(w, r);
            SectionEnd(w);
        }
        for (const auto& r : sub.lines)
            LineInstance(w, r);
    }
    PrinterInfo(w, m.printerInfo);
    ReportOptions(w, m.reportOptions);
    ViewContextRecord(w, page_tags::kViewContext, m.viewContext);
    DebugInformationRecord(w, page_tags::kDebugInformation, m.debugInformation);
    End(w);
    return w.Bytes();
}

// Creates the factory through its registered name, so the class has to be registered before a test
// runs. A failure is recorded but does not stop the caller, which then gets a null pointer.
CComPtr<IVMXEPFFactory> NewPageFactory()
{
    CComPtr<IVMXEPFFactory> factory = CreateAs<IVMXEPFFactory>(L"VelmoraDadided.EPFFactory");
    EXPECT_TRUE(factory);
    return factory;
}

CComPtr<IVMXPageObjectInstance> ImportPage(IVMXEPFFactory* factory, const StreamBytes& bytes, HRESULT* hr)
{
    CComPtr<IVMXPageObjectInstance> page;
    const HRESULT result = factory->GetPageObject(TestStreamWriter::ByteArrayVariant(bytes), &page);
    if (hr)
        *hr = result;
    else
        EXPECT_EQ(S_OK, result);
    if (FAILED(result)) {
        EXPECT_FALSE(page);
    }
    return page;
}

// Drops the underlay bit 0x80 and maps a single kind bit to its enumeration value; anything else
// is 0. So 0x81 gives the same 3 as 1, and 0x03 gives 0.
RdmAreaSectionKind SectionKindOf(std::uint8_t code)
{
    switch (code & 0x7F) {
    case 1: return static_cast<RdmAreaSectionKind>(3);
    case 2: return static_cast<RdmAreaSectionKind>(5);
    case 4: return static_cast<RdmAreaSectionKind>(1);
    case 8: return static_cast<RdmAreaSectionKind>(8);
    case 16: return static_cast<RdmAreaSectionKind>(2);
    case 32: return static_cast<RdmAreaSectionKind>(7);
    case 64: return static_cast<RdmAreaSectionKind>(4);
    default: return static_cast<RdmAreaSectionKind>(0);
    }
}

namespace {

// The node id a section of the model names: the replacing one of option bit 1, else the one of a
// group section.
const TotallerNodeIDFields* NodeIDOf(const PageModel& m, const SectionFields& s)
{
    // Asked first, so a replacing id applies to a section of any kind and wins over its own id. A
    // missing index counts as 0, and at() throws if the model names an id it does not have.
    if (s.optionByte && (*s.optionByte & 2))
        return &m.totallerNodeIDs.at(s.replacingNodeID.value_or(0));
    // Only the kinds 1 and 2 have a node id of their own; the mixed code 0x03 matches neither and
    // expects none.
    const std::uint8_t kind = s.code & 0x7F;
    if (kind == 1 || kind == 2)
        return &m.totallerNodeIDs.at(s.totallerNodeID.value_or(0));
    return nullptr;
}

std::wstring StyleSheetOf(const PageModel& m, std::int16_t index)
{
    // A negative index means no style sheet; one past the end is a mistake in the model and
    // throws.
    return index >= 0 ? m.styleSheetNames.at(index) : L"";
}

}  // namespace

// Gets the collection again on each call. The returned pointer holds its own reference, so the
// item stays valid after the collection is released.
CComPtr<IVMXSectionInstance> SectionAt(IVMXPageObjectInstance* page, long index)
{
    CComPtr<IVMXSectionInstances> sections;
    EXPECT_EQ(S_OK, page->get_SectionInstances(&sections));
    return ItemOf<IVMXSectionInstance>(sections.p, index);
}

CComPtr<IVMXLineObjectInstance> LineAt(IVMXPageObjectInstance* page, long index)
{
    CComPtr<IVMXLineObjectInstances> lines;
    EXPECT_EQ(S_OK, page->get_LineObjectInstances(&lines));
    return ItemOf<IVMXLineObjectInstance>(lines.p, index);
}

CComPtr<IVMXBoxObjectInstance> BoxAt(IVMXPageObjectInstance* page, long index)
{
    CComPtr<IVMXBoxObjectInstances> boxes;
    EXPECT_EQ(S_OK, page->get_BoxObjectInstances(&boxes));
    return ItemOf<IVMXBoxObjectInstance>(boxes.p, index);
}

// Works out each expected value from the section's record and the model's lists it points into.
void ExpectSectionAt(const char* file, int line, const PageModel& m, const SectionFields& s,
                     IVMXSectionInstance* section)
{
    testing::ScopedTrace trace(file, line, "ExpectSection");
    ASSERT_TRUE(section);
    using S = IVMXSectionInstance;
    EXPECT_EQ(s.offsetX, Get(section, &S::get_OffsetInPageX));
    EXPECT_EQ(s.offsetY, Get(section, &S::get_OffsetInPageY));
    EXPECT_EQ(s.width, Get(section, &S::get_Width));
    EXPECT_EQ(s.height, Get(section, &S::get_Height));
    EXPECT_EQ(s.backgroundColor, Get(section, &S::get_BackgroundColor));
    EXPECT_EQ(SectionKindOf(s.code), Get(section, &S::get_Kind));
    EXPECT_EQ(Bool(s.code & 0x80), Get(section, &S::get_EnableUnderlaySection));
    // A name index that is absent or past the end gives an empty name. Section 2 names entry 9 of
    // two and expects no text.
    const bool named = s.sectionObject && *s.sectionObject < m.sectionNames.size();
    EXPECT_EQ(named ? m.sectionNames[*s.sectionObject] : L"", GetText(section, &S::get_SectionName));
    // Unlike the name index, the options index must be in range when present. Without options the
    // style sheet is empty and the overridden info 0.
    const SectionOptionsFields* options = s.sectionOptions ? &m.sectionOptions.at(*s.sectionOptions) : nullptr;
    EXPECT_EQ(options ? StyleSheetOf(m, options->styleSheetIndex) : L"", GetText(section, &S::get_StyleSheetName));
    EXPECT_EQ(options ? static_cast<long>(options->overriddenInfo) : 0, Get(section, &S::get_OverriddenInfo));

    CComPtr<IVMXGroupTreeNodeID> nodeID;
    EXPECT_EQ(S_OK, section->get_GroupTreeNodeID(&nodeID));
    const TotallerNodeIDFields* expected = NodeIDOf(m, s);
    // Both must be null or both present. This is an ASSERT because the checks below use the two
    // pointers.
    ASSERT_EQ(expected != nullptr, nodeID != nullptr);
    if (!expected)
        return;
    using N = IVMXGroupTreeNodeID;
    EXPECT_EQ(expected->path.size(), Get(nodeID.p, &N::get_GroupLevel));
    EXPECT_EQ(expected->groupName, GetText(nodeID.p, &N::get_GroupName));
    EXPECT_EQ(expected->groupNamePath.value_or(L""), GetText(nodeID.p, &N::get_GroupNamePath));
    // The path is reached only through the extended interface, as a count and a pointer that is
    // read and not freed here. A null pointer reads as an empty path, and the entries are cast
    // back to the signed type of the model.
    ULONG count = 0;
    ULONG* path = nullptr;
    EXPECT_EQ(S_OK, As<IVMXGroupTreeNodeIDEx>(nodeID.p)->getGroupPath(&count, &path));
    std::vector<std::int32_t> entries;
    for (ULONG i = 0; path && i < count; ++i)
        entries.push_back(static_cast<std::int32_t>(path[i]));
    EXPECT_EQ(expected->path, entries);
}

// Checks what lines and boxes have in common; ExpectBoxAt calls it for the line part of a box.
void ExpectLineAt(const char* file, int line, const PageModel& m, const LineInstanceFields& r,
                  IVMXDrawingObjectInstance* object)
{
    testing::ScopedTrace trace(file, line, "ExpectLine");
    ASSERT_TRUE(object);
    using D = IVMXDrawingObjectInstance;
    EXPECT_EQ(r.startX, Get(object, &D::get_StartX));
    EXPECT_EQ(r.startY, Get(object, &D::get_StartY));
    EXPECT_EQ(r.endX, Get(object, &D::get_EndX));
    EXPECT_EQ(r.endY, Get(object, &D::get_EndY));
    // An instance may name a definition of any kind, so the object name is taken from the
    // subreport part when there is one.
    const PageModel::Definition& definition = m.definitions.at(r.definition);
    const auto& objectName = definition.subreport ? definition.subreport->objectName : definition.fields.objectName;
    EXPECT_EQ(objectName.value_or(L""), GetText(object, &D::get_ObjectName));
    const AdornmentFields& adornment = m.adornments.at(r.adornment);
    EXPECT_EQ(adornment.borderColor, Get(object, &D::get_LineColor));
    // The top style applies only to a line definition with flag 1. A box, a subreport or a line
    // without the flag uses the left style, so the line on definition 0 takes the top one and
    // those on 1 and 3 the left.
    const bool top = !definition.box && !definition.subreport && (definition.fields.flags & 1);
    EXPECT_EQ(top ? adornment.topLineStyle : adornment.leftLineStyle, Get(object, &D::get_LineStyle));
    EXPECT_EQ(adornment.lineThickness, Get(object, &D::get_LineThickness));
    const ObjectFormatFields& format = m.objectFormats.at(r.objectFormat);
    // A format without a style sheet index is treated as -1, which expects an empty name.
    EXPECT_EQ(StyleSheetOf(m, format.styleSheetIndex.value_or(-1)), GetText(object, &D::get_StyleSheetName));
}

void ExpectBoxAt(const char* file, int line, const PageModel& m, const BoxInstanceFields& r, IVMXBoxObjectInstance* box)
{
    testing::ScopedTrace trace(file, line, "ExpectBox");
    ASSERT_TRUE(box);
    ExpectLineAt(file, line, m, r.line, box);
    using B = IVMXBoxObjectInstance;
    const AdornmentFields& adornment = m.adornments.at(r.line.adornment);
    EXPECT_EQ(adornment.backgroundColor, Get(box, &B::get_FillColor));
    // An adornment without a corner ellipse expects square corners, 0 by 0.
    const auto corners = adornment.cornerEllipse.value_or(std::array<std::int32_t, 2>{});
    EXPECT_EQ(corners[0], Get(box, &B::get_CornerEllipseWidth));
    EXPECT_EQ(corners[1], Get(box, &B::get_CornerEllipseHeight));
    EXPECT_EQ(Bool(adornment.flags & 4), Get(box, &B::get_HasDropShadow));
    EXPECT_EQ(Bool(r.flags & 1), Get(box, &B::get_TopClosed));
    EXPECT_EQ(Bool(r.flags & 2), Get(box, &B::get_BottomClosed));
}

namespace {

// The page's own values, sections (with the objects the model places in them when objects is
// set) and lines.
void ExpectPageLayout(const char* file, int line, const PageModel& m, const PageFields& r,
                      const std::vector<SectionFields>& sectionRecords, const std::vector<LineInstanceFields>& lineRecords,
                      bool objects, IVMXPageObjectInstance* page)
{
    ASSERT_TRUE(page);
    using P = IVMXPageObjectInstance;
    EXPECT_EQ(r.pageWidth, Get(page, &P::get_PageWidth));
    EXPECT_EQ(r.pageHeight, Get(page, &P::get_PageHeight));
    EXPECT_EQ(r.leftMargin, Get(page, &P::get_LeftMargin));
    EXPECT_EQ(r.topMargin, Get(page, &P::get_TopMargin));
    EXPECT_EQ(r.rightMargin, Get(page, &P::get_RightMargin));
    EXPECT_EQ(r.bottomMargin, Get(page, &P::get_BottomMargin));
    EXPECT_EQ(r.pageNumber, Get(page, &P::get_PageNumber));
    EXPECT_EQ(r.lastPageNumber, Get(page, &P::get_LastPageNumber));
    EXPECT_EQ(Bool(r.flags & 1), Get(page, &P::get_IsLastPage));
    EXPECT_EQ(Bool(r.flags & 2), Get(page, &P::get_IsLastPageKnown));
    // Either of the bits 4 and 8 makes the page complete.
    EXPECT_EQ(Bool(r.flags & 0x0C), Get(page, &P::get_IsPageComplete));
    CComPtr<IVMXSectionInstances> sections;
    EXPECT_EQ(S_OK, page->get_SectionInstances(&sections));
    // The counts must agree before the loop, or the indexes below would reach past the collection.
    ASSERT_EQ(static_cast<long>(sectionRecords.size()), CountOf(sections.p));
    for (std::size_t i = 0; i < sectionRecords.size(); ++i) {
        CComPtr<IVMXSectionInstance> section = SectionAt(page, static_cast<long>(i));
        ExpectSectionAt(file, line, m, sectionRecords[i], section);
        CComPtr<IVMXReportObjectInstances> held;
        ASSERT_EQ(S_OK, section->get_ReportObjectInstances(&held));
        // The position of the next object in the section. It goes up in the order WritePage
        // writes: first the subreports of this section, then its on-demand ones.
        long at = 0;
        if (objects) {
            for (const auto& placed : m.subreports)
                if (placed.section == i)
                    ExpectSubreportAt(file, line, m, placed, ObjectAt(section, at++));
            for (std::size_t k = 0; k < m.onDemandSubreports.size(); ++k)
                if (m.onDemandSubreports[k].section == i)
                    ExpectOnDemandSubreportAt(file, line, m, k, ObjectAt(section, at++));
        }
        // Catches objects nobody expected. When objects is false the position stays 0, so each
        // section has to be empty.
        EXPECT_EQ(at, CountOf(held.p));
    }
    CComPtr<IVMXLineObjectInstances> lines;
    EXPECT_EQ(S_OK, page->get_LineObjectInstances(&lines));
    ASSERT_EQ(static_cast<long>(lineRecords.size()), CountOf(lines.p));
    for (std::size_t i = 0; i < lineRecords.size(); ++i)
        ExpectLineAt(file, line, m, lineRecords[i], LineAt(page, static_cast<long>(i)));
}

// The place and size a definition of the model gives.
DefinitionFields DefinitionPlace(const PageModel::Definition& d)
{
    return d.subreport ? d.subreport->common : d.fields.common;
}

// What a subreport object of the model shows, common to both kinds.
void ExpectSubreportBase(const PageModel& m, const InstanceFields& c, std::uint16_t fontColor,
                         const InstanceTrailer& trailer, const std::wstring& tabText, IVMXReportObjectInstance* object)
{
    ASSERT_TRUE(object);
    using R = IVMXReportObjectInstance;
    const PageModel::Definition& definition = m.definitions.at(c.definition);
    const DefinitionFields place = DefinitionPlace(definition);
    const bool own = (c.flags & 0x04) != 0;
    EXPECT_EQ(own ? c.offsetX : place.offsetX, Get(object, &R::get_OffsetX));
    EXPECT_EQ(own ? c.offsetY : place.offsetY, Get(object, &R::get_OffsetY));
    EXPECT_EQ(own ? c.width : place.width, Get(object, &R::get_Width));
    EXPECT_EQ(own ? c.height : place.height, Get(object, &R::get_Height));
    EXPECT_EQ(Bool(c.flags & 0x08), Get(object, &R::get_Visible));
    EXPECT_EQ(Bool(c.flags & 0x01), Get(object, &R::get_SplitAtTop));
    std::wstring tip = trailer.toolTipText.value_or(L"");
    if (tip.empty() && definition.subreport) {
        tip = definition.subreport->displayName.value_or(L"");
        if (tip.empty())
            tip = kDefaultSubreportName + L":" + definition.subreport->subreportName;
    }
    EXPECT_EQ(tip, GetText(object, &R::get_ToolTipText));
    EXPECT_EQ(trailer.hyperlink.value_or(L""), GetText(object, &R::get_HyperLink));
    const auto& objectName = definition.subreport ? definition.subreport->objectName : definition.fields.objectName;
    EXPECT_EQ(objectName.value_or(L""), GetText(object, &R::get_ReportObjectName));
    const ObjectFormatFields& format = m.objectFormats.at(c.objectFormat);
    EXPECT_EQ(StyleSheetOf(m, format.styleSheetIndex.value_or(-1)), GetText(object, &R::get_StyleSheetName));
    const std::uint16_t degrees = format.rotation.value_or(0);
    EXPECT_EQ(degrees == 90 ? 1 : degrees == 270 ? 2 : 0, Get(object, &R::get_Rotation));
    EXPECT_EQ(format.horizontalAlignment, Get(object, &R::get_HorizontalAlignment));
    CComPtr<IVMXRuntimeBorder> border;
    EXPECT_EQ(S_OK, object->get_Border(&border));
    EXPECT_EQ(c.border < m.adornments.size(), border != nullptr);
    if (border) {
        EXPECT_EQ(m.adornments[c.border].borderColor, Get(border.p, &IVMXRuntimeBorder::get_BorderColor));
    }
    CComPtr<IVMXReportPartBookmark> bookmark;
    EXPECT_EQ(S_OK, object->get_ReportPartBookmark(&bookmark));
    EXPECT_EQ(trailer.bookmark.has_value() && (c.flags & 0x30), bookmark != nullptr);
    if (bookmark && trailer.bookmark) {
        EXPECT_EQ(trailer.bookmark->reportURI, GetText(bookmark.p, &IVMXReportPartBookmark::get_ReportURI));
        CComPtr<IVMXReportPartID> partID;
        EXPECT_EQ(S_OK, bookmark->get_ReportPartID(&partID));
        ASSERT_TRUE(partID);
        EXPECT_EQ(trailer.bookmark->partName, GetText(partID.p, &IVMXReportPartID::get_Name));
        EXPECT_EQ(trailer.bookmark->dataContext, GetText(partID.p, &IVMXReportPartID::get_DataContext));
    }
    CComPtr<IVMXSubreportObjectInstanceBase> base = As<IVMXSubreportObjectInstanceBase>(object);
    ASSERT_TRUE(base);
    using S = IVMXSubreportObjectInstanceBase;
    EXPECT_EQ(definition.subreport ? definition.subreport->subreportName : L"", GetText(base.p, &S::get_SubreportName));
    EXPECT_EQ(tabText, GetText(base.p, &S::get_TabText));
    CComPtr<IVMXRuntimeFontColor> fontColorObject;
    EXPECT_EQ(S_OK, base->get_FontColor(&fontColorObject));
    EXPECT_EQ(fontColor < m.fontColors.size(), fontColorObject != nullptr);
    if (fontColorObject) {
        EXPECT_EQ(m.fontColors[fontColor].color, Get(fontColorObject.p, &IVMXRuntimeFontColor::get_Color));
    }
}

}  // namespace

// Gives null when the section has no collection, which the ASSERT of the calling check then
// reports.
CComPtr<IVMXReportObjectInstance> ObjectAt(IVMXSectionInstance* section, long index)
{
    CComPtr<IVMXReportObjectInstances> objects;
    EXPECT_EQ(S_OK, section->get_ReportObjectInstances(&objects));
    return objects ? ItemOf<IVMXReportObjectInstance>(objects.p, index) : nullptr;
}

// Checks the shared part first and then the page inside the subreport, which the on-demand kind
// does not have.
void ExpectSubreportAt(const char* file, int line, const PageModel& m, const PageModel::PlacedSubreport& placed,
                       IVMXReportObjectInstance* object)
{
    testing::ScopedTrace trace(file, line, "ExpectSubreport");
    const SubreportInstanceFields& r = placed.fields;
    ExpectSubreportBase(m, r.common, r.fontColor, r.trailer, r.tabText.value_or(L""), object);
    CComPtr<IVMXSubreportObjectInstance> subreport = As<IVMXSubreportObjectInstance>(object);
    ASSERT_TRUE(subreport);
    CComPtr<IVMXPageObjectInstance> page;
    ASSERT_EQ(S_OK, subreport->get_SubreportPageObject(&page));
    const PageModel::SubreportPage& expected = m.subreportPages.at(r.pageIndex);
    // Passing false for the objects ends the descent here: a subreport's page is compared by its
    // layout and must hold no further objects.
    ExpectPageLayout(file, line, m, expected.page, expected.sections, expected.lines, false, page);
}

// Takes the index and not the record, because the position in the model's list is itself one of
// the values compared.
void ExpectOnDemandSubreportAt(const char* file, int line, const PageModel& m, std::size_t index,
                               IVMXReportObjectInstance* object)
{
    testing::ScopedTrace trace(file, line, "ExpectOnDemandSubreport");
    const OnDemandSubreportFields& r = m.onDemandSubreports.at(index).fields;
    ExpectSubreportBase(m, r.common, r.fontColor, r.trailer, r.tabText, object);
    CComPtr<IVMXOnDemandSubreportObjectInstance> onDemand = As<IVMXOnDemandSubreportObjectInstance>(object);
    ASSERT_TRUE(onDemand);
    using O = IVMXOnDemandSubreportObjectInstance;
    EXPECT_EQ(static_cast<long>(index), Get(onDemand.p, &O::get_OnDemandSubreportIndex));
    EXPECT_EQ(r.displayString, GetText(onDemand.p, &O::get_OnDemandSubreportDisplayString));
}

// The entry point for a whole imported page. The group tree, printer, context and box checks are
// made only here, since the model keeps those values for the main page alone.
void ExpectPageAt(const char* file, int line, const PageModel& m, IVMXPageObjectInstance* page)
{
    testing::ScopedTrace trace(file, line, "ExpectPage");
    ASSERT_TRUE(page);
    using P = IVMXPageObjectInstance;
    ExpectPageLayout(file, line, m, m.page, m.sections, m.lines, true, page);
    EXPECT_EQ(Bool(m.reportOptions.flags & 1), Get(page, &P::get_IsShowGroupTree));

    // The driver name comes back as a plain pointer that is only read here; null counts as an
    // empty name.
    LPWSTR driver = nullptr;
    RdmPaperOrientation orientation{};
    RdmPaperSize size{};
    unsigned long width = 0, length = 0;
    VARIANT_BOOL useDefault = 0, useDefaultSettings = 0;
    EXPECT_EQ(S_OK, page->getPrinterInfo(&driver, &orientation, &size, &width, &length, &useDefault,
                                         &useDefaultSettings));
    const PrinterInfoFields& printer = m.printerInfo;
    EXPECT_EQ(printer.driverName, driver ? std::wstring(driver) : L"");
    EXPECT_EQ(printer.paperOrientation, orientation);
    EXPECT_EQ(printer.paperSize, size);
    EXPECT_EQ(printer.paperWidth, width);
    EXPECT_EQ(printer.paperLength, length);
    // Absent flags count as 0, so both answers are then expected to be false.
    EXPECT_EQ(Bool(printer.flags.value_or(0) & 1), useDefault);
    EXPECT_EQ(Bool(printer.flags.value_or(0) & 2), useDefaultSettings);

    CComPtr<IVXViewContext> context;
    // The view context and the debug information are not on the page's main interface but on
    // IVXDebugInfo, which the same object must support.
    EXPECT_EQ(S_OK, As<IVXDebugInfo>(page)->getViewContext(&context));
    ASSERT_TRUE(context);
    using V = IVXViewContext;
    EXPECT_EQ(m.viewContext.groupPath, GetText(context.p, &V::get_GroupPath));
    EXPECT_EQ(m.viewContext.reportName, GetText(context.p, &V::get_ReportName));
    EXPECT_EQ(m.viewContext.drillDownLevel, Get(context.p, &V::get_DrillDownLevel));
    EXPECT_EQ(m.viewContext.containingGroupName, GetText(context.p, &V::get_ContainingGroupName));
    CComPtr<IVXDebugInformation> debug;
    EXPECT_EQ(S_OK, As<IVXDebugInfo>(page)->getDebugInformation(&debug));
    ASSERT_TRUE(debug);
    using I = IVXDebugInformation;
    EXPECT_EQ(m.debugInformation.printJobID, Get(debug.p, &I::get_PrintJobID));
    EXPECT_EQ(static_cast<long>(m.debugInformation.debugRecordID), Get(debug.p, &I::get_DebugRecordID));
    EXPECT_EQ(m.debugInformation.dataDateTimeStamp, GetText(debug.p, &I::get_DataDateTimeStamp));

    CComPtr<IVMXBoxObjectInstances> boxes;
    EXPECT_EQ(S_OK, page->get_BoxObjectInstances(&boxes));
    // Stops before the loop when the counts differ, so that BoxAt is never asked for a box that is
    // not there.
    ASSERT_EQ(static_cast<long>(m.boxes.size()), CountOf(boxes.p));
    for (std::size_t i = 0; i < m.boxes.size(); ++i)
        ExpectBoxAt(file, line, m, m.boxes[i], BoxAt(page, static_cast<long>(i)));
}
