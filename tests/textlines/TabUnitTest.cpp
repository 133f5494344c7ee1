// The tab unit as a client and the import see it: five plain numbers that copy, compare and XML
// take, and the order array and runs that only the Ex interface hands out, as the import set them.
#include <gtest/gtest.h>

#include "CTabUnit.h"
#include "StringArenaRef.h"
#include "TextLineTestSupport.h"
#include "atl/CComObject.h"

namespace {

// The member order is the order of the brace lists below, such as kDecimal.
struct Values {
    long alignment, position, alignRunIndex, alignCharIndex, runCount;
};

Values Read(IVMXTabUnit* unit)
{
    Values v{};
    // The getter wants a pointer to the enum type, so the value passes through a local before it
    // is widened to long.
    RdmAlignment alignment;
    EXPECT_EQ(S_OK, unit->get_Alignment(&alignment));
    v.alignment = alignment;
    EXPECT_EQ(S_OK, unit->get_Position(&v.position));
    EXPECT_EQ(S_OK, unit->get_AlignRunIndex(&v.alignRunIndex));
    EXPECT_EQ(S_OK, unit->get_AlignCharIndex(&v.alignCharIndex));
    EXPECT_EQ(S_OK, unit->get_RunCount(&v.runCount));
    return v;
}

void Write(IVMXTabUnit* unit, const Values& v)
{
    EXPECT_EQ(S_OK, unit->put_Alignment(static_cast<RdmAlignment>(v.alignment)));
    EXPECT_EQ(S_OK, unit->put_Position(v.position));
    EXPECT_EQ(S_OK, unit->put_AlignRunIndex(v.alignRunIndex));
    EXPECT_EQ(S_OK, unit->put_AlignCharIndex(v.alignCharIndex));
    EXPECT_EQ(S_OK, unit->put_RunCount(v.runCount));
}

// Comparing field by field lets a failure show which property differs.
void ExpectValues(const Values& e, IVMXTabUnit* unit)
{
    const Values a = Read(unit);
    EXPECT_EQ(e.alignment, a.alignment);
    EXPECT_EQ(e.position, a.position);
    EXPECT_EQ(e.alignRunIndex, a.alignRunIndex);
    EXPECT_EQ(e.alignCharIndex, a.alignCharIndex);
    EXPECT_EQ(e.runCount, a.runCount);
}

// The five numbers all differ, so two properties mixed up in a getter, a copy or the XML would
// show. Alignment 5 is the one saved as the word Decimal, and the run count 3 matches the order
// array that Imported sets.
const Values kDecimal = {5, 1440, 2, 7, 3};

struct Order {
    ULONG size;
    long* array;
};

Order OrderOf(IVMXTabUnit* unit)
{
    // Both outputs start with values that no test expects, so a getter that returns S_OK without
    // writing them is noticed. Starting from null would hide that.
    Order o{0xFFFF, reinterpret_cast<long*>(1)};
    EXPECT_EQ(S_OK, ExOf<IVMXTabUnitEx>(unit)->getVisualToLogical(&o.size, &o.array));
    return o;
}

_VXParagraphElement* ElementsOf(IVMXTabUnit* unit)
{
    // Starts from a non-null marker for the same reason: a null result must have been written by
    // the call.
    _VXParagraphElement* first = reinterpret_cast<_VXParagraphElement*>(1);
    EXPECT_EQ(S_OK, ExOf<IVMXTabUnitEx>(unit)->getParagraphElements(&first));
    return first;
}

// A tab unit filled as the import fills one: the values, and three order entries and one run in
// the arena.
struct Imported {
    Imported()
    {
        EXPECT_EQ(S_OK, CComObject<CTabUnit>::CreateInstance(&object));
        // The smart pointer holds the reference that keeps the object alive; the raw object
        // pointer is good for as long as unit is.
        unit = object->GetMainInterface();
        Write(unit, kDecimal);
        // The array and the run belong to the arena, so nothing here frees them singly. The
        // members are initialised before the constructor body runs, which is why the arena can be
        // used already.
        order = arena->AllocateRecords<long>(3);
        order[0] = 2, order[1] = 0, order[2] = 1;
        run = arena->AllocateRecords<_VXParagraphElement>(1);
        *run = _VXParagraphElement{};
        // The 3 is the array's own length, handed over apart from the RunCount property that Write
        // has set to the same number.
        object->Import({3, order, run}, arena);
    }
    StringArenaRef arena = StringArenaRef::Create();
    CComObject<CTabUnit>* object = nullptr;
    CComPtr<IVMXTabUnit> unit;
    long* order = nullptr;
    _VXParagraphElement* run = nullptr;
};

TEST(TabUnit, DefaultsInterfacesAndUnimplementedProperties)
{
    CComPtr<IVMXTabUnit> unit = NewTabUnit();
    ASSERT_TRUE(unit);
    ExpectValues({0, 0, 0, 0, 0}, unit);
    EXPECT_EQ(E_POINTER, unit->get_Alignment(nullptr));
    EXPECT_EQ(E_POINTER, unit->get_Position(nullptr));
    EXPECT_EQ(E_POINTER, unit->get_AlignRunIndex(nullptr));
    EXPECT_EQ(E_POINTER, unit->get_AlignCharIndex(nullptr));
    EXPECT_EQ(E_POINTER, unit->get_RunCount(nullptr));
    ExpectInterfaceIds(unit, {IID_IVMXTabUnit, IID_IVMXTabUnitEx, IID_IDispatch, __uuidof(ISPersistXml),
                                IID_ISupportErrorInfo},
                         IID_IVMXTabUnit);

    const Order order = OrderOf(unit);
    EXPECT_EQ(0u, order.size);
    EXPECT_EQ(nullptr, order.array);
    EXPECT_EQ(nullptr, ElementsOf(unit));
    CComPtr<IVMXTabUnitEx> ex = ExOf<IVMXTabUnitEx>(unit);
    ULONG size = 0;
    long* array = nullptr;
    EXPECT_EQ(E_POINTER, ex->getVisualToLogical(nullptr, &array));
    EXPECT_EQ(E_POINTER, ex->getVisualToLogical(&size, nullptr));
    EXPECT_EQ(E_POINTER, ex->getParagraphElements(nullptr));

    EXPECT_EQ(E_POINTER, unit->get_VisualToLogical(nullptr));
    VARIANT v;
    // The type is preset so that VT_EMPTY below proves the getter cleared the VARIANT before it
    // answered E_NOTIMPL.
    v.vt = VT_I4;
    EXPECT_EQ(E_NOTIMPL, unit->get_VisualToLogical(&v));
    EXPECT_EQ(VT_EMPTY, v.vt);
    EXPECT_EQ(E_NOTIMPL, unit->put_VisualToLogical(v));
    CComPtr<IVMXRuntimeParagraphElements> elements;
    EXPECT_EQ(E_NOTIMPL, unit->get_ParagraphElements(&elements));
    // A null pointer gives E_NOTIMPL here, unlike get_VisualToLogical, which tests the pointer
    // first and gives E_POINTER.
    EXPECT_EQ(E_NOTIMPL, unit->get_ParagraphElements(nullptr));
    EXPECT_EQ(E_NOTIMPL, unit->put_ParagraphElements(nullptr));

    Write(unit, {4, -10, -1, 99, 12});  // stored as given, nothing checked
    ExpectValues({4, -10, -1, 99, 12}, unit);
}

TEST(TabUnit, ImportedOrderAndRunsAreHandedOutAsSetAndKeepTheirArena)
{
    Imported imported;
    const Order order = OrderOf(imported.unit);
    EXPECT_EQ(3u, order.size);
    // Comparing addresses, not contents, shows that the imported array is handed out itself and
    // not a copy.
    EXPECT_EQ(imported.order, order.array);
    EXPECT_EQ(imported.run, ElementsOf(imported.unit));

    StringArena* raw = imported.arena.Get();
    imported.arena.Reset();
    // AddRef returns the count after adding, so 2 - 1 is the count before the call. The raw
    // pointer may be used after Reset just because the tab unit still holds the arena; the Release
    // below undoes the probe.
    EXPECT_EQ(1u, raw->AddRef() - 1);  // the tab unit's reference
    raw->Release();
    EXPECT_EQ(2, imported.order[0]);
}

// RunCount is the array's length for readers. A RunCount put after the import cannot make a reader
// run past the array the import set; without an array the size is RunCount as it is.
TEST(TabUnit, OrderSizeNeverExceedsTheImportedArray)
{
    const struct {
        long runCount;
        ULONG size;
    } cases[] = {{3, 3}, {2, 2}, {100, 3}, {0, 0}, {-1, 0}};
    // The size is RunCount held between 0 and the array length 3: 100 gives 3, 2 stays 2, and -1
    // gives 0 instead of a huge unsigned number. The array pointer is handed out even when the
    // size is 0.
    for (const auto& c : cases) {
        Imported imported;
        imported.unit->put_RunCount(c.runCount);
        const Order order = OrderOf(imported.unit);
        EXPECT_EQ(c.size, order.size) << c.runCount;
        EXPECT_EQ(imported.order, order.array);
        long runCount = 0;
        imported.unit->get_RunCount(&runCount);
        EXPECT_EQ(c.runCount, runCount);  // the property itself answers what was put
    }
    CComPtr<IVMXTabUnit> plain = NewTabUnit();
    plain->put_RunCount(7);
    // With no array there is no length to limit by, so 7 comes back beside a null pointer. A
    // reader has to test the pointer before it trusts the size.
    EXPECT_EQ(7u, OrderOf(plain).size);
    EXPECT_EQ(nullptr, OrderOf(plain).array);
}

TEST(TabUnit, CloneAndCopyTakeTheValuesOnly)
{
    Imported imported;
    CComPtr<IVMXTabUnit> clone;
    ASSERT_EQ(S_OK, imported.unit->Clone(VARIANT_TRUE, &clone));
    ExpectValues(kDecimal, clone);
    const Order order = OrderOf(clone);
    EXPECT_EQ(3u, order.size);  // RunCount kept, no array: readers test the pointer
    EXPECT_EQ(nullptr, order.array);
    EXPECT_EQ(nullptr, ElementsOf(clone));
    // The clone has no array and no runs, yet it is equal: compare looks at the five values alone.
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(clone.p, imported.unit.p));

    // A copy onto an imported tab unit keeps the target's array and runs.
    Imported target;
    CComPtr<IVMXTabUnit> source = NewTabUnit();
    Write(source, {1, 10, 0, 0, 2});
    ASSERT_EQ(S_OK, source->CopyTo(target.unit, VARIANT_TRUE));
    ExpectValues({1, 10, 0, 0, 2}, target.unit);
    EXPECT_EQ(target.order, OrderOf(target.unit).array);
    // The copied RunCount of 2 now limits the size, while the target's array still has its three
    // entries.
    EXPECT_EQ(2u, OrderOf(target.unit).size);
    EXPECT_EQ(target.run, ElementsOf(target.unit));
}

TEST(TabUnit, CompareFindsEachValue)
{
    CComPtr<IVMXTabUnit> base = NewTabUnit();
    Write(base, kDecimal);
    // Each row differs from kDecimal in one field and by 1, so a compare that leaves out a field
    // fails on that field's row.
    const Values changed[] = {{4, 1440, 2, 7, 3}, {5, 1441, 2, 7, 3}, {5, 1440, 3, 7, 3},
                              {5, 1440, 2, 8, 3}, {5, 1440, 2, 7, 4}};
    for (const Values& v : changed) {
        CComPtr<IVMXTabUnit> other = NewTabUnit();
        Write(other, v);
        EXPECT_EQ(VARIANT_FALSE, EqualsOf(base.p, other.p)) << v.alignment << v.position;
    }
    // A second object with the same values shows that equality goes by value and not by identity.
    CComPtr<IVMXTabUnit> same = NewTabUnit();
    Write(same, kDecimal);
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(base.p, same.p));
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(base.p, base.p));
}

TEST(TabUnit, XmlFormAndLoad)
{
    CComPtr<IVMXTabUnit> unit = NewTabUnit();
    Write(unit, kDecimal);
    CComPtr<IXMLDOMElement> parsed = SavedAndParsed(unit, L"Unit");
    EXPECT_EQ(L"2", AttributeOf(parsed, L"version"));
    const std::vector<std::wstring> tags = {L"Position", L"AlignRunIndex", L"AlignCharIndex", L"RunCount",
                                            L"Alignment"};
    const std::vector<std::wstring> texts = {L"1440", L"2", L"7", L"3", L"Decimal"};
    // This has to stop the test on a mismatch: Child gives null for a missing tag, and TextOf
    // would call through it.
    ASSERT_EQ(tags, ChildTags(parsed));
    for (size_t i = 0; i < tags.size(); ++i)
        EXPECT_EQ(texts[i], TextOf(Child(parsed, tags[i].c_str()))) << tags[i].c_str();
    // Alignment 0, the value of a new tab unit, is written out as the word Default.
    EXPECT_EQ(L"Default", TextOf(Child(SavedAndParsed(NewTabUnit(), L"Unit"), L"Alignment")));

    CComPtr<IVMXTabUnit> loaded = NewTabUnit();
    ASSERT_EQ(S_OK, PersistOf(loaded)->LoadXml(parsed, nullptr));
    ExpectValues(kDecimal, loaded);

    // Absent numbers give 0; an absent or unknown alignment word keeps the current alignment.
    ASSERT_EQ(S_OK, PersistOf(loaded)->LoadXml(AppendElement(NewRoot(), L"Unit", nullptr), nullptr));
    // The 5 is left from the load before, so the same object must be used again. On a new unit,
    // whose alignment is 0, a kept value and a reset one would look alike.
    ExpectValues({5, 0, 0, 0, 0}, loaded);
    CComPtr<IXMLDOMElement> unknown = AppendElement(NewRoot(), L"Unit", nullptr);
    AppendElement(unknown, L"Alignment", L"Sideways");
    // A word that is not known does not fail the load; it is passed over with S_OK.
    ASSERT_EQ(S_OK, PersistOf(loaded)->LoadXml(unknown, nullptr));
    ExpectValues({5, 0, 0, 0, 0}, loaded);
}

}  // namespace
