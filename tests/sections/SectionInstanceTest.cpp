// The section as a client and the import see it: created by ProgID from the registered server,
// copied, compared and saved to the real MSXML, and filled through its C++ members.
#include <gtest/gtest.h>

#include <windows.h>
#include <msxml2.h>

#include <string>
#include <vector>

#include "CSectionInstance.h"
#include "CollectionTestItem.h"
#include "ComClient.h"
#include "HostSaveContext.h"
#include "RegisteredClassFactory.h"
#include "StringArenaRef.h"
#include "XmlTestDocument.h"
#include "atl/CComBSTR.h"
#include "atl/CComObject.h"

namespace {

// The ProgID carries no version number, while get_ClassName answers with one that has 13 in it, so
// the two strings are not interchangeable.
CComPtr<IVMXSectionInstance> NewSection() { return CreateAs<IVMXSectionInstance>(L"VelmoraDadided.SectionInstance"); }

// Queries for the interface by the uuid attached to its type. ASSERT_* needs a function returning
// void, so a failed query is only recorded here and the caller goes on with a null pointer. In a
// chained call such as As<I>(p)->f(), the returned CComPtr holds its reference until the end of
// the statement.
template <class I, class From>
CComPtr<I> As(From* object)
{
    CComPtr<I> typed;
    EXPECT_EQ(S_OK, object->QueryInterface(__uuidof(I), reinterpret_cast<void**>(&typed)));
    return typed;
}

// A node id whose group name path is the caller's text (kept alive by the caller).
CComPtr<IVMXGroupTreeNodeID> NodeIDWithPath(wchar_t* namePath)
{
    auto id = CreateAs<IVMXGroupTreeNodeID>(L"VelmoraDadided.GroupTreeNodeID");
    // The Ex setter keeps the bare pointer. The fallback test gets this same address back through
    // a section, so the array must outlive each section that still reads the path.
    EXPECT_EQ(S_OK, As<IVMXGroupTreeNodeIDEx>(id.p)->setGroupNamePath(namePath));
    return id;
}

// A report object made from the tests' own COM class. Its name is set through ITestItemControl,
// not through the interface that the collection works with.
CComPtr<IVMXReportObjectInstance> TestItem(const wchar_t* name)
{
    auto item = CreateAs<IVMXReportObjectInstance>(L"OrvaneCollTest.Item");
    EXPECT_TRUE(item);
    CComPtr<ITestItemControl> control;
    EXPECT_EQ(S_OK, item->QueryInterface(IID_ITestItemControl, reinterpret_cast<void**>(&control)));
    control->SetName(name);
    return item;
}

// By COM convention a null BSTR means the same as an empty one. The marker keeps the two apart, so
// a test can tell a cleared name from an empty name, and std::wstring is never built from a null
// pointer.
std::wstring Text(BSTR text) { return text ? std::wstring(text) : L"<null>"; }

std::wstring GroupNamePath(IVMXSectionInstance* section)
{
    // Preset so that a getter which returns S_OK without writing its result shows up as "x" and
    // not as "<null>".
    CComBSTR path(L"x");
    EXPECT_EQ(S_OK, section->get_GroupNamePath(&path));
    return Text(path);
}

VARIANT_BOOL Equal(IVMXSectionInstance* a, IVMXSectionInstance* b)
{
    // Neither VARIANT_TRUE (-1) nor VARIANT_FALSE (0). If Equals leaves the result alone, the
    // callers' exact comparisons fail, whichever answer they expect.
    VARIANT_BOOL equal = 0x1234;
    EXPECT_EQ(S_OK, a->Equals(b, &equal));
    return equal;
}

// The context for LoadXml, with a class factory in it. The saves in these tests pass a null
// context instead.
CComPtr<IXmlSaveContext> LoadContext()
{
    CComPtr<IXmlSaveContext> context;
    HostSaveContext* host = HostSaveContext::Create();
    // Attach takes over a reference without adding one. The bare host pointer stays usable on the
    // next line because context now owns the object.
    context.Attach(host);
    host->factory.Attach(new RegisteredClassFactory);
    return context;
}

TEST(SectionInstance, NewSectionIsEmptyAndHasItsInterfaceTable)
{
    auto section = NewSection();
    ASSERT_TRUE(section);
    ExpectInterfaceTable(section, {IID_IVMXSectionInstance, IID_IVMXSectionInstanceEx, IID_IDispatch,
                                   __uuidof(ISPersistXml), IID_ISupportErrorInfo},
                         {__uuidof(IVMXObject)});
    long value = 7;
    // These five getters share one signature, so a loop over member pointers can check them all,
    // including their refusal of a null out-pointer.
    for (auto get : {&IVMXSectionInstance::get_OffsetInPageX, &IVMXSectionInstance::get_OffsetInPageY,
                     &IVMXSectionInstance::get_Width, &IVMXSectionInstance::get_Height,
                     &IVMXSectionInstance::get_OverriddenInfo}) {
        // Set again for each getter: the one before left 0 behind, which would hide a getter that
        // writes nothing.
        value = 7;
        EXPECT_EQ(S_OK, (section->*get)(&value));
        EXPECT_EQ(0, value);
        EXPECT_EQ(E_POINTER, (section->*get)(nullptr));
    }
    // Starts as a real kind, so Invalid must have been written by the getter. A section has no
    // kind until one is put.
    RdmAreaSectionKind kind = rdmAreaSectionKindDetail;
    EXPECT_EQ(S_OK, section->get_Kind(&kind));
    EXPECT_EQ(rdmAreaSectionKindInvalid, kind);
    CComPtr<IVMXGroupTreeNodeID> id;
    // An unset node id is S_OK with a null pointer, not an error, so a caller has to test the
    // pointer as well as the result.
    EXPECT_EQ(S_OK, section->get_GroupTreeNodeID(&id));
    EXPECT_FALSE(id);
    CComBSTR text(L"x");
    EXPECT_EQ(S_OK, section->get_SectionName(&text));
    EXPECT_EQ(nullptr, text.m_str);
    EXPECT_EQ(L"<null>", GroupNamePath(section));
    CComBSTR className;
    EXPECT_EQ(S_OK, section->get_ClassName(&className));
    EXPECT_STREQ(L"VelmoraDadided13.SectionInstance", className.m_str);
}

TEST(SectionInstance, FlagsAndOverriddenBits)
{
    auto section = NewSection();
    // The rows run in order on one section. Highlight becomes true only for exactly VARIANT_TRUE,
    // so 1 and 2 read back as false; the 2 comes after a true row and therefore has to clear the
    // flag, not just leave it. EnableUnderlaySection takes the nonzero value 1 as true and reads
    // it back as VARIANT_TRUE (-1).
    struct FlagCase {
        HRESULT (STDMETHODCALLTYPE IVMXSectionInstance::*put)(VARIANT_BOOL);
        HRESULT (STDMETHODCALLTYPE IVMXSectionInstance::*get)(VARIANT_BOOL*);
        VARIANT_BOOL in, out;
    } flags[] = {
        {&IVMXSectionInstance::put_Highlight, &IVMXSectionInstance::get_Highlight, 1, VARIANT_FALSE},
        {&IVMXSectionInstance::put_Highlight, &IVMXSectionInstance::get_Highlight, VARIANT_TRUE, VARIANT_TRUE},
        {&IVMXSectionInstance::put_Highlight, &IVMXSectionInstance::get_Highlight, 2, VARIANT_FALSE},
        {&IVMXSectionInstance::put_EnableUnderlaySection, &IVMXSectionInstance::get_EnableUnderlaySection, 1, VARIANT_TRUE},
        {&IVMXSectionInstance::put_EnableUnderlaySection, &IVMXSectionInstance::get_EnableUnderlaySection, 0, VARIANT_FALSE},
    };
    for (const auto& c : flags) {
        VARIANT_BOOL out = 0x1234;
        EXPECT_EQ(S_OK, (section->*c.put)(c.in));
        EXPECT_EQ(S_OK, (section->*c.get)(&out));
        EXPECT_EQ(c.out, out) << c.in;
    }

    // 0x481 is 0x400 + 0x80 + 0x1. The number must come back whole, although the questions below
    // only ask about single properties.
    ASSERT_EQ(S_OK, section->put_OverriddenInfo(0x481));
    long info = 0;
    EXPECT_EQ(S_OK, section->get_OverriddenInfo(&info));
    EXPECT_EQ(0x481, info);  // bits the section does not interpret are kept
    const std::pair<VxOverriddenPropertyEnum, VARIANT_BOOL> answers[] = {
        {vxOverriddenPropertyEnableUnderlaySection, VARIANT_TRUE},
        {vxOverriddenPropertyStyleSheetName, VARIANT_TRUE},
        {vxOverriddenPropertyBackgroundColor, VARIANT_FALSE},
        {static_cast<VxOverriddenPropertyEnum>(0), VARIANT_FALSE},  // not a section property
    };
    // A value that names no section property is answered with S_OK and VARIANT_FALSE, so callers
    // cannot use the result code to detect a wrong enum value.
    for (const auto& [property, expected] : answers) {
        VARIANT_BOOL overridden = 0x1234;
        EXPECT_EQ(S_OK, section->IsPropertyOverridden(property, &overridden));
        EXPECT_EQ(expected, overridden) << property;
    }
    EXPECT_EQ(E_POINTER, section->IsPropertyOverridden(vxOverriddenPropertyBackgroundColor, nullptr));
}

// The dispatch setter and the Ex setter feed the same current name, and the last one called wins.
// They differ in ownership: put_ copies the text, while the Ex setter keeps the caller's pointer,
// which must stay valid as long as the section uses it.
TEST(SectionInstance, NamesAreCopiedByDispatchAndPointedAtByEx)
{
    auto section = NewSection();
    auto ex = As<IVMXSectionInstanceEx>(section.p);
    // The temporary BSTR is freed at the end of this statement, so reading "Details" afterwards
    // needs the section's own copy.
    ASSERT_EQ(S_OK, section->put_SectionName(CComBSTR(L"Details")));
    LPWSTR current = nullptr;
    ASSERT_EQ(S_OK, ex->getSectionName(&current));
    EXPECT_STREQ(L"Details", current);

    wchar_t arenaName[] = L"GroupHeaderA";
    ASSERT_EQ(S_OK, ex->setSectionName(arenaName));
    ASSERT_EQ(S_OK, ex->getSectionName(&current));
    EXPECT_EQ(arenaName, current);  // the pointer itself, not a copy
    CComBSTR name;
    EXPECT_EQ(S_OK, section->get_SectionName(&name));
    EXPECT_STREQ(L"GroupHeaderA", name.m_str);
    // The caller frees the BSTR it gets, so the dispatch getter must allocate a new one. Handing
    // out arenaName itself would make CComBSTR free an array on the stack.
    EXPECT_NE(arenaName, name.m_str);

    ASSERT_EQ(S_OK, section->put_StyleSheetName(CComBSTR(L"Sheet")));
    // The pointer now refers to the section's own copy, so the put that follows receives the very
    // text it is about to replace.
    ASSERT_EQ(S_OK, ex->getStyleSheetName(&current));
    // Handing the setter its own owned copy keeps it (no copy of freed text).
    ASSERT_EQ(S_OK, section->put_StyleSheetName(current));
    CComBSTR sheet;
    EXPECT_EQ(S_OK, section->get_StyleSheetName(&sheet));
    EXPECT_STREQ(L"Sheet", sheet.m_str);
    ASSERT_EQ(S_OK, section->put_StyleSheetName(nullptr));
    EXPECT_EQ(S_OK, section->get_StyleSheetName(&sheet));
    EXPECT_EQ(nullptr, sheet.m_str);
    EXPECT_EQ(E_POINTER, ex->getStyleSheetName(nullptr));
}

// The path is looked up in order: the section's own path if it is not empty, then the node id's
// path, then null. Both the dispatch getter and the Ex getter follow this order.
TEST(SectionInstance, GroupNamePathFallsBackToTheNodeID)
{
    auto section = NewSection();
    auto ex = As<IVMXSectionInstanceEx>(section.p);
    // A non-null marker that must never be dereferenced. It proves that the getter writes null
    // when there is neither an own path nor a node id.
    LPWSTR current = reinterpret_cast<LPWSTR>(1);
    EXPECT_EQ(S_OK, ex->getGroupNamePath(&current));
    EXPECT_EQ(nullptr, current);

    wchar_t nodePath[] = L"World\\Europe";
    // The node id arrives in a temporary CComPtr that is released after this statement, so the
    // section has to hold a reference of its own.
    ASSERT_EQ(S_OK, section->put_GroupTreeNodeID(NodeIDWithPath(nodePath)));
    EXPECT_EQ(L"World\\Europe", GroupNamePath(section));
    EXPECT_EQ(S_OK, ex->getGroupNamePath(&current));
    // Compares addresses, not text: the node id's pointer passes through the section uncopied.
    EXPECT_EQ(nodePath, current);

    ASSERT_EQ(S_OK, section->put_GroupNamePath(CComBSTR(L"Mine")));
    EXPECT_EQ(L"Mine", GroupNamePath(section));
    EXPECT_EQ(S_OK, ex->getGroupNamePath(&current));
    EXPECT_STREQ(L"Mine", current);

    // An empty path counts as not set. A section therefore cannot hide its node id's path behind
    // an empty string.
    ASSERT_EQ(S_OK, section->put_GroupNamePath(CComBSTR(L"")));
    EXPECT_EQ(L"World\\Europe", GroupNamePath(section));

    wchar_t own[] = L"Own";
    ASSERT_EQ(S_OK, ex->setGroupNamePath(own));
    EXPECT_EQ(L"Own", GroupNamePath(section));
}

TEST(SectionInstance, ReportObjectInstancesAreCreatedOnFirstRead)
{
    auto section = NewSection();
    // A null out-pointer is refused only after the collection was made.
    EXPECT_EQ(E_POINTER, section->get_ReportObjectInstances(nullptr));
    CComPtr<IVMXReportObjectInstances> first, second;
    ASSERT_EQ(S_OK, section->get_ReportObjectInstances(&first));
    ASSERT_TRUE(first);
    long count = -1;
    EXPECT_EQ(S_OK, first->get_Count(&count));
    EXPECT_EQ(0, count);
    // The collection is made once and then kept. FilledSection depends on this: it adds an item
    // through the pointer it read, and a new collection on each read would lose that item.
    ASSERT_EQ(S_OK, section->get_ReportObjectInstances(&second));
    EXPECT_EQ(first.p, second.p);
}

// A section with every copied property set, a node id and one report object.
CComPtr<IVMXSectionInstance> FilledSection(wchar_t* nodePath)
{
    // Each value here differs from the one that the matching entry of the changes list in
    // CopyDeepAndShallowAndCompare puts in its place. A property left at its default could make
    // such a change invisible.
    auto section = NewSection();
    section->put_OffsetInPageX(10);
    section->put_OffsetInPageY(20);
    section->put_Width(300);
    section->put_Height(40);
    section->put_BackgroundColor(0x00FF00);
    section->put_Kind(rdmAreaSectionKindGroupHeader);
    section->put_EnableUnderlaySection(VARIANT_TRUE);
    section->put_OverriddenInfo(0x100);
    section->put_StyleSheetName(CComBSTR(L"Sheet"));
    section->put_SectionName(CComBSTR(L"GH1"));
    section->put_GroupTreeNodeID(NodeIDWithPath(nodePath));
    CComPtr<IVMXReportObjectInstances> objects;
    section->get_ReportObjectInstances(&objects);
    objects->Add(TestItem(L"field1"));
    return section;
}

TEST(SectionInstance, CopyDeepAndShallowAndCompare)
{
    wchar_t nodePath[] = L"World";
    auto section = FilledSection(nodePath);
    // These two are set on the source only. The copies below still compare equal without them, so
    // Equals ignores both, just as Clone does.
    section->put_Highlight(VARIANT_TRUE);
    section->put_GroupNamePath(CComBSTR(L"Mine"));

    // A deep copy gets its own node id and collection; a shallow one shares both objects with the
    // source, so an item added through either section then appears in both. Equals must hold in
    // both directions for each kind of copy.
    for (VARIANT_BOOL deep : {VARIANT_TRUE, VARIANT_FALSE}) {
        CComPtr<IVMXSectionInstance> copy;
        ASSERT_EQ(S_OK, section->Clone(deep, &copy));
        EXPECT_EQ(VARIANT_TRUE, Equal(section, copy));
        EXPECT_EQ(VARIANT_TRUE, Equal(copy, section));
        // Neither Highlight nor GroupNamePath travels: the copy shows its node id's path, which
        // a cloned node id does not carry.
        VARIANT_BOOL highlight = VARIANT_TRUE;
        copy->get_Highlight(&highlight);
        EXPECT_EQ(VARIANT_FALSE, highlight);
        // "Mine" stays behind in either case. The shallow copy shares the node id and so shows
        // "World"; the deep copy has a cloned node id without a path and shows null.
        EXPECT_EQ(deep ? L"<null>" : L"World", GroupNamePath(copy));

        CComPtr<IVMXGroupTreeNodeID> mine, theirs;
        CComPtr<IVMXReportObjectInstances> myObjects, theirObjects;
        section->get_GroupTreeNodeID(&mine);
        copy->get_GroupTreeNodeID(&theirs);
        section->get_ReportObjectInstances(&myObjects);
        copy->get_ReportObjectInstances(&theirObjects);
        EXPECT_EQ(deep == VARIANT_FALSE, mine.p == theirs.p) << deep;
        EXPECT_EQ(deep == VARIANT_FALSE, myObjects.p == theirObjects.p) << deep;
        long count = 0;
        theirObjects->get_Count(&count);
        EXPECT_EQ(1, count);
    }

    // Each copied property on its own makes two sections unequal.
    using I = IVMXSectionInstance;
    // Each entry changes one property away from FilledSection's value, for example Width from 300
    // to 301. A property newly added to Clone and Equals needs an entry here and a value in
    // FilledSection. A failure prints the index, counted from 0, so 3 means Kind.
    const std::vector<HRESULT (*)(I*)> changes = {
        [](I* s) { return s->put_OverriddenInfo(0); },
        [](I* s) { return s->put_StyleSheetName(CComBSTR(L"sheet")); },  // case counts
        [](I* s) { return s->put_SectionName(nullptr); },
        [](I* s) { return s->put_Kind(rdmAreaSectionKindDetail); },
        [](I* s) { return s->put_GroupTreeNodeID(nullptr); },
        [](I* s) { return s->put_ReportObjectInstances(nullptr); },  // read back empty
        [](I* s) { return s->put_BackgroundColor(0); },
        [](I* s) { return s->put_EnableUnderlaySection(VARIANT_FALSE); },
        [](I* s) { return s->put_OffsetInPageX(11); },
        [](I* s) { return s->put_OffsetInPageY(21); },
        [](I* s) { return s->put_Width(301); },
        [](I* s) { return s->put_Height(41); },
    };
    for (size_t i = 0; i < changes.size(); ++i) {
        CComPtr<IVMXSectionInstance> other;
        // A new clone for each change, so that the changes do not add up and a difference can only
        // come from the entry being tried.
        ASSERT_EQ(S_OK, section->Clone(VARIANT_TRUE, &other));
        ASSERT_EQ(S_OK, changes[i](other));
        EXPECT_EQ(VARIANT_FALSE, Equal(section, other)) << i;
    }
}

TEST(SectionInstance, EqualsCreatesTheCollectionsOnBothSides)
{
    auto a = NewSection(), b = NewSection();
    // Neither collection has been read yet, so Equals meets two sections without one and must
    // still call them equal.
    EXPECT_EQ(VARIANT_TRUE, Equal(a, b));
    for (IVMXSectionInstance* s : {a.p, b.p}) {
        CComPtr<IVMXReportObjectInstances> objects;
        s->get_ReportObjectInstances(&objects);
        EXPECT_TRUE(objects);
    }
}

TEST(SectionInstance, XmlFormAndRoundTrip)
{
    wchar_t nodePath[] = L"World";
    auto section = FilledSection(nodePath);
    section->put_ReportObjectInstances(nullptr);  // the test items do not load back by ProgID
    CComPtr<IVMXReportObjectInstances> empty;
    // Reading after the null put makes a new, empty collection, so the section has one again when
    // it is saved.
    section->get_ReportObjectInstances(&empty);
    wchar_t exName[] = L"FromArena";
    // Replaces the copied "GH1" with a pointer to the caller's text. The save must write the
    // current name, not the older copy.
    ASSERT_EQ(S_OK, As<IVMXSectionInstanceEx>(section.p)->setSectionName(exName));

    auto root = NewRoot();
    ASSERT_EQ(S_OK, As<ISPersistXml>(section.p)->SaveXml(root, TRUE, nullptr));
    auto parsed = Reparse(root);
    EXPECT_EQ(L"2", AttributeOf(parsed, L"version"));
    const std::vector<std::wstring> order = {L"OverriddenInfo", L"StyleSheetName", L"SectionName", L"Kind",
                                             L"GroupTreeNodeID", L"ReportObjectInstances", L"BackgroundColor",
                                             L"EnableUnderlaySection", L"OffsetInPageX", L"OffsetInPageY",
                                             L"Width", L"Height"};
    // The whole list is compared, so a missing, extra or moved element fails. Highlight and
    // GroupNamePath are not in it because they are not saved.
    EXPECT_EQ(order, ChildTags(parsed));
    EXPECT_EQ(L"GroupHeader", TextOf(Child(parsed, L"Kind")));
    EXPECT_EQ(L"FromArena", TextOf(Child(parsed, L"SectionName")));
    EXPECT_EQ(L"true", TextOf(Child(parsed, L"EnableUnderlaySection")));
    // Colors are written as decimal numbers: 0x00FF00 is 255 * 256 = 65280.
    EXPECT_EQ(L"65280", TextOf(Child(parsed, L"BackgroundColor")));

    auto loaded = NewSection();
    // Set before the load to show that loading leaves a property alone when the document has no
    // element for it.
    loaded->put_Highlight(VARIANT_TRUE);
    ASSERT_EQ(S_OK, As<ISPersistXml>(loaded.p)->LoadXml(parsed, LoadContext()));
    EXPECT_EQ(VARIANT_TRUE, Equal(section, loaded));
    VARIANT_BOOL highlight = 0;
    loaded->get_Highlight(&highlight);
    EXPECT_EQ(VARIANT_TRUE, highlight);  // not persisted: kept as it was
    EXPECT_EQ(L"<null>", GroupNamePath(loaded));  // the loaded node id has no path
    CComPtr<IVMXGroupTreeNodeID> id;
    loaded->get_GroupTreeNodeID(&id);
    // The node id itself was loaded, so the null path above comes from an id without a path and
    // not from a missing id.
    EXPECT_TRUE(id);
}

TEST(SectionInstance, LoadMakesTheOwnedCopiesCurrent)
{
    // A load keeps even the unsaved GroupNamePath, as the section's own string, and points every
    // name at the section's own strings, so they no longer follow the caller's text. The save
    // before it leaves the section as it was.
    auto section = NewSection();
    auto ex = As<IVMXSectionInstanceEx>(section.p);
    wchar_t path[] = L"Path";
    ASSERT_EQ(S_OK, ex->setGroupNamePath(path));
    auto root = NewRoot();
    ASSERT_EQ(S_OK, As<ISPersistXml>(section.p)->SaveXml(root, TRUE, nullptr));
    EXPECT_FALSE(Child(root, L"GroupNamePath"));
    EXPECT_FALSE(Child(root, L"Highlight"));
    LPWSTR current = nullptr;
    ASSERT_EQ(S_OK, ex->getGroupNamePath(&current));
    // The same address as before: saving reads the text but does not switch the section to a copy.
    EXPECT_EQ(path, current);
    ASSERT_EQ(S_OK, As<ISPersistXml>(section.p)->LoadXml(root, LoadContext()));
    // Had the section still pointed at this array, the next read would give "Qath".
    path[0] = L'Q';
    EXPECT_EQ(L"Path", GroupNamePath(section));
}

TEST(SectionInstance, ImportWritesMembersAndKeepsTheArena)
{
    StringArenaRef arena = StringArenaRef::Create();
    // sizeof counts bytes and includes the terminator: seven characters and a null take 16 bytes
    // with the two-byte wchar_t of Windows.
    auto* name = static_cast<wchar_t*>(arena->Allocate(sizeof L"Detail1"));
    wcscpy(name, L"Detail1");
    auto* sheet = static_cast<wchar_t*>(arena->Allocate(sizeof L"S"));
    wcscpy(sheet, L"S");

    CComObject<CSectionInstance>* created = nullptr;
    ASSERT_EQ(S_OK, CComObject<CSectionInstance>::CreateInstance(&created));
    // The created pointer owns nothing. This reference keeps the object alive for the Import call
    // and the reads after it.
    CComPtr<IVMXSectionInstance> section = created->GetMainInterface();
    CSectionInstance::ImportRecord layout;
    // Four different values, so that an import which swaps two members is noticed.
    layout.offsetInPageX = 1;
    layout.offsetInPageY = 2;
    layout.width = 3;
    layout.height = 4;
    layout.backgroundColor = 5;
    layout.kind = rdmAreaSectionKindPageFooter;
    layout.enableUnderlaySection = true;
    wchar_t nodePath[] = L"Root";
    // Held in a named variable so that the node id lives through the call to Import.
    CComPtr<IVMXGroupTreeNodeID> nodeID = NodeIDWithPath(nodePath);
    layout.groupTreeNodeID = nodeID;
    layout.sectionName = name;
    layout.styleSheetName = sheet;
    created->Import(layout, arena);
    arena.Reset();  // the section's reference alone keeps the strings

    long values[4] = {};
    section->get_OffsetInPageX(&values[0]);
    section->get_OffsetInPageY(&values[1]);
    section->get_Width(&values[2]);
    section->get_Height(&values[3]);
    EXPECT_EQ((std::vector<long>{1, 2, 3, 4}), std::vector<long>(values, values + 4));
    RdmAreaSectionKind kind = rdmAreaSectionKindInvalid;
    section->get_Kind(&kind);
    EXPECT_EQ(rdmAreaSectionKindPageFooter, kind);
    VARIANT_BOOL underlay = 0;
    section->get_EnableUnderlaySection(&underlay);
    EXPECT_EQ(VARIANT_TRUE, underlay);
    LPWSTR current = nullptr;
    As<IVMXSectionInstanceEx>(section.p)->getSectionName(&current);
    // The import keeps the arena's pointer without copying. The text check that follows shows the
    // memory is still there after the test gave up its own reference.
    EXPECT_EQ(name, current);
    EXPECT_STREQ(L"Detail1", current);
    // The record sets no group name path, so the section falls back to the one of its node id.
    As<IVMXSectionInstanceEx>(section.p)->getGroupNamePath(&current);
    EXPECT_EQ(nodePath, current);
}

}  // namespace
