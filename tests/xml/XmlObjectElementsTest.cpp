// Nested objects: attributes, ids and shared content, reuse on load, object creation by the
// context's factory and by ProgID, and the cycle check on save.
#include <gtest/gtest.h>

#include "ErrorReporting.h"
#include "HostSaveContext.h"
#include "ProbeFactory.h"
#include "ProbeObject.h"
#include "VisitGuard.h"
#include "XmlDom.h"
#include "XmlObjectElements.h"
#include "XmlTestDocument.h"
#include "atl/CComBSTR.h"

using namespace _xml_util;

namespace {

CComPtr<ProbeObject> NewProbe(long number, const wchar_t* name)
{
    CComPtr<ProbeObject> probe = Own(ProbeObject::Create());
    probe->number = number;
    probe->name = name;
    return probe;
}

// A load context whose factory makes probes.
CComPtr<HostSaveContext> LoadContext(CComPtr<ProbeFactory>& factory)
{
    CComPtr<HostSaveContext> context = Own(HostSaveContext::Create());
    factory = Own(ProbeFactory::Create());
    context->factory = factory;
    return context;
}

// For tests that do not look at the factory. The local pointer goes away on return, so the context
// has to keep the factory alive by itself.
CComPtr<HostSaveContext> LoadContext()
{
    CComPtr<ProbeFactory> factory;
    return LoadContext(factory);
}

// A null result means that the element gave no object; failures are not turned into null but leave
// as exceptions, which RaisedBy turns into codes.
CComPtr<ISPersistXml> LoadChild(IXMLDOMElement* root, const wchar_t* tag, IUnknown* context,
                                IXmlObjectFactory* factory = nullptr)
{
    CComPtr<ISPersistXml> object;
    ReadObjectElement(root, tag, &object, factory, context);
    return object;
}

}  // namespace

TEST(XmlNestedObjects, AttributesAndRoundTripThroughText)
{
    CComPtr<ProbeObject> parent = NewProbe(1, L"parent");
    parent->child = NewProbe(-2, L"child");
    CComPtr<HostSaveContext> saving = Own(HostSaveContext::Create());
    saving->assignIds = true;
    CComPtr<IXMLDOMElement> root = NewRoot();
    // The parent gets its id before its content is written, so it becomes 1 and the child inside
    // it 2. The checks on Item and Child below rely on this order.
    WriteObjectElement(root, L"Item", parent, saving);

    CComPtr<IXMLDOMElement> parsed = Reparse(root);
    CComPtr<IXMLDOMElement> item = Child(parsed, L"Item");
    ASSERT_TRUE(item);
    EXPECT_EQ(AttributeNames(item), (std::vector<std::wstring>{L"xsi:type", L"id", L"version"}));
    EXPECT_EQ(AttributeOf(item, L"xsi:type"), kProbeType);
    EXPECT_EQ(AttributeOf(item, L"id"), L"1");
    EXPECT_EQ(ChildTags(item), (std::vector<std::wstring>{L"Number", L"Name", L"Child", L"Value"}));
    EXPECT_EQ(AttributeOf(Child(item, L"Child"), L"id"), L"2");

    // The tree as built and the tree parsed from its text must load alike. Each pass has a new
    // context: with the first one's, ids 1 and 2 would be known already and the second pass would
    // make no objects.
    for (IXMLDOMElement* source : {static_cast<IXMLDOMElement*>(root), static_cast<IXMLDOMElement*>(parsed)}) {
        CComPtr<ProbeFactory> factory;
        CComPtr<HostSaveContext> loading = LoadContext(factory);
        CComPtr<ISPersistXml> loaded = LoadChild(source, L"Item", loading);
        ASSERT_TRUE(loaded);
        ProbeObject* copy = AsProbe(loaded);
        EXPECT_EQ(copy->origin, _bstr_t(L"factory"));
        EXPECT_EQ(copy->number, 1);
        EXPECT_EQ(copy->name, _bstr_t(L"parent"));
        ASSERT_TRUE(copy->child);
        EXPECT_EQ(AsProbe(copy->child)->number, -2);
        EXPECT_EQ(AsProbe(copy->child)->name, _bstr_t(L"child"));
        EXPECT_EQ(AsProbe(copy->child)->child, nullptr);
        ASSERT_EQ(factory->requests.size(), 2u);
        EXPECT_EQ(factory->requests[0].version, _bstr_t(L"2"));
        // The parent is registered before its child, which means before its own content has been
        // read. A reference from inside the content back to the parent depends on that.
        EXPECT_EQ(loading->registered, (std::vector<long>{1, 2}));
    }
}

TEST(XmlNestedObjects, SharedObjectIsSavedOnceAndLoadedAsOneObject)
{
    CComPtr<ProbeObject> shared = NewProbe(7, L"shared");
    CComPtr<HostSaveContext> saving = Own(HostSaveContext::Create(XmlSaveSharedObjects));
    saving->assignIds = true;
    CComPtr<IXMLDOMElement> root = NewRoot();
    // The first write carries the content under id 1. The second finds the same object, so it
    // repeats id 1, points to the content with content-id 1, and writes neither a version nor
    // child elements.
    WriteObjectElement(root, L"First", shared, saving);
    WriteObjectElement(root, L"Second", shared, saving);

    CComPtr<IXMLDOMElement> parsed = Reparse(root);
    CComPtr<IXMLDOMElement> second = Child(parsed, L"Second");
    EXPECT_EQ(AttributeNames(Child(parsed, L"First")), (std::vector<std::wstring>{L"xsi:type", L"id", L"version"}));
    EXPECT_EQ(AttributeNames(second), (std::vector<std::wstring>{L"xsi:type", L"id", L"content-id"}));
    EXPECT_EQ(AttributeOf(second, L"id"), L"1");
    EXPECT_EQ(AttributeOf(second, L"content-id"), L"1");
    EXPECT_FALSE(HasChildNodes(second));

    // Without the option the content is written twice.
    CComPtr<HostSaveContext> plainIds = Own(HostSaveContext::Create());
    plainIds->assignIds = true;
    CComPtr<IXMLDOMElement> twice = NewRoot();
    WriteObjectElement(twice, L"First", shared, plainIds);
    WriteObjectElement(twice, L"Second", shared, plainIds);
    // The four children are Number, Name, Child and Value, so the content is there again although
    // both elements name the same object: ids alone do not make content shared.
    EXPECT_EQ(ChildTags(Child(Reparse(twice), L"Second")).size(), 4u);

    CComPtr<HostSaveContext> loading = LoadContext();
    // First has to be loaded before Second, which has no content and only refers to id 1. Loading
    // First registers the object, and Second then gets that same pointer, so the object's load
    // count stays at 1.
    CComPtr<ISPersistXml> first = LoadChild(parsed, L"First", loading);
    CComPtr<ISPersistXml> again = LoadChild(parsed, L"Second", loading);
    ASSERT_TRUE(first);
    EXPECT_EQ(first.p, again.p);
    EXPECT_EQ(AsProbe(first)->loads, 1);
    EXPECT_EQ(AsProbe(first)->number, 7);
}

TEST(XmlNestedObjects, KnownIdIsReusedWithoutLoading)
{
    CComPtr<IXMLDOMElement> root = NewRoot();
    CComPtr<HostSaveContext> saving = Own(HostSaveContext::Create());
    saving->assignIds = true;
    WriteObjectElement(root, L"Item", NewProbe(3, L"saved"), saving);

    CComPtr<HostSaveContext> loading = LoadContext();
    CComPtr<ProbeObject> known = NewProbe(9, L"known");
    // Key 1 is the id that the saving context gave to its first object. The element holds 3 and
    // the known object 9, so a number still at 9 shows that the element's content was not applied.
    loading->loaded[1] = known;
    CComPtr<ISPersistXml> loaded = LoadChild(Reparse(root), L"Item", loading);
    EXPECT_EQ(loaded.p, static_cast<ISPersistXml*>(known));
    EXPECT_EQ(known->loads, 0);
    EXPECT_EQ(known->number, 9);
}

TEST(XmlNestedObjects, NullAbsentAndUntypedChildren)
{
    CComPtr<HostSaveContext> skipping = Own(HostSaveContext::Create(XmlSaveSkipNulls));
    CComPtr<IXMLDOMElement> root = NewRoot();
    // A null child still writes an empty element without a type, unless the context asks to skip
    // nulls. Skipped therefore leaves no trace in the tree.
    WriteObjectElement(root, L"Kept", nullptr, nullptr);
    WriteObjectElement(root, L"Skipped", nullptr, skipping);
    AppendElement(root, L"Untyped", nullptr);
    CComPtr<IXMLDOMElement> parsed = Reparse(root);
    EXPECT_EQ(ChildTags(parsed), (std::vector<std::wstring>{L"Kept", L"Untyped"}));
    EXPECT_TRUE(AttributeNames(Child(parsed, L"Kept")).empty());
    EXPECT_FALSE(HasChildNodes(Child(parsed, L"Kept")));

    CComPtr<ProbeFactory> factory;
    CComPtr<HostSaveContext> loading = LoadContext(factory);
    // An element saved from null, one without a type and one that is not there all load as null,
    // and none reaches the factory. A reader cannot tell them apart by the result.
    for (const wchar_t* tag : {L"Kept", L"Untyped", L"Missing"})
        EXPECT_EQ(LoadChild(parsed, tag, loading), nullptr) << tag;
    EXPECT_TRUE(factory->requests.empty());
}

TEST(XmlNestedObjects, FactoryFailuresAndLoadFailures)
{
    CComPtr<IXMLDOMElement> root = NewRoot();
    // Saved without a context, the item has no id. The attempts below therefore neither look up
    // nor register anything, and each starts afresh although they share one context.
    WriteObjectElement(root, L"Item", NewProbe(1, L"x"), nullptr);
    CComPtr<IXMLDOMElement> item = Child(root, L"Item");
    SetAttribute(item, L"xsi:type", L"OrvaneTest.NoSuchClass");

    // A factory that does not make the class leaves it to the ProgID, which is not registered.
    CComPtr<ProbeFactory> factory;
    CComPtr<HostSaveContext> loading = LoadContext(factory);
    // The factory is asked first, as its one request shows. Only then is the type name looked up
    // as a ProgID, and an unknown ProgID gives CO_E_CLASSSTRING.
    EXPECT_EQ(RaisedBy([&] { LoadChild(root, L"Item", loading); }), CO_E_CLASSSTRING);
    ASSERT_EQ(factory->requests.size(), 1u);
    EXPECT_EQ(factory->requests[0].typeName, _bstr_t(L"OrvaneTest.NoSuchClass"));

    // Any other failure of the factory is raised as it is.
    factory->failure = E_ACCESSDENIED;
    EXPECT_EQ(RaisedBy([&] { LoadChild(root, L"Item", loading); }), E_ACCESSDENIED);

    // The object's own LoadXml failure is raised: a number that does not convert.
    factory->failure = S_OK;
    SetAttribute(item, L"xsi:type", kProbeType);
    CComPtr<IXMLDOMElement> number = Child(item, L"Number");
    number->put_text(_bstr_t(L"abc"));
    EXPECT_EQ(RaisedBy([&] { LoadChild(root, L"Item", loading); }), DISP_E_TYPEMISMATCH);
    // An id that is not a number fails as well.
    SetAttribute(item, L"id", L"seven");
    EXPECT_EQ(RaisedBy([&] { LoadChild(root, L"Item", loading); }), DISP_E_TYPEMISMATCH);
}

// A context that does not answer IXmlSaveContext is no context: nothing is looked up or registered
// on it (calling the save-context slots on such a pointer would call into another interface).
TEST(XmlNestedObjects, ContextWithoutSaveContextInterfaceIsNoContext)
{
    CComPtr<IXMLDOMElement> root = NewRoot();
    CComPtr<HostSaveContext> saving = Own(HostSaveContext::Create());
    saving->assignIds = true;
    WriteObjectElement(root, L"Item", NewProbe(4, L"four"), saving);
    CComPtr<IXMLDOMElement> parsed = Reparse(root);
    ASSERT_EQ(AttributeOf(Child(parsed, L"Item"), L"id"), L"1");

    CComPtr<PlainUnknown> plain = Own(new PlainUnknown);
    CComPtr<ProbeFactory> factory = Own(ProbeFactory::Create());
    // The factory is passed directly because a context without the interface cannot supply one.
    CComPtr<ISPersistXml> loaded = LoadChild(parsed, L"Item", plain, factory);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(AsProbe(loaded)->number, 4);
    // One reference, the test's own, means that asking for the interface and loading left none
    // behind on the context.
    EXPECT_EQ(plain->References(), 1u);

    CComPtr<IXMLDOMElement> again = NewRoot();
    WriteObjectElement(again, L"Item", loaded, plain);
    // The saved object had been loaded from an element with an id, but ids come from the save
    // context. With none in force, only type and version are written.
    EXPECT_EQ(AttributeNames(Child(Reparse(again), L"Item")), (std::vector<std::wstring>{L"xsi:type", L"version"}));
}

// Elements without an id are neither looked up nor registered under 0: each makes its own object.
TEST(XmlNestedObjects, ElementsWithoutIdAreNotRegistered)
{
    CComPtr<IXMLDOMElement> root = NewRoot();
    WriteObjectElement(root, L"A", NewProbe(1, L"a"), nullptr);
    WriteObjectElement(root, L"B", NewProbe(2, L"b"), nullptr);
    CComPtr<HostSaveContext> loading = LoadContext();
    CComPtr<ISPersistXml> a = LoadChild(root, L"A", loading);
    CComPtr<ISPersistXml> b = LoadChild(root, L"B", loading);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.p, b.p);
    // Were a missing id read as 0, A would be registered under 0 and B would be given A's object,
    // with number 1 instead of 2.
    EXPECT_EQ(AsProbe(b)->number, 2);
    EXPECT_TRUE(loading->lookedUp.empty());
    EXPECT_TRUE(loading->registered.empty());
}

// An object graph that reaches itself fails to save instead of recursing without end; shared
// content references let the same graph save and load.
TEST(XmlNestedObjects, CyclesFailUnlessWrittenAsSharedContent)
{
    CComPtr<ProbeObject> a = NewProbe(1, L"a");
    CComPtr<ProbeObject> b = NewProbe(2, L"b");
    a->child = b;
    b->child = a;
    CComPtr<ProbeObject> self = NewProbe(3, L"self");
    self->child = self;

    for (ProbeObject* start : {a.p, self.p}) {
        SetErrorInfo(0, nullptr);
        EXPECT_EQ(RaisedBy([&] { WriteObjectElement(NewRoot(), L"Item", start, nullptr); }), kCyclicObjectGraph);
        SetErrorInfo(0, nullptr);
        EXPECT_EQ(start->SaveXml(NewRoot(), TRUE, nullptr), kCyclicObjectGraph);
        // The host finds the error object on the thread.
        IErrorInfoPtr info;
        ASSERT_EQ(GetErrorInfo(0, &info), S_OK);
        BSTR description = nullptr;
        info->GetDescription(&description);
        const _bstr_t text(description, false);
        ASSERT_TRUE(text.length());
        EXPECT_NE(std::wstring(text).find(L"contains itself"), std::wstring::npos);
    }

    // Not a cycle: one child reached twice side by side.
    CComPtr<ProbeObject> twice = NewProbe(4, L"twice");
    twice->child = NewProbe(5, L"leaf");
    twice->value = _variant_t(static_cast<IUnknown*>(static_cast<ISPersistXml*>(twice->child)));
    EXPECT_EQ(twice->SaveXml(NewRoot(), TRUE, nullptr), S_OK);

    // Written as shared content, the cycle saves as a reference back to an object saved further
    // up. Its load refuses that reference to an object whose own load has not finished, which
    // would build the cycle again: loaded objects that hold each other are never freed.
    CComPtr<HostSaveContext> saving = Own(HostSaveContext::Create(XmlSaveSharedObjects));
    saving->assignIds = true;
    CComPtr<IXMLDOMElement> root = NewRoot();
    WriteObjectElement(root, L"Item", a, saving);
    CComPtr<IXMLDOMElement> parsed = Reparse(root);
    for (const bool byContentId : {true, false}) {
        SCOPED_TRACE(byContentId ? "content-id" : "id");
        if (!byContentId) {
            // The inner reference by its id alone.
            CComPtr<IXMLDOMNode> reference;
            ASSERT_EQ(S_OK, parsed->selectSingleNode(CComBSTR(L"//*[@content-id]"), &reference));
            CComPtr<IXMLDOMElement> element;
            ASSERT_EQ(S_OK, reference->QueryInterface(IID_IXMLDOMElement, reinterpret_cast<void**>(&element)));
            ASSERT_EQ(S_OK, element->removeAttribute(CComBSTR(L"content-id")));
        }
        CComPtr<HostSaveContext> loading = LoadContext();
        SetErrorInfo(0, nullptr);
        EXPECT_EQ(RaisedBy([&] { LoadChild(parsed, L"Item", loading); }), kCyclicObjectGraph);
        for (auto& [id, object] : loading->loaded)
            EXPECT_EQ(AsProbe(object)->child.p, nullptr) << id;  // no object holds another
        loading->loaded.clear();
    }
    a->child.Release();
    self->child.Release();
}

// Creation by ProgID: "<type name>.<version>", or the type name alone for an element without a
// version loaded without a context. Class objects of the test process stand in for registered
// servers.
namespace {

// Every instance is a probe marked with the factory's origin, so a test can tell which
// registration made an object. The origin is kept as a pointer and not copied, so the string has
// to outlive the factory; the tests pass literals.
class ProbeClassFactory final : public TestComObject<ProbeClassFactory, IClassFactory> {
public:
    explicit ProbeClassFactory(const wchar_t* origin) : origin_(origin) {}
    bool Answers(REFIID iid) const { return iid == IID_IClassFactory; }
    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** object) override
    {
        *object = nullptr;
        if (outer)
            return CLASS_E_NOAGGREGATION;
        ProbeObject* probe = ProbeObject::Create();
        probe->origin = origin_;
        const HRESULT hr = probe->QueryInterface(iid, object);
        // This gives up the reference from Create. After a successful query the caller's reference
        // keeps the probe alive; after a failed one the probe is destroyed here.
        probe->Release();
        return hr;
    }
    STDMETHODIMP LockServer(BOOL) override { return S_OK; }

private:
    const wchar_t* origin_;
};

// {6C1B2F0E-2D3A-4E55-9A41-0B7E5C3D9A01} and {...02}
constexpr CLSID kPlainClsid = {0x6c1b2f0e, 0x2d3a, 0x4e55, {0x9a, 0x41, 0x0b, 0x7e, 0x5c, 0x3d, 0x9a, 0x01}};
constexpr CLSID kVersionedClsid = {0x6c1b2f0e, 0x2d3a, 0x4e55, {0x9a, 0x41, 0x0b, 0x7e, 0x5c, 0x3d, 0x9a, 0x02}};

// Creation by name takes two steps, and both are set up here: the registry leads from the ProgID
// to the CLSID, and the class object registered in this process answers for that CLSID, so no
// server file is needed. The destructor takes back both.
class ProgIdRegistration {
public:
    ProgIdRegistration(const wchar_t* progId, const CLSID& clsid, const wchar_t* origin) : progId_(progId)
    {
        wchar_t text[64];
        StringFromGUID2(clsid, text, 64);
        const std::wstring key = L"Software\\Classes\\" + progId_ + L"\\CLSID";
        // The size is in bytes and includes the terminating zero: a CLSID in text form has 38
        // characters, so (38 + 1) * 2 = 78 bytes.
        RegSetKeyValueW(HKEY_LOCAL_MACHINE, key.c_str(), nullptr, REG_SZ, text,
                        static_cast<DWORD>((wcslen(text) + 1) * sizeof(wchar_t)));
        CComPtr<ProbeClassFactory> factory = Own(new ProbeClassFactory(origin));
        // COM holds its own reference to the class object until it is revoked, so the local
        // pointer may go out of scope. The cookie is the only handle for revoking it.
        CoRegisterClassObject(clsid, factory, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie_);
    }
    ~ProgIdRegistration()
    {
        CoRevokeClassObject(cookie_);
        // The whole key is deleted with its CLSID subkey, so the ProgID must be one that nothing
        // else on the machine uses.
        RegDeleteTreeW(HKEY_LOCAL_MACHINE, (L"Software\\Classes\\" + progId_).c_str());
    }

private:
    std::wstring progId_;
    DWORD cookie_ = 0;
};

}  // namespace

TEST(XmlNestedObjects, CreationByProgIdWithTheVersionInForce)
{
    ProgIdRegistration plain(kProbeType, kPlainClsid, L"plain");
    // The versioned ProgID is the type name, a dot and the version. The temporary string lasts
    // through the constructor, which copies it into progId_.
    ProgIdRegistration versioned(std::wstring(kProbeType).append(L".2").c_str(), kVersionedClsid, L"versioned");

    CComPtr<IXMLDOMElement> root = NewRoot();
    WriteObjectElement(root, L"WithVersion", NewProbe(1, L"v"), nullptr);
    CComPtr<HostSaveContext> inheriting = Own(HostSaveContext::Create(XmlSaveInheritVersion));
    inheriting->currentVersion = L"2";
    // The probe's version is the 2 that the context already has in force, so the attribute is left
    // out. AttributeOf shows a missing attribute as the text compared below.
    WriteObjectElement(root, L"Inherited", NewProbe(2, L"i"), inheriting);
    CComPtr<IXMLDOMElement> parsed = Reparse(root);
    ASSERT_EQ(AttributeOf(Child(parsed, L"Inherited"), L"version"), L"<none>");

    CComPtr<HostSaveContext> versionTwo = Own(HostSaveContext::Create());
    versionTwo->currentVersion = L"2";
    // No case has a factory, so the ProgID decides. An element's own version 2 picks the versioned
    // class. Without one the context's version counts, and with no context the type name stands
    // alone and picks the plain class.
    const struct {
        const wchar_t* tag;
        IUnknown* context;
        const wchar_t* origin;
    } cases[] = {
        {L"WithVersion", nullptr, L"versioned"},
        {L"Inherited", nullptr, L"plain"},
        {L"Inherited", versionTwo, L"versioned"},
    };
    for (const auto& c : cases) {
        CComPtr<ISPersistXml> loaded = LoadChild(parsed, c.tag, c.context);
        ASSERT_TRUE(loaded) << c.tag;
        EXPECT_EQ(AsProbe(loaded)->origin, _bstr_t(c.origin)) << c.tag;
    }

    ISPersistXml* none = nullptr;
    EXPECT_EQ(RaisedBy([&] { CreateXmlObject(nullptr, nullptr, L"2", &none); }), E_INVALIDARG);
}

// A document names the class that its element's object is made of: only in-process servers are
// made that way. A class registered only as a program (a local server) is not started.
TEST(XmlNestedObjects, CreationByProgIdMakesOnlyInProcessServers)
{
    // {6C1B2F0E-2D3A-4E55-9A41-0B7E5C3D9A03}
    constexpr CLSID kLocalServerClsid = {0x6c1b2f0e, 0x2d3a, 0x4e55, {0x9a, 0x41, 0x0b, 0x7e, 0x5c, 0x3d, 0x9a, 0x03}};
    const std::wstring progId = L"VelmoraTest.LocalServerOnly";
    wchar_t clsid[64];
    StringFromGUID2(kLocalServerClsid, clsid, 64);
    // Only LocalServer32 is written below this key and no in-process entry, so a request limited
    // to in-process servers finds the class but nothing to load.
    const std::wstring classKey = std::wstring(L"Software\\Classes\\CLSID\\") + clsid;
    // The program would leave a mark if it were started.
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::wstring mark = std::wstring(temp) + L"velmora-local-server-started.txt";
    // A mark left by an earlier run would look like a started program, so it is deleted before the
    // attempt.
    DeleteFileW(mark.c_str());
    const std::wstring program = L"C:\\windows\\system32\\cmd.exe /c echo started> \"" + mark + L"\"";
    RegSetKeyValueW(HKEY_LOCAL_MACHINE, (L"Software\\Classes\\" + progId + L"\\CLSID").c_str(), nullptr, REG_SZ,
                    clsid, static_cast<DWORD>((wcslen(clsid) + 1) * sizeof(wchar_t)));
    RegSetKeyValueW(HKEY_LOCAL_MACHINE, (classKey + L"\\LocalServer32").c_str(), nullptr, REG_SZ, program.c_str(),
                    static_cast<DWORD>((program.size() + 1) * sizeof(wchar_t)));

    ISPersistXml* made = nullptr;
    // Here the ProgID does lead to a CLSID, so the error is REGDB_E_CLASSNOTREG, from creating the
    // class, and not the CO_E_CLASSSTRING of an unknown name.
    EXPECT_EQ(RaisedBy([&] { CreateXmlObject(nullptr, progId.c_str(), nullptr, &made); }), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(nullptr, made);
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(mark.c_str()));

    // The checks above are EXPECTs, which let the test go on after a failure, so both keys are
    // removed either way.
    RegDeleteTreeW(HKEY_LOCAL_MACHINE, (L"Software\\Classes\\" + progId).c_str());
    RegDeleteTreeW(HKEY_LOCAL_MACHINE, classKey.c_str());
}
