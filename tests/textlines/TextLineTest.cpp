// The text line as a client and the import see it: its tab-unit collection made on first read,
// the run list handed over without copying, copy and compare of TabUnits and BaseLine only, and
// its XML form.
#include <gtest/gtest.h>

#include "CTextLine.h"
#include "StringArenaRef.h"
#include "TextLineTestSupport.h"
#include "atl/CComBSTR.h"
#include "atl/CComObject.h"

namespace {

// Reading makes the collection when there is none, so this helper changes the line it is called
// on. A test that needs the unread state must save or copy the line before calling it.
CComPtr<IVMXTabUnits> TabUnitsOf(IVMXTextLine* line)
{
    CComPtr<IVMXTabUnits> units;
    EXPECT_EQ(S_OK, line->get_TabUnits(&units));
    return units;
}

long CountOf(IVMXTabUnits* units)
{
    // Starts at -1 so that a count of 0 must have been written by the getter.
    long count = -1;
    EXPECT_EQ(S_OK, units->get_Count(&count));
    return count;
}

_VXParagraphElement* ElementsOf(IVMXTextLine* line)
{
    // The non-null marker makes a null result prove that the getter wrote it.
    _VXParagraphElement* first = reinterpret_cast<_VXParagraphElement*>(1);
    EXPECT_EQ(S_OK, ExOf<IVMXTextLineEx>(line)->getParagraphElements(&first));
    return first;
}

// A line with BaseLine 240 and one tab unit at position 720.
CComPtr<IVMXTextLine> FilledLine()
{
    CComPtr<IVMXTextLine> line = NewLine();
    line->put_BaseLine(240);
    CComPtr<IVMXTabUnit> unit = NewTabUnit();
    unit->put_Position(720);
    // The line keeps the collection that its first read makes, so a unit added through this
    // temporary pointer is still there on the next read.
    EXPECT_EQ(S_OK, TabUnitsOf(line)->Add(unit));
    return line;
}

TEST(TextLine, DefaultsInterfacesAndUnimplementedParagraphElements)
{
    CComPtr<IVMXTextLine> line = NewLine();
    ASSERT_TRUE(line);
    long baseLine = -1;
    EXPECT_EQ(S_OK, line->get_BaseLine(&baseLine));
    EXPECT_EQ(0, baseLine);
    EXPECT_EQ(E_POINTER, line->get_BaseLine(nullptr));
    EXPECT_EQ(nullptr, ElementsOf(line));
    EXPECT_EQ(E_POINTER, ExOf<IVMXTextLineEx>(line)->getParagraphElements(nullptr));
    CComBSTR name;
    EXPECT_EQ(S_OK, line->get_ClassName(&name));
    EXPECT_STREQ(L"VelmoraDadided13.TextLine", name.m_str);

    ExpectInterfaceIds(line, {IID_IVMXTextLine, IID_IVMXTextLineEx, IID_IDispatch, __uuidof(ISPersistXml),
                                IID_ISupportErrorInfo},
                         IID_IVMXTextLine);

    CComPtr<IVMXRuntimeParagraphElements> elements;
    EXPECT_EQ(E_NOTIMPL, line->get_ParagraphElements(&elements));
    EXPECT_FALSE(elements);
    EXPECT_EQ(E_NOTIMPL, line->get_ParagraphElements(nullptr));
    EXPECT_EQ(E_NOTIMPL, line->put_ParagraphElements(nullptr));
    // A real collection is refused as well, so E_NOTIMPL is not just the answer to a null
    // argument.
    CComPtr<IVMXRuntimeParagraphElements> collection =
        CreateRegistered<IVMXRuntimeParagraphElements>(L"VelmoraDadided.RuntimeParagraphElements");
    EXPECT_EQ(E_NOTIMPL, line->put_ParagraphElements(collection));
}

TEST(TextLine, TabUnitsAreMadeOnFirstReadEvenWithoutOutPointerAndReplacedByPut)
{
    CComPtr<IVMXTextLine> line = NewLine();
    // This must be the first read. TabUnitsOf would make the collection itself and hide what the
    // null read does.
    EXPECT_EQ(E_POINTER, line->get_TabUnits(nullptr));
    // The null read made the collection: the line saves it, not a null object.
    EXPECT_EQ(L"VelmoraDadided13.TabUnits",
              AttributeOf(Child(SavedAndParsed(line, L"Line"), L"TabUnits"), L"xsi:type"));
    CComPtr<IVMXTabUnits> first = TabUnitsOf(line);
    ASSERT_TRUE(first);
    EXPECT_EQ(0, CountOf(first));
    // A second read gives the same object, so the collection is made once and then held.
    EXPECT_TRUE(TabUnitsOf(line).IsEqualObject(first));

    CComPtr<IVMXTabUnits> other = CreateRegistered<IVMXTabUnits>(L"VelmoraDadided.TabUnits");
    EXPECT_EQ(S_OK, line->put_TabUnits(other));
    EXPECT_TRUE(TabUnitsOf(line).IsEqualObject(other));
    EXPECT_EQ(S_OK, line->put_TabUnits(nullptr));
    CComPtr<IVMXTabUnits> remade = TabUnitsOf(line);
    EXPECT_TRUE(remade);
    // The test still holds the replaced collection, so a new object cannot reuse its address and
    // the comparison means something.
    EXPECT_FALSE(remade.IsEqualObject(other));
}

TEST(TextLine, RunListIsHeldAsGivenAndNeverCopied)
{
    // No arena comes with setParagraphElements, so the caller must keep the records alive while
    // the line can hand them out. Here they are declared before the line and outlive it.
    _VXParagraphElement records[2] = {};
    records[0].pNext = &records[1];
    CComPtr<IVMXTextLine> line = NewLine();
    CComPtr<IVMXTextLineEx> ex = ExOf<IVMXTextLineEx>(line);
    EXPECT_EQ(S_OK, ex->setParagraphElements(records));
    EXPECT_EQ(records, ElementsOf(line));
    EXPECT_EQ(S_OK, ex->setParagraphElements(nullptr));
    EXPECT_EQ(nullptr, ElementsOf(line));

    // Copy, clone and compare leave the runs out: a clone has none, a copy target keeps its own.
    EXPECT_EQ(S_OK, ex->setParagraphElements(records));
    CComPtr<IVMXTextLine> clone;
    ASSERT_EQ(S_OK, line->Clone(VARIANT_TRUE, &clone));
    EXPECT_EQ(nullptr, ElementsOf(clone));
    // The line has runs and its clone has none, yet they compare equal.
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(clone.p, line.p));
    CComPtr<IVMXTextLine> target = NewLine();
    // The target gets a different record from the source's, so a list that was kept can be told
    // from one that was copied.
    EXPECT_EQ(S_OK, ExOf<IVMXTextLineEx>(target)->setParagraphElements(&records[1]));
    EXPECT_EQ(S_OK, line->CopyTo(target, VARIANT_TRUE));
    EXPECT_EQ(&records[1], ElementsOf(target));
}

TEST(TextLine, ImportedRunsKeepTheirArenaAlive)
{
    CComObject<CTextLine>* object = nullptr;
    ASSERT_EQ(S_OK, CComObject<CTextLine>::CreateInstance(&object));
    // This pointer holds the reference that keeps the new object alive; the raw pointer is used
    // just for Import, which the interface does not offer here.
    CComPtr<IVMXTextLine> line(object->GetMainInterface());
    StringArenaRef arena = StringArenaRef::Create();
    auto* record = arena->AllocateRecords<_VXParagraphElement>(1);
    *record = _VXParagraphElement{};
    object->Import({record}, arena);
    EXPECT_EQ(record, ElementsOf(line));

    StringArena* raw = arena.Get();
    arena.Reset();
    // AddRef gives the count after adding, so 2 - 1 leaves the one reference that the line took in
    // Import. Without it the arena would have gone with Reset.
    EXPECT_EQ(1u, raw->AddRef() - 1);  // the line's reference
    raw->Release();
    EXPECT_EQ(nullptr, record->pNext);  // still readable
}

TEST(TextLine, CloneAndCopyTakeTabUnitsAsHeld)
{
    CComPtr<IVMXTextLine> line = FilledLine();
    CComPtr<IVMXTabUnits> units = TabUnitsOf(line);

    CComPtr<IVMXTextLine> deep;
    ASSERT_EQ(S_OK, line->Clone(VARIANT_TRUE, &deep));
    CComPtr<IVMXTabUnits> deepUnits = TabUnitsOf(deep);
    // A deep clone has its own collection, and the checks below show that the unit inside is a new
    // object too, with position 720 carried over.
    EXPECT_FALSE(deepUnits.IsEqualObject(units));
    ASSERT_EQ(1, CountOf(deepUnits));
    CComPtr<IVMXTabUnit> mine, copied;
    units->get_Item(0, &mine);
    deepUnits->get_Item(0, &copied);
    EXPECT_FALSE(copied.IsEqualObject(mine));
    long position = 0;
    copied->get_Position(&position);
    EXPECT_EQ(720, position);
    long baseLine = 0;
    deep->get_BaseLine(&baseLine);
    EXPECT_EQ(240, baseLine);

    CComPtr<IVMXTextLine> shallow;
    ASSERT_EQ(S_OK, line->Clone(VARIANT_FALSE, &shallow));
    // With VARIANT_FALSE the two lines share one collection, so a unit changed through one line is
    // seen through the other.
    EXPECT_TRUE(TabUnitsOf(shallow).IsEqualObject(units));

    // A line whose TabUnits was never read copies null over the target's collection.
    CComPtr<IVMXTextLine> target = FilledLine();
    // The old collection is read first and held, so it can be told from the empty one that the
    // read after the copy makes. The old one had one unit, the new one has 0.
    CComPtr<IVMXTabUnits> before = TabUnitsOf(target);
    ASSERT_EQ(S_OK, NewLine()->CopyTo(target, VARIANT_TRUE));
    EXPECT_FALSE(TabUnitsOf(target).IsEqualObject(before));
    EXPECT_EQ(0, CountOf(TabUnitsOf(target)));

    // Copy onto itself does nothing.
    ASSERT_EQ(S_OK, line->CopyTo(line, VARIANT_TRUE));
    // A deep copy that did run on itself would put a cloned collection in place of this one.
    EXPECT_TRUE(TabUnitsOf(line).IsEqualObject(units));
}

TEST(TextLine, CompareReadsTabUnitsOnBothSides)
{
    CComPtr<IVMXTextLine> a = NewLine(), b = NewLine();
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(a.p, b.p));
    // Both lines now hold a collection: saved, it is no longer a null object.
    CComPtr<IXMLDOMElement> units = Child(SavedAndParsed(b, L"Line"), L"TabUnits");
    // The saved form is checked because TabUnitsOf would make the collection itself and prove
    // nothing about compare. The line saved is b, the one passed as the argument.
    EXPECT_EQ(L"VelmoraDadided13.TabUnits", AttributeOf(units, L"xsi:type"));

    CComPtr<IVMXTextLine> filled = FilledLine();
    CComPtr<IVMXTextLine> clone;
    ASSERT_EQ(S_OK, filled->Clone(VARIANT_TRUE, &clone));
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(clone.p, filled.p));
    clone->put_BaseLine(241);
    EXPECT_EQ(VARIANT_FALSE, EqualsOf(clone.p, filled.p));
    // BaseLine goes back to 240 first, so the next difference can come from the tab unit alone.
    clone->put_BaseLine(240);
    CComPtr<IVMXTabUnit> unit;
    TabUnitsOf(clone)->get_Item(0, &unit);
    // get_Item hands out the held unit itself, so this changes the clone. The position 720 against
    // 721 shows that compare goes down into the units.
    unit->put_Position(721);
    EXPECT_EQ(VARIANT_FALSE, EqualsOf(clone.p, filled.p));
    EXPECT_EQ(VARIANT_FALSE, EqualsOf(a.p, filled.p));
}

TEST(TextLine, XmlFormAndRoundTrip)
{
    // Never read: TabUnits travels as a null object.
    CComPtr<IXMLDOMElement> bare = SavedAndParsed(NewLine(), L"Line");
    EXPECT_EQ(L"2", AttributeOf(bare, L"version"));
    // The order counts as well as the names: TabUnits is written before BaseLine.
    EXPECT_EQ((std::vector<std::wstring>{L"TabUnits", L"BaseLine"}), ChildTags(bare));
    CComPtr<IXMLDOMElement> nullUnits = Child(bare, L"TabUnits");
    // A null object is still written as an element, but a bare one. A collection that exists
    // carries xsi:type even when it is empty, which is how the two differ in the XML.
    EXPECT_TRUE(AttributeNames(nullUnits).empty());
    EXPECT_FALSE(HasChildNodes(nullUnits));
    EXPECT_EQ(L"0", TextOf(Child(bare, L"BaseLine")));

    CComPtr<IVMXTextLine> filled = FilledLine();
    CComPtr<IXMLDOMElement> parsed = SavedAndParsed(filled, L"Line");
    EXPECT_EQ(L"240", TextOf(Child(parsed, L"BaseLine")));
    CComPtr<IXMLDOMElement> units = Child(parsed, L"TabUnits");
    // Stops the test when the element is missing, since AttributeOf would call through the null
    // pointer.
    ASSERT_TRUE(units);
    EXPECT_EQ(L"VelmoraDadided13.TabUnits", AttributeOf(units, L"xsi:type"));

    CComPtr<IVMXTextLine> loaded = NewLine();
    ASSERT_EQ(S_OK, PersistOf(loaded)->LoadXml(parsed, LoadContext()));
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(loaded.p, filled.p));
    // The position is read directly too, so the round trip does not rest on the library's own
    // compare.
    CComPtr<IVMXTabUnit> unit;
    TabUnitsOf(loaded)->get_Item(0, &unit);
    long position = 0;
    unit->get_Position(&position);
    EXPECT_EQ(720, position);

    // An empty element: BaseLine 0, the held collection dropped (a new empty one on the next read).
    CComPtr<IVMXTabUnits> held = TabUnitsOf(loaded);
    ASSERT_EQ(S_OK, PersistOf(loaded)->LoadXml(AppendElement(NewRoot(), L"Line", nullptr), LoadContext()));
    long baseLine = -1;
    loaded->get_BaseLine(&baseLine);
    // The line held 240 from the load before, so 0 shows that a missing BaseLine resets the value
    // and does not keep it.
    EXPECT_EQ(0, baseLine);
    CComPtr<IVMXTabUnits> after = TabUnitsOf(loaded);
    EXPECT_FALSE(after.IsEqualObject(held));
    EXPECT_EQ(0, CountOf(after));
}

}  // namespace
