// The version attribute on save and the version in force on load.
#include <gtest/gtest.h>

#include "HostSaveContext.h"
#include "ProbeFactory.h"
#include "ProbeObject.h"
#include "XmlDom.h"
#include "XmlObjectElements.h"
#include "XmlTestDocument.h"
#include "XmlVersion.h"

using namespace _xml_util;

// Checks when a version attribute is written or left out, and which version holds on load. Both
// directions work against currentVersion in the save context, the state that hands a parent's
// version to its nested elements. Two tables go through the combinations of attribute, context and
// current version with a new context per row, and the last test follows the version through a
// parent and its child.
TEST(XmlVersion, WriteAgainstTheContext)
{
    // Without XmlSaveInheritVersion a version is written and becomes the current one, even over
    // "3". With it, an equal version is left out, letter case ignored ("1.A" and "1.a"), and a
    // different one is written while the current version stays "3". An empty version writes
    // nothing.
    const struct {
        bool saveContext;
        long options;
        const wchar_t* current;
        const wchar_t* version;
        bool written;
        const wchar_t* currentAfter;
    } cases[] = {
        {false, 0, L"", L"2", true, L""},
        {true, 0, L"", L"2", true, L"2"},
        {true, 0, L"3", L"2", true, L"2"},
        {true, XmlSaveInheritVersion, L"", L"2", true, L"2"},
        {true, XmlSaveInheritVersion, L"2", L"2", false, L"2"},
        {true, XmlSaveInheritVersion, L"1.A", L"1.a", false, L"1.A"},
        {true, XmlSaveInheritVersion, L"3", L"2", true, L"3"},
        {true, 0, L"", L"", false, L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::wstring(c.current) + L"/" + c.version);
        CComPtr<HostSaveContext> context;
        context.Attach(HostSaveContext::Create(c.options));
        context->currentVersion = c.current;
        CComPtr<PlainUnknown> plain;
        plain.Attach(new PlainUnknown);
        CComPtr<IXMLDOMElement> root = NewRoot();
        WriteXmlVersion(root, c.saveContext ? static_cast<IUnknown*>(context) : plain, c.version);
        EXPECT_EQ(AttributeOf(root, L"version"), c.written ? c.version : L"<none>");
        EXPECT_EQ(context->currentVersion, _bstr_t(c.currentAfter));
    }
    EXPECT_EQ(RaisedBy([] { WriteXmlVersion(nullptr, nullptr, L"2"); }), E_INVALIDARG);
    CComPtr<HostSaveContext> broken;
    broken.Attach(HostSaveContext::Create());
    // The version itself could be written, but the failure to get the options is raised instead of
    // being passed over.
    broken->optionsResult = E_FAIL;
    EXPECT_EQ(RaisedBy([&] { WriteXmlVersion(NewRoot(), broken, L"2"); }), E_FAIL);
}

TEST(XmlVersion, ReadTheVersionInForce)
{
    // The attribute wins, then the current version, then "1", which is used only with a save
    // context. A context without a current version takes over the result; one that has "2" keeps
    // it, even when the attribute says "3".
    const struct {
        const wchar_t* attribute;  // null: none
        bool saveContext;
        const wchar_t* current;
        const wchar_t* expected;  // null: none
        const wchar_t* currentAfter;
    } cases[] = {
        {L"2", false, L"", L"2", L""},
        {nullptr, false, L"", nullptr, L""},
        {L"", false, L"", nullptr, L""},
        {nullptr, true, L"", L"1", L"1"},
        {L"3", true, L"", L"3", L"3"},
        {nullptr, true, L"2", L"2", L"2"},
        {L"3", true, L"2", L"3", L"2"},
    };
    for (const auto& c : cases) {
        CComPtr<HostSaveContext> context;
        context.Attach(HostSaveContext::Create());
        context->currentVersion = c.current;
        CComPtr<IXMLDOMElement> root = NewRoot();
        if (c.attribute)
            SetAttribute(root, L"version", c.attribute);
        BSTR version = SysAllocString(L"junk");
        // The string is freed before the call, so the reader gets a dangling pointer. The
        // parameter is output only: reading or freeing the old value would touch released memory.
        SysFreeString(version);
        ReadXmlVersion(root, c.saveContext ? static_cast<IUnknown*>(context) : nullptr, &version);
        if (c.expected) {
            EXPECT_STREQ(version, c.expected);
        } else {
            EXPECT_EQ(version, nullptr);
        }
        EXPECT_EQ(context->currentVersion, _bstr_t(c.currentAfter));
        SysFreeString(version);
    }
}

// Under XmlSaveInheritVersion the nested elements leave out the version that their parent
// already set; loading them asks the factory with the inherited version.
TEST(XmlVersion, InheritedThroughNestedObjects)
{
    CComPtr<ProbeObject> parent;
    parent.Attach(ProbeObject::Create());
    parent->child.Attach(ProbeObject::Create());
    CComPtr<HostSaveContext> saving;
    // The parent writes "2" and makes it current; the child then finds its own "2" already in
    // force and leaves the attribute out.
    saving.Attach(HostSaveContext::Create(XmlSaveInheritVersion));
    CComPtr<IXMLDOMElement> root = NewRoot();
    ASSERT_EQ(parent->SaveXml(root, TRUE, saving), S_OK);
    CComPtr<IXMLDOMElement> parsed = Reparse(root);
    EXPECT_EQ(AttributeOf(parsed, L"version"), L"2");
    EXPECT_EQ(AttributeOf(Child(parsed, L"Child"), L"version"), L"<none>");

    CComPtr<HostSaveContext> loading;
    loading.Attach(HostSaveContext::Create());
    loading->currentVersion = L"2";
    CComPtr<ProbeFactory> factory;
    factory.Attach(ProbeFactory::Create());
    // The test keeps its own pointer to the factory so that the recorded requests can be read
    // after loading.
    loading->factory = factory;
    CComPtr<ProbeObject> copy;
    copy.Attach(ProbeObject::Create());
    ASSERT_EQ(copy->LoadXml(parsed, loading), S_OK);
    // One request is expected, for the child: the outer object is created by the test itself.
    ASSERT_EQ(factory->requests.size(), 1u);
    EXPECT_EQ(factory->requests[0].version, _bstr_t(L"2"));
    EXPECT_TRUE(copy->child);

    // A node that is not an element: the version writer fails on save, the first reader on load.
    CComPtr<IXMLDOMText> text;
    OwnerDocument(root)->createTextNode(_bstr_t(L"x"), &text);
    EXPECT_EQ(parent->SaveXml(text, TRUE, nullptr), E_INVALIDARG);
    EXPECT_EQ(copy->LoadXml(text, nullptr), E_POINTER);
}
