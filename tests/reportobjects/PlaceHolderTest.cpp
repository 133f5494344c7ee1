// The place-holder, made inside the server only: its interfaces and empty class name, no class
// object, its twin tool-tip text through clone, compare and XML, and the arena kept by an import.
#include <gtest/gtest.h>

#include <windows.h>
#include <msxml2.h>

#include <cstring>
#include <string>
#include <vector>

#include "CPlaceHolderObjectInstance.h"
#include "ComClient.h"
#include "ObjectChecks.h"
#include "Orvane.h"
#include "ReportObjectTestSupport.h"
#include "StringArenaRef.h"
#include "XmlTestDocument.h"
#include "atl/CComBSTR.h"
#include "atl/CComObject.h"
#include "atl/CComPtr.h"

namespace {

CComPtr<IVMXPlaceHolderObjectInstance> NewPlaceHolder()
{
    CComPtr<IVMXPlaceHolderObjectInstance> object;
    CComObject<CPlaceHolderObjectInstance>* created = nullptr;
    EXPECT_EQ(S_OK, CComObject<CPlaceHolderObjectInstance>::CreateInstance(&created));
    if (created)
        object = created->GetMainInterface();
    return object;
}

CComPtr<IVMXPlaceHolderObjectInstanceEx> ExOfPlaceHolder(IUnknown* object)
{
    CComPtr<IVMXPlaceHolderObjectInstanceEx> ex;
    EXPECT_EQ(S_OK, object->QueryInterface(IID_IVMXPlaceHolderObjectInstanceEx, reinterpret_cast<void**>(&ex)));
    return ex;
}

std::wstring ToolTipOf(IVMXPlaceHolderObjectInstance* object)
{
    CComBSTR text;
    EXPECT_EQ(S_OK, object->get_ToolTipText(&text));
    return text.m_str ? std::wstring(text.m_str) : L"<null>";
}

}  // namespace

TEST(PlaceHolder, MadeInsideOnlyWithEmptyClassName)
{
    CComPtr<IVMXPlaceHolderObjectInstance> object = NewPlaceHolder();
    ASSERT_TRUE(object);
    ExpectInterfaceTable(object,
                         {IID_IVMXPlaceHolderObjectInstance, IID_IVMXPlaceHolderObjectInstanceEx, IID_IDispatch,
                          __uuidof(ISPersistXml), IID_ISupportErrorInfo},
                         {IID_IVMXReportObjectInstance, IID_IVMXReportObjectInstanceEx});
    ExpectInterfaceIds(object,
                       {IID_IVMXPlaceHolderObjectInstance, IID_IVMXPlaceHolderObjectInstanceEx, IID_IDispatch,
                        __uuidof(ISPersistXml), IID_ISupportErrorInfo},
                       IID_IVMXPlaceHolderObjectInstance);
    long values[4] = {1, 1, 1, 1};
    object->get_OffsetX(&values[0]);
    object->get_OffsetY(&values[1]);
    object->get_Width(&values[2]);
    object->get_Height(&values[3]);
    EXPECT_EQ((std::vector<long>{0, 0, 0, 0}), std::vector<long>(values, values + 4));
    EXPECT_EQ(L"<null>", ToolTipOf(object));
    CComBSTR name;
    EXPECT_EQ(S_OK, object->get_ClassName(&name));
    ASSERT_NE(nullptr, name.m_str);
    EXPECT_STREQ(L"", name);
    EXPECT_EQ(E_POINTER, object->get_ClassName(nullptr));
    EXPECT_EQ(E_POINTER, object->get_OffsetX(nullptr));
    EXPECT_EQ(E_POINTER, ExOfPlaceHolder(object)->getToolTipText(nullptr));

    // The class has no class object: nobody outside the server makes one.
    CComPtr<IUnknown> made;
    EXPECT_TRUE(FAILED(CoCreateInstance(CLSID_PlaceHolderObjectInstance, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                                        reinterpret_cast<void**>(&made))));
    EXPECT_EQ(nullptr, made.p);
}

TEST(PlaceHolder, CloneCompareAndXmlOfTheToolTip)
{
    CComPtr<IVMXPlaceHolderObjectInstance> source = NewPlaceHolder();
    wchar_t callers[] = L"Place";
    ExOfPlaceHolder(source)->setToolTipText(callers);
    source->put_Height(-9);

    CComPtr<IVMXPlaceHolderObjectInstance> clone;
    ASSERT_EQ(S_OK, source->Clone(VARIANT_TRUE, &clone));
    callers[0] = L'R';  // the clone holds its own copy
    EXPECT_EQ(L"Place", ToolTipOf(clone));
    callers[0] = L'P';
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(source, clone));

    // Height alone makes them unequal; a copy makes them equal again.
    clone->put_Height(9);
    EXPECT_EQ(VARIANT_FALSE, EqualsOf(source, clone));
    ASSERT_EQ(S_OK, source->CopyTo(clone, VARIANT_FALSE));
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(clone, source));
    // Text that points into the owned tool tip is copied before the old one is freed.
    clone->put_ToolTipText(CComBSTR(L"Holder"));
    LPWSTR owned = nullptr;
    ExOfPlaceHolder(clone)->getToolTipText(&owned);
    EXPECT_EQ(S_OK, clone->put_ToolTipText(owned + 2));
    EXPECT_EQ(L"lder", ToolTipOf(clone));
    // A null tool tip equals an empty one.
    clone->put_ToolTipText(CComBSTR(L""));
    source->put_ToolTipText(nullptr);
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(source, clone));

    // The Ex text is saved; a load gives it back as the object's own copy.
    ExOfPlaceHolder(source)->setToolTipText(callers);
    CComPtr<IXMLDOMElement> element = SavedAndParsed(source, L"Object");
    EXPECT_EQ((std::vector<std::wstring>{L"OffsetX", L"OffsetY", L"Width", L"Height", L"ToolTipText"}),
              ChildTags(element));
    EXPECT_EQ(L"2", AttributeOf(element, L"version"));
    CComPtr<IVMXPlaceHolderObjectInstance> loaded = NewPlaceHolder();
    ASSERT_EQ(S_OK, PersistOf(loaded)->LoadXml(element, nullptr));
    EXPECT_EQ(L"Place", ToolTipOf(loaded));
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(loaded, source));
    LPWSTR current = nullptr;
    ExOfPlaceHolder(source)->getToolTipText(&current);
    EXPECT_EQ(callers, current);  // the save left the current pointer as it was
}

TEST(PlaceHolder, ImportKeepsTheArena)
{
    StringArenaRef arena = StringArenaRef::Create();
    auto* tip = static_cast<wchar_t*>(arena->Allocate(sizeof L"Holder"));
    memcpy(tip, L"Holder", sizeof L"Holder");
    CComObject<CPlaceHolderObjectInstance>* created = nullptr;
    ASSERT_EQ(S_OK, CComObject<CPlaceHolderObjectInstance>::CreateInstance(&created));
    CComPtr<IVMXPlaceHolderObjectInstance> object = created->GetMainInterface();
    created->Import({1, 2, 3, 4, tip}, arena);
    arena.Reset();
    long width = 0;
    object->get_Width(&width);
    EXPECT_EQ(3, width);
    LPWSTR current = nullptr;
    ExOfPlaceHolder(object)->getToolTipText(&current);
    EXPECT_EQ(tip, current);
    EXPECT_EQ(L"Holder", ToolTipOf(object));
}
