// ISPersistXml of the framework and the XML form that a property table gives, on the tests' own
// classes, against the real MSXML.
#include <gtest/gtest.h>

#include <comdef.h>

#include <string>
#include <vector>

#include "ObjectChecks.h"
#include "HostSaveContext.h"
#include "TestClasses.h"
#include "TestFactory.h"
#include "XmlTestDocument.h"

namespace {

// The node comes back with one reference that the caller must take over, so the tests pass the
// result straight to Wrap. EXPECT_EQ does not stop a test, so a failed creation is recorded and
// the pointer is still returned.
CTestNode* RawNode()
{
    CTestNode* node = nullptr;
    EXPECT_EQ(S_OK, CreateTestObject(&node));
    return node;
}

// Attach takes over the reference that raw already carries. Assigning raw to the smart pointer
// would add a second one and leave the object alive after the test. Callers name T as the
// interface, so the class pointer converts on the way in.
template <class T>
CComPtr<T> Wrap(T* raw)
{
    CComPtr<T> p;
    p.Attach(raw);
    return p;
}

// A new element <tag/> under the root of a new document.
CComPtr<IXMLDOMElement> NewElement(const wchar_t* tag = L"Node")
{
    return AppendElement(NewRoot(), tag, nullptr);
}

// A node answering E_UNEXPECTED when asked for anything but IUnknown.
class StubbornNode final : public TestComObject<StubbornNode, IUnknown> {
public:
    bool Answers(REFIID) const { return false; }
    STDMETHODIMP QueryInterface(REFIID iid, void** object) override
    {
        // An answer other than the usual E_NOINTERFACE lets a test tell the query's own HRESULT,
        // passed on, from an error that the serializer picks itself.
        return iid == IID_IUnknown ? TestComObject::QueryInterface(iid, object) : E_UNEXPECTED;
    }
};

}  // namespace

TEST(PersistXml, InterfaceIdsVersionAndClassName)
{
    CComPtr<ITestNode> node = Wrap<ITestNode>(RawNode());
    CComPtr<ISPersistXml> persist = PersistOf(node);

    // 99 and, further down, the pointer value 0x1 are markers: finding them intact after a failing
    // call shows that the method rejected its arguments before writing through either pointer.
    ULONG count = 99;
    IID* ids = nullptr;
    ASSERT_EQ(S_OK, persist->GetInterfaceIds(&count, &ids));
    // The order counts as well as the content, because the loop compares position by position.
    const std::vector<IID> expected = {IID_ITestNode, IID_IDispatch, __uuidof(ISPersistXml), IID_ISupportErrorInfo};
    // This has to be an ASSERT: with a different count the loop below would index past the end of
    // one of the two arrays.
    ASSERT_EQ(expected.size(), count);
    for (ULONG i = 0; i < count; ++i)
        EXPECT_TRUE(IsEqualIID(expected[i], ids[i])) << i;
    // The array was allocated for the caller, who frees it with the COM task allocator.
    CoTaskMemFree(ids);
    IID* untouched = reinterpret_cast<IID*>(0x1);
    EXPECT_EQ(E_POINTER, persist->GetInterfaceIds(nullptr, &untouched));
    EXPECT_EQ(reinterpret_cast<IID*>(0x1), untouched);
    count = 99;
    EXPECT_EQ(E_POINTER, persist->GetInterfaceIds(&count, nullptr));
    EXPECT_EQ(99u, count);

    long version = 0;
    EXPECT_EQ(S_OK, persist->GetXmlVersion(&version));
    // This 1 is not the number in the version attribute: a saved node carries version="2", as the
    // round-trip test shows.
    EXPECT_EQ(1, version);
    // A null pointer is accepted here, while GetInterfaceIds and GetXmlClassName answer E_POINTER.
    EXPECT_EQ(S_OK, persist->GetXmlVersion(nullptr));

    CComBSTR name;
    EXPECT_EQ(S_OK, persist->GetXmlClassName(&name));
    EXPECT_STREQ(kNodeType, name);
    EXPECT_EQ(E_POINTER, persist->GetXmlClassName(nullptr));
}

TEST(PersistXml, ANodeThatIsNotAnElementFailsInTheSerializer)
{
    CComPtr<ITestNode> node = Wrap<ITestNode>(RawNode());
    CComPtr<ISPersistXml> persist = PersistOf(node);
    CComPtr<IXMLDOMDocument> document = NewDocument();
    CComPtr<IXMLDOMText> text;
    ASSERT_EQ(S_OK, document->createTextNode(_bstr_t(L"x"), &text));

    // Saving and loading report an unusable node differently: SaveXml gives E_INVALIDARG and
    // LoadXml E_POINTER, and a null node gets the same answer as a node of the wrong kind.
    EXPECT_EQ(E_INVALIDARG, persist->SaveXml(text, TRUE, nullptr));
    EXPECT_EQ(E_INVALIDARG, persist->SaveXml(document, TRUE, nullptr));
    EXPECT_EQ(E_INVALIDARG, persist->SaveXml(nullptr, TRUE, nullptr));
    EXPECT_EQ(E_POINTER, persist->LoadXml(text, nullptr));
    EXPECT_EQ(E_POINTER, persist->LoadXml(nullptr, nullptr));

    StubbornNode* stubborn = new StubbornNode;
    // A query that fails in its own way is not translated: E_UNEXPECTED reaches the caller from
    // both directions.
    EXPECT_EQ(E_UNEXPECTED, persist->SaveXml(stubborn, TRUE, nullptr));
    EXPECT_EQ(E_UNEXPECTED, persist->LoadXml(stubborn, nullptr));
    stubborn->Release();
}

TEST(PersistXml, SaveWritesTheTableInOrderAndLoadGivesAnEqualObject)
{
    CComPtr<ITestNode> source = Wrap<ITestNode>(RawNode());
    CTestNode& raw = *static_cast<CTestNode*>(source.p);
    raw.put_Count(-5);
    raw.put_Ratio(2.5);
    raw.put_Shape(testShapeSquare);
    raw.put_Visible(VARIANT_TRUE);
    raw.put_Name(nullptr);
    const wchar_t* exText = L"by pointer";
    raw.SetCaptionPointer(exText);
    SYSTEMTIME time = {2014, 6, 1, 9, 8, 5, 3, 0};
    VARIANT date;
    VariantInit(&date);
    date.vt = VT_DATE;
    SystemTimeToVariantTime(&time, &date.date);
    raw.put_Value(date);
    CComPtr<ITestNode> partner = Wrap<ITestNode>(RawNode());
    partner->put_Count(3);
    raw.putref_Partner(partner);

    CComPtr<IXMLDOMElement> element = NewElement();
    ASSERT_EQ(S_OK, PersistOf(source)->SaveXml(element, TRUE, nullptr));

    const std::vector<std::wstring> tags = {L"Count", L"Ratio", L"Shape", L"Visible", L"Name",
                                            L"Caption", L"Value", L"Partner", L"Leaves"};
    EXPECT_EQ(tags, ChildTags(element));
    EXPECT_EQ(std::vector<std::wstring>{L"version"}, AttributeNames(element));
    CComPtr<IXMLDOMElement> parsed = Reparse(element);
    CComPtr<IXMLDOMElement> reread = Child(parsed, L"Node");
    ASSERT_NE(nullptr, reread.p);
    EXPECT_EQ(L"2", AttributeOf(reread, L"version"));
    EXPECT_EQ(L"-5", TextOf(Child(reread, L"Count")));
    EXPECT_EQ(L"2.5", TextOf(Child(reread, L"Ratio")));
    EXPECT_EQ(L"Square", TextOf(Child(reread, L"Shape")));
    EXPECT_EQ(L"true", TextOf(Child(reread, L"Visible")));
    EXPECT_EQ(L"true", AttributeOf(Child(reread, L"Name"), L"xsi:nil"));
    EXPECT_EQ(L"by pointer", TextOf(Child(reread, L"Caption")));
    EXPECT_EQ(L"dateTime", AttributeOf(Child(reread, L"Value"), L"xsi:type"));
    EXPECT_EQ(L"2014-6-9T8:5:3.0", TextOf(Child(reread, L"Value")));
    EXPECT_EQ(kNodeType, AttributeOf(Child(reread, L"Partner"), L"xsi:type"));
    EXPECT_EQ(L"2", AttributeOf(Child(reread, L"Partner"), L"version"));
    EXPECT_FALSE(HasChildNodes(Child(reread, L"Leaves")));  // never read: saved as held, null
    // The save wrote the current value and left the object as it was.
    EXPECT_EQ(nullptr, raw.CaptionString().Owned());
    EXPECT_EQ(exText, raw.CaptionString().Current());

    CComPtr<ITestNode> loaded = Wrap<ITestNode>(RawNode());
    CComPtr<HostSaveContext> context;
    context.Attach(HostSaveContext::Create());
    TestFactory* factory = TestFactory::Create();
    context->factory.Attach(factory);
    ASSERT_EQ(S_OK, PersistOf(loaded)->LoadXml(reread, static_cast<IXmlSaveContext*>(context)));
    EXPECT_EQ(1, factory->created);  // the partner; the empty Leaves element names no type
    VARIANT_BOOL equal = VARIANT_FALSE;
    EXPECT_EQ(S_OK, source->Equals(loaded, &equal));
    EXPECT_EQ(VARIANT_TRUE, equal);
    const CTestNode& back = *static_cast<CTestNode*>(loaded.p);
    EXPECT_EQ(back.CaptionString().Owned(), back.CaptionString().Current());
    BSTR name = reinterpret_cast<BSTR>(0x1);
    loaded->get_Name(&name);
    EXPECT_EQ(nullptr, name);
}

TEST(PersistXml, LoadOfMissingAndUnknownValues)
{
    CComPtr<ITestNode> node = Wrap<ITestNode>(RawNode());
    node->put_Count(5);
    node->put_Ratio(1.5);
    node->put_Shape(testShapeSquare);
    node->put_Visible(VARIANT_TRUE);
    node->put_Name(_bstr_t(L"kept?"));
    // Count, Ratio and Name are left out on purpose. A missing element resets its property to 0,
    // 0.0 or an empty string, so the values 5, 1.5 and "kept?" set above must disappear.
    CComPtr<IXMLDOMElement> element = NewElement();
    AppendElement(element, L"Shape", L"Hexagon");
    AppendElement(element, L"Visible", L"TRUE");
    ASSERT_EQ(S_OK, PersistOf(node)->LoadXml(element, nullptr));
    long count = -1;
    double ratio = -1;
    TestShape shape = testShapeNone;
    VARIANT_BOOL visible = VARIANT_FALSE;
    CComBSTR name;
    node->get_Count(&count);
    node->get_Ratio(&ratio);
    node->get_Shape(&shape);
    node->get_Visible(&visible);
    node->get_Name(&name);
    EXPECT_EQ(0, count);
    EXPECT_EQ(0.0, ratio);
    EXPECT_EQ(testShapeSquare, shape);  // an unknown word keeps the value
    EXPECT_EQ(VARIANT_TRUE, visible);
    EXPECT_STREQ(L"", name);

    // Text that is no number fails with the conversion's error; what was read before stays.
    CComPtr<IXMLDOMElement> bad = NewElement();
    // Count comes before Ratio in the table, so 12 is already stored when "abc" fails. The load
    // does not roll back, and a caller must expect a partly changed object after an error.
    AppendElement(bad, L"Count", L"12");
    AppendElement(bad, L"Ratio", L"abc");
    EXPECT_EQ(DISP_E_TYPEMISMATCH, PersistOf(node)->LoadXml(bad, nullptr));
    node->get_Count(&count);
    EXPECT_EQ(12, count);
}

TEST(PersistXml, SharedChildrenCarryIdsAndContentIdsAndLoadAsOneObject)
{
    CComPtr<ITestNode> shared = Wrap<ITestNode>(RawNode());
    shared->put_Count(42);
    CComPtr<ITestNode> first = Wrap<ITestNode>(RawNode()), second = Wrap<ITestNode>(RawNode());
    first->putref_Partner(shared);
    second->putref_Partner(shared);

    CComPtr<HostSaveContext> save;
    // Both saves must go through this one context: it is what connects the partner met under
    // Second with the one already written under First.
    save.Attach(HostSaveContext::Create(XmlSaveSharedObjects));
    save->assignIds = true;
    CComPtr<IXMLDOMElement> root = NewRoot();
    CComPtr<IXMLDOMElement> one = AppendElement(root, L"First", nullptr);
    CComPtr<IXMLDOMElement> two = AppendElement(root, L"Second", nullptr);
    IUnknown* saveContext = static_cast<IXmlSaveContext*>(save);
    ASSERT_EQ(S_OK, PersistOf(first)->SaveXml(one, TRUE, saveContext));
    ASSERT_EQ(S_OK, PersistOf(second)->SaveXml(two, TRUE, saveContext));

    CComPtr<IXMLDOMElement> parsed = Reparse(root);
    CComPtr<IXMLDOMElement> firstPartner = Child(Child(parsed, L"First"), L"Partner");
    CComPtr<IXMLDOMElement> secondPartner = Child(Child(parsed, L"Second"), L"Partner");
    EXPECT_NE(L"<none>", AttributeOf(firstPartner, L"id"));
    EXPECT_EQ(L"<none>", AttributeOf(firstPartner, L"content-id"));
    EXPECT_EQ(L"42", TextOf(Child(firstPartner, L"Count")));
    EXPECT_EQ(AttributeOf(firstPartner, L"id"), AttributeOf(secondPartner, L"id"));
    EXPECT_NE(L"<none>", AttributeOf(secondPartner, L"content-id"));
    // The second occurrence repeats the id, adds a content-id and has no child elements; the count
    // of 42 stands only under First.
    EXPECT_TRUE(ChildTags(secondPartner).empty());

    CComPtr<HostSaveContext> load;
    load.Attach(HostSaveContext::Create());
    load->factory.Attach(TestFactory::Create());
    IUnknown* loadContext = static_cast<IXmlSaveContext*>(load);
    CComPtr<ITestNode> a = Wrap<ITestNode>(RawNode()), b = Wrap<ITestNode>(RawNode());
    // First goes before Second because its Partner element holds the content. The shared load
    // context then lets the second load find the object already made.
    ASSERT_EQ(S_OK, PersistOf(a)->LoadXml(Child(parsed, L"First"), loadContext));
    ASSERT_EQ(S_OK, PersistOf(b)->LoadXml(Child(parsed, L"Second"), loadContext));
    CComPtr<ITestNode> pa, pb;
    a->get_Partner(&pa);
    b->get_Partner(&pb);
    ASSERT_NE(nullptr, pa.p);
    // Equal pointers mean one object, not two equal copies; the sharing of the saved graph is
    // restored.
    EXPECT_EQ(pa.p, pb.p);
    long count = 0;
    pa->get_Count(&count);
    EXPECT_EQ(42, count);
}
