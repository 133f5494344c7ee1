#include "HostileXml.h"

#include <comdef.h>
#include <oleauto.h>

#include <array>
#include <cstring>
#include <cwchar>
#include <fstream>
#include <iterator>

#include "HostSaveContext.h"
#include "RegisteredClassFactory.h"
#include "TestStreamWriter.h"
#include "XmlTestDocument.h"
#include "atl/CComVariant.h"

namespace hostile_xml {

namespace {

const wchar_t* const kXsi = L"http://www.w3.org/2001/XMLSchema-instance";

// The failure of a save that meets a text XML cannot hold: HRESULT_FROM_WIN32(ERROR_INVALID_DATA).
constexpr HRESULT kNonXmlCharacterSaved = HRESULT_FROM_WIN32(ERROR_INVALID_DATA);

// Lets S_FALSE pass, so a caller that needs more must look at the out value as well.
void Check(HRESULT hr)
{
    if (FAILED(hr))
        throw _com_error(hr);
}

CComPtr<IXMLDOMElement> ParseText(const CComBSTR& xml)
{
    CComPtr<IXMLDOMDocument> document = NewDocument();
    VARIANT_BOOL ok = VARIANT_FALSE;
    Check(document->loadXML(xml, &ok));
    // loadXML answers malformed text with S_FALSE, which Check lets through, so the flag has to
    // decide.
    if (ok != VARIANT_TRUE)
        throw _com_error(E_FAIL);
    CComPtr<IXMLDOMElement> root;
    Check(document->get_documentElement(&root));
    return root;
}

// Walks in document order: a root a with children b and d, and c inside b, gives a, b, c, d, so
// the root has index 0. Text and other nodes that are not elements are passed over. Each level of
// nesting costs one more level of recursion.
void CollectElements(IXMLDOMNode* node, std::vector<CComPtr<IXMLDOMElement>>& into)
{
    CComPtr<IXMLDOMElement> element;
    if (FAILED(node->QueryInterface(IID_IXMLDOMElement, reinterpret_cast<void**>(&element))))
        return;
    into.push_back(element);
    CComPtr<IXMLDOMNode> child;
    node->get_firstChild(&child);
    while (child) {
        CollectElements(child, into);
        CComPtr<IXMLDOMNode> next;
        child->get_nextSibling(&next);
        child = next;
    }
}

// Null for the document node, which is what ends the climb in the Move mutation.
CComPtr<IXMLDOMNode> Parent(IXMLDOMNode* node)
{
    CComPtr<IXMLDOMNode> parent;
    node->get_parentNode(&parent);
    return parent;
}

// A shallow copy keeps the element's attributes but not its children or text.
CComPtr<IXMLDOMNode> Clone(IXMLDOMNode* node, bool deep)
{
    CComPtr<IXMLDOMNode> copy;
    Check(node->cloneNode(deep ? VARIANT_TRUE : VARIANT_FALSE, &copy));
    return copy;
}

void Append(IXMLDOMNode* parent, IXMLDOMNode* child)
{
    CComPtr<IXMLDOMNode> added;
    Check(parent->appendChild(child, &added));
}

std::wstring HostileText(std::uint32_t choice)
{
    static const std::wstring texts[] = {
        L"", L"-1", L"0", L"2147483647", L"2147483648", L"-2147483649", L"4294967296", L"99999999999999999999",
        L"1e309", L"-1e309", L"NaN", L"0x10", L"true", L"false", L"yes", L"  7  ", L"abc", L"\x00E4\x4E2D\xD83D\xDE00",
        L"1.5", L"-0", L"65535", L"65536", L"32768", L"-32769", L"{00000000-0000-0000-0000-000000000000}",
        std::wstring(L"ex\0text", 7), std::wstring(1, L'\0'), L"QUJDR", L"QUJDRA=A", L"QQ=="};
    const std::uint32_t n = static_cast<std::uint32_t>(std::size(texts));
    if (choice % (n + 2) == n)
        return std::wstring(70000, L'x');  // longer than any field
    if (choice % (n + 2) == n + 1)
        return std::wstring(1, static_cast<wchar_t>(0xFFFF));
    return texts[choice % (n + 2)];
}

std::wstring HostileVersion(std::uint32_t choice)
{
    static const wchar_t* const versions[] = {L"0", L"1", L"3", L"999", L"-1", L"", L"abc", L"2.5", L"4294967297"};
    return versions[choice % std::size(versions)];
}

}  // namespace

const char* MutationName(Mutation m)
{
    static const char* const names[] = {"remove",  "text",          "double", "move",          "foreign type",
                                        "version", "no attributes", "nil",    "unknown child", "deep",
                                        "ancestor id", "variant chain"};
    return names[static_cast<int>(m) % kMutations];
}

std::vector<PersistableClass> PersistableClasses()
{
    std::vector<PersistableClass> classes;
    CComPtr<ITypeLib> library;
    // REGKIND_NONE reads the type library without registering it.
    Check(LoadTypeLibEx(L"VelmoraDadided.dll", REGKIND_NONE, &library));
    for (UINT i = 0, n = library->GetTypeInfoCount(); i < n; ++i) {
        TYPEKIND kind;
        if (FAILED(library->GetTypeInfoType(i, &kind)) || kind != TKIND_COCLASS)
            continue;
        CComPtr<ITypeInfo> info;
        TYPEATTR* attr = nullptr;
        if (FAILED(library->GetTypeInfo(i, &info)) || FAILED(info->GetTypeAttr(&attr)))
            continue;
        // The CLSID is copied out first because attr must not be read after its release.
        const CLSID clsid = attr->guid;
        info->ReleaseTypeAttr(attr);
        CComPtr<ISPersistXml> persist;
        // Creating an instance is the test itself: a class that cannot be created, or that does
        // not answer ISPersistXml, is left out of the list.
        if (FAILED(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_ISPersistXml,
                                    reinterpret_cast<void**>(&persist))))
            continue;
        CComBSTR name;
        library->GetDocumentation(i, &name, nullptr, nullptr, nullptr);
        LPOLESTR progId = nullptr;
        std::wstring typeName;
        // A class without a ProgID stays in the list with an empty type name.
        if (SUCCEEDED(ProgIDFromCLSID(clsid, &progId))) {
            typeName = progId;
            CoTaskMemFree(progId);
            const std::size_t dot = typeName.find_last_of(L'.');
            // Only an ending made of digits is cut: A.B.1 becomes A.B, while A.B stays whole.
            if (dot != std::wstring::npos && typeName.find_first_not_of(L"0123456789", dot + 1) == std::wstring::npos)
                typeName.resize(dot);  // the versioned ProgID less its ".1"
        }
        classes.push_back({name.m_str ? name.m_str : L"", clsid, typeName});
    }
    return classes;
}

// The seed points to cls rather than copying it, so the list that holds the class must outlive the
// seed and must not be resized meanwhile.
Seed SeedOf(const PersistableClass& cls, IUnknown* object)
{
    // The root declares the xsi prefix because the text is parsed again later, and a prefix
    // without a declaration would make that parse fail.
    CComPtr<IXMLDOMElement> root = ParseText(CComBSTR(L"<Object xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"/>"));
    CComPtr<ISPersistXml> persist;
    Check(persist.QueryFrom(object));
    Check(persist->SaveXml(root, TRUE, nullptr));
    CComBSTR xml;
    Check(root->get_xml(&xml));
    return {&cls, xml};
}

namespace {

CComVariant FileVariant(const std::wstring& path)
{
    // Binary mode keeps the stream's bytes unchanged; a file that cannot be opened yields no
    // bytes.
    std::ifstream in(path.c_str(), std::ios::binary);
    return TestStreamWriter::ByteArrayVariant(
        StreamBytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
}

const PersistableClass* Find(const std::vector<PersistableClass>& classes, const wchar_t* name)
{
    for (const auto& c : classes)
        if (c.name == name)
            return &c;
    return nullptr;
}

}  // namespace

std::vector<Seed> Seeds(const std::vector<PersistableClass>& classes, const std::wstring& pageStream,
                        const std::wstring& treeStream)
{
    std::vector<Seed> seeds;
    for (const auto& cls : classes) {
        CComPtr<IUnknown> object;
        Check(CoCreateInstance(cls.clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                               reinterpret_cast<void**>(&object)));
        seeds.push_back(SeedOf(cls, object));
    }
    CLSID clsid;
    // When the list lacks the class, this seed is left out without an error. Otherwise the class
    // has two seeds, the new instance from the loop above and the imported object.
    if (const PersistableClass* page = Find(classes, L"PageObjectInstance")) {
        Check(CLSIDFromProgID(L"VelmoraDadided.EPFFactory", &clsid));
        CComPtr<IVMXEPFFactory> factory;
        Check(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, __uuidof(IVMXEPFFactory),
                               reinterpret_cast<void**>(&factory)));
        CComPtr<IVMXPageObjectInstance> imported;
        Check(factory->GetPageObject(FileVariant(pageStream), &imported));
        seeds.push_back(SeedOf(*page, imported));
    }
    if (const PersistableClass* tree = Find(classes, L"GroupTree")) {
        Check(CLSIDFromProgID(L"VelmoraDadided.ETFFactory", &clsid));
        CComPtr<IVMXETFFactory> factory;
        Check(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, __uuidof(IVMXETFFactory),
                               reinterpret_cast<void**>(&factory)));
        CComPtr<IVMXGroupTree> imported;
        Check(factory->GetGroupTree(FileVariant(treeStream), &imported));
        seeds.push_back(SeedOf(*tree, imported));
    }
    return seeds;
}

CComPtr<IXMLDOMElement> Parsed(const Seed& seed)
{
    return ParseText(seed.xml);
}

std::size_t ElementCount(const Seed& seed)
{
    std::vector<CComPtr<IXMLDOMElement>> elements;
    CollectElements(ParseText(seed.xml), elements);
    return elements.size();
}

std::size_t ElementIndex(const Seed& seed, const wchar_t* tag)
{
    std::vector<CComPtr<IXMLDOMElement>> elements;
    CollectElements(ParseText(seed.xml), elements);
    // Searching from the end finds the last match. Without a match the result is the count, which
    // the modulo in Mutate would turn into the root.
    for (std::size_t i = elements.size(); i-- > 0;) {
        CComBSTR name;
        elements[i]->get_tagName(&name);
        if (name.m_str && std::wcscmp(name.m_str, tag) == 0)
            return i;
    }
    return elements.size();
}

CComPtr<IXMLDOMElement> Mutate(const Seed& seed, const std::vector<PersistableClass>& classes, std::uint32_t element,
                               Mutation mutation, std::uint32_t choice)
{
    CComPtr<IXMLDOMElement> root = ParseText(seed.xml);
    std::vector<CComPtr<IXMLDOMElement>> elements;
    CollectElements(root, elements);
    // Only the nodes the mutation needs stay held: a node whose content is replaced frees its
    // children, and the document's wrappers of them must be gone by then.
    const CComPtr<IXMLDOMElement> target = elements[element % elements.size()];
    CComPtr<IXMLDOMElement> to;
    if (mutation == Mutation::Move)
        to = elements[choice % elements.size()];
    elements.clear();
    const bool isRoot = target == root;
    CComPtr<IXMLDOMDocument> document;
    Check(root->get_ownerDocument(&document));
    switch (mutation) {
    case Mutation::Remove:
        if (!isRoot) {
            CComPtr<IXMLDOMNode> removed;
            Check(Parent(target)->removeChild(target, &removed));
        }
        break;
    case Mutation::Text: {
        const std::wstring text = HostileText(choice);
        Check(target->put_text(CComBSTR(text.c_str(), static_cast<UINT>(text.size()))));
        break;
    }
    case Mutation::Double:
        if (!isRoot) {
            CComPtr<IXMLDOMNode> next, inserted;
            target->get_nextSibling(&next);
            CComVariant before;
            if (next) {
                before.vt = VT_UNKNOWN;
                before.punkVal = next.p;
                next.p->AddRef();
            }
            Check(Parent(target)->insertBefore(Clone(target, true), before, &inserted));
        }
        break;
    case Mutation::Move:
        if (!isRoot) {
            // Not into itself or below it: DOM refuses that.
            bool inside = false;
            for (CComPtr<IXMLDOMNode> up = to.p; up && !inside; up = Parent(up))
                inside = up.p == static_cast<IXMLDOMNode*>(target.p);
            if (!inside) {
                CComPtr<IXMLDOMNode> removed;
                Check(Parent(target)->removeChild(target, &removed));
                Append(to, removed);
            }
        }
        break;
    case Mutation::ForeignType: {
        std::wstring type;
        const std::uint32_t n = static_cast<std::uint32_t>(classes.size());
        const std::uint32_t pick = choice % (n + 4);
        if (pick < n)
            type = classes[pick].typeName;
        else
            type = std::array<const wchar_t*, 4>{L"", L"NoSuch.Class", L"VelmoraDadided13.", L"Scripting.FileSystemObject"}
                [pick - n];
        Check(target->setAttribute(CComBSTR(L"xsi:type"), CComVariant(type.c_str())));
        break;
    }
    case Mutation::Version:
        Check(target->setAttribute(CComBSTR(L"version"), CComVariant(HostileVersion(choice).c_str())));
        break;
    case Mutation::Attributes:
        for (const wchar_t* name : {L"xsi:type", L"version", L"xsi:nil"})
            target->removeAttribute(CComBSTR(name));
        break;
    case Mutation::Nil: {
        CComPtr<IXMLDOMNode> node;
        Check(document->createNode(CComVariant(static_cast<int>(NODE_ATTRIBUTE)), CComBSTR(L"xsi:nil"),
                                   CComBSTR(kXsi), &node));
        CComPtr<IXMLDOMAttribute> nil;
        Check(node->QueryInterface(IID_IXMLDOMAttribute, reinterpret_cast<void**>(&nil)));
        Check(nil->put_value(CComVariant(choice % 2 ? L"true" : L"1")));
        CComPtr<IXMLDOMAttribute> old;
        Check(target->setAttributeNode(nil, &old));
        break;
    }
    case Mutation::Unknown: {
        CComPtr<IXMLDOMElement> unknown;
        Check(document->createElement(CComBSTR(choice % 2 ? L"Bogus" : L"GroupTreeNode"), &unknown));
        Check(unknown->put_text(CComBSTR(HostileText(choice / 2).c_str())));
        Append(target, unknown);
        break;
    }
    case Mutation::Deep: {
        // Copies of the parent and the element, nested below the element in turn: for a node
        // and its child list that is a tree nested as deep as the chain.
        if (isRoot)
            break;
        static const std::uint32_t depths[] = {64, 1000, 20000};
        const std::uint32_t depth = depths[choice % std::size(depths)];
        CComPtr<IXMLDOMNode> parent = Parent(target);
        CComPtr<IXMLDOMNode> bottom = target.p;
        for (std::uint32_t i = 0; i < depth; ++i) {
            CComPtr<IXMLDOMNode> upper = Clone(parent, false), lower = Clone(target, false);
            Append(bottom, upper);
            Append(upper, lower);
            bottom = lower;
        }
        break;
    }
    case Mutation::AncestorId: {
        // One of the object elements above it (each has an xsi:type) and it carry the same id:
        // the element refers to an object whose own load has not finished. An even choice takes
        // one of the class of the element itself where there is one, which the element's holder
        // takes as it would take the element's own object.
        CComVariant ownType;
        target->getAttribute(CComBSTR(L"xsi:type"), &ownType);
        std::vector<CComPtr<IXMLDOMElement>> ancestors, sameClass;
        for (CComPtr<IXMLDOMNode> up = Parent(target); up; up = Parent(up)) {
            CComPtr<IXMLDOMElement> element;
            CComVariant type;
            if (FAILED(up->QueryInterface(IID_IXMLDOMElement, reinterpret_cast<void**>(&element))) ||
                element->getAttribute(CComBSTR(L"xsi:type"), &type) != S_OK)
                continue;
            ancestors.push_back(element);
            if (ownType.vt == VT_BSTR && type.vt == VT_BSTR && std::wcscmp(ownType.bstrVal, type.bstrVal) == 0)
                sameClass.push_back(element);
        }
        const std::vector<CComPtr<IXMLDOMElement>>& from = choice % 2 == 0 && !sameClass.empty() ? sameClass : ancestors;
        if (from.empty())
            break;
        const CComVariant id(static_cast<long>(1 + choice % 9));
        Check(from[(choice / 2) % from.size()]->setAttribute(CComBSTR(L"id"), id));
        Check(target->setAttribute(CComBSTR(L"id"), id));
        break;
    }
    case Mutation::VariantChain: {
        std::wstring textElement;
        for (const PersistableClass& c : classes)
            if (c.name == L"RuntimeParagraphTextElement")
                textElement = c.typeName;
        static const std::uint32_t depths[] = {64, 1000, 20000};
        const std::uint32_t depth = depths[choice % std::size(depths)];
        CComPtr<IXMLDOMElement> bottom = target;
        for (std::uint32_t i = 0; i <= depth; ++i) {
            Check(bottom->setAttribute(CComBSTR(L"VariantType"), CComVariant(L"Object")));
            Check(bottom->setAttribute(CComBSTR(L"xsi:type"), CComVariant(textElement.c_str())));
            if (i == depth)
                break;
            CComPtr<IXMLDOMElement> next;
            Check(document->createElement(CComBSTR(L"NeedsToJoinTheNext"), &next));
            Append(bottom, next);
            bottom = next;
        }
        break;
    }
    case Mutation::Count:
        break;
    }
    return root;
}

std::string LoadFault(const Seed& seed, IXMLDOMElement* root)
{
    CComPtr<ISPersistXml> loaded;
    if (FAILED(CoCreateInstance(seed.cls->clsid, nullptr, CLSCTX_INPROC_SERVER, IID_ISPersistXml,
                                reinterpret_cast<void**>(&loaded))))
        return "the class cannot be created";
    CComPtr<IXmlSaveContext> context;
    HostSaveContext* host = HostSaveContext::Create();
    context.Attach(host);
    host->factory.Attach(new RegisteredClassFactory);
    const HRESULT hr = loaded->LoadXml(root, context);
    if (FAILED(hr))
        return "";  // refused: conversions fail with their HRESULT alone, as the loaders are made
    if (hr != S_OK)
        return "a load that answers neither S_OK nor a failure";
    // What loaded saves again, unless it holds a text that XML cannot hold (a DOM built by a host
    // may carry any character), which the save refuses with its reason; and its clone compares
    // equal to it.
    CComPtr<IXMLDOMElement> again = ParseText(CComBSTR(L"<Object xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"/>"));
    SetErrorInfo(0, nullptr);
    const HRESULT saved = loaded->SaveXml(again, TRUE, nullptr);
    CComPtr<IErrorInfo> reason;
    if (saved != S_OK && (saved != kNonXmlCharacterSaved || GetErrorInfo(0, &reason) != S_OK || !reason))
        return "a loaded object that does not save";
    CComPtr<IVMXObject> cloneable;
    if (SUCCEEDED(cloneable.QueryFrom(loaded))) {
        CComPtr<IVMXObject> copy;
        VARIANT_BOOL equal = VARIANT_FALSE;
        if (cloneable->Clone(VARIANT_TRUE, &copy) != S_OK || !copy)
            return "a loaded object that does not clone";
        if (cloneable->Equals(copy, &equal) != S_OK || equal != VARIANT_TRUE)
            return "a loaded object whose clone is not equal";
    }
    return "";
}

}  // namespace hostile_xml
