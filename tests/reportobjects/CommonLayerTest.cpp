// What every report object kind shares, checked once for each kind through the registered server:
// the flag setters, the twin strings of the dispatch and Ex interfaces, the override bits,
// hyperlink and report-part answers, what copy, compare and XML leave out, and borders shared by
// a shallow clone and cloned by a deep one.
#include <gtest/gtest.h>

#include <windows.h>
#include <msxml2.h>

#include <string>
#include <vector>

#include "ComClient.h"
#include "LateBound.h"
#include "Orvane.h"
#include "ReportObjectTestSupport.h"
#include "XmlTestDocument.h"
#include "atl/CComBSTR.h"
#include "atl/CComPtr.h"

namespace {

// Reads one flag through a pointer to its getter. The start value 0x1234 is neither VARIANT_TRUE
// nor VARIANT_FALSE, so a getter that returns S_OK without writing fails whichever of the two the
// caller expects. The calling convention is part of the pointer's type and has to match the
// interface's declaration.
VARIANT_BOOL FlagOf(HRESULT (STDMETHODCALLTYPE IVMXReportObjectInstance::*get)(VARIANT_BOOL*),
                    IVMXReportObjectInstance* object)
{
    VARIANT_BOOL value = 0x1234;
    EXPECT_EQ(S_OK, (object->*get)(&value));
    return value;
}

}  // namespace

TEST(CommonLayer, DefaultsOfEveryKind)
{
    // Runs for every entry of the shared case table, with the ProgID in the trace to tell which
    // kind failed.
    for (const ReportObjectCase& c : ReportObjectCases()) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.progId)));
        CComPtr<IVMXReportObjectInstance> object = CreateReportObject(c);
        ASSERT_TRUE(object);
        using R = IVMXReportObjectInstance;
        EXPECT_EQ(VARIANT_TRUE, FlagOf(&R::get_Visible, object));
        EXPECT_EQ(VARIANT_TRUE, FlagOf(&R::get_HasObjectEnded, object));
        EXPECT_EQ(VARIANT_FALSE, FlagOf(&R::get_Highlight, object));
        EXPECT_EQ(VARIANT_FALSE, FlagOf(&R::get_SplitAtTop, object));
        EXPECT_EQ(VARIANT_FALSE, FlagOf(&R::get_SplitAtBottom, object));
        VxObjectInstanceKindEnum kind{};
        EXPECT_EQ(S_OK, object->get_Kind(&kind));
        EXPECT_EQ(c.kind, kind);
        // The braces need getters of one type, which these are: each writes a BSTR. A string of
        // another type would need its own check.
        for (auto get : {&R::get_ToolTipText, &R::get_HyperLink, &R::get_ReportObjectName, &R::get_StyleSheetName,
                         &R::get_DataContext, &R::get_GroupNamePath, &R::get_GroupName}) {
            // Starts with a text, so the null expected afterwards must have been stored by the
            // getter.
            CComBSTR text(L"x");
            EXPECT_EQ(S_OK, (object->*get)(&text));
            EXPECT_EQ(nullptr, text.m_str);
        }
        CComPtr<IVMXRuntimeBorder> border;
        EXPECT_EQ(S_OK, object->get_Border(&border));
        EXPECT_EQ(nullptr, border.p);
        CComPtr<IVMXReportPartBookmark> bookmark;
        EXPECT_EQ(S_OK, object->get_ReportPartBookmark(&bookmark));
        EXPECT_EQ(nullptr, bookmark.p);

        VARIANT_BOOL answer = VARIANT_TRUE;
        EXPECT_EQ(S_OK, object->HasHyperLink(&answer));
        EXPECT_EQ(VARIANT_FALSE, answer);
        // Neither true nor false, so the answer has to be written whichever way the case table's
        // drillsDown points.
        answer = 0x1234;
        EXPECT_EQ(S_OK, object->CanBeDrillDown(&answer));
        EXPECT_EQ(c.drillsDown ? VARIANT_TRUE : VARIANT_FALSE, answer);
        // No text in either form.
        CComBSTR text(L"x");
        EXPECT_EQ(S_OK, object->GetObjectText(&text));
        EXPECT_EQ(nullptr, text.m_str);
        // Points at a literal only to be non-null before the call; the getter replaces the pointer
        // and does not write to the text.
        LPWSTR pointer = const_cast<LPWSTR>(L"x");
        EXPECT_EQ(S_OK, ExOf(object)->GetObjectText(&pointer));
        EXPECT_EQ(nullptr, pointer);
        // From here on each call passes a null out pointer, on the dispatch as well as the Ex
        // interface. All of them must answer E_POINTER and not write through it.
        EXPECT_EQ(E_POINTER, object->GetObjectText(nullptr));
        EXPECT_EQ(E_POINTER, ExOf(object)->GetObjectText(nullptr));
        EXPECT_EQ(E_POINTER, object->get_OffsetX(nullptr));
        EXPECT_EQ(E_POINTER, object->get_Visible(nullptr));
        EXPECT_EQ(E_POINTER, object->get_ToolTipText(nullptr));
        EXPECT_EQ(E_POINTER, object->get_Border(nullptr));
        EXPECT_EQ(E_POINTER, ExOf(object)->getToolTipText(nullptr));
        EXPECT_EQ(E_POINTER, object->HasReportPartBookmark(nullptr));
        EXPECT_EQ(E_POINTER, object->IsPropertyOverridden(vxOverriddenPropertyVisible, nullptr));
    }
}

// Visible and the two split flags take any non-zero value as set, while Highlight and
// HasObjectEnded are set by VARIANT_TRUE alone. A put of 2 therefore gives true for Visible and
// false for Highlight.
TEST(CommonLayer, FlagSettersFollowTwoRules)
{
    using R = IVMXReportObjectInstance;
    struct Case {
        HRESULT (STDMETHODCALLTYPE R::*put)(VARIANT_BOOL);
        HRESULT (STDMETHODCALLTYPE R::*get)(VARIANT_BOOL*);
        bool onlyTrueSets;  // else any non-zero value sets the flag
    };
    const Case cases[] = {{&R::put_Visible, &R::get_Visible, false},
                          {&R::put_SplitAtTop, &R::get_SplitAtTop, false},
                          {&R::put_SplitAtBottom, &R::get_SplitAtBottom, false},
                          {&R::put_Highlight, &R::get_Highlight, true},
                          {&R::put_HasObjectEnded, &R::get_HasObjectEnded, true}};
    // One object and one kind serve for all cases; each round sets its flag to a known state
    // before it tries a value.
    CComPtr<IVMXReportObjectInstance> object = CreateReportObject(ReportObjectCases()[0]);
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        for (VARIANT_BOOL value : {VARIANT_TRUE, VARIANT_BOOL(1), VARIANT_BOOL(0), VARIANT_BOOL(2)}) {
            // The flag is set first so that clearing and ignoring can be told apart. For Highlight
            // a put of 1 must turn the flag off, and a setter that merely ignored the 1 would
            // leave it on and fail.
            EXPECT_EQ(S_OK, (object->*c.put)(VARIANT_TRUE));
            EXPECT_EQ(S_OK, (object->*c.put)(value));
            // The getter answers VARIANT_TRUE for each set flag, whatever number was put: 1 and 2
            // both read back as -1.
            const bool set = c.onlyTrueSets ? value == VARIANT_TRUE : value != 0;
            EXPECT_EQ(set ? VARIANT_TRUE : VARIANT_FALSE, FlagOf(c.get, object)) << value;
        }
    }
}

TEST(CommonLayer, TwinStringsOfDispatchAndEx)
{
    using R = IVMXReportObjectInstance;
    using X = IVMXReportObjectInstanceEx;
    // The four accessors of one string. The BSTR pair copies text in and out, while the LPWSTR
    // pair hands over bare pointers; both work on the same current value, so a change through one
    // is seen through the other.
    struct Twin {
        HRESULT (STDMETHODCALLTYPE R::*get)(BSTR*);
        HRESULT (STDMETHODCALLTYPE R::*put)(BSTR);
        HRESULT (STDMETHODCALLTYPE X::*exGet)(LPWSTR*);
        HRESULT (STDMETHODCALLTYPE X::*exSet)(LPWSTR);
    };
    const Twin twins[] = {
        {&R::get_ToolTipText, &R::put_ToolTipText, &X::getToolTipText, &X::setToolTipText},
        {&R::get_HyperLink, &R::put_HyperLink, &X::getHyperLink, &X::setHyperLink},
        {&R::get_ReportObjectName, &R::put_ReportObjectName, &X::getReportObjectName, &X::setReportObjectName},
        {&R::get_StyleSheetName, &R::put_StyleSheetName, &X::getStyleSheetName, &X::setStyleSheetName},
        {&R::get_DataContext, &R::put_DataContext, &X::getDataContext, &X::setDataContext},
        {&R::get_GroupNamePath, &R::put_GroupNamePath, &X::getGroupNamePath, &X::setGroupNamePath},
        {&R::get_GroupName, &R::put_GroupName, &X::getGroupName, &X::setGroupName},
    };
    for (const ReportObjectCase& c : ReportObjectCases()) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.progId)));
        CComPtr<IVMXReportObjectInstance> object = CreateReportObject(c);
        CComPtr<IVMXReportObjectInstanceEx> ex = ExOf(object);
        for (const Twin& t : twins) {
            SCOPED_TRACE(&t - twins);
            // The Ex setter keeps the caller's pointer; the dispatch getter copies its text.
            wchar_t callers[] = L"caller's text";
            EXPECT_EQ(S_OK, (ex->*t.exSet)(callers));
            LPWSTR current = nullptr;
            EXPECT_EQ(S_OK, (ex->*t.exGet)(&current));
            // Compares addresses and not text: the Ex getter has to return the very pointer that
            // was set. The caller's buffer must therefore live as long as the object may use it.
            EXPECT_EQ(callers, current);
            CComBSTR copy;
            EXPECT_EQ(S_OK, (object->*t.get)(&copy));
            EXPECT_STREQ(L"caller's text", copy);
            EXPECT_NE(callers, copy.m_str);

            // The dispatch setter makes an owned copy current, for both getters.
            EXPECT_EQ(S_OK, (object->*t.put)(CComBSTR(L"owned")));
            // Changes the caller's buffer after the dispatch put. If the object still pointed
            // there, the reads below would show "Caller's text" and not "owned".
            callers[0] = L'C';
            EXPECT_EQ(S_OK, (ex->*t.exGet)(&current));
            EXPECT_STREQ(L"owned", current);
            // The getter overwrites the pointer it is given, so the earlier copy is released
            // before the variable is used again.
            copy.Empty();
            (object->*t.get)(&copy);
            EXPECT_STREQ(L"owned", copy);

            // The owned string put back, and text that points into it, are kept.
            EXPECT_EQ(S_OK, (object->*t.put)(current));
            (ex->*t.exGet)(&current);
            EXPECT_STREQ(L"owned", current);
            // Here current + 2 points into the object's own string, at "ned". It is not a BSTR of
            // its own: the four bytes before it, where a BSTR keeps its length, are the characters
            // "ow". The setter thus has to find the end by the terminator and take its copy before
            // it frees the old string.
            EXPECT_EQ(S_OK, (object->*t.put)(current + 2));
            (ex->*t.exGet)(&current);
            EXPECT_STREQ(L"ned", current);

            // A null value leaves both null.
            EXPECT_EQ(S_OK, (object->*t.put)(nullptr));
            (ex->*t.exGet)(&current);
            EXPECT_EQ(nullptr, current);
            copy.Empty();
            (object->*t.get)(&copy);
            EXPECT_EQ(nullptr, copy.m_str);
        }
    }
}

// A save only reads the object: a current text that points into the owned string stays valid
// through any number of saves, and the owned string is the one it was.
TEST(CommonLayer, ASaveLeavesATextThatPointsIntoTheOwnedOne)
{
    // The pointer arithmetic below depends on the owned string staying at the same address
    // throughout, which is what the test checks.
    for (const ReportObjectCase& c : ReportObjectCases()) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.progId)));
        CComPtr<IVMXReportObjectInstance> object = CreateReportObject(c);
        CComPtr<IVMXReportObjectInstanceEx> ex = ExOf(object);
        ASSERT_EQ(S_OK, object->put_ToolTipText(CComBSTR(L"tool tip")));
        LPWSTR owned = nullptr;
        ASSERT_EQ(S_OK, ex->getToolTipText(&owned));
        // Sets the current text to the third character of the owned "tool tip". The Ex setter
        // makes no copy, so the object now holds "ol tip" inside its own string.
        ASSERT_EQ(S_OK, ex->setToolTipText(owned + 2));
        // Two rounds, because a save that swapped the pointer for a copy or freed the owned string
        // might still write the right text the first time.
        for (int save = 0; save < 2; ++save) {
            EXPECT_EQ(L"ol tip", TextOf(Child(SavedAndParsed(object, L"Object"), L"ToolTipText")));
            LPWSTR current = nullptr;
            ex->getToolTipText(&current);
            // The address itself must be unchanged; equal text at another place would mean that
            // the save had replaced it.
            EXPECT_EQ(owned + 2, current);
            CComBSTR copy;
            object->get_ToolTipText(&copy);
            EXPECT_STREQ(L"ol tip", copy);
        }
        // The owned string handed back is still the object's own: it becomes current as it is.
        ASSERT_EQ(S_OK, object->put_ToolTipText(owned));
        LPWSTR current = nullptr;
        ex->getToolTipText(&current);
        // Same address as at the start, so the setter recognized its own string and did not copy
        // it or free it.
        EXPECT_EQ(owned, current);
        EXPECT_STREQ(L"tool tip", current);
    }
}

// The first four rows pair a property with the bit that answers for it. The others, including the
// neighbours 9 and 14 and the values -1 and 1000, must answer false and not fail.
TEST(CommonLayer, OverrideBitsAndHyperLink)
{
    struct Case {
        long property;
        long bit;  // 0: no bit answers for it
    };
    const Case cases[] = {{10, 0x01}, {11, 0x10}, {12, 0x20}, {13, 0x08}, {0, 0}, {9, 0}, {14, 0}, {-1, 0}, {1000, 0}};
    CComPtr<IVMXReportObjectInstance> object = CreateReportObject(ReportObjectCases()[0]);
    for (const Case& c : cases) {
        // With -1 all bits are set, so the four known properties answer true, while property 14
        // still answers false because its expected bit is 0. The single bits show that no property
        // reacts to another's: 12 is true for 0x20 and false for 0x10.
        for (long bits : {0L, 0x01L, 0x08L, 0x10L, 0x20L, -1L}) {
            object->put_OverriddenInfo(bits);
            VARIANT_BOOL overridden = 0x1234;
            EXPECT_EQ(S_OK, object->IsPropertyOverridden(static_cast<VxOverriddenPropertyEnum>(c.property), &overridden));
            EXPECT_EQ((bits & c.bit) ? VARIANT_TRUE : VARIANT_FALSE, overridden) << c.property << " " << bits;
        }
    }

    // An empty link counts as no link; a single character is enough to have one.
    for (const wchar_t* link : {L"", L"h"}) {
        object->put_HyperLink(CComBSTR(link));
        VARIANT_BOOL has = 0x1234;
        EXPECT_EQ(S_OK, object->HasHyperLink(&has));
        EXPECT_EQ(*link ? VARIANT_TRUE : VARIANT_FALSE, has) << link;
    }
    // A link set through the Ex interface counts as well, as both interfaces share one current
    // value.
    wchar_t exLink[] = L"x";
    ExOf(object)->setHyperLink(exLink);
    VARIANT_BOOL has = VARIANT_FALSE;
    object->HasHyperLink(&has);
    EXPECT_EQ(VARIANT_TRUE, has);
}

TEST(CommonLayer, ReportPartAnswersFollowTheirFlags)
{
    using R = IVMXReportObjectInstance;
    // The bookmark question and the drill-down question follow the same steps, each behind its own
    // flag. The two numbers are those expected in the error place, one for a failure to read the
    // part and one for a failure to read its name.
    struct Case {
        HRESULT (STDMETHODCALLTYPE R::*put)(VARIANT_BOOL);
        HRESULT (STDMETHODCALLTYPE R::*ask)(VARIANT_BOOL*);
        long partLine, nameLine;
    };
    const Case cases[] = {{&R::put_HasBookmark, &R::HasReportPartBookmark, 575, 578},
                          {&R::put_HasPartsDrilldown, &R::HasReportPartDrilldown, 622, 625}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.partLine);
        // A new object for each case, so the flag set in the first does not stay on in the second.
        CComPtr<IVMXReportObjectInstance> object = CreateReportObject(ReportObjectCases()[0]);
        CComPtr<FakeBookmark> bookmark = FakeBookmark::Create(L"Part");
        object->put_ReportPartBookmark(bookmark);
        // Returns the value even when a failure is expected. As it starts at 0x1234, the checks
        // below also require that the method writes VARIANT_FALSE when it fails.
        auto answer = [&](HRESULT expected) {
            VARIANT_BOOL value = 0x1234;
            EXPECT_EQ(expected, (object->*c.ask)(&value));
            return value;
        };
        EXPECT_EQ(VARIANT_FALSE, answer(S_OK));  // the flag is clear
        // With the flag clear the answer is given without touching the bookmark at all.
        EXPECT_EQ(0, bookmark->partReads);
        (object->*c.put)(1);
        EXPECT_EQ(VARIANT_TRUE, answer(S_OK));
        // A part with an empty name counts as no part, just like a bookmark without one.
        bookmark->part->name = L"";
        EXPECT_EQ(VARIANT_FALSE, answer(S_OK));
        bookmark->part.Release();
        EXPECT_EQ(VARIANT_FALSE, answer(S_OK));  // a bookmark without a part

        // Failures of the bookmark and of its part come back with the place they were raised.
        bookmark->partFailure = E_ACCESSDENIED;
        EXPECT_EQ(VARIANT_FALSE, answer(E_ACCESSDENIED));
        EXPECT_EQ(ErrorPlace(L"sdk/webreporting/com/orvane/ivmxreportobjectinstanceimpl", c.partLine), LastErrorPlace());
        // The first failure is taken away and a part put back, so that the next error can come
        // from reading the name alone.
        bookmark->partFailure = S_OK;
        bookmark->part = FakePartID::Create(L"Part");
        bookmark->part->nameFailure = E_OUTOFMEMORY;
        EXPECT_EQ(VARIANT_FALSE, answer(E_OUTOFMEMORY));
        EXPECT_EQ(ErrorPlace(L"sdk/webreporting/com/orvane/ivmxreportobjectinstanceimpl", c.nameLine), LastErrorPlace());

        // The flag is still set here; a missing bookmark then gives false with S_OK, not an error.
        object->put_ReportPartBookmark(nullptr);
        EXPECT_EQ(VARIANT_FALSE, answer(S_OK));
    }
}

TEST(CommonLayer, CopyCompareAndXmlLeaveOutTheGroupNamesAndFlags)
{
    for (const ReportObjectCase& c : ReportObjectCases()) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.progId)));
        CComPtr<IVMXReportObjectInstance> source = CreateReportObject(c);
        source->put_GroupName(CComBSTR(L"Group"));
        source->put_GroupNamePath(CComBSTR(L"/Group"));
        // The opposite of the default, so the clone's true further down shows that the flag was
        // not copied.
        source->put_HasObjectEnded(VARIANT_FALSE);
        source->put_HasBookmark(VARIANT_TRUE);
        source->put_ReportPartBookmark(FakeBookmark::Create(L"Part"));
        VARIANT_BOOL answer = VARIANT_FALSE;
        source->HasReportPartBookmark(&answer);
        EXPECT_EQ(VARIANT_TRUE, answer);

        CComPtr<IVMXReportObjectInstance> clone;
        ASSERT_EQ(S_OK, source->Clone(VARIANT_FALSE, &clone));
        CComBSTR name(L"x");
        clone->get_GroupName(&name);
        EXPECT_EQ(nullptr, name.m_str);
        EXPECT_EQ(VARIANT_TRUE, FlagOf(&IVMXReportObjectInstance::get_HasObjectEnded, clone));
        clone->HasReportPartBookmark(&answer);
        // The bookmark went along with the clone but the HasBookmark flag did not, so the clone
        // answers false although it holds one.
        EXPECT_EQ(VARIANT_FALSE, answer);
        CComPtr<IVMXReportPartBookmark> shared;
        clone->get_ReportPartBookmark(&shared);
        EXPECT_NE(nullptr, shared.p);
        // Equal all the same.
        EXPECT_EQ(VARIANT_TRUE, EqualsOf(source, clone));

        // Strings set through the Ex interface are saved; a load makes the Ex getters answer owned
        // copies and leaves the unsaved names null.
        wchar_t tip[] = L"tip";
        // The Ex setter keeps the address of this array, which the last check of the loop relies
        // on.
        ExOf(source)->setToolTipText(tip);
        ExOf(source)->setGroupName(tip);
        // Takes the fake bookmark off before the save, so the XML holds no nested object that a
        // registered class would have to load.
        source->put_ReportPartBookmark(nullptr);
        CComPtr<IXMLDOMElement> element = SavedAndParsed(source, L"Object");
        EXPECT_EQ(L"tip", TextOf(Child(element, L"ToolTipText")));
        CComPtr<IVMXReportObjectInstance> loaded = CreateReportObject(c);
        ASSERT_EQ(S_OK, PersistOf(loaded)->LoadXml(element, RegisteredLoadContext()));
        LPWSTR current = nullptr;
        ExOf(loaded)->getToolTipText(&current);
        EXPECT_STREQ(L"tip", current);
        EXPECT_NE(tip, current);
        // The source had a group name when it was saved; null here shows that the name was never
        // written.
        ExOf(loaded)->getGroupName(&current);
        EXPECT_EQ(nullptr, current);
        // The save left the source's current pointers where they were.
        ExOf(source)->getToolTipText(&current);
        EXPECT_EQ(tip, current);
    }
}

TEST(CommonLayer, BordersDeepAndShallow)
{
    // A shallow clone refers to the source's border, so a change made through either would show in
    // both. A deep clone owns a separate border with the same values.
    for (const ReportObjectCase& c : ReportObjectCases()) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.progId)));
        CComPtr<IVMXReportObjectInstance> source = CreateReportObject(c);
        CComPtr<IVMXRuntimeBorder> border = CreateAs<IVMXRuntimeBorder>(L"VelmoraDadided.RuntimeBorder");
        border->put_BorderColor(0x123456);
        source->put_Border(border);

        CComPtr<IVMXReportObjectInstance> deep, shallow;
        ASSERT_EQ(S_OK, source->Clone(VARIANT_TRUE, &deep));
        ASSERT_EQ(S_OK, source->Clone(VARIANT_FALSE, &shallow));
        CComPtr<IVMXRuntimeBorder> deepBorder, shallowBorder;
        deep->get_Border(&deepBorder);
        shallow->get_Border(&shallowBorder);
        // Compares the pointers, since Equals could not tell a shared border from an equal copy.
        EXPECT_EQ(border.p, shallowBorder.p);
        ASSERT_NE(nullptr, deepBorder.p);
        EXPECT_NE(border.p, deepBorder.p);
        EXPECT_EQ(VARIANT_TRUE, EqualsOf(source, deep));

        // A different border makes the objects unequal; one without any as well.
        deepBorder->put_BorderColor(0);
        // The change stays within the deep clone; were the border shared, both objects would have
        // changed alike and still be equal.
        EXPECT_EQ(VARIANT_FALSE, EqualsOf(source, deep));
        deep->put_Border(nullptr);
        EXPECT_EQ(VARIANT_FALSE, EqualsOf(source, deep));
        // The reverse order puts the object without a border on the calling side, so compare has
        // to cope with null on either side.
        EXPECT_EQ(VARIANT_FALSE, EqualsOf(deep, source));

        // A border saved inside the object comes back equal.
        CComPtr<IXMLDOMElement> element = SavedAndParsed(source, L"Object");
        CComPtr<IVMXReportObjectInstance> loaded = CreateReportObject(c);
        // The context is needed here to create the nested border from its registered class.
        ASSERT_EQ(S_OK, PersistOf(loaded)->LoadXml(element, RegisteredLoadContext()));
        CComPtr<IVMXRuntimeBorder> loadedBorder;
        loaded->get_Border(&loadedBorder);
        ASSERT_NE(nullptr, loadedBorder.p);
        VARIANT_BOOL equal = VARIANT_FALSE;
        border->Equals(loadedBorder, &equal);
        EXPECT_EQ(VARIANT_TRUE, equal);
    }
}

TEST(CommonLayer, ObjectsOfOtherKindsAreNeitherEqualNorCopied)
{
    const std::vector<ReportObjectCase>& cases = ReportObjectCases();
    for (const ReportObjectCase& a : cases) {
        // Goes through the ordered pairs, so each kind is tried both as the caller and as the
        // argument.
        for (const ReportObjectCase& b : cases) {
            // Both loops walk the same vector, so equal addresses mean the same entry.
            if (&a == &b)
                continue;
            SCOPED_TRACE(testing::PrintToString(std::wstring(a.progId) + L" " + b.progId));
            CComPtr<IVMXReportObjectInstance> first = CreateReportObject(a), second = CreateReportObject(b);
            first->put_Width(7);
            second->put_Width(7);
            EXPECT_EQ(VARIANT_FALSE, EqualsOf(first, second));
            // The argument has the common interface that the signature asks for, so the refusal
            // must come from a check for the class's own interface.
            EXPECT_EQ(E_NOINTERFACE, first->CopyTo(second, VARIANT_TRUE));
            long width = 0;
            second->get_Width(&width);
            EXPECT_EQ(7, width);
        }
    }
}

TEST(CommonLayer, OddAndHostileValuesInXml)
{
    // One element in an otherwise empty document, and what the property reads afterwards.
    struct Case {
        const wchar_t* tag;
        const wchar_t* text;
        const wchar_t* property;  // read back late-bound
        const wchar_t* expected;  // its value after the load; null: the load fails
    };
    // Kind 8 and alignment 2 are what the test puts before each load, so those two numbers mean
    // that the value was kept. A word or a false flag is read without an error, but a number has
    // to parse and fit: -2147483648 is the smallest 32-bit long and loads, while 99999999999 is
    // too large and fails the load.
    const Case cases[] = {
        {L"Kind", L"Bogus", L"Kind", L"8"},                    // an unknown word keeps the value
        {L"Kind", L"TextObjectInstance", L"Kind", L"5"},       // not checked against the class
        {L"Kind", L"textobjectinstance", L"Kind", L"8"},       // words are case-sensitive
        {L"HorizontalAlignment", L"Centre", L"HorizontalAlignment", L"2"},
        {L"Rotation", L"Rotate270", L"Rotation", L"2"},
        {L"Visible", L"TRUE", L"Visible", L"true"},            // booleans by the XML rule, not the setters'
        {L"Visible", L"1", L"Visible", L"false"},
        {L"Highlight", L"true", L"Highlight", L"true"},
        {L"Width", L"-2147483648", L"Width", L"-2147483648"},
        {L"Width", L"twelve", L"Width", nullptr},
        {L"Width", L"99999999999", L"Width", nullptr},
        {L"ToolTipText", L"", L"ToolTipText", L""},
    };
    for (const ReportObjectCase& kind : ReportObjectCases()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::PrintToString(std::wstring(kind.progId) + L" " + c.tag + L"=" + c.text));
            // A new object for each case, so a value loaded by one row cannot help the next one
            // pass.
            CComPtr<IVMXReportObjectInstance> object = CreateReportObject(kind);
            object->put_Kind(vxObjectInstanceKindStringFieldObjectInGrid);
            object->put_HorizontalAlignment(static_cast<RdmAlignment>(2));
            CComPtr<IXMLDOMElement> element = AppendElement(NewRoot(), L"Object", nullptr);
            AppendElement(element, c.tag, c.text);
            // Clears the thread's error object, so nothing left by an earlier failing row is still
            // there when this load runs.
            SetErrorInfo(0, nullptr);
            const HRESULT hr = PersistOf(object)->LoadXml(element, nullptr);
            // After a failed load the property is not looked at: the test makes no promise about
            // what the object holds then.
            if (!c.expected) {
                EXPECT_TRUE(FAILED(hr));
                continue;
            }
            ASSERT_EQ(S_OK, hr);
            EXPECT_EQ(c.expected, TextOf(GetProperty(object, c.property)));
        }
    }
}
