// The XML form of the twelve persisted collections, through their ISPersistXml against the real
// MSXML: the version attribute and one element per slot, and the load back from it. The items
// are created on load by their ProgID with the version suffix ".2" (no save context).
#include <gtest/gtest.h>

#include <msxml2.h>

#include "ObjectChecks.h"
#include "CollectionTestSupport.h"
#include "HostSaveContext.h"
#include "atl/CComVariant.h"

namespace {

class CollectionXml : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
        CLSID clsid{};
        ASSERT_EQ(CLSIDFromProgID(L"Msxml2.DOMDocument.6.0", &clsid), S_OK);
        ASSERT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IXMLDOMDocument,
                                   reinterpret_cast<void**>(&document)),
                  S_OK);
    }
    void TearDown() override
    {
        document.Release();
        CoUninitialize();
    }

    CComPtr<IXMLDOMElement> NewElement(const wchar_t* name, IXMLDOMNode* parent = nullptr)
    {
        CComPtr<IXMLDOMElement> element;
        EXPECT_EQ(document->createElement(CComBSTR(name), &element), S_OK);
        CComPtr<IXMLDOMNode> appended;
        EXPECT_EQ((parent ? parent : static_cast<IXMLDOMNode*>(document.p))->appendChild(element, &appended), S_OK);
        return element;
    }

    CComPtr<IXMLDOMDocument> document;
};

// An attribute as "name=value", looked up in the attribute list by node name (an attribute with a
// prefix is not always found by getAttribute in a document that is still in memory).
std::wstring Attributes(IXMLDOMNode* node)
{
    CComPtr<IXMLDOMNamedNodeMap> attributes;
    node->get_attributes(&attributes);
    long count = 0;
    if (attributes)
        attributes->get_length(&count);
    std::wstring text;
    for (long i = 0; i < count; ++i) {
        CComPtr<IXMLDOMNode> attribute;
        attributes->get_item(i, &attribute);
        CComBSTR name;
        CComVariant value;
        attribute->get_nodeName(&name);
        attribute->get_nodeValue(&value);
        if (!text.empty())
            text += L" ";
        text += std::wstring(name) + L"=" + (value.vt == VT_BSTR ? V_BSTR(&value) : L"?");
    }
    return text;
}

// The element's children as "tag[attributes]" joined by "; ".
std::wstring Children(IXMLDOMElement* element)
{
    CComPtr<IXMLDOMNodeList> children;
    element->get_childNodes(&children);
    long count = 0;
    children->get_length(&count);
    std::wstring text;
    for (long i = 0; i < count; ++i) {
        CComPtr<IXMLDOMNode> child;
        children->get_item(i, &child);
        CComBSTR name;
        child->get_nodeName(&name);
        if (!text.empty())
            text += L"; ";
        text += std::wstring(name) + L"[" + Attributes(child) + L"]";
    }
    return text;
}

TEST_F(CollectionXml, SaveAndLoadRoundTrip)
{
    for (const CollectionCase& c : kCollections) {
        if (!c.itemTag)
            continue;  // the toolbar collections are not persisted
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.coclass)));
        CComPtr<Collection> source = CreateCollection(c);
        ASSERT_TRUE(source);
        CComPtr<Item> plain = CreateItem(c, L"P");
        ControlOf(plain)->SetPersistable(FALSE);
        source->Add(CreateItem(c, L"A"));
        source->Add(nullptr);
        source->Add(CreateItem(c, L"B"));
        source->Add(plain);

        CComPtr<IXMLDOMElement> element = NewElement(c.coclass);
        ASSERT_EQ(PersistOf(source)->SaveXml(element, TRUE, nullptr), S_OK);
        const std::wstring tag = c.itemTag;
        const std::wstring type = c.drawingItems ? L"OrvaneCollTest.DrawingItem" : L"OrvaneCollTest.Item";
        const std::wstring full = tag + L"[xsi:type=" + type + L" version=2 Name=";
        EXPECT_EQ(Attributes(element), L"version=2");
        EXPECT_EQ(Children(element), full + L"A]; " + tag + L"[]; " + full + L"B]; " + tag + L"[]")
            << "a null slot and an item without ISPersistXml give empty elements";

        // Children that are not item elements are not read: another tag, the item tag in other
        // letter case, an item element further down.
        std::wstring lower = tag;
        lower[0] = towlower(lower[0]);
        NewElement(L"Other", element);
        NewElement(lower.c_str(), element);
        NewElement(tag.c_str(), NewElement(L"Wrapper", element));

        CComPtr<Collection> loaded = CreateCollection(c);
        loaded->Add(CreateItem(c, L"old"));
        ASSERT_EQ(PersistOf(loaded)->LoadXml(element, nullptr), S_OK);
        EXPECT_EQ(Contents(loaded), L"A,-,B,-") << "emptied first; empty elements load as null";
        CComPtr<Item> first;
        CComPtr<Item> loadedFirst;
        source->get_Item(0, &first);
        loaded->get_Item(0, &loadedFirst);
        EXPECT_FALSE(loadedFirst.IsEqualObject(first));

        source->put_Item(3, nullptr);
        VARIANT_BOOL equal = VARIANT_FALSE;
        EXPECT_EQ(source->Equals(loaded, &equal), S_OK);
        EXPECT_EQ(equal, VARIANT_TRUE);

        // An empty collection saves the version attribute alone and loads back empty.
        CComPtr<IXMLDOMElement> empty = NewElement(L"Empty", element);
        ASSERT_EQ(PersistOf(CreateCollection(c))->SaveXml(empty, TRUE, nullptr), S_OK);
        EXPECT_EQ(Attributes(empty) + L"|" + Children(empty), L"version=2|");
        ASSERT_EQ(PersistOf(loaded)->LoadXml(empty, nullptr), S_OK);
        EXPECT_EQ(Contents(loaded), L"");

        // No element to save into or load from.
        EXPECT_EQ(PersistOf(loaded)->SaveXml(nullptr, TRUE, nullptr), E_INVALIDARG);
        EXPECT_EQ(PersistOf(loaded)->LoadXml(nullptr, nullptr), E_POINTER);
    }
}

// One object in two slots, saved with a host context that shares objects, is written once in full
// and once as a reference to it; loaded with a context that keeps the loaded objects by id, both
// slots hold one object again.
TEST_F(CollectionXml, SharedItemIsSavedOnceAndLoadedAsOneObject)
{
    for (const CollectionCase& c : kCollections) {
        if (!c.itemTag)
            continue;  // the toolbar collections are not persisted
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.coclass)));
        CComPtr<Collection> source = CreateCollection(c);
        ASSERT_TRUE(source);
        CComPtr<Item> a = CreateItem(c, L"A");
        source->Add(a);
        source->Add(CreateItem(c, L"B"));
        source->Add(a);

        CComPtr<HostSaveContext> save;
        save.Attach(HostSaveContext::Create(XmlSaveSharedObjects));
        save->assignIds = true;
        CComPtr<IXMLDOMElement> element = NewElement(c.coclass);
        ASSERT_EQ(PersistOf(source)->SaveXml(element, TRUE, static_cast<IXmlSaveContext*>(save)), S_OK);
        const std::wstring tag = c.itemTag;
        const std::wstring type = c.drawingItems ? L"OrvaneCollTest.DrawingItem" : L"OrvaneCollTest.Item";
        EXPECT_EQ(Children(element), tag + L"[xsi:type=" + type + L" id=1 version=2 Name=A]; " + tag + L"[xsi:type=" +
                                         type + L" id=2 version=2 Name=B]; " + tag + L"[xsi:type=" + type +
                                         L" id=1 content-id=1]");

        CComPtr<HostSaveContext> load;
        load.Attach(HostSaveContext::Create());
        CComPtr<Collection> loaded = CreateCollection(c);
        ASSERT_EQ(PersistOf(loaded)->LoadXml(element, static_cast<IXmlSaveContext*>(load)), S_OK);
        EXPECT_EQ(Contents(loaded), L"A,B,A");
        CComPtr<Item> first;
        CComPtr<Item> second;
        CComPtr<Item> third;
        loaded->get_Item(0, &first);
        loaded->get_Item(1, &second);
        loaded->get_Item(2, &third);
        EXPECT_TRUE(first.IsEqualObject(third)) << "the reference loads as the object saved before";
        EXPECT_FALSE(first.IsEqualObject(second));
        EXPECT_FALSE(first.IsEqualObject(a));
    }
}

// An item element whose type makes an object without the collection's item interface fails the
// load, instead of storing a pointer that is not an item.
TEST_F(CollectionXml, LoadRejectsObjectsWithoutTheItemInterface)
{
    for (const CollectionCase& c : kCollections) {
        if (!c.itemTag)
            continue;  // the toolbar collections are not persisted
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.coclass)));
        struct {
            const wchar_t* type;
            HRESULT expected;
            const wchar_t* contents;
        } const cases[] = {
            {c.drawingItems ? L"OrvaneCollTest.DrawingItem" : L"OrvaneCollTest.Item", S_OK, L"good,X"},
            {c.drawingItems ? L"OrvaneCollTest.Item" : L"OrvaneCollTest.DrawingItem", E_NOINTERFACE, L"good"},
        };
        for (const auto& load : cases) {
            SCOPED_TRACE(testing::PrintToString(std::wstring(load.type)));
            CComPtr<IXMLDOMElement> element = NewElement(c.coclass);
            CComPtr<Collection> source = CreateCollection(c);
            source->Add(CreateItem(c, L"good"));
            ASSERT_EQ(PersistOf(source)->SaveXml(element, TRUE, nullptr), S_OK);
            CComPtr<IXMLDOMElement> item = NewElement(c.itemTag, element);
            item->setAttribute(CComBSTR(L"xsi:type"), CComVariant(load.type));
            item->setAttribute(CComBSTR(L"version"), CComVariant(L"2"));
            item->setAttribute(CComBSTR(L"Name"), CComVariant(L"X"));

            CComPtr<Collection> loaded = CreateCollection(c);
            EXPECT_EQ(PersistOf(loaded)->LoadXml(element, nullptr), load.expected);
            EXPECT_EQ(Contents(loaded), load.contents) << "the items before the failure stay";
        }
    }
}

}  // namespace
