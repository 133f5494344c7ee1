// The cross-tab and OLAP objects: collections made on first read and kept, shared by a shallow
// copy and cloned by a deep one, null collections in copies and XML; an object graph that reaches
// itself fails cleanly; and the import's arena kept alive by the objects it filled.
#include <gtest/gtest.h>

#include <windows.h>
#include <msxml2.h>

#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

#include "CCrossTabObjectInstance.h"
#include "COlapSectHeadObjectInstance.h"
#include "ComClient.h"
#include "Orvane.h"
#include "ReportObjectTestSupport.h"
#include "StringArenaRef.h"
#include "VisitGuard.h"
#include "XmlTestDocument.h"
#include "atl/CComBSTR.h"
#include "atl/CComObject.h"
#include "atl/CComPtr.h"

namespace {

CComPtr<IVMXCrossTabObjectInstance> NewCrossTab()
{
    return CreateAs<IVMXCrossTabObjectInstance>(L"VelmoraDadided.CrossTabObjectInstance");
}

CComPtr<IVMXOlapSectHeadObjectInstance> NewSectionHead()
{
    return CreateAs<IVMXOlapSectHeadObjectInstance>(L"VelmoraDadided.OlapSectHeadObjectInstance");
}

// Each collection of a cross-tab with its getter and setter, one table for the tests that treat
// them alike.
struct CollectionOf {
    // Name of the child element the collection is saved under; it also labels failures in the
    // loops over the table.
    const wchar_t* tag;
    // Returning IDispatch lets one loop handle three unrelated collection types and compare them
    // by pointer.
    CComPtr<IDispatch> (*get)(IVMXCrossTabObjectInstance*);
    HRESULT (*put)(IVMXCrossTabObjectInstance*, IDispatch*);
};

// The getter is a template argument rather than a call argument, so each instantiation is a plain
// function that fits the get pointer in CollectionOf.
template <class C, HRESULT (STDMETHODCALLTYPE IVMXCrossTabObjectInstance::*get)(C**)>
CComPtr<IDispatch> Get(IVMXCrossTabObjectInstance* object)
{
    CComPtr<C> collection;
    // A non-fatal check, because the ASSERT macros return without a value and cannot be used in a
    // function that returns one.
    EXPECT_EQ(S_OK, (object->*get)(&collection));
    // Converts to the IDispatch base and takes a reference of its own before the typed pointer
    // releases its reference on return.
    return CComPtr<IDispatch>(collection.p);
}

// The counterpart of Get: the table passes IDispatch, so the collection is queried for the
// interface the setter expects. A null collection skips the query and reaches the setter as null,
// which is how the tests drop a collection.
template <class C, HRESULT (STDMETHODCALLTYPE IVMXCrossTabObjectInstance::*put)(C*)>
HRESULT Put(IVMXCrossTabObjectInstance* object, IDispatch* collection)
{
    CComPtr<C> typed;
    if (collection)
        collection->QueryInterface(__uuidof(C), reinterpret_cast<void**>(&typed));
    return (object->*put)(typed);
}

// GridAreas must stay at index 0: the copy and XML tests pass kCollections[0] to CountOf, which
// knows only the grid area interface.
const CollectionOf kCollections[] = {
    {L"GridAreas", Get<IVMXGridAreaInstances, &IVMXCrossTabObjectInstance::get_GridAreas>,
     Put<IVMXGridAreaInstances, &IVMXCrossTabObjectInstance::put_GridAreas>},
    {L"GridLines", Get<IVMXGridLineInstances, &IVMXCrossTabObjectInstance::get_GridLines>,
     Put<IVMXGridLineInstances, &IVMXCrossTabObjectInstance::put_GridLines>},
    {L"InGridReportObjectInstances",
     Get<IVMXReportObjectInstances, &IVMXCrossTabObjectInstance::get_InGridReportObjectInstances>,
     Put<IVMXReportObjectInstances, &IVMXCrossTabObjectInstance::put_InGridReportObjectInstances>},
};

// Whether the saved element holds the collection (a typed element) or a null object.
bool SavesCollection(IUnknown* object, const wchar_t* tag)
{
    // Looks at the saved XML instead of calling the getter, because the getter would make the
    // missing collection and so destroy the state being checked. Each call saves the whole object
    // anew.
    CComPtr<IXMLDOMElement> element = SavedAndParsed(object, L"Object");
    CComPtr<IXMLDOMElement> child = Child(element, tag);
    // A missing element is a test failure and not the same as a null collection, which still has
    // an element but no type on it. The function then returns false.
    EXPECT_TRUE(child) << tag;
    return child && AttributeOf(child, L"xsi:type") != L"<none>";
}

// Returns -1 if the object is not a grid area collection, so that a wrong type cannot pass for an
// empty collection, which gives 0. The argument must not be null.
long CountOf(IDispatch* collection)
{
    CComPtr<IVMXGridAreaInstances> areas;
    long count = -1;
    if (SUCCEEDED(collection->QueryInterface(IID_IVMXGridAreaInstances, reinterpret_cast<void**>(&areas))))
        areas->get_Count(&count);
    return count;
}

// Places a copy of the text in the arena, as an importer would. The result belongs to the arena:
// it must not be freed and is valid only while something holds a reference to the arena.
wchar_t* ArenaText(const StringArenaRef& arena, const wchar_t* text)
{
    // Counts the terminating null as well: "Tip" takes (3 + 1) * 2 = 8 bytes with the two-byte
    // wchar_t of Windows.
    const std::size_t bytes = (wcslen(text) + 1) * sizeof(wchar_t);
    auto* copy = static_cast<wchar_t*>(arena->Allocate(bytes));
    memcpy(copy, text, bytes);
    return copy;
}

}  // namespace

// Runs each collection through its life on a fresh cross-tab: absent, made by the first read, the
// same on the second read, dropped by null and made again. It ends with null out pointers, where
// the two classes differ.
TEST(GridObjects, CollectionsAreMadeOnFirstReadAndKept)
{
    for (const CollectionOf& c : kCollections) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.tag)));
        CComPtr<IVMXCrossTabObjectInstance> object = NewCrossTab();
        EXPECT_FALSE(SavesCollection(object, c.tag));  // a new object holds none
        // This read is what makes the collection; the save before it must come first to see the
        // object without one.
        CComPtr<IDispatch> first = c.get(object);
        ASSERT_TRUE(first);
        EXPECT_EQ(first.p, c.get(object).p);
        EXPECT_TRUE(SavesCollection(object, c.tag));
        // Null drops it; the next read makes a new empty one.
        EXPECT_EQ(S_OK, c.put(object, nullptr));
        CComPtr<IDispatch> second = c.get(object);
        ASSERT_TRUE(second);
        // The first collection is still referenced here, so its address cannot have been reused
        // and different pointers prove a different object.
        EXPECT_NE(first.p, second.p);
    }
    CComPtr<IVMXCrossTabObjectInstance> object = NewCrossTab();
    // The cross-tab rejects the null pointer before making anything, so the failed call leaves no
    // collection, as the next check shows.
    EXPECT_EQ(E_POINTER, object->get_GridAreas(nullptr));
    EXPECT_FALSE(SavesCollection(object, L"GridAreas"));

    // The section heading makes its collection before it looks at the out pointer.
    CComPtr<IVMXOlapSectHeadObjectInstance> head = NewSectionHead();
    EXPECT_FALSE(SavesCollection(head, L"InSectHeadObjectInstances"));
    EXPECT_EQ(E_POINTER, head->get_InSectHeadObjectInstances(nullptr));
    EXPECT_TRUE(SavesCollection(head, L"InSectHeadObjectInstances"));
}

// Compares copies by pointer to tell sharing from cloning, and by EqualsOf to check that the
// contents agree in both cases.
TEST(GridObjects, CopiesShareOrCloneTheCollections)
{
    CComPtr<IVMXCrossTabObjectInstance> source = NewCrossTab();
    CComPtr<IVMXGridAreaInstances> areas;
    source->get_GridAreas(&areas);
    CComPtr<IVMXGridAreaInstance> row = CreateAs<IVMXGridAreaInstance>(L"VelmoraDadided.GridRowInstance");
    // A width of 9 gives the row a known value; the clone's row is later set to 10 to make the two
    // objects differ.
    row->put_Width(9);
    areas->Add(row);

    // Shallow: the very collections; deep: equal clones.
    for (VARIANT_BOOL deep : {VARIANT_FALSE, VARIANT_TRUE}) {
        CComPtr<IVMXCrossTabObjectInstance> target = NewCrossTab();
        ASSERT_EQ(S_OK, source->CopyTo(target, deep));
        CComPtr<IDispatch> theirs = kCollections[0].get(target);
        // Casts to the same base that Get returns, so both sides are IDispatch pointers and can be
        // compared directly.
        const bool shared = theirs.p == static_cast<IDispatch*>(areas.p);
        EXPECT_EQ(deep == VARIANT_FALSE, shared);
        // One row either way: the shared collection has the original row and the cloned one has
        // its copy.
        EXPECT_EQ(1, CountOf(theirs));
        EXPECT_EQ(VARIANT_TRUE, EqualsOf(source, target));
    }

    // Collections the source never read are copied as null, replacing those the target held.
    CComPtr<IVMXCrossTabObjectInstance> target = NewCrossTab();
    for (const CollectionOf& c : kCollections)
        c.get(target);
    // The source has to be a new object here, since the one above has already had its GridAreas
    // made. The target's three collections were just created, so finding none afterwards shows
    // that the copy overwrote them with null.
    ASSERT_EQ(S_OK, NewCrossTab()->CopyTo(target, VARIANT_TRUE));
    for (const CollectionOf& c : kCollections)
        EXPECT_FALSE(SavesCollection(target, c.tag)) << c.tag;

    // A row that differs makes the objects unequal.
    CComPtr<IVMXCrossTabObjectInstance> clone;
    CComPtr<IVMXReportObjectInstance> made;
    // Clone hands back the base interface, so the cross-tab interface has to be queried from the
    // result.
    ASSERT_EQ(S_OK, source->Clone(VARIANT_TRUE, &made));
    made->QueryInterface(IID_IVMXCrossTabObjectInstance, reinterpret_cast<void**>(&clone));
    CComPtr<IVMXGridAreaInstances> cloneAreas;
    clone->get_GridAreas(&cloneAreas);
    CComPtr<IVMXGridAreaInstance> cloneRow;
    cloneAreas->get_Item(0, &cloneRow);
    // A deep clone goes down to the items: the row itself is another object, so changing its width
    // below leaves the source's row at 9.
    EXPECT_NE(row.p, cloneRow.p);
    cloneRow->put_Width(10);
    EXPECT_EQ(VARIANT_FALSE, EqualsOf(source, clone));

    // Two new objects compare equal and hold their empty collections afterwards.
    CComPtr<IVMXCrossTabObjectInstance> a = NewCrossTab(), b = NewCrossTab();
    // The comparison reads through to the collections and makes them on both sides, so comparing
    // changes what a later save writes.
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(a, b));
    for (const CollectionOf& c : kCollections) {
        EXPECT_TRUE(SavesCollection(a, c.tag)) << c.tag;
        EXPECT_TRUE(SavesCollection(b, c.tag)) << c.tag;
    }
}

// Loads into an object that already holds collections, so each check covers replacement of the old
// state as well as reading of the new.
TEST(GridObjects, NullCollectionsInXml)
{
    // A new object saves null collections; loading them gives null members that the getters turn
    // into empty collections.
    CComPtr<IVMXCrossTabObjectInstance> source = NewCrossTab();
    CComPtr<IXMLDOMElement> element = SavedAndParsed(source, L"Object");
    CComPtr<IVMXCrossTabObjectInstance> loaded = NewCrossTab();
    for (const CollectionOf& c : kCollections)
        c.get(loaded);
    ASSERT_EQ(S_OK, PersistOf(loaded)->LoadXml(element, RegisteredLoadContext()));
    for (const CollectionOf& c : kCollections)
        EXPECT_FALSE(SavesCollection(loaded, c.tag)) << c.tag;
    // The getter turns the null member into a new collection, hence 0; CountOf would give -1 if
    // the object were of another type.
    EXPECT_EQ(0, CountOf(kCollections[0].get(loaded)));

    // Items come back in their classes.
    CComPtr<IVMXGridAreaInstances> areas;
    source->get_GridAreas(&areas);
    areas->Add(CreateAs<IVMXGridAreaInstance>(L"VelmoraDadided.GridLabelInstance"));
    areas->Add(CreateAs<IVMXGridAreaInstance>(L"VelmoraDadided.GridColumnInstance"));
    // The element has to be saved again, as the earlier one was written before the two items were
    // added.
    element = SavedAndParsed(source, L"Object");
    ASSERT_EQ(S_OK, PersistOf(loaded)->LoadXml(element, RegisteredLoadContext()));
    // Equality is checked from both sides, so that a difference noticed by only one of the objects
    // would still show.
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(source, loaded));
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(loaded, source));

    // An object of another class in the element is never held, whether or not the load reports it.
    CComPtr<IXMLDOMElement> root = NewRoot();
    CComPtr<IXMLDOMElement> wrong = AppendElement(root, L"Object", nullptr);
    CComPtr<IXMLDOMElement> lines = AppendElement(wrong, L"GridLines", nullptr);
    // A valid collection class, but the one that belongs under GridAreas and not under GridLines.
    lines->setAttribute(CComBSTR(L"xsi:type"), CComVariant(L"VelmoraDadided13.GridAreaInstances"));
    PersistOf(loaded)->LoadXml(Child(Reparse(root), L"Object"), RegisteredLoadContext());
    EXPECT_FALSE(SavesCollection(loaded, L"GridLines"));
}

// Builds objects that contain themselves and checks that deep clone, save and compare return
// kCyclicObjectGraph instead of recursing without end. Shallow operations never walk the items and
// must still succeed.
TEST(GridObjects, AGraphThatReachesItselfFailsCleanly)
{
    // A cross-tab among its own in-grid objects, and a section heading among its own objects.
    CComPtr<IVMXCrossTabObjectInstance> crossTab = NewCrossTab();
    CComPtr<IVMXReportObjectInstances> inGrid;
    crossTab->get_InGridReportObjectInstances(&inGrid);
    // The collection now refers to the object that owns it. This is also a cycle of COM
    // references, which has to be undone at the end of the test.
    inGrid->Add(crossTab);
    CComPtr<IVMXOlapSectHeadObjectInstance> head = NewSectionHead();
    CComPtr<IVMXReportObjectInstances> inHead;
    head->get_InSectHeadObjectInstances(&inHead);
    inHead->Add(head);

    // The casts give both objects one common type for the list. Raw pointers are enough because
    // crossTab and head hold the references throughout the loop.
    for (IVMXReportObjectInstance* object :
         {static_cast<IVMXReportObjectInstance*>(crossTab.p), static_cast<IVMXReportObjectInstance*>(head.p)}) {
        CComPtr<IVMXReportObjectInstance> clone;
        EXPECT_EQ(kCyclicObjectGraph, object->Clone(VARIANT_TRUE, &clone));
        // The failed clone leaves the out pointer null, so no half-built object escapes and the
        // variable can be used again for the shallow clone.
        EXPECT_EQ(nullptr, clone.p);
        // A shallow clone shares the collection and so is fine.
        EXPECT_EQ(S_OK, object->Clone(VARIANT_FALSE, &clone));
        VARIANT_BOOL equal = VARIANT_FALSE;
        EXPECT_EQ(S_OK, object->Equals(clone, &equal));  // the same collection: equal at once
        EXPECT_EQ(VARIANT_TRUE, equal);
        CComPtr<IXMLDOMElement> element = AppendElement(NewRoot(), L"Object", nullptr);
        EXPECT_EQ(kCyclicObjectGraph, PersistOf(object)->SaveXml(element, TRUE, nullptr));
    }

    // Two such objects that reach each other compare without end but fail instead.
    CComPtr<IVMXCrossTabObjectInstance> other = NewCrossTab();
    CComPtr<IVMXReportObjectInstances> otherInGrid;
    other->get_InGridReportObjectInstances(&otherInGrid);
    otherInGrid->Add(other);
    VARIANT_BOOL equal = VARIANT_TRUE;
    // Each object holds itself in a separate collection, so there is no shortcut by pointer:
    // comparing crossTab with other leads to their first items, which are crossTab and other
    // again.
    EXPECT_EQ(kCyclicObjectGraph, crossTab->Equals(other, &equal));
    // Emptying the collections breaks the reference cycles; without this the objects would keep
    // themselves alive after the test's pointers are gone.
    inGrid->RemoveAll();
    otherInGrid->RemoveAll();
    inHead->RemoveAll();
}

// Fills an object from an import record whose texts lie in an arena, then gives up the test's own
// arena reference and reads everything back. The order matters: the texts are read only after the
// reset, so they prove that the object holds the arena itself.
TEST(GridObjects, ImportedTextsOutliveTheArenaHolder)
{
    StringArenaRef arena = StringArenaRef::Create();
    CComPtr<IVMXRuntimeBorder> border = CreateAs<IVMXRuntimeBorder>(L"VelmoraDadided.RuntimeBorder");
    CCrossTabObjectInstance::ImportRecord record;
    record.offsetX = 10;
    record.offsetY = 20;
    record.width = 300;
    record.height = 400;
    // The opposite of the value that flag starts with below, so the getter has to write to it for
    // the check to pass.
    record.visible = false;
    record.splitAtBottom = true;
    record.toolTipText = ArenaText(arena, L"Tip");
    record.hyperLink = ArenaText(arena, L"http://h");
    record.border = border;
    record.reportObjectName = ArenaText(arena, L"CrossTab1");
    record.styleSheetName = ArenaText(arena, L"Sheet");
    record.horizontalAlignment = static_cast<RdmAlignment>(3);
    record.rotation = static_cast<RdmTextRotationAngle>(1);
    // A single bit, read back below through IsPropertyOverridden as the override of the style
    // sheet name.
    record.overriddenInfo = 0x20;
    record.hasBookmark = true;
    CComPtr<FakeBookmark> bookmark = FakeBookmark::Create(L"Part");
    record.reportPartBookmark = bookmark;
    record.dataContext = ArenaText(arena, L"/Ctx");
    record.groupNamePath = ArenaText(arena, L"/G");
    record.groupName = ArenaText(arena, L"G");

    CComPtr<CComObject<CCrossTabObjectInstance>> created;
    {
        // CreateInstance returns an object with a reference count of zero; assigning it to created
        // takes the first reference. The inner block keeps the raw pointer from being used later.
        CComObject<CCrossTabObjectInstance>* raw = nullptr;
        ASSERT_EQ(S_OK, CComObject<CCrossTabObjectInstance>::CreateInstance(&raw));
        created = raw;
    }
    created->Import(record, arena);
    // The interface reference must be taken before created is released, or the object would be
    // destroyed with its last reference.
    CComPtr<IVMXReportObjectInstance> object = created->GetMainInterface();
    created.Release();
    arena.Reset();  // the object's reference alone keeps the texts

    long values[4] = {};
    object->get_OffsetX(&values[0]);
    object->get_OffsetY(&values[1]);
    object->get_Width(&values[2]);
    object->get_Height(&values[3]);
    EXPECT_EQ((std::vector<long>{10, 20, 300, 400}), std::vector<long>(values, values + 4));
    VARIANT_BOOL flag = VARIANT_TRUE;
    object->get_Visible(&flag);
    EXPECT_EQ(VARIANT_FALSE, flag);
    // The flag is still false from the read above, so true must come from this call.
    object->get_SplitAtBottom(&flag);
    EXPECT_EQ(VARIANT_TRUE, flag);
    object->HasReportPartBookmark(&flag);
    EXPECT_EQ(VARIANT_TRUE, flag);
    VARIANT_BOOL overridden = VARIANT_FALSE;
    object->IsPropertyOverridden(vxOverriddenPropertyStyleSheetName, &overridden);
    EXPECT_EQ(VARIANT_TRUE, overridden);
    RdmAlignment alignment{};
    object->get_HorizontalAlignment(&alignment);
    EXPECT_EQ(3, alignment);
    RdmTextRotationAngle rotation{};
    object->get_Rotation(&rotation);
    EXPECT_EQ(1, rotation);
    CComPtr<IVMXRuntimeBorder> held;
    object->get_Border(&held);
    EXPECT_EQ(border.p, held.p);

    using X = IVMXReportObjectInstanceEx;
    // Pairs each text getter with the value put into the record. All seven texts came from the
    // arena, so a member left out of the import or mixed up with another shows here.
    const std::pair<HRESULT (STDMETHODCALLTYPE X::*)(LPWSTR*), const wchar_t*> texts[] = {
        {&X::getToolTipText, L"Tip"},        {&X::getHyperLink, L"http://h"},  {&X::getReportObjectName, L"CrossTab1"},
        {&X::getStyleSheetName, L"Sheet"},   {&X::getDataContext, L"/Ctx"},    {&X::getGroupNamePath, L"/G"},
        {&X::getGroupName, L"G"},
    };
    CComPtr<IVMXReportObjectInstanceEx> ex = ExOf(object);
    for (const auto& [get, text] : texts) {
        LPWSTR current = nullptr;
        EXPECT_EQ(S_OK, (ex->*get)(&current));
        // Reads the characters after the arena's reset, which is valid only because the object
        // still holds the arena. The text is compared in place and not freed.
        EXPECT_STREQ(text, current);
    }
    CComBSTR copy;
    object->get_ReportObjectName(&copy);
    EXPECT_STREQ(L"CrossTab1", copy);
    // A clone holds owned copies of its own.
    CComPtr<IVMXReportObjectInstance> clone;
    ASSERT_EQ(S_OK, object->Clone(VARIANT_TRUE, &clone));
    // Both pointers to the original have to go, so that its hold on the arena cannot be what keeps
    // the clone's text readable.
    object.Release();
    ex.Release();
    // Frees the previous string first, since the address of copy is about to be handed out and the
    // getter would overwrite the pointer.
    copy.Empty();
    clone->get_ToolTipText(&copy);
    EXPECT_STREQ(L"Tip", copy);
}

// Takes the two single children of an OLAP object through the same stages as the collections: null
// at first, set, copied, saved, loaded, compared and finally made cyclic.
TEST(GridObjects, OlapGridChildren)
{
    CComPtr<IVMXOlapObjectInstance> olap = CreateAs<IVMXOlapObjectInstance>(L"VelmoraDadided.OlapObjectInstance");
    CComPtr<IVMXCrossTabObjectInstance> grid;
    CComPtr<IVMXOlapSectHeadObjectInstance> head;
    // Unlike the cross-tab's collections, a missing child is not made on reading: the call
    // succeeds and gives null.
    EXPECT_EQ(S_OK, olap->get_GridObjectInstance(&grid));
    EXPECT_EQ(S_OK, olap->get_SectionHeadingInstance(&head));
    EXPECT_EQ(nullptr, grid.p);
    EXPECT_EQ(nullptr, head.p);
    EXPECT_EQ(E_POINTER, olap->get_GridObjectInstance(nullptr));
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(olap, CreateAs<IVMXReportObjectInstance>(L"VelmoraDadided.OlapObjectInstance")));

    grid = NewCrossTab();
    // The width serves as a marker: 77 is looked for in the saved XML, and a later change to 78
    // makes the grids differ.
    grid->put_Width(77);
    CComPtr<IVMXGridLineInstances> lines;
    grid->get_GridLines(&lines);
    lines->Add(CreateAs<IVMXGridLineInstance>(L"VelmoraDadided.GridLineInstance"));
    head = NewSectionHead();
    head->put_ToolTipText(CComBSTR(L"Heading"));
    ASSERT_EQ(S_OK, olap->put_GridObjectInstance(grid));
    ASSERT_EQ(S_OK, olap->put_SectionHeadingInstance(head));
    CComPtr<IVMXCrossTabObjectInstance> held;
    olap->get_GridObjectInstance(&held);
    // The setter keeps the very object it was given, so later changes made through grid are seen
    // by the OLAP object too.
    EXPECT_EQ(grid.p, held.p);

    // Shallow copies share the children, deep copies hold equal clones.
    for (VARIANT_BOOL deep : {VARIANT_FALSE, VARIANT_TRUE}) {
        SCOPED_TRACE(deep);
        CComPtr<IVMXReportObjectInstance> made;
        ASSERT_EQ(S_OK, olap->Clone(deep, &made));
        CComPtr<IVMXOlapObjectInstance> clone;
        ASSERT_EQ(S_OK, made->QueryInterface(IID_IVMXOlapObjectInstance, reinterpret_cast<void**>(&clone)));
        CComPtr<IVMXCrossTabObjectInstance> cloneGrid;
        CComPtr<IVMXOlapSectHeadObjectInstance> cloneHead;
        clone->get_GridObjectInstance(&cloneGrid);
        clone->get_SectionHeadingInstance(&cloneHead);
        ASSERT_TRUE(cloneGrid && cloneHead);
        EXPECT_EQ(deep == VARIANT_FALSE, cloneGrid.p == grid.p);
        EXPECT_EQ(deep == VARIANT_FALSE, cloneHead.p == head.p);
        // Holds for both passes: the shallow copy compares the grid with itself, the deep one with
        // its clone.
        EXPECT_EQ(VARIANT_TRUE, EqualsOf(grid, cloneGrid));
        EXPECT_EQ(VARIANT_TRUE, EqualsOf(olap, clone));
    }

    // The XML holds the children's own elements; a load gives equal children.
    CComPtr<IXMLDOMElement> element = SavedAndParsed(olap, L"Object");
    CComPtr<IXMLDOMElement> gridElement = Child(element, L"GridObjectInstance");
    ASSERT_TRUE(gridElement);
    // The type written in the XML carries the number 13 in its prefix, while the name used to
    // create the object does not.
    EXPECT_EQ(L"VelmoraDadided13.CrossTabObjectInstance", AttributeOf(gridElement, L"xsi:type"));
    EXPECT_EQ(L"77", TextOf(Child(gridElement, L"Width")));
    EXPECT_TRUE(Child(gridElement, L"GridLines"));
    EXPECT_EQ(L"Heading", TextOf(Child(Child(element, L"SectionHeadingInstance"), L"ToolTipText")));
    CComPtr<IVMXOlapObjectInstance> loaded = CreateAs<IVMXOlapObjectInstance>(L"VelmoraDadided.OlapObjectInstance");
    ASSERT_EQ(S_OK, PersistOf(loaded)->LoadXml(element, RegisteredLoadContext()));
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(olap, loaded));
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(loaded, olap));

    // A different grid makes them unequal; a child of the wrong class in the XML is never held.
    grid->put_Width(78);
    // The OLAP object shares grid and now sees 78, while the loaded one has its own grid, still at
    // 77.
    EXPECT_EQ(VARIANT_FALSE, EqualsOf(olap, loaded));
    CComPtr<IXMLDOMElement> root = NewRoot();
    CComPtr<IXMLDOMElement> wrong = AppendElement(AppendElement(root, L"Object", nullptr), L"GridObjectInstance", nullptr);
    // The class is a valid child of an OLAP object, but of the other element,
    // SectionHeadingInstance.
    wrong->setAttribute(CComBSTR(L"xsi:type"), CComVariant(L"VelmoraDadided13.OlapSectHeadObjectInstance"));
    PersistOf(loaded)->LoadXml(Child(Reparse(root), L"Object"), RegisteredLoadContext());  // reported or not
    // The pointer still holds grid from the earlier read and has to be emptied before its address
    // is passed to a getter again.
    held.Release();
    loaded->get_GridObjectInstance(&held);
    // The object had a grid from the good load before, so null shows both that the wrong child was
    // refused and that the old one was not kept.
    EXPECT_EQ(nullptr, held.p);

    // An OLAP grid inside its own grid fails a deep clone and a save, and a shallow clone is fine.
    CComPtr<IVMXReportObjectInstances> inGrid;
    grid->get_InGridReportObjectInstances(&inGrid);
    // Closes a longer loop than in the cross-tab test: the OLAP object holds the grid, the grid
    // its collection, and the collection the OLAP object.
    inGrid->Add(olap);
    CComPtr<IVMXReportObjectInstance> clone;
    EXPECT_EQ(kCyclicObjectGraph, olap->Clone(VARIANT_TRUE, &clone));
    EXPECT_EQ(S_OK, olap->Clone(VARIANT_FALSE, &clone));
    EXPECT_EQ(kCyclicObjectGraph, PersistOf(olap)->SaveXml(AppendElement(NewRoot(), L"Object", nullptr), TRUE, nullptr));
    // Breaks that loop of references so that the objects can be freed when the test's pointers go.
    inGrid->RemoveAll();
}
