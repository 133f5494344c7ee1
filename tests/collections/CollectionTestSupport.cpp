/*
 * Turns a table entry into live COM objects and their contents back into text, so a test can loop
 * over the table and compare strings. The entry chooses the ProgID, the interface asked for and
 * the item layout; the control interface names each new item, and those names come back when a
 * collection is read. COM must be initialized on the calling thread before anything is created. A
 * failed creation is recorded as a test failure and gives a null pointer.
 */
#include "CollectionTestSupport.h"

#include <gtest/gtest.h>

// The tag is listed because it does not follow from the class name: RuntimeTabStops stores TabStop
// elements. A null tag makes the XML tests skip the entry.
const CollectionCase kCollections[14] = {
    {L"GridAreaInstances", &IID_IVMXGridAreaInstances, &IID_IVMXGridAreaInstance, false, L"GridAreaInstance", true},
    {L"ReportObjectInstances", &IID_IVMXReportObjectInstances, &IID_IVMXReportObjectInstance, false,
     L"ReportObjectInstance", true},
    {L"GridLineInstances", &IID_IVMXGridLineInstances, &IID_IVMXGridLineInstance, true, L"GridLineInstance", true},
    {L"LineObjectInstances", &IID_IVMXLineObjectInstances, &IID_IVMXLineObjectInstance, true, L"LineObjectInstance",
     true},
    {L"SectionInstances", &IID_IVMXSectionInstances, &IID_IVMXSectionInstance, false, L"SectionInstance", true},
    {L"BoxObjectInstances", &IID_IVMXBoxObjectInstances, &IID_IVMXBoxObjectInstance, true, L"BoxObjectInstance", true},
    {L"RuntimeParagraphs", &IID_IVMXRuntimeParagraphs, &IID_IVMXRuntimeParagraph, false, L"RuntimeParagraph", true},
    {L"TextLines", &IID_IVMXTextLines, &IID_IVMXTextLine, false, L"TextLine", true},
    {L"RuntimeParagraphElements", &IID_IVMXRuntimeParagraphElements, &IID_IVMXRuntimeParagraphElement, false,
     L"RuntimeParagraphElement", true},
    {L"TabUnits", &IID_IVMXTabUnits, &IID_IVMXTabUnit, false, L"TabUnit", true},
    {L"GroupTreeNodes", &IID_IVMXGroupTreeNodes, &IID_IVMXGroupTreeNode, false, L"GroupTreeNode", true},
    {L"ToolbarControls", &IID_IVMXToolbarControls, &IID_IVMXToolbarControlBase, false, nullptr, true},
    {L"ToolbarListItemCollection", &IID_IVMXToolbarListItemCollection, &IID_IVMXToolbarListItem, false, nullptr, true},
    {L"RuntimeTabStops", &IID_IVMXTabStops, &IID_IVMXTabStop, false, L"TabStop", false},
};

std::wstring ProgIdOf(const CollectionCase& c)
{
    return std::wstring(L"VelmoraDadided.") + c.coclass;
}

CComPtr<Collection> CreateCollection(const CollectionCase& c)
{
    CLSID clsid{};
    HRESULT hr = CLSIDFromProgID(ProgIdOf(c).c_str(), &clsid);
    EXPECT_EQ(hr, S_OK) << "ProgID of " << testing::PrintToString(std::wstring(c.coclass));
    CComPtr<Collection> collection;
    if (SUCCEEDED(hr)) {
        // The pointer is really the case's own interface; calling it as Collection works only
        // while the slots of all these interfaces match.
        hr = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, *c.iid, reinterpret_cast<void**>(&collection));
        EXPECT_EQ(hr, S_OK);
    }
    return collection;
}

CComPtr<Item> CreateItem(const CollectionCase& c, const wchar_t* name)
{
    // An item answers only the item interfaces of its own layout, so the other class would fail
    // here with E_NOINTERFACE.
    const CLSID& clsid = c.drawingItems ? CLSID_CollectionTestDrawingItem : CLSID_CollectionTestItem;
    CComPtr<Item> item;
    EXPECT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, *c.itemIid, reinterpret_cast<void**>(&item)),
              S_OK);
    if (item)
        ControlOf(item)->SetName(name);
    return item;
}

CComPtr<ITestItemControl> ControlOf(IUnknown* item)
{
    CComPtr<ITestItemControl> control;
    if (item)
        item->QueryInterface(IID_ITestItemControl, reinterpret_cast<void**>(&control));
    return control;
}

std::wstring NameOf(IUnknown* item)
{
    CComPtr<ITestItemControl> control = ControlOf(item);
    if (!control)
        return L"?";
    CComBSTR name;
    control->GetName(&name);
    return name ? static_cast<const wchar_t*>(name) : L"";
}

std::wstring Contents(Collection* collection)
{
    long count = -1;
    if (FAILED(collection->get_Count(&count)))
        return L"!";
    std::wstring text;
    for (long i = 0; i < count; ++i) {
        if (i)
            text += L",";
        // Declared inside the loop so that the reference from get_Item is dropped each turn; tests
        // count references right after calling Contents.
        CComPtr<Item> item;
        if (FAILED(collection->get_Item(i, &item)))
            text += L"!";
        else
            text += item ? NameOf(item) : L"-";
    }
    return text;
}

