// The Flash object through the registered server: the parameter collections made from the lists
// the import hands over, kept once made and handed to a copy's target; IsEmbedded as put, copied
// but not compared; the collections in XML; a string collection that cannot be made.
#include <gtest/gtest.h>

#include <windows.h>
#include <msxml2.h>

#include <string>
#include <vector>

#include "ComClient.h"
#include "ObjectChecks.h"
#include "Orvane.h"
#include "RefusedComponent.h"
#include "ReportObjectTestSupport.h"
#include "XmlTestDocument.h"
#include "atl/CComBSTR.h"
#include "atl/CComPtr.h"

namespace {

// Half of an expected error place: the last test joins it with a line number through ErrorPlace
// and compares the result with LastErrorPlace, so it has to match the path the server reports.
const wchar_t kLayerFile[] = L"sdk/webreporting/com/orvane/ivmxflashobjectinstanceimpl";

CComPtr<IVMXFlashObjectInstance> NewFlash()
{
    CComPtr<IVMXFlashObjectInstance> flash = CreateAs<IVMXFlashObjectInstance>(L"VelmoraDadided.FlashObjectInstance");
    EXPECT_TRUE(flash);
    return flash;
}

// Takes IUnknown so that any interface pointer of the object will do. The returned pointer holds
// its own reference until the end of the calling statement, which lets callers chain a call
// straight onto it.
CComPtr<IVMXFlashObjectInstanceEx> ExOfFlash(IUnknown* flash)
{
    CComPtr<IVMXFlashObjectInstanceEx> ex;
    EXPECT_EQ(S_OK, ex.QueryFrom(flash));
    return ex;
}

// The strings of a collection; a null string as "<null>".
std::vector<std::wstring> StringsOf(IDdmStringCollection* strings)
{
    std::vector<std::wstring> result;
    // Starts below zero so that a get_Count that fails without writing leaves the loop with
    // nothing to walk.
    long count = -1;
    EXPECT_EQ(S_OK, strings->get_Count(&count));
    for (long i = 0; i < count; ++i) {
        CComBSTR text;
        EXPECT_EQ(S_OK, strings->get_Item(i, &text));
        // A null must be caught here, since a std::wstring cannot be built from a null pointer;
        // the marker also keeps a null string apart from an empty one.
        result.push_back(text.m_str ? text.m_str : L"<null>");
    }
    return result;
}

using Getter = HRESULT (STDMETHODCALLTYPE IVMXFlashObjectInstance::*)(IDdmStringCollection**);

// Hands back the interface pointer as the getter gave it, so two reads can be compared by identity
// as well as by content.
CComPtr<IDdmStringCollection> Read(IVMXFlashObjectInstance* flash, Getter get)
{
    CComPtr<IDdmStringCollection> strings;
    EXPECT_EQ(S_OK, (flash->*get)(&strings));
    return strings;
}

// Three names (the second null) and two values, as the import hands them over.
struct Parameters {
    wchar_t quality[8] = L"quality";
    wchar_t loop[5] = L"loop";
    wchar_t high[5] = L"high";
    wchar_t off[6] = L"false";
    // Each node holds the next node first and its string second, so the chain starting at name1
    // runs quality, null, loop. The links are addresses inside this struct: a copied Parameters
    // would still point at the nodes of the one it was copied from.
    _VXStringListNode name3 = {nullptr, loop};
    _VXStringListNode name2 = {&name3, nullptr};
    _VXStringListNode name1 = {&name2, quality};
    _VXStringListNode value2 = {nullptr, off};
    _VXStringListNode value1 = {&value2, high};

    // Passes raw pointers to the first nodes. The object builds its collections from them at a
    // later read, save, clone or compare, so this struct has to outlive the object; the tests
    // declare it first for that reason.
    void HandTo(IVMXFlashObjectInstance* flash)
    {
        ExOfFlash(flash)->setParamNames(&name1);
        ExOfFlash(flash)->setParamValues(&value1);
    }
};

// The null name keeps its place in the middle: three nodes give three items, not two.
const std::vector<std::wstring> kNames = {L"quality", L"<null>", L"loop"};
const std::vector<std::wstring> kValues = {L"high", L"false"};

}  // namespace

TEST(FlashObject, CollectionsAreMadeFromTheListsOnceAndKept)
{
    CComPtr<IVMXFlashObjectInstance> flash = NewFlash();
    CComPtr<IDdmStringCollection> empty = Read(flash, &IVMXFlashObjectInstance::get_ParamNames);
    // With no list handed over, the getter still succeeds and gives an empty collection, not a
    // null pointer.
    ASSERT_TRUE(empty);
    EXPECT_TRUE(StringsOf(empty).empty());
    EXPECT_EQ(empty, Read(flash, &IVMXFlashObjectInstance::get_ParamNames));
    EXPECT_EQ(E_POINTER, flash->get_ParamNames(nullptr));
    EXPECT_EQ(E_NOTIMPL, flash->put_ParamNames(empty));
    EXPECT_EQ(E_NOTIMPL, flash->put_ParamValues(empty));

    Parameters parameters;
    CComPtr<IVMXFlashObjectInstance> filled = NewFlash();
    parameters.HandTo(filled);
    _VXStringListNode* list = nullptr;
    ExOfFlash(filled)->getParamNames(&list);
    // The same address comes back, so the object holds the caller's list itself and not a copy of
    // it.
    EXPECT_EQ(&parameters.name1, list);
    CComPtr<IDdmStringCollection> names = Read(filled, &IVMXFlashObjectInstance::get_ParamNames);
    EXPECT_EQ(kNames, StringsOf(names));
    EXPECT_EQ(kValues, StringsOf(Read(filled, &IVMXFlashObjectInstance::get_ParamValues)));
    // Another list later leaves the collection made before.
    ExOfFlash(filled)->setParamNames(&parameters.value1);
    // Identity alone would miss a collection refilled in place, so the content is checked too; a
    // rebuild from value1 would read high, false.
    EXPECT_EQ(names, Read(filled, &IVMXFlashObjectInstance::get_ParamNames));
    EXPECT_EQ(kNames, StringsOf(names));
}

TEST(FlashObject, ClonesCarryTheParametersAndIsEmbedded)
{
    Parameters parameters;
    CComPtr<IVMXFlashObjectInstance> flash = NewFlash();
    parameters.HandTo(flash);
    wchar_t location[] = L"movies/intro.swf";
    ExOfFlash(flash)->setSWFLocation(location);
    // Put as 1 and not VARIANT_TRUE, which is -1, so a value normalized on the way in or during a
    // copy would show up.
    ASSERT_EQ(S_OK, flash->put_IsEmbedded(1));
    VARIANT_BOOL embedded = 0;
    ExOfFlash(flash)->getIsEmbedded(&embedded);
    EXPECT_EQ(1, embedded);

    for (VARIANT_BOOL deep : {VARIANT_TRUE, VARIANT_FALSE}) {
        SCOPED_TRACE(deep);
        CComPtr<IVMXReportObjectInstance> made;
        ASSERT_EQ(S_OK, flash->Clone(deep, &made));
        CComPtr<IVMXFlashObjectInstance> clone;
        ASSERT_EQ(S_OK, clone.QueryFrom(made));
        // A shallow clone must return the source's own collection and a deep clone a different
        // one. For deep == VARIANT_FALSE the left side is true, so the pointers have to match.
        for (Getter get : {&IVMXFlashObjectInstance::get_ParamNames, &IVMXFlashObjectInstance::get_ParamValues})
            EXPECT_EQ(deep == VARIANT_FALSE, Read(clone, get) == Read(flash, get));
        EXPECT_EQ(kNames, StringsOf(Read(clone, &IVMXFlashObjectInstance::get_ParamNames)));
        EXPECT_EQ(kValues, StringsOf(Read(clone, &IVMXFlashObjectInstance::get_ParamValues)));
        // Starts non-null so that the null expected below must have been written by the getter.
        _VXStringListNode* list = &parameters.name1;
        ExOfFlash(clone)->getParamNames(&list);
        EXPECT_EQ(nullptr, list);  // the lists stay the source's
        CComBSTR text;
        clone->get_SWFLocation(&text);
        EXPECT_STREQ(location, text);
        embedded = 0;
        clone->get_IsEmbedded(&embedded);
        EXPECT_EQ(1, embedded);  // copied as it was put
        EXPECT_EQ(VARIANT_TRUE, EqualsOf(clone, flash));
        EXPECT_EQ(VARIANT_TRUE, EqualsOf(flash, clone));
        // IsEmbedded takes no part in a compare; a parameter does.
        clone->put_IsEmbedded(VARIANT_FALSE);
        EXPECT_EQ(VARIANT_TRUE, EqualsOf(flash, clone));
    }
    CComPtr<IVMXFlashObjectInstance> fewer = NewFlash();
    EXPECT_EQ(VARIANT_FALSE, EqualsOf(flash, fewer));
    EXPECT_EQ(VARIANT_FALSE, EqualsOf(fewer, flash));
}

TEST(FlashObject, ParametersInXml)
{
    Parameters parameters;
    CComPtr<IVMXFlashObjectInstance> flash = NewFlash();
    parameters.HandTo(flash);  // never read before the save
    flash->put_IsEmbedded(VARIANT_TRUE);
    flash->put_ImageFormat(vxImageFormatSWF);
    CComPtr<IXMLDOMElement> element = SavedAndParsed(flash, L"Object");
    ASSERT_TRUE(element);
    EXPECT_EQ(L"VxComponents.DdmStringCollection", AttributeOf(Child(element, L"ParamNames"), L"xsi:type"));
    EXPECT_EQ(L"high", TextOf(Child(Child(element, L"ParamValues"), L"String")));

    CComPtr<IVMXFlashObjectInstance> loaded = NewFlash();
    ASSERT_EQ(S_OK, PersistOf(loaded)->LoadXml(element, RegisteredLoadContext()));
    EXPECT_EQ(kNames, StringsOf(Read(loaded, &IVMXFlashObjectInstance::get_ParamNames)));
    // Starts as the opposite of the expected value, so an unwritten result would fail the check.
    VARIANT_BOOL embedded = VARIANT_TRUE;
    loaded->get_IsEmbedded(&embedded);
    EXPECT_EQ(VARIANT_FALSE, embedded);  // not saved
    // 5 has no tag word: it travels as its number.
    EXPECT_EQ(L"5", TextOf(Child(element, L"ImageFormat")));
    long format = 0;
    loaded->get_ImageFormat(&format);
    EXPECT_EQ(vxImageFormatSWF, format);
    // Equal even though IsEmbedded is now true on the saved object and false on the loaded one.
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(loaded, flash));
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(flash, loaded));
}

TEST(FlashObject, ACollectionThatCannotBeMadeIsNotHeld)
{
    Parameters parameters;
    CComPtr<IVMXFlashObjectInstance> flash = NewFlash();
    parameters.HandTo(flash);
    // Each getter is paired with the line in kLayerFile where its failure is reported; the numbers
    // have to follow that source when its lines move.
    const struct {
        Getter get;
        long line;
    } cases[] = {{&IVMXFlashObjectInstance::get_ParamNames, 257}, {&IVMXFlashObjectInstance::get_ParamValues, 275}};
    {
        // The refusal lasts for this block, so the reads after it run with the collection class
        // available again.
        RefusedComponent refused(L"DdmStringCollection");
        for (const auto& c : cases) {
            SCOPED_TRACE(c.line);
            // The second read shows that the first failure left nothing behind that a later call
            // could return as a success.
            for (int read = 0; read < 2; ++read) {
                CComPtr<IDdmStringCollection> strings;
                EXPECT_TRUE(FAILED((flash->*c.get)(&strings)));
                EXPECT_EQ(nullptr, strings.p);
                EXPECT_EQ(ErrorPlace(kLayerFile, c.line), LastErrorPlace());
            }
        }
        CComPtr<IXMLDOMElement> element = AppendElement(NewRoot(), L"Object", nullptr);
        // Saving and comparing need the collections as well, so they pass the failure on instead
        // of treating the parameters as absent.
        EXPECT_TRUE(FAILED(PersistOf(flash)->SaveXml(element, TRUE, nullptr)));
        VARIANT_BOOL equal = VARIANT_TRUE;
        EXPECT_TRUE(FAILED(flash->Equals(NewFlash(), &equal)));
    }
    // The same object now builds both collections from the lists it still holds, so a failed
    // attempt is not remembered.
    EXPECT_EQ(kNames, StringsOf(Read(flash, &IVMXFlashObjectInstance::get_ParamNames)));
    EXPECT_EQ(kValues, StringsOf(Read(flash, &IVMXFlashObjectInstance::get_ParamValues)));
}
