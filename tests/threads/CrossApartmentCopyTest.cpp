// Deep copies onto objects of another apartment: the target is made on a thread with a
// single-threaded apartment of its own and reached through a proxy, which marshals each string by
// its BSTR length and carries none of the server's internal interfaces. Imported objects hold
// their strings in the import's arena, not as BSTRs. The target comes out equal to its source,
// its texts intact.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "ApartmentThreads.h"
#include "ComClient.h"
#include "Orvane.h"
#include "SampleImport.h"
#include "atl/CComBSTR.h"
#include "atl/CComPtr.h"

namespace {

// Every report object of the collection, with the cells of its cross-tabs and the heads and grids
// of its OLAP grids, in walk order.
void CollectObjects(IVMXReportObjectInstances* objects, std::vector<CComPtr<IVMXReportObjectInstance>>& found)
{
    long count = 0;
    if (!objects || FAILED(objects->get_Count(&count)))
        return;
    for (long i = 0; i < count; ++i) {
        CComPtr<IVMXReportObjectInstance> object;
        if (FAILED(objects->get_Item(i, &object)) || !object)
            continue;
        found.push_back(object);
        CComPtr<IVMXCrossTabObjectInstance> grid;
        if (SUCCEEDED(grid.QueryFrom(object))) {
            CComPtr<IVMXReportObjectInstances> cells;
            grid->get_InGridReportObjectInstances(&cells);
            CollectObjects(cells, found);
        }
        CComPtr<IVMXOlapObjectInstance> olap;
        if (SUCCEEDED(olap.QueryFrom(object))) {
            CComPtr<IVMXOlapSectHeadObjectInstance> head;
            CComPtr<IVMXCrossTabObjectInstance> inner;
            olap->get_SectionHeadingInstance(&head);
            olap->get_GridObjectInstance(&inner);
            if (head)
                found.push_back(CComPtr<IVMXReportObjectInstance>(head.p));
            if (inner)
                found.push_back(CComPtr<IVMXReportObjectInstance>(inner.p));
        }
    }
}

std::vector<CComPtr<IVMXReportObjectInstance>> ObjectsOf(IVMXPageObjectInstance* page)
{
    std::vector<CComPtr<IVMXReportObjectInstance>> found;
    CComPtr<IVMXSectionInstances> sections;
    long count = 0;
    if (FAILED(page->get_SectionInstances(&sections)) || FAILED(sections->get_Count(&count)))
        return found;
    for (long i = 0; i < count; ++i) {
        CComPtr<IVMXSectionInstance> section;
        CComPtr<IVMXReportObjectInstances> objects;
        sections->get_Item(i, &section);
        if (section && SUCCEEDED(section->get_ReportObjectInstances(&objects)))
            CollectObjects(objects, found);
    }
    return found;
}

std::wstring TextOf(const CComBSTR& text)
{
    return text.m_str ? std::wstring(text.m_str, SysStringLen(text.m_str)) : L"<null>";
}

// A new object of the source's own class on the apartment thread, reached through a proxy.
template <class I>
CComPtr<I> TargetOfClass(StaThread& apartment, I* source)
{
    CComBSTR className;
    EXPECT_EQ(S_OK, source->get_ClassName(&className));
    CComPtr<I> target;
    const std::wstring progId = TextOf(className) + L".1";
    EXPECT_EQ(S_OK, apartment.Create(progId.c_str(), __uuidof(I), reinterpret_cast<void**>(&target))) << progId.c_str();
    return target;
}

// A deep copy of source onto a new object of its class in the other apartment: S_OK, and the
// source finds the target equal. Gives the target (null when it could not be made).
template <class I>
CComPtr<I> CopiedAcrossAt(const char* file, int line, StaThread& apartment, I* source)
{
    SCOPED_TRACE(testing::Message() << "copied at " << file << ":" << line);
    if (!source) {
        ADD_FAILURE() << "no source";
        return nullptr;
    }
    CComPtr<I> target = TargetOfClass(apartment, source);
    if (!target)
        return nullptr;
    EXPECT_EQ(S_OK, source->CopyTo(target, VARIANT_TRUE));
    VARIANT_BOOL equal = VARIANT_FALSE;
    EXPECT_EQ(S_OK, source->Equals(target, &equal));
    EXPECT_EQ(VARIANT_TRUE, equal);
    return target;
}
#define CopiedAcross(apartment, source) CopiedAcrossAt(__FILE__, __LINE__, (apartment), (source))

// The texts of a report object, through its getters (a proxy's included).
std::wstring Texts(IVMXReportObjectInstance* object)
{
    CComBSTR name, sheet, tip;
    object->get_ReportObjectName(&name);
    object->get_StyleSheetName(&sheet);
    object->get_ToolTipText(&tip);
    return TextOf(name) + L"|" + TextOf(sheet) + L"|" + TextOf(tip);
}

class CrossApartmentCopy : public testing::Test {
protected:
    void SetUp() override
    {
        page = ImportSamplePage();
        ASSERT_TRUE(page);
    }

    CComPtr<IVMXPageObjectInstance> page;
    StaThread apartment;  // declared last: ends once every proxy to it is gone
};

TEST_F(CrossApartmentCopy, ImportedObjectsCopyOntoProxiesWithTheirTextsIntact)
{
    // (The page itself cannot be reached across apartments here: the platform's type-library
    // marshaller refuses its interface, which has a method that takes a wide string pointer.)
    CComPtr<IVMXGroupTree> tree = ImportSampleTree();
    CopiedAcross(apartment, tree.p);

    // A node id's name is set from outside only by the server's own copy, which does not cross
    // apartments: an unnamed node id copies, a named one is refused by the target's setter.
    CComPtr<IVMXGroupTreeNodeID> unnamed = CreateAs<IVMXGroupTreeNodeID>(L"VelmoraDadided.GroupTreeNodeID");
    CopiedAcross(apartment, unnamed.p);
    CComPtr<IVMXGroupTreeNode> root;
    CComPtr<IVMXGroupTreeNodeID> named;
    ASSERT_EQ(S_OK, tree->get_TreeRoot(&root));
    ASSERT_EQ(S_OK, root->GetGroupInfo(&named));
    CComPtr<IVMXGroupTreeNodeID> refusing = TargetOfClass(apartment, named.p);
    ASSERT_TRUE(refusing);
    EXPECT_EQ(E_NOTIMPL, named->CopyTo(refusing, VARIANT_TRUE));

    // Every report object of the page that a client can make (the place-holder it cannot), with
    // its imported texts; the field objects hand their field strings over through the public
    // interfaces.
    const std::vector<CComPtr<IVMXReportObjectInstance>> objects = ObjectsOf(page);
    EXPECT_LT(20u, objects.size());
    for (const CComPtr<IVMXReportObjectInstance>& object : objects) {
        CComBSTR className;
        ASSERT_EQ(S_OK, object->get_ClassName(&className));
        SCOPED_TRACE(testing::PrintToString(TextOf(className)));
        if (TextOf(className).find(L"PlaceHolder") != std::wstring::npos)
            continue;
        CComPtr<IVMXReportObjectInstance> target = CopiedAcross(apartment, object.p);
        ASSERT_TRUE(target);
        EXPECT_EQ(Texts(object), Texts(target));
        CComPtr<IVMXFieldObjectInstance> field, copied;
        if (SUCCEEDED(field.QueryFrom(object)) && SUCCEEDED(copied.QueryFrom(target))) {
            CComBSTR mine, theirs;
            field->get_FieldName(&mine);
            copied->get_FieldName(&theirs);
            EXPECT_EQ(TextOf(mine), TextOf(theirs));
        }
    }
}

// A text set through the Ex interface points into another text (no BSTR starts there), and a
// Flash object's parameter lists become string collections of the target's.
TEST_F(CrossApartmentCopy, TextsSetByPointerAndParameterListsCopyOntoProxies)
{
    CComPtr<IVMXFlashObjectInstance> flash = CreateAs<IVMXFlashObjectInstance>(L"VelmoraDadided.FlashObjectInstance");
    ASSERT_TRUE(flash);
    CComPtr<IVMXReportObjectInstanceEx> ex;
    ASSERT_EQ(S_OK, ex.QueryFrom(flash));
    ASSERT_EQ(S_OK, flash->put_ToolTipText(CComBSTR(L"an ex text")));
    LPWSTR tip = nullptr;
    ASSERT_EQ(S_OK, ex->getToolTipText(&tip));
    ASSERT_EQ(S_OK, ex->setToolTipText(tip + 3));
    wchar_t location[] = L"  movie.swf";
    wchar_t name[] = L"quality", value[] = L"high";
    _VXStringListNode names = {nullptr, name}, values = {nullptr, value};
    CComPtr<IVMXFlashObjectInstanceEx> flashEx;
    ASSERT_EQ(S_OK, flashEx.QueryFrom(flash));
    ASSERT_EQ(S_OK, flashEx->setSWFLocation(location + 2));
    ASSERT_EQ(S_OK, flashEx->setParamNames(&names));
    ASSERT_EQ(S_OK, flashEx->setParamValues(&values));

    CComPtr<IVMXFlashObjectInstance> target = CopiedAcross(apartment, flash.p);
    ASSERT_TRUE(target);
    CComBSTR copiedTip, copiedLocation;
    target->get_ToolTipText(&copiedTip);
    target->get_SWFLocation(&copiedLocation);
    EXPECT_EQ(L"ex text", TextOf(copiedTip));
    EXPECT_EQ(L"movie.swf", TextOf(copiedLocation));
    CComPtr<IDdmStringCollection> copiedNames;
    ASSERT_EQ(S_OK, target->get_ParamNames(&copiedNames));
    CComBSTR first;
    ASSERT_EQ(S_OK, copiedNames->get_Item(0, &first));
    EXPECT_EQ(L"quality", TextOf(first));

    // A second copy finds the target's collections equal already; other parameters cannot
    // replace them through the public interfaces, and the copy says so.
    EXPECT_EQ(S_OK, flash->CopyTo(target, VARIANT_TRUE));
    wchar_t other[] = L"scale";
    names.pString = other;
    CComPtr<IVMXFlashObjectInstance> fresh = CreateAs<IVMXFlashObjectInstance>(L"VelmoraDadided.FlashObjectInstance");
    CComPtr<IVMXFlashObjectInstanceEx> freshEx;
    ASSERT_EQ(S_OK, freshEx.QueryFrom(fresh));
    ASSERT_EQ(S_OK, freshEx->setParamNames(&names));
    EXPECT_EQ(E_NOTIMPL, fresh->CopyTo(target, VARIANT_TRUE));
}

}  // namespace
