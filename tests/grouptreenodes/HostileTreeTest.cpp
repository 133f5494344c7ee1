// Group trees a hostile or careless client builds: chains deeper than the walks may follow, chains
// long enough to exhaust the stack on release, names an XML document cannot hold, nested elements
// of the wrong class, VARIANTs by reference with a null pointer, and error objects that an earlier
// call left on the thread.
#include <gtest/gtest.h>

#include <windows.h>
#include <msxml2.h>

#include <functional>
#include <string>

#include "GroupTreeTestSupport.h"
#include "VisitGuard.h"
#include "XmlDom.h"
#include "XmlObjectElements.h"
#include "XmlTestDocument.h"

namespace {

// The description of the thread's error information (empty when there is none).
std::wstring ErrorDescription()
{
    CComPtr<IErrorInfo> info;
    if (GetErrorInfo(0, &info) != S_OK || !info)
        return L"";
    CComBSTR description;
    info->GetDescription(&description);
    return description.m_str ? std::wstring(description.m_str) : L"";
}

bool Holds(const std::wstring& text, const wchar_t* part)
{
    return text.find(part) != std::wstring::npos;
}

// A chain of count nodes, each the only child of the one before; gives the top.
CComPtr<IVMXGroupTreeNode> Chain(size_t count)
{
    CComPtr<IVMXGroupTreeNode> top = NewNode();
    CComPtr<IVMXGroupTreeNode> last = top;
    for (size_t i = 1; i < count; ++i) {
        CComPtr<IVMXGroupTreeNode> next = NewNode();
        EXPECT_EQ(S_OK, last->AddSubgroup(next));
        last = next;
    }
    return top;
}

std::wstring XmlTypeOf(IUnknown* object)
{
    CComBSTR name;
    EXPECT_EQ(S_OK, As<ISPersistXml>(object)->GetXmlClassName(&name));
    return name.m_str;
}

// The XML form of a chain of count nodes, built in the DOM as a host may build it (a save refuses
// so deep a chain): each node element holds a SubGroupNodes element with one GroupTreeNode element.
CComPtr<IXMLDOMElement> ChainElement(size_t count)
{
    CComPtr<IVMXGroupTreeNode> sample = NewNode();
    CComPtr<IVMXGroupTreeNodes> sampleChildren;
    sample->get_SubGroupNodes(&sampleChildren);
    const std::wstring nodeType = XmlTypeOf(sample), childrenType = XmlTypeOf(sampleChildren);

    CComPtr<IXMLDOMElement> top = AppendElement(NewRoot(), L"Node", nullptr);
    CComPtr<IXMLDOMElement> node = top;
    for (size_t i = 1; i < count; ++i) {
        CComPtr<IXMLDOMElement> children = AppendElement(node, L"SubGroupNodes", nullptr);
        _xml_util::SetAttribute(children, L"xsi:type", childrenType.c_str());
        _xml_util::SetAttribute(children, L"version", L"2");
        CComPtr<IXMLDOMElement> child = AppendElement(children, L"GroupTreeNode", nullptr);
        _xml_util::SetAttribute(child, L"xsi:type", nodeType.c_str());
        _xml_util::SetAttribute(child, L"version", L"2");
        node = child;
    }
    return top;
}

void ExpectTooDeep(HRESULT hr, const char* walk)
{
    EXPECT_EQ(kNestingTooDeep, hr) << walk;
    EXPECT_TRUE(Holds(ErrorDescription(), L"nested too deeply")) << walk;
}

// Runs work on a new thread with a stack of 256 KB, as the threads of a web server may have, and
// waits for it to end. The classes are free-threaded, so the thread may use the objects directly.
template <class Work>
void OnServerThread(Work work)
{
    struct Call {
        static DWORD WINAPI Run(void* w)
        {
            if (FAILED(CoInitializeEx(nullptr, COINIT_MULTITHREADED)))
                return 1;
            (*static_cast<Work*>(w))();
            CoUninitialize();
            return 0;
        }
    };
    HANDLE thread = CreateThread(nullptr, 256 * 1024, &Call::Run, &work, STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
    ASSERT_TRUE(thread);
    WaitForSingleObject(thread, INFINITE);
    DWORD code = 1;
    GetExitCodeThread(thread, &code);
    CloseHandle(thread);
    EXPECT_EQ(0u, code);
}

}  // namespace

// Every walk that follows children refuses a chain deeper than the limit with an error, instead
// of running until the stack gives out; a chain within the limit goes through every walk.
TEST(HostileTree, WalksRefuseChainsDeeperThanTheLimit)
{
    // A chain as deep as the limit lets through (a node and its children's collection make one
    // level) goes through every walk, on the stack of a server thread.
    CComPtr<IVMXGroupTreeNode> chain = Chain(kMaxNestedObjects / 2);
    CComPtr<IXMLDOMElement> root = NewRoot();
    CComPtr<IXmlSaveContext> context = LoadContext();
    OnServerThread([&] {
        SCOPED_TRACE("within the limit");
        CComPtr<IVMXGroupTreeNode> clone;
        ASSERT_EQ(S_OK, chain->Clone(VARIANT_TRUE, &clone));
        VARIANT_BOOL equal = VARIANT_FALSE;
        EXPECT_EQ(S_OK, chain->Equals(clone, &equal));
        EXPECT_EQ(VARIANT_TRUE, equal);
        CComPtr<IXMLDOMElement> saved = AppendElement(root, L"Node", nullptr);
        ASSERT_EQ(S_OK, As<ISPersistXml>(chain.p)->SaveXml(saved, TRUE, nullptr));
        CComPtr<IVMXGroupTreeNode> loaded = NewNode();
        ASSERT_EQ(S_OK, As<ISPersistXml>(loaded.p)->LoadXml(saved, context));
        EXPECT_EQ(S_OK, chain->Equals(loaded, &equal));
        EXPECT_EQ(VARIANT_TRUE, equal);
    });
    // The search enters only the nodes.
    CComPtr<IVMXGroupTree> searched = CreateRegistered<IVMXGroupTree>(L"VelmoraDadided.GroupTree");
    ASSERT_EQ(S_OK, searched->put_TreeRoot(Chain(kMaxNestedObjects)));
    OnServerThread([&] {
        CComPtr<IVMXGroupTree> subtree;
        EXPECT_EQ(S_OK, searched->FindSubtreeByArrayPath(PathVariant({9, 9}), &subtree));
        EXPECT_EQ(nullptr, subtree.p);
    });

    // Some thousands of levels: before the limit, each of these overflowed the stack.
    CComPtr<IVMXGroupTreeNode> deep = Chain(3000), other = Chain(3000);
    CComPtr<IVMXGroupTreeNode> clone;
    ExpectTooDeep(deep->Clone(VARIANT_TRUE, &clone), "Clone");
    EXPECT_EQ(nullptr, clone.p);
    VARIANT_BOOL equal = VARIANT_TRUE;
    ExpectTooDeep(deep->Equals(other, &equal), "Equals");
    ExpectTooDeep(As<ISPersistXml>(deep.p)->SaveXml(AppendElement(NewRoot(), L"Node", nullptr), TRUE, nullptr),
                  "SaveXml");
    CComPtr<IVMXGroupTreeNode> loaded = NewNode();
    ExpectTooDeep(As<ISPersistXml>(loaded.p)->LoadXml(ChainElement(3000), LoadContext()), "LoadXml");

    // The child-index search of a tree goes down every branch.
    CComPtr<IVMXGroupTree> tree = CreateRegistered<IVMXGroupTree>(L"VelmoraDadided.GroupTree");
    ASSERT_EQ(S_OK, tree->put_TreeRoot(deep));
    CComPtr<IVMXGroupTree> subtree;
    ExpectTooDeep(tree->FindSubtreeByArrayPath(PathVariant({9, 9}), &subtree), "FindSubtreeByArrayPath");
    EXPECT_EQ(nullptr, subtree.p);
}

// The last release of a long chain, in the destructors or by the collection's RemoveAll, releases
// the nodes one after another, not inside each other: the stack of a server thread suffices.
TEST(HostileTree, ReleasingALongChainLeavesTheStackFlat)
{
    CComPtr<IVMXGroupTreeNode> chain = Chain(4000);
    CComPtr<IVMXGroupTreeNodes> children;
    ASSERT_EQ(S_OK, chain->get_SubGroupNodes(&children));
    IVMXGroupTreeNodes* raw = children.Detach();
    chain.Release();  // the collection now holds the rest of the chain alone
    OnServerThread([&] {
        raw->RemoveAll();
        raw->Release();
    });
    IVMXGroupTreeNode* top = Chain(4000).Detach();
    OnServerThread([&] { top->Release(); });
}

// A name that XML cannot hold fails the save of the tree that holds it, with an error that names
// the element; the same name stays saveable once mended.
TEST(HostileTree, ANameXmlCannotHoldFailsTheSave)
{
    CComPtr<IVMXGroupTreeNode> top = NewNode(), bad = NewNode();
    top->AddSubgroup(bad);
    ASSERT_EQ(S_OK, bad->put_GroupName(CComBSTR(L"North\x0001")));
    EXPECT_EQ(_xml_util::kNonXmlCharacter, As<ISPersistXml>(top.p)->SaveXml(AppendElement(NewRoot(), L"Node", nullptr), TRUE, nullptr));
    EXPECT_TRUE(Holds(ErrorDescription(), L"GroupName"));
    ASSERT_EQ(S_OK, bad->put_GroupName(CComBSTR(L"North")));
    EXPECT_EQ(S_OK, As<ISPersistXml>(top.p)->SaveXml(AppendElement(NewRoot(), L"Node", nullptr), TRUE, nullptr));
}

// A child element whose object lacks the child's interface fails the load with the query's
// HRESULT, as an item of the wrong class fails a collection's load.
TEST(HostileTree, AChildOfAnotherClassFailsTheLoad)
{
    const struct {
        const wchar_t* progId;
        const wchar_t* tag;
    } children[] = {
        {L"VelmoraDadided.GroupTreeNode", L"SubGroupNodes"},
        {L"VelmoraDadided.RuntimeFontColor", L"Font"},
    };
    CComPtr<IUnknown> border = CreateRegistered<IUnknown>(L"VelmoraDadided.RuntimeBorder");
    for (const auto& c : children) {
        CComPtr<IXMLDOMElement> element = AppendElement(NewRoot(), L"Object", nullptr);
        _xml_util::WriteObjectElement(element, c.tag, As<ISPersistXml>(border.p), nullptr);
        CComPtr<IUnknown> loaded = CreateRegistered<IUnknown>(c.progId);
        EXPECT_EQ(E_NOINTERFACE, As<ISPersistXml>(loaded.p)->LoadXml(element, LoadContext())) << c.progId;
    }
}

// Every setter that keeps a VARIANT by value refuses a by-reference VARIANT whose pointer is null
// (the copy would read through it) and reads a good reference through; a refused or failed copy
// (a type that does not exist, a reference to a reference) keeps the value the setter held.
TEST(HostileTree, VariantSettersRefuseNullReferencesAndKeepTheirValue)
{
    CComPtr<IVMXGroupTreeNode> node = NewNode();
    CComPtr<IVMXGroupTreeNodeID> id = NewNodeID();
    CComPtr<IVMXRuntimeParagraphTextElement> text =
        CreateRegistered<IVMXRuntimeParagraphTextElement>(L"VelmoraDadided.RuntimeParagraphTextElement");
    CComPtr<IVMXFieldObjectInstance> field =
        CreateRegistered<IVMXFieldObjectInstance>(L"VelmoraDadided.FieldObjectInstance");
    ASSERT_TRUE(node && id && text && field);
    struct Setter {
        const char* name;
        std::function<HRESULT(const VARIANT&)> put;
        std::function<CComVariant()> get;
    };
    const Setter setters[] = {
        {"node GroupPath", [&](const VARIANT& v) { return node->put_GroupPath(v); },
         [&] { CComVariant v; node->get_GroupPath(&v); return v; }},
        {"node id GroupPath", [&](const VARIANT& v) { return id->put_GroupPath(v); },
         [&] { CComVariant v; id->get_GroupPath(&v); return v; }},
        {"NeedsToJoinTheNext", [&](const VARIANT& v) { return text->put_NeedsToJoinTheNext(v); },
         [&] { CComVariant v; text->get_NeedsToJoinTheNext(&v); return v; }},
        {"IsWhiteSpace", [&](const VARIANT& v) { return text->put_IsWhiteSpace(v); },
         [&] { CComVariant v; text->get_IsWhiteSpace(&v); return v; }},
        {"RawData", [&](const VARIANT& v) { return field->put_RawData(v); },
         [&] { CComVariant v; field->get_RawData(&v); return v; }},
    };
    VARIANT innerNull;
    innerNull.vt = VT_BYREF | VT_I4;
    innerNull.plVal = nullptr;
    const VARTYPE nullTypes[] = {VT_BYREF | VT_BOOL, VT_BYREF | VT_I4, VT_BYREF | VT_BSTR, VT_BYREF | VT_VARIANT,
                                 VT_BYREF | VT_ARRAY | VT_I4};
    long number = 7;
    VARIANT byRef;
    byRef.vt = VT_BYREF | VT_I4;
    byRef.plVal = &number;
    VARIANT referenceToReference;
    referenceToReference.vt = VT_BYREF | VT_VARIANT;
    referenceToReference.pvarVal = &byRef;
    VARIANT twoSteps;
    twoSteps.vt = VT_BYREF | VT_VARIANT;
    twoSteps.pvarVal = &referenceToReference;
    VARIANT noSuchType;
    noSuchType.vt = 0x7F;
    noSuchType.lVal = 1;
    for (const Setter& s : setters) {
        SCOPED_TRACE(s.name);
        VARIANT before;
        before.vt = VT_BOOL;
        before.boolVal = VARIANT_TRUE;
        ASSERT_EQ(S_OK, s.put(before));
        auto expectKept = [&](const char* what) {
            const CComVariant kept = s.get();
            EXPECT_EQ(VT_BOOL, kept.vt) << what;
            EXPECT_EQ(VARIANT_TRUE, kept.boolVal) << what;
        };
        for (VARTYPE type : nullTypes) {
            VARIANT v;
            v.vt = type;
            v.byref = nullptr;
            EXPECT_EQ(E_INVALIDARG, s.put(v)) << type;
            expectKept("a null reference");
        }
        VARIANT outer;
        outer.vt = VT_BYREF | VT_VARIANT;
        outer.pvarVal = &innerNull;
        EXPECT_EQ(E_INVALIDARG, s.put(outer));
        expectKept("a reference to a null reference");
        EXPECT_TRUE(FAILED(s.put(twoSteps)));
        expectKept("a reference to a reference of a VARIANT");
        EXPECT_TRUE(FAILED(s.put(noSuchType)));
        expectKept("a type that does not exist");

        number = 7;
        EXPECT_EQ(S_OK, s.put(byRef));
        number = 8;  // the setter kept the value, not the reference
        const CComVariant kept = s.get();
        EXPECT_EQ(VT_I4, kept.vt);
        EXPECT_EQ(7, kept.lVal);
    }
}

// An error object that one call left on the thread never becomes the description of another
// call's failure that comes without one of its own.
TEST(HostileTree, AFailureNeverTakesAnEarlierCallsErrorObject)
{
    // A root with a null child: the search answers E_FAIL without an error object of its own.
    CComPtr<IVMXGroupTree> nullChildTree = CreateRegistered<IVMXGroupTree>(L"VelmoraDadided.GroupTree");
    CComPtr<IVMXGroupTreeNode> nullChildRoot = NewNode();
    nullChildRoot->AddSubgroup(nullptr);
    nullChildTree->put_TreeRoot(nullChildRoot);
    // A root below its own child: the search answers the cycle's code, again without an object.
    CComPtr<IVMXGroupTree> loopTree = CreateRegistered<IVMXGroupTree>(L"VelmoraDadided.GroupTree");
    CComPtr<IVMXGroupTreeNode> loopRoot = NewNode(), loopChild = NewNode();
    loopRoot->AddSubgroup(loopChild);
    loopChild->AddSubgroup(loopRoot);
    loopTree->put_TreeRoot(loopRoot);

    // Calls that fail on a cycle of their own and leave their error object for their caller.
    CComPtr<IVMXGroupTreeNode> a = NewNode(), b = NewNode();
    a->AddSubgroup(b);
    b->AddSubgroup(a);
    const struct {
        const char* name;
        std::function<HRESULT()> call;
        const wchar_t* text;
    } earlier[] = {
        {"SaveXml", [&] { return As<ISPersistXml>(a.p)->SaveXml(NewRoot(), TRUE, nullptr); }, L"cannot be saved"},
        {"Clone", [&] {
             CComPtr<IVMXGroupTreeNode> clone;
             return a->Clone(VARIANT_TRUE, &clone);
         }, L"deep copy"},
    };
    const struct {
        IVMXGroupTree* tree;
        HRESULT expected;
    } searches[] = {{nullChildTree, E_FAIL}, {loopTree, kCyclicObjectGraph}};
    for (const auto& e : earlier) {
        for (const auto& s : searches) {
            SCOPED_TRACE(e.name);
            EXPECT_EQ(kCyclicObjectGraph, e.call());
            CComPtr<IVMXGroupTree> subtree;
            EXPECT_EQ(s.expected, s.tree->FindSubtreeByArrayPath(PathVariant({9}), &subtree));
            const std::wstring description = ErrorDescription();
            EXPECT_FALSE(Holds(description, e.text)) << description;
        }
    }
    b->put_SubGroupNodes(nullptr);
    loopChild->put_SubGroupNodes(nullptr);
}
