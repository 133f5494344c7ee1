// The report-part id and bookmark and the field format of the components DLL, and what every
// component class shares: its registration, interface table and class name, the refused
// aggregation and the test switch that refuses its creation.
#include "ComponentTestSupport.h"

#include <oleauto.h>

#include <string>

#include "HostSaveContext.h"
#include "RefusedComponent.h"
#include "RegisteredClassFactory.h"
#include "atl/CComBSTR.h"

namespace {

// Drives the components through plain COM calls and checks results, object identity and value
// equality. A table of classes feeds the tests of registration and refusal, so a row added there
// is covered by both. The remaining tests build objects with the small helpers, then clone, copy,
// compare or round-trip them through XML. Comparing raw pointers shows whether a child is shared,
// while Equals shows whether its values match, and the clone and XML tests need both. Refusals
// last as long as a RefusedComponent object lives, so the braces around them are part of the
// tests.
struct ComponentClass {
    const wchar_t* name;
    const CLSID* clsid;
    IID iid;
};

// The name is used as the ProgID suffix, the entry given to the creation switch and the text
// looked for in the error description, so it must match all of them exactly. Class IDs are held by
// address, and the switch test tells rows apart by that address, so a class should have one row.
const ComponentClass kClasses[] = {
    {L"ReportPartID", &CLSID_ReportPartID, IID_IVMXReportPartID},
    {L"ReportPartBookmark", &CLSID_ReportPartBookmark, IID_IVMXReportPartBookmark},
    {L"FieldFormat", &CLSID_FieldFormat, IID_IVMXFieldFormat},
    {L"DdmStringCollection", &CLSID_DdmStringCollection, IID_IDdmStringCollection},
};

// Each wide character is cut to one char with no code page conversion, which is right for the
// ASCII names used here. The text must not be null, since wcslen reads it.
std::string Narrow(const wchar_t* text) { return std::string(text, text + wcslen(text)); }

// Hands back the HRESULT without an expectation, unlike CreateComponent, so that the tests can
// also check refusals. The result fits in an IUnknown pointer for any iid, because every COM
// interface begins with the IUnknown methods.
HRESULT CreateByClassId(const CLSID& clsid, REFIID iid, IUnknown** object)
{
    return CoCreateInstance(clsid, nullptr, CLSCTX_ALL, iid, reinterpret_cast<void**>(object));
}

std::wstring ErrorDescription()
{
    CComPtr<IErrorInfo> info;
    // With no error object the call returns S_FALSE, which is a success code, so the test is
    // against S_OK and not through FAILED.
    if (GetErrorInfo(0, &info) != S_OK || !info)
        return L"<none>";
    CComBSTR text;
    info->GetDescription(&text);
    return text.m_str ? text.m_str : L"";
}

// A null name or dataContext becomes a null BSTR and an empty text becomes an empty one. The tests
// rely on that difference. If the creation fails, the result is null and the caller has to check
// it.
CComPtr<IVMXReportPartID> NewPartId(const wchar_t* name, const wchar_t* dataContext)
{
    CComPtr<IVMXReportPartID> id = CreateComponent<IVMXReportPartID>(CLSID_ReportPartID);
    if (id) {
        EXPECT_EQ(S_OK, id->put_Name(CComBSTR(name)));
        EXPECT_EQ(S_OK, id->put_DataContext(CComBSTR(dataContext)));
    }
    return id;
}

// A null id is allowed and gives a bookmark without a part id; a null uri is passed on as a null
// string.
CComPtr<IVMXReportPartBookmark> NewBookmark(const wchar_t* uri, IVMXReportPartID* id)
{
    CComPtr<IVMXReportPartBookmark> bookmark = CreateComponent<IVMXReportPartBookmark>(CLSID_ReportPartBookmark);
    if (bookmark) {
        EXPECT_EQ(S_OK, bookmark->put_ReportURI(CComBSTR(uri)));
        EXPECT_EQ(S_OK, bookmark->put_ReportPartID(id));
    }
    return bookmark;
}

// The smart pointer takes over the reference the getter returns. A bookmark without a part id
// still answers S_OK, and the result is then null.
CComPtr<IVMXReportPartID> PartIdOf(IVMXReportPartBookmark* bookmark)
{
    CComPtr<IVMXReportPartID> id;
    EXPECT_EQ(S_OK, bookmark->get_ReportPartID(&id));
    return id;
}

// Null shows as "<null>", so a failed comparison tells a missing name from an empty one. The id
// itself must not be null.
std::wstring NameOf(IVMXReportPartID* id)
{
    CComBSTR name;
    EXPECT_EQ(S_OK, id->get_Name(&name));
    return name.m_str ? name.m_str : L"<null>";
}

}  // namespace

TEST(Components, EachClassIsRegisteredAndCreatedByClassIdWithItsInterfaces)
{
    for (const auto& c : kClasses) {
        SCOPED_TRACE(Narrow(c.name));
        // For FieldFormat the loop looks up VxComponents.FieldFormat and
        // VxComponents.FieldFormat.1, and both must lead to the same class ID.
        const std::wstring independent = std::wstring(L"VxComponents.") + c.name;
        for (const std::wstring& progId : {independent, independent + L".1"}) {
            // Cleared for each ProgID, so a failed lookup cannot pass on the class ID found by the
            // one before.
            CLSID clsid = GUID_NULL;
            EXPECT_EQ(S_OK, CLSIDFromProgID(progId.c_str(), &clsid)) << Narrow(progId.c_str());
            EXPECT_TRUE(InlineIsEqualGUID(clsid, *c.clsid)) << Narrow(progId.c_str());
        }
        CComPtr<IUnknown> object;
        // A failed ASSERT leaves the whole test function, so the classes after this one are then
        // not checked.
        ASSERT_EQ(S_OK, CreateByClassId(*c.clsid, c.iid, &object));
        ExpectInterfaceTable(object, {c.iid, IID_IDispatch, IID_ISPersistXml, IID_ISupportErrorInfo},
                             {IID_IVMXObject, IID_IPersistStream, IID_IErrorInfo});

        CComPtr<ISPersistXml> persist;
        ASSERT_EQ(S_OK, object->QueryInterface(IID_ISPersistXml, reinterpret_cast<void**>(&persist)));
        CComBSTR typeName;
        EXPECT_EQ(S_OK, persist->GetXmlClassName(&typeName));
        // The class name reported for XML is the ProgID without the ".1"; the version is kept
        // apart from it.
        EXPECT_STREQ(independent.c_str(), typeName.m_str);

        // The outer object is a real one and the interface asked for is IUnknown, as COM demands
        // for aggregation. The refusal can then be put down to the aggregation alone and not to a
        // bad argument.
        CComPtr<IUnknown> outer = CreateComponent<IUnknown>(CLSID_ReportPartID);
        // Starts as a non-null value so that the null seen after the call must have been written
        // by it.
        IUnknown* inner = reinterpret_cast<IUnknown*>(0x1);
        EXPECT_EQ(CLASS_E_NOAGGREGATION, CoCreateInstance(*c.clsid, outer, CLSCTX_ALL, IID_IUnknown,
                                                          reinterpret_cast<void**>(&inner)));
        EXPECT_EQ(nullptr, inner);
    }
}

// The switch refuses new objects of the listed class only, with error information that names
// it; the class object is still handed out until ":factory" refuses it too; leaving the scope
// lifts the refusal.
TEST(Components, TheSwitchRefusesCreationOfTheListedClass)
{
    for (const auto& c : kClasses) {
        SCOPED_TRACE(Narrow(c.name));
        {
            RefusedComponent refused(c.name);
            IUnknown* object = reinterpret_cast<IUnknown*>(0x1);
            EXPECT_EQ(kCreationRefused, CreateByClassId(*c.clsid, c.iid, &object));
            EXPECT_EQ(nullptr, object);
            // Read right after the refused creation, with no COM call in between that could
            // replace the error information.
            EXPECT_NE(std::wstring::npos, ErrorDescription().find(c.name));

            // The class object is obtained while the class is refused, and its CreateInstance
            // gives the same code as CoCreateInstance. The refusal therefore acts on the creation
            // and not on handing out the class object.
            CComPtr<IClassFactory> factory;
            ASSERT_EQ(S_OK, CoGetClassObject(*c.clsid, CLSCTX_ALL, nullptr, IID_IClassFactory,
                                             reinterpret_cast<void**>(&factory)));
            EXPECT_EQ(kCreationRefused, factory->CreateInstance(nullptr, c.iid, reinterpret_cast<void**>(&object)));
            for (const auto& other : kClasses) {  // the other classes are not touched
                // Compares addresses, not GUID values, which works because both loops walk the
                // same table.
                if (other.clsid == c.clsid)
                    continue;
                CComPtr<IUnknown> created;
                EXPECT_EQ(S_OK, CreateByClassId(*other.clsid, other.iid, &created)) << Narrow(other.name);
            }
        }
        {
            // For FieldFormat the entry reads "FieldFormat:factory". The block above has ended, so
            // the plain entry is already lifted and this one acts alone.
            RefusedComponent refused((std::wstring(c.name) + L":factory").c_str());
            IUnknown* factory = reinterpret_cast<IUnknown*>(0x1);
            // Asking for the in-process server alone lets the DLL's own code come back unchanged.
            EXPECT_EQ(CLASS_E_CLASSNOTAVAILABLE, CoGetClassObject(*c.clsid, CLSCTX_INPROC_SERVER, nullptr,
                                                                  IID_IClassFactory, reinterpret_cast<void**>(&factory)));
            EXPECT_EQ(nullptr, factory);
            // With every context COM goes on to look for other servers and reports the class as
            // not registered.
            EXPECT_TRUE(FAILED(CoGetClassObject(*c.clsid, CLSCTX_ALL, nullptr, IID_IClassFactory,
                                                reinterpret_cast<void**>(&factory))));
            CComPtr<IUnknown> object;
            EXPECT_TRUE(FAILED(CreateByClassId(*c.clsid, c.iid, &object)));
            EXPECT_FALSE(object);
        }
        // Both scopes have ended, so creation must work again; a refusal left behind would also
        // spoil the next rows.
        CComPtr<IUnknown> object;
        EXPECT_EQ(S_OK, CreateByClassId(*c.clsid, c.iid, &object));
    }
}

// A creation never reads the environment: the variable, set while the DLL is loaded, refuses
// nothing. An entry given twice stays until both are lifted.
TEST(Components, TheSwitchIsSetAtRunTimeOnlyThroughTheDll)
{
    // This object is held to the end of the test, so the DLL is already loaded when the variable
    // is set and stays in use while it is checked.
    CComPtr<IUnknown> loaded;
    ASSERT_EQ(S_OK, CreateByClassId(CLSID_FieldFormat, IID_IVMXFieldFormat, &loaded));
    ASSERT_TRUE(SetEnvironmentVariableW(kCreationSwitchVariable, L"FieldFormat;FieldFormat:factory"));
    CComPtr<IUnknown> created;
    EXPECT_EQ(S_OK, CreateByClassId(CLSID_FieldFormat, IID_IVMXFieldFormat, &created));
    // Null deletes the variable. It belongs to the whole process, so leaving it set could reach
    // beyond this test.
    SetEnvironmentVariableW(kCreationSwitchVariable, nullptr);

    // The pointer is passed by address again below, and ATL's CComPtr expects to be empty then.
    created.Release();
    {
        RefusedComponent outer(L"FieldFormat");
        {
            RefusedComponent inner(L"FieldFormat");
        }
        // The inner entry is lifted but the outer one still stands, so the class must remain
        // refused.
        EXPECT_EQ(kCreationRefused, CreateByClassId(CLSID_FieldFormat, IID_IVMXFieldFormat, &created));
    }
    EXPECT_EQ(S_OK, CreateByClassId(CLSID_FieldFormat, IID_IVMXFieldFormat, &created));
}

// The three string properties the import fills: null at first, a copy of the text given, an
// empty text empty, null null again, E_POINTER for a null out-pointer.
TEST(Components, ReportPartStringsKeepACopyOfWhatWasPut)
{
    CComPtr<IVMXReportPartID> id = CreateComponent<IVMXReportPartID>(CLSID_ReportPartID);
    CComPtr<IVMXReportPartBookmark> bookmark = CreateComponent<IVMXReportPartBookmark>(CLSID_ReportPartBookmark);
    ASSERT_TRUE(id && bookmark);
    // The lambdas give properties of two different interfaces one shape, so the same checks run on
    // each. They capture the two smart pointers by reference, and those outlive the table.
    struct StringProperty {
        const char* name;
        std::function<HRESULT(BSTR*)> get;
        std::function<HRESULT(BSTR)> put;
    };
    const StringProperty properties[] = {
        {"Name", [&](BSTR* v) { return id->get_Name(v); }, [&](BSTR v) { return id->put_Name(v); }},
        {"DataContext", [&](BSTR* v) { return id->get_DataContext(v); }, [&](BSTR v) { return id->put_DataContext(v); }},
        {"ReportURI", [&](BSTR* v) { return bookmark->get_ReportURI(v); },
         [&](BSTR v) { return bookmark->put_ReportURI(v); }},
    };
    for (const auto& p : properties) {
        SCOPED_TRACE(p.name);
        BSTR read = reinterpret_cast<BSTR>(0x1);
        EXPECT_EQ(S_OK, p.get(&read));
        EXPECT_EQ(nullptr, read);
        EXPECT_EQ(E_POINTER, p.get(nullptr));

        BSTR given = SysAllocString(L"Orders by region");
        EXPECT_EQ(S_OK, p.put(given));
        SysFreeString(given);  // the object keeps its own copy
        CComBSTR text;
        EXPECT_EQ(S_OK, p.get(&text));
        EXPECT_STREQ(L"Orders by region", text.m_str);

        EXPECT_EQ(S_OK, p.put(CComBSTR(L"")));
        CComBSTR empty;
        EXPECT_EQ(S_OK, p.get(&empty));
        // The pointer has to be checked as well as the length, because a null BSTR also counts as
        // length 0.
        ASSERT_NE(nullptr, empty.m_str);
        EXPECT_EQ(0u, empty.Length());

        EXPECT_EQ(S_OK, p.put(nullptr));
        // Set to a non-null value again, because the first read left it null and a getter that
        // wrote nothing would otherwise pass.
        read = reinterpret_cast<BSTR>(0x1);
        EXPECT_EQ(S_OK, p.get(&read));
        EXPECT_EQ(nullptr, read);
    }
}

TEST(Components, BookmarkHoldsItsPartIdAndClonesItDeepOnly)
{
    CComPtr<IVMXReportPartID> id = NewPartId(L"Chart1", L"/Orders");
    CComPtr<IVMXReportPartBookmark> bookmark = NewBookmark(L"rassdk://orders.rpt", id);
    ASSERT_TRUE(id && bookmark);
    EXPECT_EQ(id.p, PartIdOf(bookmark).p);  // held as given
    EXPECT_EQ(E_POINTER, bookmark->get_ReportPartID(nullptr));

    CComPtr<IVMXReportPartBookmark> deep, shallow;
    ASSERT_EQ(S_OK, bookmark->Clone(VARIANT_TRUE, &deep));
    ASSERT_EQ(S_OK, bookmark->Clone(VARIANT_FALSE, &shallow));
    // The shallow clone points to the very same id object, so a change made through one bookmark
    // shows in the other.
    EXPECT_EQ(id.p, PartIdOf(shallow).p);
    CComPtr<IVMXReportPartID> cloned = PartIdOf(deep);
    ASSERT_TRUE(cloned);
    EXPECT_NE(id.p, cloned.p);
    EXPECT_EQ(L"Chart1", NameOf(cloned));
    EXPECT_TRUE(AreEqual<IVMXReportPartBookmark>(bookmark, deep));
    EXPECT_TRUE(AreEqual<IVMXReportPartBookmark>(bookmark, shallow));

    // The deep clone's id is its own: changing it makes the bookmarks differ.
    EXPECT_EQ(S_OK, cloned->put_Name(CComBSTR(L"chart1")));
    // The rename to "chart1" stayed in the clone. It differs from "Chart1" in case alone, which is
    // enough to make Equals false below.
    EXPECT_EQ(L"Chart1", NameOf(id));
    EXPECT_FALSE(AreEqual<IVMXReportPartBookmark>(bookmark, deep));

    VARIANT_BOOL equal = VARIANT_FALSE;
    EXPECT_EQ(S_OK, bookmark->Equals(bookmark, &equal));
    EXPECT_EQ(VARIANT_TRUE, equal);
    EXPECT_EQ(E_POINTER, bookmark->Equals(nullptr, &equal));
    EXPECT_EQ(E_POINTER, bookmark->Equals(deep, nullptr));
    EXPECT_EQ(E_POINTER, bookmark->Clone(VARIANT_TRUE, nullptr));
    // Source and target are the same object here, and a deep copy onto itself must still succeed.
    EXPECT_EQ(S_OK, bookmark->CopyTo(bookmark, VARIANT_TRUE));
}

// Equals compares strings case-sensitively with null equal to empty, and the part ids as
// children: both null equal, exactly one null unequal.
TEST(Components, BookmarksCompareByUriAndPartId)
{
    const struct {
        const char* what;
        const wchar_t* uri;
        const wchar_t* name;
        bool withId;
        bool equal;
    } kCases[] = {
        {"same values", L"a.rpt", L"Chart1", true, true},
        {"uri in other case", L"A.rpt", L"Chart1", true, false},
        {"name in other case", L"a.rpt", L"chart1", true, false},
        {"no part id", L"a.rpt", nullptr, false, false},
    };
    // The data context is null here and empty in the ids built below, so the "same values" row
    // also shows that null equals empty inside the part id.
    CComPtr<IVMXReportPartBookmark> reference = NewBookmark(L"a.rpt", NewPartId(L"Chart1", nullptr));
    for (const auto& c : kCases) {
        // The temporary id is released at the end of this statement, so the bookmark must hold a
        // reference of its own.
        CComPtr<IVMXReportPartBookmark> other = NewBookmark(c.uri, c.withId ? NewPartId(c.name, L"") : nullptr);
        EXPECT_EQ(c.equal, AreEqual<IVMXReportPartBookmark>(reference, other)) << c.what;
        // Run in both directions, so in the "no part id" row the missing id stands once on each
        // side.
        EXPECT_EQ(c.equal, AreEqual<IVMXReportPartBookmark>(other, reference)) << c.what;
    }
    CComPtr<IVMXReportPartBookmark> empty = NewBookmark(nullptr, nullptr);
    CComPtr<IVMXReportPartBookmark> emptyUri = NewBookmark(L"", nullptr);
    EXPECT_TRUE(AreEqual<IVMXReportPartBookmark>(empty, emptyUri));  // null equals empty
}

TEST(Components, FieldFormatClonesItsStringFormatDeepOnly)
{
    // The string format comes from another server and is therefore created by ProgID, not by a
    // class ID of this DLL.
    CComPtr<IVMXStringFieldFormat> stringFormat =
        CreateAs<IVMXStringFieldFormat>(L"VelmoraDadided.RuntimeStringFieldFormat");
    CComPtr<IVMXFieldFormat> format = CreateComponent<IVMXFieldFormat>(CLSID_FieldFormat);
    ASSERT_TRUE(stringFormat && format);
    IVMXStringFieldFormat* read = reinterpret_cast<IVMXStringFieldFormat*>(0x1);
    EXPECT_EQ(S_OK, format->get_StringFormat(&read));
    EXPECT_EQ(nullptr, read);
    EXPECT_EQ(S_OK, format->put_StringFormat(stringFormat));

    CComPtr<IVMXFieldFormat> deep, shallow;
    ASSERT_EQ(S_OK, format->Clone(VARIANT_TRUE, &deep));
    ASSERT_EQ(S_OK, format->Clone(VARIANT_FALSE, &shallow));
    CComPtr<IVMXStringFieldFormat> deepString, shallowString;
    EXPECT_EQ(S_OK, deep->get_StringFormat(&deepString));
    EXPECT_EQ(S_OK, shallow->get_StringFormat(&shallowString));
    EXPECT_EQ(stringFormat.p, shallowString.p);
    ASSERT_TRUE(deepString);
    EXPECT_NE(stringFormat.p, deepString.p);
    EXPECT_TRUE(AreEqual<IVMXFieldFormat>(format, deep));

    // Changes the clone's nested object and nothing else, so the inequality below shows that
    // Equals looks into the string format.
    EXPECT_EQ(S_OK, deepString->put_CharacterSpacing(120));
    EXPECT_FALSE(AreEqual<IVMXFieldFormat>(format, deep));
    // A format with no string format differs from one that has it, and equals another that has
    // none.
    CComPtr<IVMXFieldFormat> none = CreateComponent<IVMXFieldFormat>(CLSID_FieldFormat);
    EXPECT_FALSE(AreEqual<IVMXFieldFormat>(format, none));
    EXPECT_TRUE(AreEqual<IVMXFieldFormat>(none, CreateComponent<IVMXFieldFormat>(CLSID_FieldFormat)));

    // Copying onto another field format hands over the same string format when shallow.
    EXPECT_EQ(S_OK, format->CopyTo(none, VARIANT_FALSE));
    CComPtr<IVMXStringFieldFormat> copied;
    EXPECT_EQ(S_OK, none->get_StringFormat(&copied));
    EXPECT_EQ(stringFormat.p, copied.p);
}

// Each class's element carries its class name and version "1", so that a nested element loads
// again through the versioned ProgID even without a host factory.
TEST(Components, BookmarkAndFieldFormatComeBackFromXml)
{
    CComPtr<IVMXReportPartBookmark> bookmark = NewBookmark(L"rassdk://orders.rpt", NewPartId(L"Chart1", nullptr));
    ASSERT_TRUE(bookmark);
    CComPtr<IXMLDOMElement> saved;
    CComPtr<IVMXReportPartBookmark> loaded = RoundTrip<IVMXReportPartBookmark>(bookmark, CLSID_ReportPartBookmark,
                                                                               nullptr, &saved);
    ASSERT_TRUE(loaded && saved);
    EXPECT_EQ(L"1", AttributeOf(saved, L"version"));
    // The vectors are compared in order, so the order in which the children are written is checked
    // too.
    EXPECT_EQ((std::vector<std::wstring>{L"ReportURI", L"ReportPartID"}), ChildTags(saved));
    CComPtr<IXMLDOMElement> idElement = Child(saved, L"ReportPartID");
    EXPECT_EQ(L"VxComponents.ReportPartID", AttributeOf(idElement, L"xsi:type"));
    // The data context was never given a text, yet its element is written.
    EXPECT_EQ((std::vector<std::wstring>{L"Name", L"DataContext"}), ChildTags(idElement));
    // Equals treats null and empty as the same, so it cannot show whether a null string survived;
    // the data context is read separately for that.
    EXPECT_TRUE(AreEqual<IVMXReportPartBookmark>(bookmark, loaded));
    CComPtr<IVMXReportPartID> id = PartIdOf(loaded);
    ASSERT_TRUE(id);
    EXPECT_EQ(L"Chart1", NameOf(id));
    CComBSTR dataContext(L"x");
    EXPECT_EQ(S_OK, id->get_DataContext(&dataContext));
    EXPECT_EQ(nullptr, dataContext.m_str);  // null stays null

    // A bookmark without a part id comes back without one.
    CComPtr<IVMXReportPartBookmark> bare = NewBookmark(L"a.rpt", nullptr);
    CComPtr<IVMXReportPartBookmark> bareLoaded = RoundTrip<IVMXReportPartBookmark>(bare, CLSID_ReportPartBookmark, nullptr);
    ASSERT_TRUE(bareLoaded);
    EXPECT_FALSE(PartIdOf(bareLoaded));

    // The field format's string format is a server object, recreated through the host's factory.
    CComPtr<IVMXStringFieldFormat> stringFormat =
        CreateAs<IVMXStringFieldFormat>(L"VelmoraDadided.RuntimeStringFieldFormat");
    CComPtr<IVMXFieldFormat> format = CreateComponent<IVMXFieldFormat>(CLSID_FieldFormat);
    ASSERT_TRUE(stringFormat && format);
    EXPECT_EQ(S_OK, stringFormat->put_MaxNumberOfLines(3));
    EXPECT_EQ(S_OK, format->put_StringFormat(stringFormat));
    // Attach takes over a reference without adding one, for the context and for its factory. The
    // same context serves both the saving and the loading.
    CComPtr<HostSaveContext> context;
    context.Attach(HostSaveContext::Create());
    context->factory.Attach(new RegisteredClassFactory);
    CComPtr<IVMXFieldFormat> formatLoaded = RoundTrip<IVMXFieldFormat>(format, CLSID_FieldFormat, context);
    ASSERT_TRUE(formatLoaded);
    EXPECT_TRUE(AreEqual<IVMXFieldFormat>(format, formatLoaded));
    CComPtr<IVMXStringFieldFormat> loadedString;
    EXPECT_EQ(S_OK, formatLoaded->get_StringFormat(&loadedString));
    ASSERT_TRUE(loadedString);
    // Equal values in a different object show that the string format was rebuilt from the XML and
    // not shared with the saved one.
    EXPECT_NE(stringFormat.p, loadedString.p);
}
