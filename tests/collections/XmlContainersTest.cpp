// The walk over item elements that saves and loads a container, with and without a wrapper
// element, over a container that records what the walk asks of it; and the vector adapter's
// index check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AtlComPointerSerializer.h"
#include "XmlContainers.h"
#include "XmlSerializableVector.h"
#include "XmlTestDocument.h"

namespace {

// Its items are the values of the attribute "n" of their elements.
class RecordingContainer : public _xml_util::CXmlSerializableContainer {
public:
    int GetCount() override { return static_cast<int>(items.size()); }
    // Counts the calls besides emptying the list, so that a test can tell a container that was
    // asked to clear from one that was not.
    void Clear() override
    {
        ++clears;
        items.clear();
    }
    void LoadItem(IXMLDOMElement* element, IUnknown*) override { items.push_back(AttributeOf(element, L"n")); }
    // Writes the item under the same attribute that LoadItem reads. The index goes unchecked into
    // the vector, so it must lie between 0 and GetCount() - 1.
    void SaveItem(IXMLDOMElement* element, IUnknown*, int index) override
    {
        element->setAttribute(_bstr_t(L"n"), _variant_t(items[index].c_str()));
    }

    std::vector<std::wstring> items;
    int clears = 0;
};

// Puts a comma before each part once the text is non-empty: {a, b} gives "a,b" and an empty list
// gives "". Empty parts at the front leave no comma behind, so {"", a} reads as "a".
std::wstring Joined(const std::vector<std::wstring>& parts)
{
    std::wstring text;
    for (const std::wstring& part : parts)
        text += (text.empty() ? L"" : L",") + part;
    return text;
}

TEST(XmlContainers, SaveWritesOneItemElementPerItemIntoTheParentOrANewWrapper)
{
    // A null and an empty wrapper name mean the same: the items go straight into the parent
    // element.
    const struct {
        const wchar_t* wrapper;
        const wchar_t* rootChildren;
    } cases[] = {
        {nullptr, L"Item,Item,Item"},
        {L"", L"Item,Item,Item"},
        {L"Items", L"Before,Items"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.wrapper ? c.wrapper : L"(null)")));
        CComPtr<IXMLDOMElement> root = NewRoot();
        // An element already in the parent shows that the wrapper is added behind it and replaces
        // nothing, hence "Before,Items".
        if (c.wrapper && *c.wrapper)
            AppendElement(root, L"Before", nullptr);
        RecordingContainer container;
        container.items = {L"a", L"b", L"c"};
        _xml_util::SaveXmlVector(root, c.wrapper, L"Item", container, nullptr);

        CComPtr<IXMLDOMElement> parsed = Reparse(root);
        EXPECT_EQ(Joined(ChildTags(parsed)), c.rootChildren);
        // Without a wrapper the root itself holds the items, so one check of three Item children
        // serves all the cases.
        CComPtr<IXMLDOMElement> target = c.wrapper && *c.wrapper ? Child(parsed, c.wrapper) : parsed;
        ASSERT_TRUE(target);
        EXPECT_EQ(Joined(ChildTags(target)), L"Item,Item,Item");
        RecordingContainer loaded;
        _xml_util::LoadXmlVector(parsed, c.wrapper, L"Item", loaded, nullptr);
        EXPECT_EQ(Joined(loaded.items), L"a,b,c") << "in index order";
    }
}

TEST(XmlContainers, LoadReadsTheItemElementsOfTheParentOrOfItsFirstWrapper)
{
    CComPtr<IXMLDOMDocument> document = NewDocument();
    VARIANT_BOOL ok = VARIANT_FALSE;
    // Each "n" value names the reason its item must be skipped. For the wrapper "Items" only "a"
    // and "b" remain: tag names match by case, nested items and text are passed over, and a second
    // wrapper is not read.
    ASSERT_EQ(S_OK, document->loadXML(_bstr_t(L"<Root>"
                                              L"<Item n='direct'/>"
                                              L"<items><Item n='wrapper in other case'/></items>"
                                              L"<Items><Item n='a'/><item n='other case'/><Other n='other tag'/>"
                                              L"<Nested><Item n='further down'/></Nested>text<Item n='b'/></Items>"
                                              L"<Items><Item n='second wrapper'/></Items>"
                                              L"</Root>"),
                                      &ok));
    ASSERT_EQ(VARIANT_TRUE, ok);
    CComPtr<IXMLDOMElement> root;
    ASSERT_EQ(S_OK, document->get_documentElement(&root));

    const struct {
        const wchar_t* wrapper;
        const wchar_t* items;
    } cases[] = {
        {nullptr, L"direct"},
        {L"", L"direct"},
        {L"Items", L"a,b"},
        {L"Missing", L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.wrapper ? c.wrapper : L"(null)")));
        RecordingContainer container;
        // An item from before the load must be gone afterwards, even for "Missing", where no
        // wrapper is found and nothing is loaded in its place.
        container.items = {L"held before"};
        _xml_util::LoadXmlVector(root, c.wrapper, L"Item", container, nullptr);
        EXPECT_EQ(Joined(container.items), c.items) << "the container is emptied first";
        EXPECT_GE(container.clears, 1);
    }
}

TEST(XmlContainers, VectorAdapterRefusesToSaveAnIndexOutsideItsItems)
{
    // One null pointer makes 0 the only valid index, so 1 is the first index past the end and -1
    // the first below the start.
    std::vector<CComPtr<IUnknown>> items(1);
    _xml_util::CXmlSerializableVector<CComPtr<IUnknown>, _xml_util::CAtlComPointerSerializer<IUnknown>> adapter(&items);
    CComPtr<IXMLDOMElement> slot = AppendElement(NewRoot(), L"Slot", nullptr);
    EXPECT_EQ(1, adapter.GetCount());
    // SaveItem returns nothing, so a refusal can only reach the caller as a raised error; RaisedBy
    // turns it into an HRESULT to compare, S_OK when nothing was raised.
    EXPECT_EQ(E_UNEXPECTED, RaisedBy([&] { adapter.SaveItem(slot, nullptr, 1); }));
    EXPECT_EQ(E_UNEXPECTED, RaisedBy([&] { adapter.SaveItem(slot, nullptr, -1); }));
    EXPECT_EQ(S_OK, RaisedBy([&] { adapter.SaveItem(slot, nullptr, 0); }));
    // The slot also went through both refused calls, so its being empty shows that they wrote
    // nothing either.
    EXPECT_TRUE(AttributeNames(slot).empty() && !HasChildNodes(slot)) << "a null item leaves the element empty";
}

}  // namespace
