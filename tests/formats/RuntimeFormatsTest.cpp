// The indent-and-spacing and string-field formats as a client sees them: created by ProgID through
// COM, filled, cloned, copied, compared and saved to and loaded from the real MSXML.
#include <gtest/gtest.h>

#include <comdef.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "ObjectChecks.h"
#include "HostSaveContext.h"
#include "Orvane.h"
#include "RegisteredClassFactory.h"
#include "RegisteredObject.h"
#include "TestComObject.h"
#include "XmlTestDocument.h"
#include "atl/CComBSTR.h"
#include "atl/CComPtr.h"

namespace {

// The ProgID passed to create the object has no 13 in it, while get_ClassName and the xsi:type
// attribute give the name with 13. The two spellings are not interchangeable in the checks below.
CComPtr<IVMXIndentAndSpacingFormat> NewSpacing()
{
    return CreateRegistered<IVMXIndentAndSpacingFormat>(L"VelmoraDadided.RuntimeIndentAndSpacingFormat");
}

CComPtr<IVMXStringFieldFormat> NewStringFormat()
{
    return CreateRegistered<IVMXStringFieldFormat>(L"VelmoraDadided.RuntimeStringFieldFormat");
}

// The tests fill this by brace lists, so the field order is part of its contract: first, left,
// right, type, spacing. The kind is a long rather than the enum so that a list can hold a number
// such as 9, and so that the compare test can reach it through a long pointer like the indents.
struct Spacing {
    long first, left, right;
    long type;
    double spacing;
};

Spacing Read(IVMXIndentAndSpacingFormat* f)
{
    Spacing v{};
    RdmLineSpacingType type;
    f->get_FirstLineIndent(&v.first);
    f->get_LeftIndent(&v.left);
    f->get_RightIndent(&v.right);
    // The getter wants a pointer to the enum type, so the value goes through a local and is then
    // widened to the long field.
    f->get_LineSpacingType(&type), v.type = type;
    f->get_LineSpacing(&v.spacing);
    return v;
}

// Sets all five values, so nothing from an earlier state of the format remains. The setters'
// results are not looked at; a value that was not taken shows up in a later ExpectSpacing.
void Write(IVMXIndentAndSpacingFormat* f, const Spacing& v)
{
    f->put_FirstLineIndent(v.first);
    f->put_LeftIndent(v.left);
    f->put_RightIndent(v.right);
    f->put_LineSpacingType(static_cast<RdmLineSpacingType>(v.type));
    f->put_LineSpacing(v.spacing);
}

// Uses EXPECT, so one run reports all the values that differ. The line spacing is compared with
// ==, without a tolerance, so a NaN would fail here even against a NaN; the NaN cases are checked
// elsewhere.
void ExpectSpacing(const Spacing& e, IVMXIndentAndSpacingFormat* f)
{
    const Spacing a = Read(f);
    EXPECT_EQ(e.first, a.first);
    EXPECT_EQ(e.left, a.left);
    EXPECT_EQ(e.right, a.right);
    EXPECT_EQ(e.type, a.type);
    EXPECT_EQ(e.spacing, a.spacing);
}

// Each value differs from the defaults {0, 0, 0, 0, 1.0}, so a member that a copy or a load leaves
// out is noticed. Kind 1 is saved as the word Exact, and 2.5 is exact in binary.
const Spacing kSpacing = {-120, 360, 240, 1, 2.5};

struct Strings {
    long maxLines, charSpacing, textFormat, readingOrder;
    VARIANT_BOOL wrap;
};

Strings Read(IVMXStringFieldFormat* f)
{
    Strings v{};
    RdmTextFormat text;
    RdmReadingOrder order;
    f->get_MaxNumberOfLines(&v.maxLines);
    f->get_CharacterSpacing(&v.charSpacing);
    f->get_TextFormat(&text), v.textFormat = text;
    f->get_ReadingOrder(&order), v.readingOrder = order;
    f->get_EnableWordWrap(&v.wrap);
    return v;
}

// Sets the five plain values and leaves the nested indent-and-spacing format alone; tests change
// that one through FormatOf.
void Write(IVMXStringFieldFormat* f, const Strings& v)
{
    f->put_MaxNumberOfLines(v.maxLines);
    f->put_CharacterSpacing(v.charSpacing);
    f->put_TextFormat(static_cast<RdmTextFormat>(v.textFormat));
    f->put_ReadingOrder(static_cast<RdmReadingOrder>(v.readingOrder));
    // The flag is passed on as it is, so numbers such as 5 reach the setter and test how it treats
    // a non-zero value that is not VARIANT_TRUE.
    f->put_EnableWordWrap(v.wrap);
}

void ExpectStrings(const Strings& e, IVMXStringFieldFormat* f)
{
    const Strings a = Read(f);
    EXPECT_EQ(e.maxLines, a.maxLines);
    EXPECT_EQ(e.charSpacing, a.charSpacing);
    EXPECT_EQ(e.textFormat, a.textFormat);
    EXPECT_EQ(e.readingOrder, a.readingOrder);
    EXPECT_EQ(e.wrap, a.wrap);
}

// As with kSpacing, no value equals its default: a new format has {0, 0, 0, 0, VARIANT_TRUE}.
const Strings kStrings = {3, 2, 2, 1, VARIANT_FALSE};

// Reading has a side effect: a string-field format that holds no indent-and-spacing format gets
// one here. Call HoldsFormat first when a test must know whether there was one. The check is an
// EXPECT because ASSERT can't be used in a function that returns a value.
CComPtr<IVMXIndentAndSpacingFormat> FormatOf(IVMXStringFieldFormat* f)
{
    CComPtr<IVMXIndentAndSpacingFormat> format;
    EXPECT_EQ(S_OK, f->get_IndentAndSpacingFormat(&format));
    return format;
}

// Whether the string-field format holds an indent-and-spacing format, seen without the getter
// (which would create one): a held format is saved as a nested object, none as an empty element.
bool HoldsFormat(IVMXStringFieldFormat* f)
{
    CComPtr<IXMLDOMElement> nested = Child(SavedAndParsed(f, L"Format"), L"IndentAndSpacingFormat");
    EXPECT_NE(nullptr, nested.p);
    // EXPECT_NE does not leave the function, so the null test keeps HasChildNodes from being
    // called without an element. A missing element thus counts as a failure and gives false.
    return nested && HasChildNodes(nested);
}

// Checks the identity and interface rules both classes share. An ASSERT that fails in here leaves
// this helper, not the test that called it, so the calling test goes on.
void ExpectFormatInterfaces(IUnknown* object, REFIID own, const wchar_t* className)
{
    CComPtr<ISPersistXml> persist = PersistOf(object);
    CComBSTR xmlName;
    EXPECT_EQ(S_OK, persist->GetXmlClassName(&xmlName));
    EXPECT_STREQ(className, xmlName);

    ULONG count = 0;
    IID* ids = nullptr;
    // The method allocates the array and hands it to the caller, which frees it with CoTaskMemFree
    // after the loop.
    ASSERT_EQ(S_OK, persist->GetInterfaceIds(&count, &ids));
    const std::vector<IID> expected = {own, IID_IDispatch, IID_ISupportErrorInfo, __uuidof(ISPersistXml)};
    // Must stop on a mismatch: the loop runs to count and indexes expected with it. The order of
    // the ids is checked too, with the class's own interface first.
    ASSERT_EQ(expected.size(), count);
    for (ULONG i = 0; i < count; ++i)
        EXPECT_TRUE(IsEqualIID(expected[i], ids[i])) << i;
    CoTaskMemFree(ids);

    CComPtr<IUnknown> identity, internal;
    ASSERT_EQ(S_OK, object->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&identity)));
    CComPtr<IUnknown> main;
    object->QueryInterface(own, reinterpret_cast<void**>(&main));
    // The class's own interface pointer has the same address as its IUnknown, which is the COM
    // identity of an object. The interface pointers compared with EXPECT_EQ and EXPECT_NE in the
    // tests below can therefore stand for the objects themselves.
    EXPECT_EQ(main.p, identity.p);
    // IVMXObject must not be reachable by a client through QueryInterface.
    EXPECT_EQ(E_NOINTERFACE, object->QueryInterface(__uuidof(IVMXObject), reinterpret_cast<void**>(&internal)));
    CComPtr<ISupportErrorInfo> support;
    ASSERT_EQ(S_OK, object->QueryInterface(IID_ISupportErrorInfo, reinterpret_cast<void**>(&support)));
    EXPECT_EQ(S_OK, support->InterfaceSupportsErrorInfo(own));
    // S_FALSE is a success code, so the exact value is compared; SUCCEEDED would not tell yes from
    // no.
    EXPECT_EQ(S_FALSE, support->InterfaceSupportsErrorInfo(IID_IDispatch));
}

}  // namespace

// ---- indent and spacing ----

TEST(IndentAndSpacingFormat, DefaultsValuesAndInterfaces)
{
    CComPtr<IVMXIndentAndSpacingFormat> format = NewSpacing();
    ExpectSpacing({0, 0, 0, 0, 1.0}, format);
    // 0x7FFFFFFF is the largest value a 32-bit long can hold, and -0.25 is exact in binary, so the
    // == in ExpectSpacing is a fair check.
    Write(format, {-5, 7, 0x7FFFFFFF, 9, -0.25});  // any value is stored
    ExpectSpacing({-5, 7, 0x7FFFFFFF, 9, -0.25}, format);
    EXPECT_EQ(E_POINTER, format->get_FirstLineIndent(nullptr));
    EXPECT_EQ(E_POINTER, format->get_LeftIndent(nullptr));
    EXPECT_EQ(E_POINTER, format->get_RightIndent(nullptr));
    EXPECT_EQ(E_POINTER, format->get_LineSpacingType(nullptr));
    EXPECT_EQ(E_POINTER, format->get_LineSpacing(nullptr));

    CComBSTR name;
    EXPECT_EQ(S_OK, format->get_ClassName(&name));
    EXPECT_STREQ(L"VelmoraDadided13.RuntimeIndentAndSpacingFormat", name);
    ExpectFormatInterfaces(format, IID_IVMXIndentAndSpacingFormat, L"VelmoraDadided13.RuntimeIndentAndSpacingFormat");
}

TEST(IndentAndSpacingFormat, CloneCopyAndCompare)
{
    CComPtr<IVMXIndentAndSpacingFormat> source = NewSpacing();
    Write(source, kSpacing);
    // This format has no nested object, so the deep flag makes no difference to the result: both
    // ways give a separate object with equal values.
    for (VARIANT_BOOL deep : {VARIANT_TRUE, VARIANT_FALSE}) {
        CComPtr<IVMXIndentAndSpacingFormat> clone;
        ASSERT_EQ(S_OK, source->Clone(deep, &clone));
        EXPECT_NE(source.p, clone.p);
        ExpectSpacing(kSpacing, clone);
        EXPECT_EQ(VARIANT_TRUE, EqualsOf(source.p, clone.p));
    }
    CComPtr<IVMXIndentAndSpacingFormat> target = NewSpacing();
    // Unlike Clone, CopyTo fills an object the caller already has. The target starts with the
    // defaults, so finding kSpacing in it proves the copy.
    ASSERT_EQ(S_OK, source->CopyTo(target, VARIANT_FALSE));
    ExpectSpacing(kSpacing, target);
    EXPECT_EQ(E_POINTER, source->CopyTo(nullptr, VARIANT_TRUE));
    EXPECT_EQ(E_POINTER, source->Equals(source, nullptr));

    // Each value on its own makes two formats unequal.
    for (int which = 0; which < 5; ++which) {
        // A fresh copy each round keeps it to one difference at a time: round 0 compares a
        // first-line indent of -119 with -120, round 4 a line spacing of 3.0 with 2.5.
        Spacing v = kSpacing;
        // The pointers lead into this round's v, so the array has to be built after it, inside the
        // loop.
        long* numbers[] = {&v.first, &v.left, &v.right, &v.type};
        if (which < 4)
            *numbers[which] += 1;
        else
            v.spacing += 0.5;
        CComPtr<IVMXIndentAndSpacingFormat> other = NewSpacing();
        Write(other, v);
        EXPECT_EQ(VARIANT_FALSE, EqualsOf(source.p, other.p)) << which;
    }

    // LineSpacing compares as a double: a NaN equals a NaN only (so a copy equals its source), 0.0
    // equals -0.0.
    struct {
        // Doubles just above 1.0 lie about 2.2e-16 apart, so 1.0 + 1e-15 is a different number
        // from 1.0. The last row therefore shows that the compare has no tolerance.
        double mine, theirs;
        VARIANT_BOOL equal;
    } const spacings[] = {
        {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN(), VARIANT_TRUE},
        {std::numeric_limits<double>::quiet_NaN(), 1.0, VARIANT_FALSE},
        {0.0, -0.0, VARIANT_TRUE},
        {1.0, 1.0 + 1e-15, VARIANT_FALSE},
    };
    for (const auto& c : spacings) {
        // Both formats keep their defaults in the other four values, so the line spacing alone
        // decides the result.
        CComPtr<IVMXIndentAndSpacingFormat> a = NewSpacing(), b = NewSpacing();
        a->put_LineSpacing(c.mine);
        b->put_LineSpacing(c.theirs);
        EXPECT_EQ(c.equal, EqualsOf(a.p, b.p)) << c.mine << " " << c.theirs;
    }
}

TEST(IndentAndSpacingFormat, XmlFormAndLoad)
{
    CComPtr<IVMXIndentAndSpacingFormat> source = NewSpacing();
    Write(source, kSpacing);
    CComPtr<IXMLDOMElement> parsed = SavedAndParsed(source, L"Spacing");
    ASSERT_NE(nullptr, parsed.p);
    // The attribute list is compared as a whole, so an extra attribute on the element fails as
    // well as a missing one.
    EXPECT_EQ(std::vector<std::wstring>{L"version"}, AttributeNames(parsed));
    EXPECT_EQ(L"2", AttributeOf(parsed, L"version"));
    // Comparing the vectors also fixes the order in which the elements are written, not just their
    // names.
    const std::vector<std::wstring> tags = {L"FirstLineIndent", L"LeftIndent", L"RightIndent", L"LineSpacingType",
                                            L"LineSpacing"};
    EXPECT_EQ(tags, ChildTags(parsed));
    const wchar_t* texts[] = {L"-120", L"360", L"240", L"Exact", L"2.5"};
    for (size_t i = 0; i < tags.size(); ++i)
        EXPECT_EQ(texts[i], TextOf(Child(parsed, tags[i].c_str()))) << tags[i].c_str();
    // Kind 0, the default, has the word Multiple; kind 1 was seen as Exact above.
    EXPECT_EQ(L"Multiple", TextOf(Child(SavedAndParsed(NewSpacing(), L"Spacing"), L"LineSpacingType")));

    CComPtr<IVMXIndentAndSpacingFormat> loaded = NewSpacing();
    ASSERT_EQ(S_OK, PersistOf(loaded)->LoadXml(parsed, nullptr));
    ExpectSpacing(kSpacing, loaded);

    // Absent elements: numbers 0 (LineSpacing too, not its default 1.0); the kind is kept, as it
    // is for a word no kind has.
    CComPtr<IVMXIndentAndSpacingFormat> bare = NewSpacing();
    // Filled first so that it can be seen which values a load resets and which it leaves: {-120,
    // 360, 240, 1, 2.5} becomes {0, 0, 0, 1, 0.0}.
    Write(bare, kSpacing);
    ASSERT_EQ(S_OK, PersistOf(bare)->LoadXml(AppendElement(NewRoot(), L"Spacing", nullptr), nullptr));
    ExpectSpacing({0, 0, 0, 1, 0.0}, bare);
    // The same object is loaded again, so the kind it still holds is 1. The word Double changes
    // nothing there, while the valid line spacing next to it is taken as 3.0. An unknown word does
    // not make the load fail.
    CComPtr<IXMLDOMElement> unknownWord = AppendElement(NewRoot(), L"Spacing", nullptr);
    AppendElement(unknownWord, L"LineSpacingType", L"Double");
    AppendElement(unknownWord, L"LineSpacing", L"3");
    ASSERT_EQ(S_OK, PersistOf(bare)->LoadXml(unknownWord, nullptr));
    ExpectSpacing({0, 0, 0, 1, 3.0}, bare);
}

// A line spacing saved and loaded again is the value it was, so the loaded format equals its
// source; infinities and NaN load back too.
TEST(IndentAndSpacingFormat, LineSpacingSurvivesTheRoundTrip)
{
    // The first two need 17 significant digits in text to come back unchanged. 0.1 + 0.2 is
    // 0.30000000000000004; written with 15 digits it would be 0.3, which loads as another double.
    const double values[] = {1.0 / 3, 0.1 + 0.2, std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
    for (double value : values) {
        CComPtr<IVMXIndentAndSpacingFormat> source = NewSpacing();
        ASSERT_EQ(S_OK, source->put_LineSpacing(value));
        CComPtr<IVMXIndentAndSpacingFormat> loaded = NewSpacing();
        ASSERT_EQ(S_OK, PersistOf(loaded)->LoadXml(SavedAndParsed(source, L"Spacing"), nullptr)) << value;
        double back = 0;
        loaded->get_LineSpacing(&back);
        // The EXPECT_EQ further down uses ==, which is false for a NaN on both sides, so this case
        // needs isnan. Equals on the formats follows its own rule, tested in CloneCopyAndCompare.
        if (std::isnan(value)) {
            EXPECT_TRUE(std::isnan(back));
            continue;  // a NaN equals nothing, itself included
        }
        EXPECT_EQ(value, back);
        VARIANT_BOOL equal = VARIANT_FALSE;
        EXPECT_EQ(S_OK, source->Equals(loaded, &equal));
        EXPECT_EQ(VARIANT_TRUE, equal) << value;
    }
}

// ---- string-field format ----

TEST(StringFieldFormat, DefaultsValuesAndInterfaces)
{
    CComPtr<IVMXStringFieldFormat> format = NewStringFormat();
    ExpectStrings({0, 0, 0, 0, VARIANT_TRUE}, format);
    // A new format holds no indent-and-spacing format yet. This has to be checked before anything
    // reads that property.
    EXPECT_FALSE(HoldsFormat(format));

    Write(format, {-1, 7, 9, 4, 5});  // any value is stored; a non-zero flag reads as VARIANT_TRUE
    ExpectStrings({-1, 7, 9, 4, VARIANT_TRUE}, format);
    format->put_EnableWordWrap(VARIANT_FALSE);
    ExpectStrings({-1, 7, 9, 4, VARIANT_FALSE}, format);
    EXPECT_EQ(E_POINTER, format->get_MaxNumberOfLines(nullptr));
    EXPECT_EQ(E_POINTER, format->get_CharacterSpacing(nullptr));
    EXPECT_EQ(E_POINTER, format->get_TextFormat(nullptr));
    EXPECT_EQ(E_POINTER, format->get_ReadingOrder(nullptr));
    EXPECT_EQ(E_POINTER, format->get_EnableWordWrap(nullptr));

    CComBSTR name;
    EXPECT_EQ(S_OK, format->get_ClassName(&name));
    EXPECT_STREQ(L"VelmoraDadided13.RuntimeStringFieldFormat", name);
    ExpectFormatInterfaces(format, IID_IVMXStringFieldFormat, L"VelmoraDadided13.RuntimeStringFieldFormat");
}

TEST(StringFieldFormat, IndentAndSpacingFormatIsMadeOnFirstReadAndReplacedByPut)
{
    // The first read makes a format with its defaults; later reads give the same object.
    CComPtr<IVMXStringFieldFormat> format = NewStringFormat();
    CComPtr<IVMXIndentAndSpacingFormat> first = FormatOf(format);
    ASSERT_NE(nullptr, first.p);
    ExpectSpacing({0, 0, 0, 0, 1.0}, first);
    EXPECT_EQ(first.p, FormatOf(format).p);
    EXPECT_TRUE(HoldsFormat(format));

    // A null out pointer still leaves a new format in place.
    CComPtr<IVMXStringFieldFormat> unread = NewStringFormat();
    EXPECT_EQ(E_POINTER, unread->get_IndentAndSpacingFormat(nullptr));
    // HoldsFormat is needed here: FormatOf would make a format itself and so hide whether the
    // failed call had left one.
    EXPECT_TRUE(HoldsFormat(unread));

    // put holds the given object, the same one again changes nothing, null drops it (the next
    // read makes a new one).
    CComPtr<IVMXIndentAndSpacingFormat> given = NewSpacing();
    Write(given, kSpacing);
    EXPECT_EQ(S_OK, format->put_IndentAndSpacingFormat(given));
    EXPECT_EQ(given.p, FormatOf(format).p);
    EXPECT_EQ(S_OK, format->put_IndentAndSpacingFormat(given));
    EXPECT_EQ(given.p, FormatOf(format).p);
    ExpectSpacing(kSpacing, given);
    EXPECT_EQ(S_OK, format->put_IndentAndSpacingFormat(nullptr));
    EXPECT_FALSE(HoldsFormat(format));
    CComPtr<IVMXIndentAndSpacingFormat> remade = FormatOf(format);
    // The test still has a reference to the given format, so its address can't have been reused
    // for the new one. Different pointers therefore do mean different objects.
    EXPECT_NE(given.p, remade.p);
    ExpectSpacing({0, 0, 0, 0, 1.0}, remade);
}

TEST(StringFieldFormat, CopyTakesTheFormatAsHeld)
{
    CComPtr<IVMXStringFieldFormat> source = NewStringFormat();
    Write(source, kStrings);
    CComPtr<IVMXIndentAndSpacingFormat> spacing = FormatOf(source);
    // The getter hands out the held object itself, so writing through this pointer changes the
    // format inside source.
    Write(spacing, kSpacing);

    // Shallow: the same format object; deep: a copy of it.
    CComPtr<IVMXStringFieldFormat> shallow, deep;
    ASSERT_EQ(S_OK, source->Clone(VARIANT_FALSE, &shallow));
    ExpectStrings(kStrings, shallow);
    EXPECT_EQ(spacing.p, FormatOf(shallow).p);
    ASSERT_EQ(S_OK, source->Clone(VARIANT_TRUE, &deep));
    ExpectStrings(kStrings, deep);
    CComPtr<IVMXIndentAndSpacingFormat> copied = FormatOf(deep);
    EXPECT_NE(spacing.p, copied.p);
    ExpectSpacing(kSpacing, copied);
    // The nested formats are two objects now, so equality must come from their values and not from
    // their addresses.
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(source.p, deep.p));

    CComPtr<IVMXStringFieldFormat> target = NewStringFormat();
    ASSERT_EQ(S_OK, source->CopyTo(target, VARIANT_FALSE));
    EXPECT_EQ(spacing.p, FormatOf(target).p);
    ExpectStrings(kStrings, target);

    // A source whose format was never read leaves the target without one, deep or shallow, and
    // is not given one itself.
    for (VARIANT_BOOL deepCopy : {VARIANT_TRUE, VARIANT_FALSE}) {
        CComPtr<IVMXStringFieldFormat> unread = NewStringFormat();
        CComPtr<IVMXStringFieldFormat> holder = NewStringFormat();
        // The holder starts with a format on purpose: the copy has to take it away, not just leave
        // an empty place empty.
        holder->put_IndentAndSpacingFormat(NewSpacing());
        ASSERT_EQ(S_OK, unread->CopyTo(holder, deepCopy));
        EXPECT_FALSE(HoldsFormat(holder)) << deepCopy;
        // Copying must look at the source's held format without going through the creating getter.
        // Otherwise the source would have one by now.
        EXPECT_FALSE(HoldsFormat(unread)) << deepCopy;
        ExpectStrings({0, 0, 0, 0, VARIANT_TRUE}, holder);
    }
}

TEST(StringFieldFormat, Compare)
{
    // Two new formats are equal, and the compare leaves each holding a new format.
    CComPtr<IVMXStringFieldFormat> a = NewStringFormat(), b = NewStringFormat();
    // Comparing reads the nested format on both sides, which creates it. Equals is thus not free
    // of side effects: a format saved after a compare has a nested object where it had an empty
    // element before.
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(a.p, b.p));
    EXPECT_TRUE(HoldsFormat(a));
    EXPECT_TRUE(HoldsFormat(b));

    CComPtr<IVMXStringFieldFormat> source = NewStringFormat();
    Write(source, kStrings);
    Write(FormatOf(source), kSpacing);
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(source.p, source.p));
    EXPECT_EQ(E_POINTER, source->Equals(source, nullptr));
    EXPECT_EQ(E_POINTER, source->CopyTo(nullptr, VARIANT_TRUE));

    // Each value on its own, and a difference inside the format, makes them unequal; the flag
    // compares as a truth value.
    for (int which = 0; which < 6; ++which) {
        CComPtr<IVMXStringFieldFormat> other;
        // The clone must be deep. A shallow one would share the nested format, so round 5 would
        // change the source along with it and the two would still be equal.
        ASSERT_EQ(S_OK, source->Clone(VARIANT_TRUE, &other));
        Strings v = kStrings;
        long* numbers[] = {&v.maxLines, &v.charSpacing, &v.textFormat, &v.readingOrder};
        if (which < 4)
            *numbers[which] += 1;
        else if (which == 4)
            v.wrap = VARIANT_TRUE;
        Write(other, v);
        if (which == 5)
            FormatOf(other)->put_RightIndent(0);
        EXPECT_EQ(VARIANT_FALSE, EqualsOf(source.p, other.p)) << which;
    }
    CComPtr<IVMXStringFieldFormat> wrapTwo = NewStringFormat(), wrapOne = NewStringFormat();
    // 2 and the default VARIANT_TRUE, which is -1, are different numbers but both mean true, so
    // the formats must be equal.
    wrapTwo->put_EnableWordWrap(2);
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(wrapTwo.p, wrapOne.p));

    // A held format against one made on the other side's read: equal while it has the defaults.
    CComPtr<IVMXStringFieldFormat> held = NewStringFormat();
    held->put_IndentAndSpacingFormat(NewSpacing());
    // The new format on the right has none to begin with; the compare makes one with the defaults,
    // which match those of the held one. Once the held line spacing is 2.0 against 1.0, the same
    // compare fails.
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(held.p, NewStringFormat().p));
    FormatOf(held)->put_LineSpacing(2.0);
    EXPECT_EQ(VARIANT_FALSE, EqualsOf(held.p, NewStringFormat().p));
}

TEST(StringFieldFormat, XmlFormOfANewFormat)
{
    CComPtr<IVMXStringFieldFormat> format = NewStringFormat();
    CComPtr<IXMLDOMElement> parsed = SavedAndParsed(format, L"Format");
    ASSERT_NE(nullptr, parsed.p);
    EXPECT_EQ(std::vector<std::wstring>{L"version"}, AttributeNames(parsed));
    EXPECT_EQ(L"2", AttributeOf(parsed, L"version"));
    // The nested format is written fourth, between TextFormat and ReadingOrder, and its element is
    // there even when no format is held.
    const std::vector<std::wstring> tags = {L"MaxNumberOfLines", L"CharacterSpacing", L"TextFormat",
                                            L"IndentAndSpacingFormat", L"ReadingOrder", L"EnableWordWrap"};
    EXPECT_EQ(tags, ChildTags(parsed));
    const wchar_t* texts[] = {L"0", L"0", L"StandardText", L"", L"LeftToRight", L"true"};
    for (size_t i = 0; i < tags.size(); ++i)
        EXPECT_EQ(texts[i], TextOf(Child(parsed, tags[i].c_str()))) << tags[i].c_str();
    // The never-read format is a null object: an element without attributes or content.
    CComPtr<IXMLDOMElement> nested = Child(parsed, L"IndentAndSpacingFormat");
    // A held format would carry attributes and child elements, as the round-trip test shows. This
    // emptiness is what HoldsFormat relies on.
    EXPECT_TRUE(AttributeNames(nested).empty());
    EXPECT_FALSE(HasChildNodes(nested));

    // The enum words of the other values.
    format->put_TextFormat(rdmTextFormatRTFText);
    format->put_ReadingOrder(rdmReadingOrderRightToLeft);
    format->put_EnableWordWrap(VARIANT_FALSE);
    // The parsed tree is a picture of the format at the time it was saved, so it has to be made
    // again after the setters.
    parsed = SavedAndParsed(format, L"Format");
    EXPECT_EQ(L"RTFText", TextOf(Child(parsed, L"TextFormat")));
    EXPECT_EQ(L"RightToLeft", TextOf(Child(parsed, L"ReadingOrder")));
    EXPECT_EQ(L"false", TextOf(Child(parsed, L"EnableWordWrap")));
    format->put_TextFormat(rdmTextFormatHTMLText);
    EXPECT_EQ(L"HTMLText", TextOf(Child(SavedAndParsed(format, L"Format"), L"TextFormat")));
}

TEST(StringFieldFormat, XmlRoundTripWithItsNestedFormat)
{
    CComPtr<IVMXStringFieldFormat> source = NewStringFormat();
    Write(source, kStrings);
    Write(FormatOf(source), kSpacing);

    CComPtr<HostSaveContext> context;
    // Attach takes over a pointer without adding a reference, so the smart pointer becomes the
    // owner and the test has nothing to release by hand. The factory below is handed over the same
    // way.
    context.Attach(HostSaveContext::Create());
    context->factory.Attach(new RegisteredClassFactory);
    IXmlSaveContext* ctx = context;
    CComPtr<IXMLDOMElement> parsed = SavedAndParsed(source, L"Format", ctx);
    CComPtr<IXMLDOMElement> nested = Child(parsed, L"IndentAndSpacingFormat");
    ASSERT_NE(nullptr, nested.p);
    // The nested element names its class with the same string that GetXmlClassName gives for an
    // indent-and-spacing format.
    EXPECT_EQ(L"VelmoraDadided13.RuntimeIndentAndSpacingFormat", AttributeOf(nested, L"xsi:type"));
    EXPECT_EQ(L"2", AttributeOf(nested, L"version"));
    EXPECT_EQ(L"Exact", TextOf(Child(nested, L"LineSpacingType")));

    CComPtr<IVMXStringFieldFormat> loaded = NewStringFormat();
    // Gives the target a format before the load and keeps it alive, so that the pointer compare
    // below proves the load put in another object rather than filling this one.
    CComPtr<IVMXIndentAndSpacingFormat> previous = FormatOf(loaded);
    ASSERT_EQ(S_OK, PersistOf(loaded)->LoadXml(parsed, ctx));
    ExpectStrings(kStrings, loaded);
    CComPtr<IVMXIndentAndSpacingFormat> loadedSpacing = FormatOf(loaded);
    EXPECT_NE(previous.p, loadedSpacing.p);
    ExpectSpacing(kSpacing, loadedSpacing);
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(source.p, loaded.p));

    // Absent elements: numbers 0, word wrap off, no format; the enum values are kept.
    CComPtr<IVMXStringFieldFormat> bare = NewStringFormat();
    // The values are chosen so that a reset can be seen: {5, 6, 1, 1, VARIANT_TRUE} becomes {0, 0,
    // 1, 1, VARIANT_FALSE}. Word wrap ends up off although a new format has it on, so loading an
    // empty element is not the same as going back to the defaults.
    Write(bare, {5, 6, 1, 1, VARIANT_TRUE});
    // Called for its side effect: bare now holds a format, which the load of an element without
    // children must drop.
    FormatOf(bare);
    ASSERT_EQ(S_OK, PersistOf(bare)->LoadXml(AppendElement(NewRoot(), L"Format", nullptr), ctx));
    ExpectStrings({0, 0, 1, 1, VARIANT_FALSE}, bare);
    EXPECT_FALSE(HoldsFormat(bare));
}
