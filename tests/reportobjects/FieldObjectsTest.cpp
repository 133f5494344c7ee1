// The field and numeric field objects from C++ through the registered server: the object text of
// the string list with its value type and affixes (one table of cases), the field strings made
// from the list and handed over by copies, the raw value of every VARIANT type by value and by
// reference, and the XML form of the strings.
#include <gtest/gtest.h>

#include <windows.h>

#include <deque>
#include <limits>
#include <string>
#include <vector>

#include "ComClient.h"
#include "Orvane.h"
#include "RefusedComponent.h"
#include "ReportObjectTestSupport.h"
#include "atl/CComBSTR.h"
#include "atl/CComPtr.h"
#include "atl/CComVariant.h"

namespace {

// The path half of the place that AFailedCollectionIsNotKept expects in the error report. It is
// compared through ErrorPlace, so it has to stay equal to the path the field layer itself reports.
constexpr const wchar_t* kFieldLayerFile = L"sdk/webreporting/com/orvane/ivmxfieldobjectinstanceimpl";

// String lists as the import keeps them in its arena.
class StringLists {
public:
    // Links one node per string, in order, and returns the head; an empty vector gives a null
    // head. The nodes belong to this object, so it has to outlive every use of the list.
    _VXStringListNode* List(const std::vector<const wchar_t*>& strings)
    {
        _VXStringListNode* first = nullptr;
        // link is the address of the pointer that the next node has to be stored in: first &first,
        // then the pNext of the node just added. For {"a", "b"} the first pass sets first to the
        // node of a, and the second sets a's pNext to the node of b. No special case is needed for
        // the head.
        _VXStringListNode** link = &first;
        for (const wchar_t* s : strings) {
            // The node is value-initialised, so the pNext of the last one stays null and ends the
            // list.
            _VXStringListNode& node = nodes_.emplace_back();
            // The node points at the caller's characters without copying them, so they have to
            // live as long as the list. A null entry becomes a node with a null pString, which the
            // tests tell apart from an empty string.
            node.pString = const_cast<LPWSTR>(s);
            *link = &node;
            link = &node.pNext;
        }
        return first;
    }

private:
    // A deque does not move its elements when it grows at the end, so the pNext pointers and link
    // stay valid. A vector could reallocate and leave them dangling. One StringLists can also hold
    // several lists, since later calls only append.
    std::deque<_VXStringListNode> nodes_;
};

CComPtr<IVMXFieldObjectInstance> NewField(const wchar_t* progId = L"VelmoraDadided.FieldObjectInstance")
{
    return CreateAs<IVMXFieldObjectInstance>(progId);
}

CComPtr<IVMXFieldObjectInstanceEx> FieldExOf(IUnknown* object)
{
    // The helpers that return a value check with EXPECT, because the ASSERT macros of GoogleTest
    // compile only in functions returning void.
    CComPtr<IVMXFieldObjectInstanceEx> ex;
    EXPECT_EQ(S_OK, ex.QueryFrom(object));
    return ex;
}

long CountOf(IDdmStringCollection* strings)
{
    // Starts at -1 so that a get_Count that fails without writing is not taken for an empty
    // collection.
    long count = -1;
    EXPECT_EQ(S_OK, strings->get_Count(&count));
    return count;
}

// Reads the property anew on each call. The tests compare the raw pointers of two reads to tell
// whether an object kept its collection, shares it with another object or made a new one.
CComPtr<IDdmStringCollection> FieldStringsOf(IVMXFieldObjectInstance* object)
{
    CComPtr<IDdmStringCollection> strings;
    EXPECT_EQ(S_OK, object->get_FieldStrings(&strings));
    EXPECT_TRUE(strings);
    return strings;
}

// A numeric affix set through the dispatch setter or, with ex, through the Ex setter.
using AffixPut = HRESULT (STDMETHODCALLTYPE IVMXNumericFieldObjectInstance::*)(BSTR);

}  // namespace

TEST(FieldObject, ObjectTextOfTheStringListTypeAndAffixes)
{
    using N = IVMXNumericFieldObjectInstance;
    struct Affix {
        AffixPut put;
        const wchar_t* text;
    };
    // One text per affix. The expected text <*$12%_> fixes the order: FixedLeft, LeftFill, Prefix,
    // the string, Suffix, RightFill, FixedRight. The four reserves have their own marks, !1 to !4,
    // so one that slipped into the text could be recognised.
    const std::vector<Affix> allAffixes = {
        {&N::put_FixedLeft, L"<"},   {&N::put_FixedLeftReserve, L"!1"}, {&N::put_FixedRight, L">"},
        {&N::put_FixedRightReserve, L"!2"}, {&N::put_LeftFill, L"*"},   {&N::put_RightFill, L"_"},
        {&N::put_Prefix, L"$"},      {&N::put_PrefixReserve, L"!3"},    {&N::put_Suffix, L"%"},
        {&N::put_SuffixReserve, L"!4"}};
    // More characters than a 16-bit length can count (65535), so a shortened affix would show. The
    // table keeps only its c_str(), so it has to stay alive and unchanged while the cases run.
    const std::wstring longAffix(70000, L'x');
    // The rows pin down how nodes become text. Types 11 and 13 join all nodes with a line break,
    // so {"a", "", "b"} gives a, an empty line and b, and a null node gives the same result as an
    // empty one. Types 12 and 255 take the first node only. The numeric objects take the first
    // node whatever the type, and leave the affixes out when that node is empty or there is no
    // list.
    struct Case {
        const char* name;
        bool numeric;
        long valueType;
        std::vector<const wchar_t*> strings;
        // True means setFieldStrings is never called, which differs from calling it with the null
        // head of an empty list.
        bool noList;
        std::vector<Affix> affixes;
        std::wstring text;
    } cases[] = {
        {"string: every node, empty ones too", false, 11, {L"a", L"", L"b"}, false, {}, L"a\r\n\r\nb"},
        {"persistent memo: a null string adds nothing", false, 13, {L"a", nullptr, L"b"}, false, {}, L"a\r\n\r\nb"},
        {"transient memo: the first node", false, 12, {L"a", L"", L"b"}, false, {}, L"a"},
        {"unknown type: the first node", false, 255, {L"x", L"y"}, false, {}, L"x"},
        {"no list", false, 11, {}, true, {}, L""},
        {"a single empty string", false, 11, {L""}, false, {}, L""},
        {"numeric: currency sign and percent", true, 255, {L"12"}, false,
         {{&N::put_FixedLeft, L"\x20AC"}, {&N::put_Suffix, L"%"}}, L"\x20AC" L"12%"},
        {"numeric: the affix order, reserves never shown", true, 255, {L"12"}, false, allAffixes, L"<*$12%_>"},
        {"numeric: affixes without a first string", true, 255, {L""}, false, allAffixes, L""},
        {"numeric: affixes without a list", true, 255, {}, true, allAffixes, L""},
        {"numeric: only the first node, whatever the type", true, 11, {L"1", L"2"}, false, {}, L"1"},
        {"numeric: hostile affixes", true, 255, {L"7"}, false,
         {{&N::put_Prefix, L"<&>\"'"}, {&N::put_Suffix, longAffix.c_str()}, {&N::put_FixedRight, nullptr}},
         L"<&>\"'7" + longAffix},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared outside the loop over the classes, so the nodes outlive each field that was
        // given a list.
        StringLists lists;
        // Each case runs on the plain class and on its InGrid counterpart, and both have to give
        // the same text.
        std::vector<const wchar_t*> progIds =
            c.numeric ? std::vector<const wchar_t*>{L"VelmoraDadided.NumericFieldObjectInstance",
                                                   L"VelmoraDadided.NumericFieldObjectInstanceInGrid"}
                      : std::vector<const wchar_t*>{L"VelmoraDadided.FieldObjectInstance",
                                                   L"VelmoraDadided.FieldObjectInstanceInGrid"};
        for (const wchar_t* progId : progIds) {
            CComPtr<IVMXFieldObjectInstance> field = NewField(progId);
            ASSERT_TRUE(field);
            ASSERT_EQ(S_OK, field->put_FieldValueType(static_cast<DdmFieldValueType>(c.valueType)));
            if (!c.noList) {
                ASSERT_EQ(S_OK, FieldExOf(field)->setFieldStrings(lists.List(c.strings)));
            }
            if (c.numeric) {
                CComPtr<IVMXNumericFieldObjectInstance> numeric;
                ASSERT_EQ(S_OK, numeric.QueryFrom(field));
                // The temporary BSTR is freed at the end of the statement, so the text read below
                // relies on the object having its own copy. The put member is a pointer to a
                // member function, hence the ->* call.
                for (const Affix& a : c.affixes)
                    ASSERT_EQ(S_OK, (numeric->*a.put)(CComBSTR(a.text)));
            }
            EXPECT_EQ(c.text, TextOfObject(field));
            LPWSTR pointed = nullptr;
            EXPECT_EQ(S_OK, ExOf(field)->GetObjectText(&pointed));
            // A null pointer is replaced by a visible marker: comparing a std::wstring with a null
            // pointer is undefined, and the cases that expect an empty text must not pass on null.
            EXPECT_EQ(c.text, pointed ? pointed : L"<null>");
        }
    }
}

TEST(FieldObject, AffixesSetThroughExCountAndTheTextIsKept)
{
    StringLists lists;
    CComPtr<IVMXNumericFieldObjectInstance> numeric =
        CreateAs<IVMXNumericFieldObjectInstance>(L"VelmoraDadided.NumericFieldObjectInstance");
    CComPtr<IVMXNumericFieldObjectInstanceEx> ex;
    ASSERT_EQ(S_OK, ex.QueryFrom(numeric));
    wchar_t prefix[] = L"+";
    ASSERT_EQ(S_OK, ex->setPrefix(prefix));
    LPWSTR pointer = nullptr;
    EXPECT_EQ(S_OK, ex->getPrefix(&pointer));
    // Both sides are pointers, so this compares addresses and not characters: the Ex setter keeps
    // the caller's buffer itself. The buffer therefore has to stay alive while the object may
    // still read it.
    EXPECT_EQ(prefix, pointer);
    EXPECT_EQ(E_POINTER, ex->getSuffixReserve(nullptr));
    EXPECT_EQ(L"", TextOfObject(numeric));  // no list yet: built again next time
    ASSERT_EQ(S_OK, FieldExOf(numeric)->setFieldStrings(lists.List({L"5"})));
    EXPECT_EQ(L"+5", TextOfObject(numeric));

    // Once built, the text stays whatever is set later.
    ASSERT_EQ(S_OK, FieldExOf(numeric)->setFieldStrings(lists.List({L"6"})));
    ASSERT_EQ(S_OK, numeric->put_Prefix(CComBSTR(L"-")));
    // The object now holds the list {"6"} and the prefix -, from which a new build would give -6.
    // The old +5 shows that the kept text is returned.
    EXPECT_EQ(L"+5", TextOfObject(numeric));
    CComBSTR text;
    // The getter does return the new prefix, so the setter took effect and only the text that was
    // already built stays behind.
    EXPECT_EQ(S_OK, numeric->get_Prefix(&text));
    EXPECT_STREQ(L"-", text);
}

TEST(FieldObject, FieldStringsAreMadeOnceFromTheList)
{
    StringLists lists;
    CComPtr<IVMXFieldObjectInstance> field = NewField();
    ASSERT_EQ(S_OK, FieldExOf(field)->setFieldStrings(lists.List({L"one", nullptr, L"three"})));
    _VXStringListNode* head = nullptr;
    EXPECT_EQ(S_OK, FieldExOf(field)->getFieldStrings(&head));
    EXPECT_NE(nullptr, head);
    CComPtr<IDdmStringCollection> strings = FieldStringsOf(field);
    // The null node counts as an item: three nodes give three items.
    EXPECT_EQ(3, CountOf(strings));
    CComBSTR second(L"x");
    // Items are counted from 0, so 1 is the null node. It comes back as a null BSTR, neither
    // dropped nor turned into an empty string; second starts non-null so that the null has to come
    // from this call.
    EXPECT_EQ(S_OK, strings->get_Item(1, &second));
    EXPECT_EQ(nullptr, second.m_str);

    // Kept: a later list changes neither the collection nor the text.
    EXPECT_EQ(L"one", TextOfObject(field));
    ASSERT_EQ(S_OK, FieldExOf(field)->setFieldStrings(lists.List({L"other"})));
    EXPECT_EQ(strings.p, FieldStringsOf(field).p);
    // The value type was never set, and the text is the first node only, not the three nodes
    // joined.
    EXPECT_EQ(L"one", TextOfObject(field));

    // Clients cannot put a collection, not even none.
    EXPECT_EQ(E_NOTIMPL, field->put_FieldStrings(strings));
    EXPECT_EQ(E_NOTIMPL, field->put_FieldStrings(nullptr));
    // Both refused puts left the collection in place, the one with null included.
    EXPECT_EQ(strings.p, FieldStringsOf(field).p);
    EXPECT_EQ(E_POINTER, field->get_FieldStrings(nullptr));

    // A new object makes an empty collection once; Equals makes one on each side.
    CComPtr<IVMXFieldObjectInstance> a = NewField(), b = NewField();
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(a, b));
    // Equals has run by now, so this read returns a collection that already exists. The same
    // pointer two lines below shows that reading does not make another.
    CComPtr<IDdmStringCollection> made = FieldStringsOf(a);
    EXPECT_EQ(0, CountOf(made));
    EXPECT_EQ(made.p, FieldStringsOf(a).p);
    EXPECT_EQ(L"", TextOfObject(a));
}

TEST(FieldObject, AFailedCollectionIsNotKept)
{
    // A read makes the collection on its own; a save, a compare and a clone make it through the
    // class object their walk holds. Either way the refusal of the instance or of the class object
    // fails with the HRESULT of the creation and its error report, never as success.
    const struct {
        // The plain name refuses the instance, and the :factory suffix refuses the class object.
        // Each row pairs the refusal with the HRESULT that every one of the four calls below has
        // to return unchanged.
        const wchar_t* refused;
        HRESULT hr;
    } cases[] = {{L"DdmStringCollection", kCreationRefused}, {L"DdmStringCollection:factory", REGDB_E_CLASSNOTREG}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.refused);
        StringLists lists;
        CComPtr<IVMXFieldObjectInstance> field = NewField();
        ASSERT_EQ(S_OK, FieldExOf(field)->setFieldStrings(lists.List({L"a"})));
        {
            // The refusal is tied to this block. It has to be over before the last check of the
            // loop, which needs a collection that can be made.
            RefusedComponent refused(c.refused);
            CComPtr<IDdmStringCollection> strings;
            EXPECT_EQ(c.hr, field->get_FieldStrings(&strings));
            EXPECT_EQ(nullptr, strings.p);
            // The same place is expected after the read, the save, the compare and the clone, so
            // all four have to report the failure from one spot in the field layer. The number
            // moves with that spot and has to be changed in all four checks together.
            EXPECT_EQ(ErrorPlace(kFieldLayerFile, 509), LastErrorPlace());
            CComPtr<IXMLDOMElement> element = AppendElement(NewRoot(), L"Object", nullptr);
            EXPECT_EQ(c.hr, PersistOf(field)->SaveXml(element, TRUE, nullptr));
            EXPECT_EQ(ErrorPlace(kFieldLayerFile, 509), LastErrorPlace());
            VARIANT_BOOL equal = VARIANT_TRUE;
            // The HRESULT is what counts here; the value left in equal is not checked.
            EXPECT_EQ(c.hr, field->Equals(NewField(), &equal));
            EXPECT_EQ(ErrorPlace(kFieldLayerFile, 509), LastErrorPlace());
            CComPtr<IVMXReportObjectInstance> clone;
            EXPECT_EQ(c.hr, field->Clone(VARIANT_TRUE, &clone));
            EXPECT_EQ(nullptr, clone.p);
            EXPECT_EQ(ErrorPlace(kFieldLayerFile, 509), LastErrorPlace());
        }
        // The same field recovers once the refusal is gone. The count of 1 shows that the failed
        // attempts left neither an empty collection behind nor lost the list {"a"}.
        EXPECT_EQ(1, CountOf(FieldStringsOf(field)));
    }
}

TEST(FieldObject, CopiesHandTheFieldStringsOver)
{
    StringLists lists;
    CComPtr<IVMXNumericFieldObjectInstanceInGrid> source =
        CreateAs<IVMXNumericFieldObjectInstanceInGrid>(L"VelmoraDadided.NumericFieldObjectInstanceInGrid");
    ASSERT_EQ(S_OK, FieldExOf(source)->setFieldStrings(lists.List({L"a", L"b"})));
    // The reserve and the row number are read back from the copies below, to show that a copy goes
    // on to the numeric and the grid members after the strings.
    ASSERT_EQ(S_OK, source->put_SuffixReserve(CComBSTR(L"r")));
    ASSERT_EQ(S_OK, source->put_RowNumber(4));
    // With type 11 and this list the source itself would give a and b on two lines, so the empty
    // text of the copies below comes from the missing list and not from the type.
    ASSERT_EQ(S_OK, source->put_FieldValueType(static_cast<DdmFieldValueType>(11)));

    // Strings never read are made before the copy hands them on: the clone carries them.
    CComPtr<IVMXFieldObjectInstance> beforeRead = CloneOf<IVMXFieldObjectInstance>(source, VARIANT_TRUE);
    ASSERT_TRUE(beforeRead);
    EXPECT_EQ(2, CountOf(FieldStringsOf(beforeRead)));
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(beforeRead, source));

    // Read before the next two clones, so that their collections can be compared with this
    // pointer.
    CComPtr<IDdmStringCollection> strings = FieldStringsOf(source);
    CComPtr<IVMXFieldObjectInstance> deep = CloneOf<IVMXFieldObjectInstance>(source, VARIANT_TRUE);
    CComPtr<IVMXFieldObjectInstance> shallow = CloneOf<IVMXFieldObjectInstance>(source, VARIANT_FALSE);
    ASSERT_TRUE(deep && shallow);
    CComPtr<IDdmStringCollection> deepStrings = FieldStringsOf(deep);
    // A deep clone gets a collection of its own with the same two items, while a shallow clone
    // shares the collection of the source, as the pointer check below requires.
    EXPECT_NE(strings.p, deepStrings.p);
    EXPECT_EQ(2, CountOf(deepStrings));
    EXPECT_EQ(strings.p, FieldStringsOf(shallow).p);
    for (IVMXFieldObjectInstance* copy : {deep.p, shallow.p}) {
        // The steps after the strings ran: the affixes and the cell numbers.
        CComPtr<IVMXNumericFieldObjectInstanceInGrid> typed;
        // Succeeds only if the clone supports the numeric grid interface too, although it was
        // asked for as a plain field.
        ASSERT_EQ(S_OK, typed.QueryFrom(copy));
        CComBSTR reserve;
        long row = 0;
        typed->get_SuffixReserve(&reserve);
        typed->get_RowNumber(&row);
        EXPECT_STREQ(L"r", reserve);
        EXPECT_EQ(4, row);
        // Compared from both sides, since each object runs its own Equals.
        EXPECT_EQ(VARIANT_TRUE, EqualsOf(source, copy));
        EXPECT_EQ(VARIANT_TRUE, EqualsOf(copy, source));
        EXPECT_EQ(L"", TextOfObject(copy));  // the list is not copied
    }

    // CopyTo onto an existing object replaces its collection.
    CComPtr<IVMXFieldObjectInstance> target = NewField(L"VelmoraDadided.NumericFieldObjectInstanceInGrid");
    // This read makes the target create its own empty collection, so that CopyTo has something to
    // replace.
    CComPtr<IDdmStringCollection> old = FieldStringsOf(target);
    ASSERT_EQ(S_OK, source->CopyTo(target, VARIANT_FALSE));
    EXPECT_EQ(strings.p, FieldStringsOf(target).p);
    // Only the copy may replace the collection: the public setter goes on refusing, even with the
    // collection the target had before.
    EXPECT_EQ(E_NOTIMPL, target->put_FieldStrings(old));
}

TEST(FieldObject, RawValuesOfEveryTypeByValueAndByReference)
{
    SAFEARRAY* array = SafeArrayCreateVector(VT_I4, 0, 2);
    CComVariant arrayValue;
    arrayValue.vt = VT_ARRAY | VT_I4;
    // arrayValue owns the array from here on and destroys it when it is cleared, so there is no
    // SafeArrayDestroy.
    arrayValue.parray = array;
    CComVariant nullString;
    nullString.vt = VT_BSTR;
    // A VT_BSTR holding null is a value of its own, not VT_EMPTY, and it has to come back as
    // VT_BSTR.
    nullString.bstrVal = nullptr;
    CComVariant currency;
    currency.vt = VT_CY;
    // A currency counts ten-thousandths, so this is 12.3456 and uses all four decimal places.
    currency.cyVal.int64 = 123456;
    CComVariant date;
    date.vt = VT_DATE;
    date.date = 45000.5;
    CComVariant error;
    error.vt = VT_ERROR;
    error.scode = DISP_E_PARAMNOTFOUND;
    CComVariant null;
    null.vt = VT_NULL;
    CComVariant decimal;
    decimal.vt = VT_DECIMAL;
    VarDecFromR8(1.25, &decimal.decVal);
    // Sets the type first and then lets the caller fill the matching union member, so a value
    // never passes through a constructor that might choose another type.
    auto made = [](VARTYPE type, auto set) {
        CComVariant value;  // built by hand, whatever types the class's constructors know
        value.vt = type;
        set(static_cast<VARIANT&>(value));
        return value;
    };
    // Below 2147483647, so it fits a signed long and loads as VT_I4. The next two values do not
    // fit and have to stay VT_UI4; read as signed, the largest would be -1.
    const CComVariant unsignedLong = made(VT_UI4, [](VARIANT& v) { v.ulVal = 4000000UL; });
    const CComVariant largeUnsigned = made(VT_UI4, [](VARIANT& v) { v.ulVal = 3000000000UL; });
    const CComVariant largestUnsigned = made(VT_UI4, [](VARIANT& v) { v.ulVal = 0xFFFFFFFFUL; });
    const CComVariant shortValue = made(VT_I2, [](VARIANT& v) { v.iVal = -7; });
    // Above 127, so a byte wrongly taken as signed would come back as -56.
    const CComVariant byteValue = made(VT_UI1, [](VARIANT& v) { v.bVal = 200; });
    // 0.1f widened to double is about 0.100000001490116, not 0.1. The value loads as VT_R8 but
    // still has to equal the original float.
    const CComVariant floatValue = made(VT_R4, [](VARIANT& v) { v.fltVal = 0.1f; });
    const CComVariant largeFloat = made(VT_R4, [](VARIANT& v) { v.fltVal = 3.4028235e38f; });
    // NaN is not equal to itself under ==, yet the table expects copies and loaded values to
    // compare equal, so a plain == in Equals would fail this row and the next.
    const CComVariant floatNan = made(VT_R4, [](VARIANT& v) { v.fltVal = std::numeric_limits<float>::quiet_NaN(); });
    const CComVariant nan = made(VT_R8, [](VARIANT& v) { v.dblVal = std::numeric_limits<double>::quiet_NaN(); });
    const CComVariant longLong = made(VT_I8, [](VARIANT& v) { v.llVal = 0x123456789LL; });
    // The fields are year, month, day of the week, day, hour, minute, second and milliseconds: 9
    // June 2014, 08:05:03.
    SYSTEMTIME when = {2014, 6, 0, 9, 8, 5, 3, 0};
    DATE whole = 0;
    SystemTimeToVariantTime(&when, &whole);
    // A DATE counts days, and a day has 86400000 milliseconds, so this adds a quarter of a second
    // to the whole seconds computed above.
    const CComVariant milliseconds = made(VT_DATE, [&](VARIANT& v) { v.date = whole + 250 / 86400000.0; });
    const CComVariant lateDate = made(VT_DATE, [](VARIANT& v) { v.date = 2958466.0; });  // 10000-1-1
    // An XML parser turns a raw carriage return, alone or before a line feed, into a line feed.
    // The string survives only if the save writes it in a form that escapes this.
    const CComVariant carriageReturns(L"one\rtwo\r\nthree");
    CComVariant embeddedNul;
    embeddedNul.vt = VT_BSTR;
    // The length is given as 8, three characters, the zero and four more, because a function that
    // looks for the terminator would stop after cut.
    embeddedNul.bstrVal = SysAllocStringLen(L"cut\0here", 8);
    CComPtr<IUnknown> font = CreateByProgId(L"VelmoraDadided.RuntimeFont");
    // Arrays, 64-bit integers and VT_ERROR compare by value but cannot be saved, nor a text XML
    // cannot hold or a date without calendar fields; an object compares by its identity, so the
    // one a load makes differs from the one saved.
    struct Case {
        const char* name;
        CComVariant value;
        bool savable;
        bool equalAfterCopy = true;
        bool equalAfterLoad = true;
        // A short is stored as an integer and comes back as VT_I4, so its row names that type; a
        // currency row leaves the default and has to come back as VT_CY.
        VARTYPE loadsAs = VT_ILLEGAL;  // VT_ILLEGAL: the saved type
    } cases[] = {
        {"empty", CComVariant(), true},
        {"null", null, true},
        {"short", shortValue, true, true, true, VT_I4},  // every integer is saved as an "Integer"
        {"long", CComVariant(2147483647L), true},
        {"float", floatValue, true, true, true, VT_R8},  // a "Double" that compares at single precision
        {"largest float", largeFloat, true, true, true, VT_R8},
        {"float NaN", floatNan, true, true, true, VT_R8},
        {"double", CComVariant(-2.25), true},
        {"double NaN", nan, true},
        {"currency", currency, true},
        {"date", date, true},
        {"date with milliseconds", milliseconds, true},
        {"date after the year 9999", lateDate, false},
        {"string", CComVariant(L"text <&>"), true},
        {"string with carriage returns", carriageReturns, true},
        {"string with U+0000", embeddedNul, false},
        {"null string", nullString, true},
        {"error", error, false},
        {"bool", CComVariant(true), true},
        {"decimal", decimal, true},
        {"byte", byteValue, true, true, true, VT_I4},
        {"unsigned long", unsignedLong, true, true, true, VT_I4},
        {"unsigned long above the signed range", largeUnsigned, true},
        {"largest unsigned long", largestUnsigned, true},
        {"64-bit integer", longLong, false},
        {"object", CComVariant(font), true, true, false},
        {"array", arrayValue, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool byReference : {false, true}) {
            SCOPED_TRACE(byReference ? "by reference" : "by value");
            // A separate copy, because the loop clears it below while c.value is still needed for
            // the comparisons and the second pass.
            CComVariant variable(c.value);
            VARIANT argument;
            if (byReference) {
                argument.vt = VT_BYREF | VT_VARIANT;
                argument.pvarVal = &variable;
            } else {
                // A plain structure copy: argument shares the string, array or object with
                // variable and does not own it. VARIANT has no destructor, so nothing is released
                // twice, but argument must not be used after variable is cleared.
                argument = variable;
            }
            CComPtr<IVMXFieldObjectInstance> field = NewField();
            ASSERT_EQ(S_OK, field->put_RawData(argument));
            variable.Clear();  // the caller's variable goes: the object kept its own copy
            variable = CComVariant(L"changed");
            CComVariant read;
            ASSERT_EQ(S_OK, field->get_RawData(&read));
            // The type read back is that of the value itself, without VT_BYREF, also when the
            // field was given a reference.
            EXPECT_EQ(c.value.vt, read.vt);
            const VARIANT_BOOL copyEqual = c.equalAfterCopy ? VARIANT_TRUE : VARIANT_FALSE;
            EXPECT_EQ(copyEqual, EqualsOf(field, CloneOf(field, VARIANT_TRUE)));

            CComPtr<IXMLDOMElement> element = AppendElement(NewRoot(), L"Object", nullptr);
            const HRESULT saved = PersistOf(field)->SaveXml(element, TRUE, nullptr);
            if (!c.savable) {
                EXPECT_TRUE(FAILED(saved)) << std::hex << saved;
                // The failure has to name the element at fault, so an unrelated error does not
                // pass. There is nothing to load afterwards, hence the continue.
                EXPECT_NE(std::wstring::npos, ThreadErrorDescription().find(L"The element RawData cannot be saved"))
                    << ThreadErrorDescription();
                continue;
            }
            ASSERT_EQ(S_OK, saved);
            CComPtr<IVMXFieldObjectInstance> loaded = NewField();
            ASSERT_EQ(S_OK, PersistOf(loaded)->LoadXml(Child(Reparse(element), L"Object"), RegisteredLoadContext()));
            const VARIANT_BOOL loadEqual = c.equalAfterLoad ? VARIANT_TRUE : VARIANT_FALSE;
            // Checked in both directions because the two sides can hold different types, such as
            // VT_R8 in loaded and VT_R4 in field, and the answer must not depend on which one is
            // asked.
            EXPECT_EQ(loadEqual, EqualsOf(loaded, field));
            EXPECT_EQ(loadEqual, EqualsOf(field, loaded));
            CComVariant reloaded;
            ASSERT_EQ(S_OK, loaded->get_RawData(&reloaded));
            EXPECT_EQ(c.loadsAs == VT_ILLEGAL ? c.value.vt : c.loadsAs, reloaded.vt);
        }
    }

    // A reference to nothing is refused, and the field keeps its value.
    for (VARTYPE type : {static_cast<VARTYPE>(VT_BYREF | VT_I4), static_cast<VARTYPE>(VT_BYREF | VT_BSTR),
                         static_cast<VARTYPE>(VT_BYREF | VT_VARIANT)}) {
        // Built as a bare VARIANT so that it carries a null address under a reference type. The
        // three types cover a number, a string and a nested VARIANT.
        VARIANT nothing;
        nothing.vt = type;
        nothing.byref = nullptr;
        CComPtr<IVMXFieldObjectInstance> field = NewField();
        // A value is stored first, so the reads below can tell a refused put from one that cleared
        // the field before failing.
        ASSERT_EQ(S_OK, field->put_RawData(CComVariant(L"kept")));
        EXPECT_EQ(E_INVALIDARG, field->put_RawData(nothing));
        CComVariant read;
        ASSERT_EQ(S_OK, field->get_RawData(&read));
        EXPECT_EQ(VT_BSTR, read.vt);
        EXPECT_STREQ(L"kept", read.bstrVal);
    }
    EXPECT_EQ(E_POINTER, NewField()->get_RawData(nullptr));
}

TEST(FieldObject, XmlCarriesTheCollectionButNotTheList)
{
    StringLists lists;
    CComPtr<IVMXFieldObjectInstance> field = NewField();
    wchar_t name[] = L"{Orders.\rDate}";  // a carriage return comes back as itself
    ASSERT_EQ(S_OK, FieldExOf(field)->setFieldName(name));
    // One string has a lone carriage return and the other a carriage return with a line feed; the
    // two must not be made alike by the round trip.
    ASSERT_EQ(S_OK, FieldExOf(field)->setFieldStrings(lists.List({L"1\rJan", L"2\r\nJan"})));
    ASSERT_EQ(S_OK, field->put_FontColor(CreateAs<IVMXRuntimeFontColor>(L"VelmoraDadided.RuntimeFontColor")));
    CComPtr<IVMXFieldFormat> format = CreateAs<IVMXFieldFormat>(L"VxComponents.FieldFormat");
    ASSERT_TRUE(format);
    ASSERT_EQ(S_OK, field->put_FieldFormat(format));
    ASSERT_EQ(S_OK, field->put_FieldType(static_cast<VxRuntimeFieldKindEnum>(42)));  // no tag word

    // The field strings have not been read so far, so the save itself has to make the collection
    // from the list.
    CComPtr<IXMLDOMElement> element = SavedAndParsed(field, L"Object");
    ASSERT_TRUE(element);
    EXPECT_EQ(L"{Orders.\rDate}", TextOf(Child(element, L"FieldName")));
    EXPECT_EQ(L"42", TextOf(Child(element, L"FieldType")));
    CComPtr<IVMXFieldObjectInstance> loaded = NewField();
    // Starts with another kind, so the 42 checked at the end can only come from the load.
    ASSERT_EQ(S_OK, loaded->put_FieldType(vxRuntimeFieldKindSummaryField));
    ASSERT_EQ(S_OK, PersistOf(loaded)->LoadXml(element, RegisteredLoadContext()));
    CComPtr<IDdmStringCollection> loadedStrings = FieldStringsOf(loaded);
    EXPECT_EQ(2, CountOf(loadedStrings));
    for (long i = 0; i < 2; ++i) {
        CComBSTR text;
        EXPECT_EQ(S_OK, loadedStrings->get_Item(i, &text));
        // Item 0 is the first string and item 1 the second, so the order is checked along with the
        // line breaks.
        EXPECT_STREQ(i ? L"2\r\nJan" : L"1\rJan", text.m_str);
    }
    CComPtr<IVMXFieldFormat> loadedFormat;
    ASSERT_EQ(S_OK, loaded->get_FieldFormat(&loadedFormat));
    EXPECT_TRUE(loadedFormat);
    EXPECT_EQ(L"", TextOfObject(loaded));  // the list is not saved
    VxRuntimeFieldKindEnum kind{};
    loaded->get_FieldType(&kind);
    EXPECT_EQ(42, kind);  // a value without a word travels as its number
    // The Ex getter hands out a pointer that the test does not free, and loaded is kept alive
    // while it is read.
    LPWSTR loadedName = nullptr;
    ASSERT_EQ(S_OK, FieldExOf(loaded)->getFieldName(&loadedName));
    EXPECT_STREQ(L"{Orders.\rDate}", loadedName);
}

