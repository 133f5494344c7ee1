// The group-tree import as a client sees it: the registered factory, group-tree streams from the
// writer's record layer, and the shape of an imported tree as text.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>
#include <oleauto.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "ComClient.h"
#include "Orvane.h"
#include "StreamRecords.h"
#include "TestStreamWriter.h"
#include "atl/CComBSTR.h"
#include "atl/CComPtr.h"
#include "atl/CComVariant.h"

inline CComPtr<IVMXETFFactory> NewFactory()
{
    CComPtr<IVMXETFFactory> factory = CreateAs<IVMXETFFactory>(L"VelmoraDadided.ETFFactory");
    EXPECT_TRUE(factory);
    return factory;
}

// The stream the build function writes, ended by a record of tag 0.
inline StreamBytes TreeStream(const std::function<void(TestStreamWriter&)>& build)
{
    TestStreamWriter w;
    build(w);
    stream_records::End(w);
    return w.Bytes();
}

// Options for hierarchical groups, the hierarchy example (A 0, B 1, C 2, D 1, E 0), a node of
// level 2 below E behind two placeholders, a node behind a placeholder at the top, and the view
// context and debug information.
inline StreamBytes SampleTreeStream()
{
    using namespace stream_records;
    return TreeStream([](TestStreamWriter& w) {
        TreeHeader(w, {2, 0x3, 5});
        TreeOptions(w, {7, 0x03});
        TreeNode(w, {L"A", {0}, 2, 0});
        TreeNode(w, {L"B", {1}, 1, 1});
        TreeNode(w, {L"C", {2}, 0, 2});
        TreeNode(w, {L"D", {3}, 0, 1});
        TreeNode(w, {L"E", {4}, 1, 0});
        TreeClearOptions(w);
        TreeNode(w, {L"F", {4, 2}});
        TreeNode(w, {L"G", {6}});
        ViewContextRecord(w, kTreeViewContextTag, {L"\\A\\B", L"B", 65535, L"Sales", 3, L"\\X", L"X", -4, 9});
        DebugInformationRecord(w, kTreeDebugInformationTag, {12, 345, L"2026-12-27", 0xFFFFFFFF});
    });
}

// The tree the factory makes of the bytes; hr receives the answer (null tree on failure).
inline CComPtr<IVMXGroupTree> Import(IVMXETFFactory* factory, const StreamBytes& bytes, HRESULT* hr = nullptr)
{
    CComPtr<IVMXGroupTree> tree;
    const HRESULT result = factory->GetGroupTree(TestStreamWriter::ByteArrayVariant(bytes), &tree);
    if (hr)
        *hr = result;
    else
        EXPECT_EQ(S_OK, result);
    if (FAILED(result)) {
        EXPECT_FALSE(tree);
    }
    return tree;
}

inline std::wstring NameOf(IVMXGroupTreeNode* node)
{
    CComBSTR name;
    EXPECT_EQ(S_OK, node->get_GroupName(&name));
    return name.m_str ? std::wstring(name.m_str) : L"";
}

// name{child,child} with "-" for a placeholder, "'" after an invisible node.
inline std::wstring Shape(IVMXGroupTreeNode* node)
{
    if (!node)
        return L"-";
    std::wstring text = NameOf(node);
    VARIANT_BOOL visible = VARIANT_TRUE;
    node->get_IsVisible(&visible);
    if (!visible)
        text += L"'";
    long count = 0;
    EXPECT_EQ(S_OK, node->GetNumberOfLoadedSubgroups(&count));
    if (count == 0)
        return text;
    text += L"{";
    for (long i = 0; i < count; ++i) {
        CComPtr<IVMXGroupTreeNode> child;
        EXPECT_EQ(S_OK, node->GetNthSubgroup(i, &child));
        text += (i ? L"," : L"") + Shape(child);
    }
    return text + L"}";
}

// A group path as a client passes it: a VARIANT holding an array of 32-bit integers.
inline CComVariant PathVariant(std::initializer_list<long> entries)
{
    SAFEARRAY* array = SafeArrayCreateVector(VT_I4, 0, static_cast<ULONG>(entries.size()));
    long i = 0;
    for (long e : entries)
        SafeArrayPutElement(array, &i, &e), ++i;
    CComVariant v;
    v.vt = VT_ARRAY | VT_I4;
    v.parray = array;
    return v;
}

inline CComPtr<IVMXGroupTreeNode> RootOf(IVMXGroupTree* tree)
{
    CComPtr<IVMXGroupTreeNode> root;
    EXPECT_EQ(S_OK, tree->get_TreeRoot(&root));
    return root;
}

inline CComPtr<IVMXGroupTreeNode> ChildAt(IVMXGroupTreeNode* node, long index)
{
    CComPtr<IVMXGroupTreeNode> child;
    EXPECT_EQ(S_OK, node->GetNthSubgroup(index, &child));
    return child;
}
