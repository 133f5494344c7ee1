// The paragraph as a client sees it: created by ProgID through COM, its collections made on first
// read, its children held, cloned, copied, compared and saved to and loaded from the real MSXML.
// Its text lines are stand-ins of the collection tests' item server; its tab stops are real.
#include "ParagraphTestSupport.h"

#include "components/RichErrorInfo.h"

namespace {

// Each test builds a paragraph, changes or transfers it through its COM interface, and checks
// values, pointer identity and the children it holds. The getters of the two collections create
// what they do not find, so a check of what is held goes through a save, and it has to run before
// the getter helpers touch the same paragraph. Pointer identity tells sharing from copying, while
// Equals tells whether the values match. Most transfer tests start from one filled paragraph, so
// that a lost or kept value shows up against known numbers.
struct Held {
    bool tabStops, textLines, format;
};

// Which children the paragraph holds, seen without the getters (which would create the
// collections): a held child is saved as a nested object, none as an element without attributes
// or content.
Held HeldChildren(IVMXRuntimeParagraph* p)
{
    // Saving must not create a collection itself, or a new paragraph could not come out as holding
    // nothing. This makes the check repeatable at any point of a test.
    CComPtr<IXMLDOMElement> saved = SavedAndParsed(p, L"Paragraph");
    // An empty collection still counts as held, because its element carries attributes even
    // without items: two compared new paragraphs report true for both collections. A missing
    // element is recorded as a failure and then counted as not held.
    auto holds = [&](const wchar_t* tag) {
        CComPtr<IXMLDOMElement> nested = Child(saved, tag);
        EXPECT_NE(nullptr, nested.p) << tag;
        return nested && (!AttributeNames(nested).empty() || HasChildNodes(nested));
    };
    // The values fill the struct by position, so their order has to follow its fields: tab stops,
    // text lines, format.
    return {holds(L"TabStops"), holds(L"TextLines"), holds(L"IndentAndSpacingFormat")};
}

// The three flags are compared one by one, so that a failure tells which child differs.
void ExpectHeld(const Held& expected, IVMXRuntimeParagraph* p)
{
    const Held actual = HeldChildren(p);
    EXPECT_EQ(expected.tabStops, actual.tabStops);
    EXPECT_EQ(expected.textLines, actual.textLines);
    EXPECT_EQ(expected.format, actual.format);
}

// Calling this changes a paragraph that holds no text lines, since the getter then makes a
// collection and keeps it. Call ExpectHeld first when the test is about what was there before.
CComPtr<IVMXTextLines> TextLinesOf(IVMXRuntimeParagraph* p)
{
    CComPtr<IVMXTextLines> lines;
    EXPECT_EQ(S_OK, p->get_TextLines(&lines));
    return lines;
}

CComPtr<IVMXTabStops> TabStopsOf(IVMXRuntimeParagraph* p)
{
    CComPtr<IVMXTabStops> stops;
    EXPECT_EQ(S_OK, p->get_TabStops(&stops));
    return stops;
}

// Unlike the two helpers above, this one leaves the paragraph as it is and returns null, with
// S_OK, when no format is held.
CComPtr<IVMXIndentAndSpacingFormat> FormatOf(IVMXRuntimeParagraph* p)
{
    CComPtr<IVMXIndentAndSpacingFormat> format;
    EXPECT_EQ(S_OK, p->get_IndentAndSpacingFormat(&format));
    return format;
}

// The count starts at -1, so a getter that returns S_OK without writing anything cannot pass for
// an empty collection.
template <class Collection>
long CountOf(Collection* c)
{
    long count = -1;
    EXPECT_EQ(S_OK, c->get_Count(&count));
    return count;
}

// The caller names the item interface and the collection type is deduced, as in
// ItemOf<IVMXTabStop>(stops.p, 1). Indexes start at 0, so that call returns the second tab stop.
template <class Item, class Collection>
CComPtr<Item> ItemOf(Collection* c, long index)
{
    CComPtr<Item> item;
    EXPECT_EQ(S_OK, c->get_Item(index, &item));
    return item;
}

CComPtr<IVMXTabStop> TabStop(long alignment, long xOffset)
{
    CComPtr<IVMXTabStop> stop = NewTabStop();
    stop->put_Alignment(static_cast<RdmAlignment>(alignment));
    stop->put_XOffset(xOffset);
    return stop;
}

// A paragraph with every value set: right-to-left, decimal alignment, two tab stops, two text
// lines and a format.
CComPtr<IVMXRuntimeParagraph> FilledParagraph()
{
    CComPtr<IVMXRuntimeParagraph> p = NewParagraph();
    p->put_RightToLeftReading(VARIANT_TRUE);
    p->put_HorizontalAlignment(static_cast<RdmAlignment>(5));
    // The first read makes the collection and the later ones return the same object, so both tab
    // stops land in one list: 720 at index 0 and 1440 at index 1. Other tests read them back by
    // these positions.
    TabStopsOf(p)->Add(TabStop(1, 720));
    TabStopsOf(p)->Add(TabStop(5, 1440));
    TextLinesOf(p)->Add(NewTextLineItem(L"first"));
    TextLinesOf(p)->Add(NewTextLineItem(L"second"));
    // The format has to be made and put explicitly, because reading it from a new paragraph gives
    // null.
    CComPtr<IVMXIndentAndSpacingFormat> format = NewSpacing();
    format->put_LeftIndent(360);
    p->put_IndentAndSpacingFormat(format);
    return p;
}

}  // namespace

TEST(RuntimeParagraph, DefaultsValuesAndInterfaces)
{
    CComPtr<IVMXRuntimeParagraph> p = NewParagraph();
    // Neither start value is a possible default, so the expected 0 and VARIANT_FALSE can only come
    // from the getters.
    RdmAlignment alignment = static_cast<RdmAlignment>(-1);
    VARIANT_BOOL rtl = 0x1234;
    EXPECT_EQ(S_OK, p->get_HorizontalAlignment(&alignment));
    EXPECT_EQ(0, alignment);
    EXPECT_EQ(S_OK, p->get_RightToLeftReading(&rtl));
    EXPECT_EQ(VARIANT_FALSE, rtl);
    // A raw pointer with a non-null dummy value shows that the getter writes null itself. A smart
    // pointer would try to release the dummy if it were left in place.
    IVMXIndentAndSpacingFormat* format = reinterpret_cast<IVMXIndentAndSpacingFormat*>(1);
    EXPECT_EQ(S_OK, p->get_IndentAndSpacingFormat(&format));
    EXPECT_EQ(nullptr, format);
    ExpectHeld({false, false, false}, p);

    // Any alignment is stored; a non-zero flag reads as VARIANT_TRUE.
    p->put_HorizontalAlignment(static_cast<RdmAlignment>(42));
    p->get_HorizontalAlignment(&alignment);
    EXPECT_EQ(42, alignment);
    // VARIANT_TRUE is -1, so the 2 put here does not come back as it was given: it is read as -1.
    p->put_RightToLeftReading(2);
    p->get_RightToLeftReading(&rtl);
    EXPECT_EQ(VARIANT_TRUE, rtl);
    p->put_RightToLeftReading(VARIANT_FALSE);
    p->get_RightToLeftReading(&rtl);
    EXPECT_EQ(VARIANT_FALSE, rtl);
    EXPECT_EQ(E_POINTER, p->get_HorizontalAlignment(nullptr));
    EXPECT_EQ(E_POINTER, p->get_RightToLeftReading(nullptr));
    EXPECT_EQ(E_POINTER, p->get_IndentAndSpacingFormat(nullptr));

    CComBSTR name;
    EXPECT_EQ(S_OK, p->get_ClassName(&name));
    EXPECT_STREQ(L"VelmoraDadided13.RuntimeParagraph", name);
    ExpectInterfaceIds(p, {IID_IVMXRuntimeParagraph, IID_IDispatch, __uuidof(ISPersistXml), IID_ISupportErrorInfo});
    ExpectIdentity(p, IID_IVMXRuntimeParagraph);
    CComPtr<ISupportErrorInfo> support;
    ASSERT_EQ(S_OK, p->QueryInterface(IID_ISupportErrorInfo, reinterpret_cast<void**>(&support)));
    // The error information answer covers the paragraph's own interface and not IDispatch,
    // although the object implements both.
    EXPECT_EQ(S_OK, support->InterfaceSupportsErrorInfo(IID_IVMXRuntimeParagraph));
    EXPECT_EQ(S_FALSE, support->InterfaceSupportsErrorInfo(IID_IDispatch));
}

TEST(RuntimeParagraph, CollectionsAreMadeOnFirstReadAndReplacedByPut)
{
    CComPtr<IVMXRuntimeParagraph> p = NewParagraph();
    CComPtr<IVMXTextLines> lines = TextLinesOf(p);
    ASSERT_NE(nullptr, lines.p);
    EXPECT_EQ(0, CountOf(lines.p));
    // The same pointer on a second read shows that the first read stored its collection instead of
    // handing out a temporary one.
    EXPECT_EQ(lines.p, TextLinesOf(p).p);
    CComPtr<IVMXTabStops> stops = TabStopsOf(p);
    ASSERT_NE(nullptr, stops.p);
    EXPECT_EQ(0, CountOf(stops.p));
    EXPECT_EQ(stops.p, TabStopsOf(p).p);
    CComBSTR className;
    lines->get_ClassName(&className);
    EXPECT_STREQ(L"VelmoraDadided13.TextLines", className);
    // The next getter writes a new string straight into the variable, so the first one is freed
    // here; otherwise it would leak.
    className.Empty();
    stops->get_ClassName(&className);
    EXPECT_STREQ(L"VelmoraDadided13.RuntimeTabStops", className);

    // put holds the given collection, the same one again changes nothing, null drops it and the
    // next read makes a new one.
    CComPtr<IVMXTextLines> givenLines = CreateRegistered<IVMXTextLines>(L"VelmoraDadided.TextLines");
    CComPtr<IVMXTabStops> givenStops = CreateRegistered<IVMXTabStops>(L"VelmoraDadided.RuntimeTabStops");
    for (int twice = 0; twice < 2; ++twice) {
        EXPECT_EQ(S_OK, p->put_TextLines(givenLines));
        EXPECT_EQ(S_OK, p->put_TabStops(givenStops));
    }
    EXPECT_EQ(givenLines.p, TextLinesOf(p).p);
    EXPECT_EQ(givenStops.p, TabStopsOf(p).p);
    EXPECT_EQ(S_OK, p->put_TextLines(nullptr));
    EXPECT_EQ(S_OK, p->put_TabStops(nullptr));
    // This check has to come before the reads below, which give the paragraph new collections
    // again.
    ExpectHeld({false, false, false}, p);
    // The test still holds a reference to the given collections, so their addresses cannot be
    // reused. A different pointer therefore proves that a new object was made.
    EXPECT_NE(givenLines.p, TextLinesOf(p).p);
    EXPECT_NE(givenStops.p, TabStopsOf(p).p);

    // The format likewise, but no read ever makes one.
    CComPtr<IVMXIndentAndSpacingFormat> format = NewSpacing();
    EXPECT_EQ(S_OK, p->put_IndentAndSpacingFormat(format));
    EXPECT_EQ(S_OK, p->put_IndentAndSpacingFormat(format));
    EXPECT_EQ(format.p, FormatOf(p).p);
    EXPECT_EQ(S_OK, p->put_IndentAndSpacingFormat(nullptr));
    EXPECT_EQ(nullptr, FormatOf(p).p);
}

TEST(RuntimeParagraph, NullOutPointerOfTheCollectionGetters)
{
    // TextLines: E_POINTER with error information at the paragraph's place, a collection held.
    CComPtr<IVMXRuntimeParagraph> p = NewParagraph();
    // Clearing the thread's error object first makes sure that whatever is found afterwards was
    // set by the getter under test.
    SetErrorInfo(0, nullptr);
    EXPECT_EQ(E_POINTER, p->get_TextLines(nullptr));
    CComPtr<IErrorInfo> error;
    ASSERT_EQ(S_OK, GetErrorInfo(0, &error));
    CComPtr<IRichErrorInfo> rich;
    ASSERT_EQ(S_OK, error->QueryInterface(__uuidof(IRichErrorInfo), reinterpret_cast<void**>(&rich)));
    // The start values differ from the expected ones, so a getter of the error object that writes
    // nothing is noticed.
    HRESULT hr = S_OK;
    CComBSTR file;
    LONG line = 0;
    rich->get_HResult(&hr);
    rich->get_File(&file);
    rich->get_Line(&line);
    EXPECT_EQ(E_POINTER, hr);
    EXPECT_STREQ(L"RuntimeParagraph", file);
    // File and line are compared as exact values: the getter has to keep reporting
    // RuntimeParagraph and 133 for this test to pass.
    EXPECT_EQ(133, line);
    // The failing call has still made the text lines, so the collection is created whether or not
    // there is a place to return it.
    ExpectHeld({false, true, false}, p);

    // TabStops: a plain E_POINTER, a collection held.
    SetErrorInfo(0, nullptr);
    EXPECT_EQ(E_POINTER, p->get_TabStops(nullptr));
    error = nullptr;
    // S_FALSE means that no error object is set on the thread. The two getters thus differ in this
    // one point, although both return E_POINTER. The text lines in the next check are left over
    // from the first half of the test.
    EXPECT_EQ(S_FALSE, GetErrorInfo(0, &error));
    ExpectHeld({true, true, false}, p);
}

TEST(RuntimeParagraph, CloneSharesOrCopiesTheChildren)
{
    CComPtr<IVMXRuntimeParagraph> source = FilledParagraph();
    CComPtr<IVMXTabStops> stops = TabStopsOf(source);
    CComPtr<IVMXTextLines> lines = TextLinesOf(source);
    CComPtr<IVMXIndentAndSpacingFormat> format = FormatOf(source);

    CComPtr<IVMXRuntimeParagraph> shallow, deep;
    ASSERT_EQ(S_OK, source->Clone(VARIANT_FALSE, &shallow));
    // A shallow clone holds the very same child objects, so a change made to a child through one
    // paragraph is seen through the other.
    EXPECT_EQ(stops.p, TabStopsOf(shallow).p);
    EXPECT_EQ(lines.p, TextLinesOf(shallow).p);
    EXPECT_EQ(format.p, FormatOf(shallow).p);
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(source.p, shallow.p));

    ASSERT_EQ(S_OK, source->Clone(VARIANT_TRUE, &deep));
    RdmAlignment alignment;
    VARIANT_BOOL rtl;
    deep->get_HorizontalAlignment(&alignment);
    deep->get_RightToLeftReading(&rtl);
    EXPECT_EQ(5, alignment);
    EXPECT_EQ(VARIANT_TRUE, rtl);
    CComPtr<IVMXTabStops> deepStops = TabStopsOf(deep);
    CComPtr<IVMXTextLines> deepLines = TextLinesOf(deep);
    CComPtr<IVMXIndentAndSpacingFormat> deepFormat = FormatOf(deep);
    EXPECT_NE(stops.p, deepStops.p);
    EXPECT_NE(lines.p, deepLines.p);
    // The format is checked for null with an assert because it is dereferenced below; a lost
    // format ends the test instead of crashing it.
    ASSERT_NE(nullptr, deepFormat.p);
    EXPECT_NE(format.p, deepFormat.p);
    // The collections were cloned item by item.
    ASSERT_EQ(2, CountOf(deepStops.p));
    EXPECT_NE(ItemOf<IVMXTabStop>(stops.p, 1).p, ItemOf<IVMXTabStop>(deepStops.p, 1).p);
    long xOffset = 0;
    ItemOf<IVMXTabStop>(deepStops.p, 1)->get_XOffset(&xOffset);
    EXPECT_EQ(1440, xOffset);
    ASSERT_EQ(2, CountOf(deepLines.p));
    EXPECT_NE(ItemOf<IVMXTextLine>(lines.p, 0).p, ItemOf<IVMXTextLine>(deepLines.p, 0).p);
    EXPECT_EQ(L"second", NameOf(ItemOf<IVMXTextLine>(deepLines.p, 1)));
    long indent = 0;
    deepFormat->get_LeftIndent(&indent);
    EXPECT_EQ(360, indent);
    // All child pointers differ by now, so this equality has to come from comparing values and not
    // identities.
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(source.p, deep.p));
}

TEST(RuntimeParagraph, CopyTakesTheChildrenAsHeld)
{
    // A paragraph whose collections were never read empties the target's, deep or shallow, and is
    // not given any itself.
    for (VARIANT_BOOL deep : {VARIANT_TRUE, VARIANT_FALSE}) {
        // Both paragraphs are made anew for each round, because the last check of a round reads
        // the target's text lines and so gives it a collection.
        CComPtr<IVMXRuntimeParagraph> unread = NewParagraph();
        CComPtr<IVMXRuntimeParagraph> target = FilledParagraph();
        ASSERT_EQ(S_OK, unread->CopyTo(target, deep));
        ExpectHeld({false, false, false}, target);
        ExpectHeld({false, false, false}, unread);
        RdmAlignment alignment;
        VARIANT_BOOL rtl;
        target->get_HorizontalAlignment(&alignment);
        target->get_RightToLeftReading(&rtl);
        EXPECT_EQ(0, alignment);
        EXPECT_EQ(VARIANT_FALSE, rtl);
        EXPECT_EQ(0, CountOf(TextLinesOf(target).p)) << deep;
    }

    CComPtr<IVMXRuntimeParagraph> source = FilledParagraph();
    CComPtr<IVMXRuntimeParagraph> target = NewParagraph();
    ASSERT_EQ(S_OK, source->CopyTo(target, VARIANT_FALSE));
    EXPECT_EQ(TextLinesOf(source).p, TextLinesOf(target).p);
    EXPECT_EQ(E_POINTER, source->CopyTo(nullptr, VARIANT_TRUE));
    EXPECT_EQ(E_POINTER, source->Equals(target, nullptr));
    // Copying a paragraph onto itself must not empty or double its lists, which would happen if
    // the target were cleared or filled before the source was read. The count of 2 below confirms
    // it.
    EXPECT_EQ(S_OK, source->CopyTo(source, VARIANT_TRUE));
    EXPECT_EQ(2, CountOf(TextLinesOf(source).p));
}

TEST(RuntimeParagraph, Compare)
{
    // Two new paragraphs are equal, and the compare leaves both holding the two collections (but
    // no format).
    CComPtr<IVMXRuntimeParagraph> a = NewParagraph(), b = NewParagraph();
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(a.p, b.p));
    // Comparing reads the collections through the same create-on-read path, so it changes both
    // operands. The format stays absent because reading it makes nothing.
    ExpectHeld({true, true, false}, a);
    ExpectHeld({true, true, false}, b);

    // Each value on its own makes a deep clone unequal: the flag, the alignment, a tab stop's
    // value, a text line, a format's value, and a format on one side only.
    CComPtr<IVMXRuntimeParagraph> source = FilledParagraph();
    for (int which = 0; which < 6; ++which) {
        CComPtr<IVMXRuntimeParagraph> other;
        // Each round starts from a fresh deep clone, so exactly one value differs, and changing a
        // child of the clone cannot reach the source.
        ASSERT_EQ(S_OK, source->Clone(VARIANT_TRUE, &other));
        switch (which) {
        case 0: other->put_RightToLeftReading(VARIANT_FALSE); break;
        case 1: other->put_HorizontalAlignment(static_cast<RdmAlignment>(4)); break;
        // 720 becomes 721, the smallest possible difference, two levels below the paragraph. It is
        // found only if the compare goes down into the items.
        case 2: ItemOf<IVMXTabStop>(TabStopsOf(other).p, 0)->put_XOffset(721); break;
        case 3: TextLinesOf(other)->Remove(1); break;
        case 4: FormatOf(other)->put_LeftIndent(0); break;
        case 5: other->put_IndentAndSpacingFormat(nullptr); break;
        }
        EXPECT_EQ(VARIANT_FALSE, EqualsOf(source.p, other.p)) << which;
        // The reverse order matters most in case 5, where the missing format is on the right in
        // one call and on the left in the other.
        EXPECT_EQ(VARIANT_FALSE, EqualsOf(other.p, source.p)) << which;
    }

    // The flag compares as a truth value.
    CComPtr<IVMXRuntimeParagraph> two = NewParagraph(), one = NewParagraph();
    two->put_RightToLeftReading(2);
    one->put_RightToLeftReading(VARIANT_TRUE);
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(two.p, one.p));
}

TEST(RuntimeParagraph, XmlFormOfANewParagraph)
{
    CComPtr<IVMXRuntimeParagraph> p = NewParagraph();
    CComPtr<IXMLDOMElement> parsed = SavedAndParsed(p, L"Paragraph");
    ASSERT_NE(nullptr, parsed.p);
    EXPECT_EQ(std::vector<std::wstring>{L"version"}, AttributeNames(parsed));
    EXPECT_EQ(L"2", AttributeOf(parsed, L"version"));
    // The vectors are compared in order, so this pins the sequence of the child elements as well
    // as their names.
    const std::vector<std::wstring> tags = {L"RightToLeftReading", L"HorizontalAlignment", L"TabStops",
                                            L"TextLines", L"IndentAndSpacingFormat"};
    EXPECT_EQ(tags, ChildTags(parsed));
    EXPECT_EQ(L"false", TextOf(Child(parsed, L"RightToLeftReading")));
    EXPECT_EQ(L"Default", TextOf(Child(parsed, L"HorizontalAlignment")));
    for (const wchar_t* nullObject : {L"TabStops", L"TextLines", L"IndentAndSpacingFormat"}) {
        CComPtr<IXMLDOMElement> nested = Child(parsed, nullObject);
        EXPECT_TRUE(AttributeNames(nested).empty()) << nullObject;
        EXPECT_FALSE(HasChildNodes(nested)) << nullObject;
    }

    p->put_RightToLeftReading(VARIANT_TRUE);
    const struct {
        long value;
        const wchar_t* word;
    } words[] = {{1, L"Left"}, {2, L"HorizontalCenter"}, {3, L"Right"}, {4, L"Justified"}, {5, L"Decimal"}};
    for (const auto& w : words) {
        // One paragraph is saved again and again with a new alignment, so each result also shows
        // that an earlier save left nothing behind.
        p->put_HorizontalAlignment(static_cast<RdmAlignment>(w.value));
        parsed = SavedAndParsed(p, L"Paragraph");
        EXPECT_EQ(w.word, TextOf(Child(parsed, L"HorizontalAlignment"))) << w.value;
        EXPECT_EQ(L"true", TextOf(Child(parsed, L"RightToLeftReading")));
    }
}

TEST(RuntimeParagraph, XmlRoundTripWithItsChildren)
{
    // Real tab stops and format; the text lines collection travels empty.
    CComPtr<IVMXRuntimeParagraph> source = FilledParagraph();
    // The two filled text lines are replaced by an empty collection, so the trip does not depend
    // on items of the test's own server. The compare at the end therefore covers tab stops, format
    // and plain values, with the text lines empty on both sides.
    source->put_TextLines(CreateRegistered<IVMXTextLines>(L"VelmoraDadided.TextLines"));
    // The same context serves the save and the load, and the nested elements carry the type names
    // that say which class to create.
    CComPtr<IXmlSaveContext> context = RegisteredContext();
    CComPtr<IXMLDOMElement> parsed = SavedAndParsed(source, L"Paragraph", context);
    ASSERT_NE(nullptr, parsed.p);
    const struct {
        const wchar_t* tag;
        const wchar_t* type;
    } nested[] = {{L"TabStops", L"VelmoraDadided13.RuntimeTabStops"},
                  {L"TextLines", L"VelmoraDadided13.TextLines"},
                  {L"IndentAndSpacingFormat", L"VelmoraDadided13.RuntimeIndentAndSpacingFormat"}};
    for (const auto& n : nested)
        EXPECT_EQ(n.type, AttributeOf(Child(parsed, n.tag), L"xsi:type")) << n.tag;
    CComPtr<IXMLDOMElement> stopsElement = Child(parsed, L"TabStops");
    EXPECT_EQ((std::vector<std::wstring>{L"TabStop", L"TabStop"}), ChildTags(stopsElement));
    // Left belongs to the first tab stop, stored with alignment 1; the second has alignment 5 and
    // would read Decimal.
    EXPECT_EQ(L"Left", TextOf(Child(Child(stopsElement, L"TabStop"), L"Alignment")));

    CComPtr<IVMXRuntimeParagraph> loaded = NewParagraph();
    // Reading the tab stops first gives the paragraph a collection before the load. The reference
    // kept here keeps its address in use, so the different pointer below proves that loading
    // replaces the collection instead of filling it.
    CComPtr<IVMXTabStops> previousStops = TabStopsOf(loaded);
    ASSERT_EQ(S_OK, PersistOf(loaded)->LoadXml(parsed, context));
    EXPECT_NE(previousStops.p, TabStopsOf(loaded).p);
    ASSERT_EQ(2, CountOf(TabStopsOf(loaded).p));
    long xOffset = 0;
    ItemOf<IVMXTabStop>(TabStopsOf(loaded).p, 1)->get_XOffset(&xOffset);
    EXPECT_EQ(1440, xOffset);
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(source.p, loaded.p));

    // Absent elements: the flag false, the alignment kept, every child dropped.
    CComPtr<IVMXRuntimeParagraph> bare = FilledParagraph();
    ASSERT_EQ(S_OK, PersistOf(bare)->LoadXml(AppendElement(NewRoot(), L"Paragraph", nullptr), context));
    // The held children are checked before anything else is read. The values after it start from
    // the filled paragraph: alignment 5 survives, while the flag goes from true to false.
    ExpectHeld({false, false, false}, bare);
    RdmAlignment alignment;
    VARIANT_BOOL rtl;
    bare->get_HorizontalAlignment(&alignment);
    bare->get_RightToLeftReading(&rtl);
    EXPECT_EQ(5, alignment);
    EXPECT_EQ(VARIANT_FALSE, rtl);
}
