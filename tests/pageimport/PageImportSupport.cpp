#include "PageImportSupport.h"


using namespace stream_records;

PageModel FullPageModel()
{
    PageModel m;
    m.fontColors = {
        {7, L"Verdana", L"Verdana Alt", 1, 0, 0, 120000, 0, 0x2 | 0x8, 700, 0x0000FF, 0x01, 0x30},
        {0, L"", L"", 0, 0, 0, 95000, 0, 0x4, 699, 0x00FF00},
    };
    m.adornments = {
        {1, 2, 3, 4, 0x05, 0x112233, 0x445566, 25, {9, 9}, {1, 2, 3, 4, 5}, std::array<std::int32_t, 2>{40, 60}, 0x0F},
        {2, 0, 3, 0, 0x0A, 0x778899, 0xAABBCC, 15},
    };
    m.styleSheetNames = {L"title", L"rule"};
    m.objectFormats = {
        {0x07, 2, std::uint16_t{90}, std::int16_t{1}, 0x400u},
        {0, 1},
    };
    m.stringFormats = {{1, 120, 240, 60}};
    m.sectionOptions = {{0, 0x100}, {-1, 7}};
    m.totallerNodeIDs = {{{2, 0, 5}, L"Germany", std::wstring(L"Country/Germany")}, {{}, L"All"}};
    m.sectionNames = {L"PageHeader", L"Details"};
    m.definitions = {
        {false, {{100, 200, 3000, 0, {1, 2, 3, 4}}, 0x01, std::wstring(L"Rule")}},
        {false, {{0, 0, 500, 0}, 0x00, std::wstring(L"Plain")}},
        {true, {{10, 20, 300, 400}, 0x01, std::wstring(L"Frame")}},
        {false, {}, SubreportDefinitionFields{{1, 1, 50, 50}, L"Orders", std::wstring(L""), std::wstring(L"Sub")}},
    };
    m.page = {12240, 15840, 1440, 1200, 1080, 900, 3, 12, 0x0B, 4, 1, 2};
    const std::uint8_t codes[] = {1, 2, 4, 8, 16, 32, 64, 0x81, 0x03};
    for (std::uint8_t code : codes) {
        SectionFields s;
        s.offsetX = 10 * code;
        s.offsetY = 100 + code;
        s.width = 12000 - code;
        s.height = 300 + code;
        s.backgroundColor = 0x010101u * code;
        s.code = code;
        m.sections.push_back(s);
    }
    m.sections[0].totallerNodeID = 0;
    m.sections[0].sectionObject = 0;
    m.sections[0].sectionOptions = 0;
    m.sections[1].totallerNodeID = 1;
    m.sections[1].sectionObject = 1;
    m.sections[1].sectionOptions = 1;
    m.sections[1].unusedIndex = 3;
    m.sections[1].optionByte = 0x03;
    m.sections[1].optionNodeID = 1;
    m.sections[1].replacingNodeID = 0;
    m.sections[2].sectionObject = 9;  // past the end: no name
    m.sections[7].totallerNodeID = 1;
    m.lines = {
        {100, 200, 3100, 200, 0, 0, 1},
        {0, 500, 500, 500, 1, 1, 1},
        {7, 7, 70, 7, 3, 1, 0},  // on a subreport definition: the left style
    };
    m.boxes = {{{10, 20, 310, 420, 2, 0, 0}, 0x02}, {{1, 2, 3, 4, 2, 1, 1}, 0x01}};
    m.placeHolders = {{5, 6, 7, 8, std::wstring(L"later")}};
    m.ignoredTags = {1, 57, 200};
    m.printerInfo = {L"HP LaserJet", L"two", L"three", 2, 9, 1100, 850, std::uint8_t{0x03}};
    m.reportOptions = {0x01, 5};
    m.viewContext = {L"0-1", L"Germany", 65535, L"Sales.rpt", 7, L"0", L"Europe", 11, 22};
    m.debugInformation = {41, 1234, L"2026-12-27T10:00:00", 0xDEADBEEF};
    return m;
}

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
        FieldFormat(w);
        StringFormat(w, r);
    }
    for (const auto& r : m.sectionOptions)
        SectionOptions(w, r);
    for (const auto& r : m.totallerNodeIDs)
        TotallerNodeID(w, r);
    for (const auto& name : m.sectionNames)
        SectionObject(w, name);
    for (const auto& d : m.definitions) {
        if (d.subreport)
            SubreportDefinition(w, *d.subreport);
        else
            (d.box ? BoxDefinition : LineDefinition)(w, d.fields);
    }
    for (std::uint16_t tag : m.ignoredTags)
        Record(w, tag, {0xFF, 0x00, 0x13, 0x37, 0x00});
    Page(w, m.page);
    for (const auto& r : m.sections) {
        Section(w, r);
        SectionEnd(w);
    }
    for (const auto& r : m.lines)
        LineInstance(w, r);
    for (const auto& r : m.boxes)
        BoxInstance(w, r);
    for (const auto& r : m.placeHolders)
        PlaceHolder(w, r);
    PrinterInfo(w, m.printerInfo);
    ReportOptions(w, m.reportOptions);
    ViewContextRecord(w, page_tags::kViewContext, m.viewContext);
    DebugInformationRecord(w, page_tags::kDebugInformation, m.debugInformation);
    End(w);
    return w.Bytes();
}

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
    if (FAILED(result))
        EXPECT_FALSE(page);
    return page;
}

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

VARIANT_BOOL Bool(bool value)
{
    return value ? VARIANT_TRUE : VARIANT_FALSE;
}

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

// The node id a section of the model names: the replacing one of option bit 1, else the one of a
// group section.
const TotallerNodeIDFields* NodeIDOf(const PageModel& m, const SectionFields& s)
{
    if (s.optionByte && (*s.optionByte & 2))
        return &m.totallerNodeIDs.at(s.replacingNodeID.value_or(0));
    const std::uint8_t kind = s.code & 0x7F;
    if (kind == 1 || kind == 2)
        return &m.totallerNodeIDs.at(s.totallerNodeID.value_or(0));
    return nullptr;
}

std::wstring StyleSheetOf(const PageModel& m, std::int16_t index)
{
    return index >= 0 ? m.styleSheetNames.at(index) : L"";
}

}  // namespace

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
    const bool named = s.sectionObject && *s.sectionObject < m.sectionNames.size();
    EXPECT_EQ(named ? m.sectionNames[*s.sectionObject] : L"", GetText(section, &S::get_SectionName));
    const SectionOptionsFields* options = s.sectionOptions ? &m.sectionOptions.at(*s.sectionOptions) : nullptr;
    EXPECT_EQ(options ? StyleSheetOf(m, options->styleSheetIndex) : L"", GetText(section, &S::get_StyleSheetName));
    EXPECT_EQ(options ? static_cast<long>(options->overriddenInfo) : 0, Get(section, &S::get_OverriddenInfo));

    CComPtr<IVMXGroupTreeNodeID> nodeID;
    EXPECT_EQ(S_OK, section->get_GroupTreeNodeID(&nodeID));
    const TotallerNodeIDFields* expected = NodeIDOf(m, s);
    ASSERT_EQ(expected != nullptr, nodeID != nullptr);
    if (!expected)
        return;
    using N = IVMXGroupTreeNodeID;
    EXPECT_EQ(expected->path.size(), Get(nodeID.p, &N::get_GroupLevel));
    EXPECT_EQ(expected->groupName, GetText(nodeID.p, &N::get_GroupName));
    EXPECT_EQ(expected->groupNamePath.value_or(L""), GetText(nodeID.p, &N::get_GroupNamePath));
    ULONG count = 0;
    ULONG* path = nullptr;
    EXPECT_EQ(S_OK, As<IVMXGroupTreeNodeIDEx>(nodeID.p)->getGroupPath(&count, &path));
    std::vector<std::int32_t> entries;
    for (ULONG i = 0; path && i < count; ++i)
        entries.push_back(static_cast<std::int32_t>(path[i]));
    EXPECT_EQ(expected->path, entries);
}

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
    const PageModel::Definition& definition = m.definitions.at(r.definition);
    const auto& objectName = definition.subreport ? definition.subreport->objectName : definition.fields.objectName;
    EXPECT_EQ(objectName.value_or(L""), GetText(object, &D::get_ObjectName));
    const AdornmentFields& adornment = m.adornments.at(r.adornment);
    EXPECT_EQ(adornment.borderColor, Get(object, &D::get_LineColor));
    const bool top = !definition.box && !definition.subreport && (definition.fields.flags & 1);
    EXPECT_EQ(top ? adornment.topLineStyle : adornment.leftLineStyle, Get(object, &D::get_LineStyle));
    EXPECT_EQ(adornment.lineThickness, Get(object, &D::get_LineThickness));
    const ObjectFormatFields& format = m.objectFormats.at(r.objectFormat);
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
    const auto corners = adornment.cornerEllipse.value_or(std::array<std::int32_t, 2>{});
    EXPECT_EQ(corners[0], Get(box, &B::get_CornerEllipseWidth));
    EXPECT_EQ(corners[1], Get(box, &B::get_CornerEllipseHeight));
    EXPECT_EQ(Bool(adornment.flags & 4), Get(box, &B::get_HasDropShadow));
    EXPECT_EQ(Bool(r.flags & 1), Get(box, &B::get_TopClosed));
    EXPECT_EQ(Bool(r.flags & 2), Get(box, &B::get_BottomClosed));
}

void ExpectPageAt(const char* file, int line, const PageModel& m, IVMXPageObjectInstance* page)
{
    testing::ScopedTrace trace(file, line, "ExpectPage");
    ASSERT_TRUE(page);
    using P = IVMXPageObjectInstance;
    const PageFields& r = m.page;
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
    EXPECT_EQ(Bool(r.flags & 0x0C), Get(page, &P::get_IsPageComplete));
    EXPECT_EQ(Bool(m.reportOptions.flags & 1), Get(page, &P::get_IsShowGroupTree));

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
    EXPECT_EQ(Bool(printer.flags.value_or(0) & 1), useDefault);
    EXPECT_EQ(Bool(printer.flags.value_or(0) & 2), useDefaultSettings);

    CComPtr<IVXViewContext> context;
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

    CComPtr<IVMXSectionInstances> sections;
    EXPECT_EQ(S_OK, page->get_SectionInstances(&sections));
    ASSERT_EQ(static_cast<long>(m.sections.size()), CountOf(sections.p));
    for (std::size_t i = 0; i < m.sections.size(); ++i)
        ExpectSectionAt(file, line, m, m.sections[i], SectionAt(page, static_cast<long>(i)));
    CComPtr<IVMXLineObjectInstances> lines;
    EXPECT_EQ(S_OK, page->get_LineObjectInstances(&lines));
    ASSERT_EQ(static_cast<long>(m.lines.size()), CountOf(lines.p));
    for (std::size_t i = 0; i < m.lines.size(); ++i)
        ExpectLineAt(file, line, m, m.lines[i], LineAt(page, static_cast<long>(i)));
    CComPtr<IVMXBoxObjectInstances> boxes;
    EXPECT_EQ(S_OK, page->get_BoxObjectInstances(&boxes));
    ASSERT_EQ(static_cast<long>(m.boxes.size()), CountOf(boxes.p));
    for (std::size_t i = 0; i < m.boxes.size(); ++i)
        ExpectBoxAt(file, line, m, m.boxes[i], BoxAt(page, static_cast<long>(i)));
}
