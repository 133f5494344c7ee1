// The tab stop as a client sees it: created by ProgID through COM, filled, cloned, copied,
// compared and saved to and loaded from the real MSXML.
#include "ParagraphTestSupport.h"

namespace {

void Write(IVMXTabStop* stop, long alignment, long xOffset)
{
    stop->put_Alignment(static_cast<RdmAlignment>(alignment));
    stop->put_XOffset(xOffset);
}

void ExpectTabStop(long alignment, long xOffset, IVMXTabStop* stop)
{
    RdmAlignment a = static_cast<RdmAlignment>(-1);
    long x = -1;
    EXPECT_EQ(S_OK, stop->get_Alignment(&a));
    EXPECT_EQ(S_OK, stop->get_XOffset(&x));
    EXPECT_EQ(alignment, static_cast<long>(a));
    EXPECT_EQ(xOffset, x);
}

}  // namespace

TEST(RuntimeTabStop, DefaultsValuesAndInterfaces)
{
    CComPtr<IVMXTabStop> stop = NewTabStop();
    ExpectTabStop(0, 0, stop);
    Write(stop, 9, -1440);  // any value is stored
    ExpectTabStop(9, -1440, stop);
    EXPECT_EQ(E_POINTER, stop->get_Alignment(nullptr));
    EXPECT_EQ(E_POINTER, stop->get_XOffset(nullptr));

    CComBSTR name;
    EXPECT_EQ(S_OK, stop->get_ClassName(&name));
    EXPECT_STREQ(L"VelmoraDadided13.RuntimeTabStop", name);
    ExpectInterfaceIds(stop, {IID_IVMXTabStop, __uuidof(ISPersistXml), IID_IDispatch});
    ExpectIdentity(stop, IID_IVMXTabStop);

    // No error information part.
    CComPtr<ISupportErrorInfo> support;
    EXPECT_EQ(E_NOINTERFACE, stop->QueryInterface(IID_ISupportErrorInfo, reinterpret_cast<void**>(&support)));
}

TEST(RuntimeTabStop, CloneCopyAndCompare)
{
    CComPtr<IVMXTabStop> source = NewTabStop();
    Write(source, 5, 2880);
    for (VARIANT_BOOL deep : {VARIANT_TRUE, VARIANT_FALSE}) {
        CComPtr<IVMXTabStop> clone;
        ASSERT_EQ(S_OK, source->Clone(deep, &clone));
        EXPECT_NE(source.p, clone.p);
        ExpectTabStop(5, 2880, clone);
        EXPECT_EQ(VARIANT_TRUE, EqualsOf(source.p, clone.p));
    }
    CComPtr<IVMXTabStop> target = NewTabStop();
    ASSERT_EQ(S_OK, source->CopyTo(target, VARIANT_FALSE));
    ExpectTabStop(5, 2880, target);
    EXPECT_EQ(E_POINTER, source->CopyTo(nullptr, VARIANT_TRUE));
    EXPECT_EQ(E_POINTER, source->Equals(target, nullptr));

    // Each value on its own makes two tab stops unequal.
    const struct {
        long alignment, xOffset;
    } others[] = {{4, 2880}, {5, 2881}};
    for (const auto& o : others) {
        CComPtr<IVMXTabStop> other = NewTabStop();
        Write(other, o.alignment, o.xOffset);
        EXPECT_EQ(VARIANT_FALSE, EqualsOf(source.p, other.p)) << o.alignment << " " << o.xOffset;
    }
}

TEST(RuntimeTabStop, XmlFormAndLoad)
{
    CComPtr<IVMXTabStop> stop = NewTabStop();
    CComPtr<IXMLDOMElement> parsed = SavedAndParsed(stop, L"TabStop");
    ASSERT_NE(nullptr, parsed.p);
    EXPECT_EQ(std::vector<std::wstring>{L"version"}, AttributeNames(parsed));
    EXPECT_EQ(L"2", AttributeOf(parsed, L"version"));
    EXPECT_EQ((std::vector<std::wstring>{L"Alignment", L"XOffset"}), ChildTags(parsed));
    EXPECT_EQ(L"Default", TextOf(Child(parsed, L"Alignment")));
    EXPECT_EQ(L"0", TextOf(Child(parsed, L"XOffset")));

    // Every alignment travels as its word and comes back; a value without a word travels as its
    // number.
    const struct {
        long value;
        const wchar_t* word;
    } words[] = {{0, L"Default"},          {1, L"Left"},  {2, L"HorizontalCenter"}, {3, L"Right"},
                 {4, L"Justified"},        {5, L"Decimal"}, {7, L"7"}};
    for (const auto& w : words) {
        Write(stop, w.value, 720);
        parsed = SavedAndParsed(stop, L"TabStop");
        CComPtr<IXMLDOMElement> alignment = Child(parsed, L"Alignment");
        ASSERT_NE(nullptr, alignment.p) << w.value;
        EXPECT_EQ(w.word, TextOf(alignment)) << w.value;
        CComPtr<IVMXTabStop> loaded = NewTabStop();
        loaded->put_Alignment(static_cast<RdmAlignment>(3));
        ASSERT_EQ(S_OK, PersistOf(loaded)->LoadXml(parsed, nullptr));
        ExpectTabStop(w.value, 720, loaded);
    }

    // Absent elements: XOffset 0, the alignment kept; an unknown word keeps it too.
    Write(stop, 2, 99);
    ASSERT_EQ(S_OK, PersistOf(stop)->LoadXml(AppendElement(NewRoot(), L"TabStop", nullptr), nullptr));
    ExpectTabStop(2, 0, stop);
    CComPtr<IXMLDOMElement> unknown = AppendElement(NewRoot(), L"TabStop", nullptr);
    AppendElement(unknown, L"Alignment", L"Center");
    AppendElement(unknown, L"XOffset", L"-5");
    ASSERT_EQ(S_OK, PersistOf(stop)->LoadXml(unknown, nullptr));
    ExpectTabStop(2, -5, stop);
}
