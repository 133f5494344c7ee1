// Field records through the registered page factory: fields of every raw-value type, numeric
// fields with their affixes, a null field string, field formats with string formats; each object
// compared with the records the stream was written from, cloned, compared, saved and loaded; the
// records' rules as a table.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>

#include "ObjectChecks.h"
#include "ContentRecordsSupport.h"
#include "PageImportSupport.h"
#include "RegisteredClassFactory.h"

using namespace stream_records;

namespace {

// Text getters do not go through Read, which would return a bare BSTR that nobody frees; here the
// CComBSTR releases it.
std::wstring ReadText(IVMXFieldObjectInstance* field, HRESULT (STDMETHODCALLTYPE IVMXFieldObjectInstance::*getter)(BSTR*))
{
    CComBSTR text;
    EXPECT_EQ(S_OK, (field->*getter)(&text));
    return Text(text);
}

// The returned pointer holds its own reference, so the object can be kept after the list and the
// page are released. Null when the page has no first section.
CComPtr<IVMXReportObjectInstance> ObjectAt(IVMXPageObjectInstance* page, long index)
{
    CComPtr<IVMXReportObjectInstances> objects = ObjectsOf(page);
    return objects ? ItemOf<IVMXReportObjectInstance>(objects.p, index) : nullptr;
}

// The VARIANT the raw value of its type must arrive as, built by hand: the class's constructors
// are not to decide the types the test expects.
CComVariant ExpectedValue(const FieldValue& v)
{
    CComVariant value;
    VARIANT& raw = value;
    switch (v.type) {
    case 0: raw.vt = VT_I4; raw.lVal = static_cast<signed char>(v.integer); break;
    case 1: raw.vt = VT_UI1; raw.bVal = static_cast<BYTE>(v.integer); break;
    case 2: raw.vt = VT_I2; raw.iVal = static_cast<SHORT>(v.integer); break;
    case 3: raw.vt = VT_UI2; raw.uiVal = static_cast<USHORT>(v.integer); break;
    case 4: case 5: case 8:
        raw.vt = VT_I4;
        raw.lVal = static_cast<LONG>(static_cast<std::uint32_t>(v.integer));
        break;
    case 6: case 7: raw.vt = VT_R8; raw.dblVal = v.number; break;
    default:
        if (v.type >= 11 && v.type <= 13) {
            raw.vt = VT_BSTR;
            raw.bstrVal = SysAllocStringLen(v.text.data(), static_cast<UINT>(v.text.size()));
        } else {
            raw.vt = VT_DATE;
            raw.date = v.number;
        }
    }
    return value;
}

// Empty strings are left out of the imported list, so {"first 0", "", "third"} counts as two.
std::vector<std::wstring> Present(const std::vector<std::wstring>& strings)
{
    std::vector<std::wstring> present;
    for (const auto& s : strings)
        if (!s.empty())
            present.push_back(s);
    return present;
}

// The object text a field of the case shows.
std::wstring ExpectedText(const FieldCase& c)
{
    // The text is built from the strings that remain after the empty ones are dropped, as the
    // imported field holds no others.
    const std::vector<std::wstring> strings = Present(c.instance.strings);
    if (c.instance.affixes) {
        // Without a string the affixes are not shown either.
        if (strings.empty())
            return L"";
        const auto& a = *c.instance.affixes;  // stream order
        // Order: fixed left, left fill, prefix, number, suffix, right fill, fixed right. The
        // numeric field of FullFieldPage gives "[*$1,234.50-#]". The reserve affixes at the odd
        // indexes 1 to 7 never appear in the text.
        return a[4] + a[8] + a[0] + strings[0] + a[2] + a[9] + a[6];
    }
    // Fields of these two types show all their strings, one per line; the others show just the
    // first.
    if (c.definition.valueType == 11 || c.definition.valueType == 13) {
        std::wstring joined;
        for (std::size_t i = 0; i < strings.size(); ++i)
            joined += (i ? L"\r\n" : L"") + strings[i];
        return joined;
    }
    return strings.empty() ? L"" : strings[0];
}

// Checks one imported object against the case it was written from, through each interface it
// offers: the general object, the field, the hidden string list and, for numeric fields, the
// affixes. It takes no page, so it also works on an object that has outlived its page.
void ExpectFieldAt(const char* file, int line, const FieldPage& p, const FieldCase& c, IVMXReportObjectInstance* object)
{
    testing::ScopedTrace trace(file, line, "ExpectField");
    ASSERT_TRUE(object);
    const FieldDefinitionFields& d = c.definition;
    const FieldInstanceFields& r = c.instance;
    using R = IVMXReportObjectInstance;
    // The affixes decide the kind, not the value type: the numeric field in the model has the
    // string type 11.
    EXPECT_EQ(r.affixes ? vxObjectInstanceKindNumericFieldObject : vxObjectInstanceKindFieldObject,
              Read(object, &R::get_Kind));
    EXPECT_EQ(d.common.offsetX, Read(object, &R::get_OffsetX));
    EXPECT_EQ(d.common.height, Read(object, &R::get_Height));
    CComBSTR tip;
    EXPECT_EQ(S_OK, object->get_ToolTipText(&tip));
    // The tool tip of the instance comes first, then the display name of the definition, then an
    // empty text.
    EXPECT_EQ(r.toolTipText ? *r.toolTipText : d.displayName.value_or(L""), Text(tip));

    CComPtr<IVMXFieldObjectInstance> field = As<IVMXFieldObjectInstance>(object);
    ASSERT_TRUE(field);
    using F = IVMXFieldObjectInstance;
    EXPECT_EQ(d.fieldName, ReadText(field, &F::get_FieldName));
    EXPECT_EQ(d.flags & 0x0F, Read(field.p, &F::get_FieldType));
    EXPECT_EQ(d.valueType, Read(field.p, &F::get_FieldValueType));
    EXPECT_EQ((d.flags & 0x10) ? VARIANT_TRUE : VARIANT_FALSE, Read(field.p, &F::get_IsConstantField));
    EXPECT_EQ((d.flags & 0x20) ? VARIANT_TRUE : VARIANT_FALSE, Read(field.p, &F::get_IsPrintTimeField));
    EXPECT_EQ((r.flags & 0x01) ? VARIANT_TRUE : VARIANT_FALSE, Read(field.p, &F::get_LeftAlignFixedLeft));
    EXPECT_EQ((r.flags & 0x02) ? VARIANT_TRUE : VARIANT_FALSE, Read(field.p, &F::get_RightAlignFixedRight));
    EXPECT_EQ((r.flags & 0x10) ? VARIANT_TRUE : VARIANT_FALSE, Read(field.p, &F::get_AllowClipping));
    EXPECT_EQ(r.value ? VARIANT_TRUE : VARIANT_FALSE, Read(field.p, &F::get_FieldHasRawValue));
    CComVariant raw;
    EXPECT_EQ(S_OK, field->get_RawData(&raw));
    // Without a raw value the expected variant is empty; the type is then compared and the value
    // comparison below is skipped.
    const CComVariant expected = r.value ? ExpectedValue(*r.value) : CComVariant();
    EXPECT_EQ(expected.vt, raw.vt);
    if (expected.vt == VT_UI2) {  // which VarCmp does not take
        EXPECT_EQ(expected.uiVal, raw.uiVal);
    } else if (expected.vt != VT_EMPTY) {
        // The cast is needed because VarCmp takes non-const pointers; it does not change its
        // operands.
        EXPECT_EQ(VARCMP_EQ, VarCmp(const_cast<CComVariant*>(&expected), &raw, LOCALE_USER_DEFAULT, 0)) << expected.vt;
    }

    CComPtr<IVMXRuntimeFontColor> fontColor;
    EXPECT_EQ(S_OK, field->get_FontColor(&fontColor));
    ASSERT_TRUE(fontColor);
    EXPECT_EQ(p.fontColors[r.fontColor].color, Read(fontColor.p, &IVMXRuntimeFontColor::get_Color));
    CComPtr<IVMXFieldFormat> format;
    EXPECT_EQ(S_OK, field->get_FieldFormat(&format));
    EXPECT_TRUE(format);

    // The string list through the hidden interface, as the stream gave it.
    CComPtr<IVMXFieldObjectInstanceEx> ex = As<IVMXFieldObjectInstanceEx>(object);
    _VXStringListNode* node = nullptr;
    // Must stop on failure, since the loop below follows the returned pointer. The strings are
    // copied into the vector, and the nodes are only read, not freed.
    ASSERT_EQ(S_OK, ex->getFieldStrings(&node));
    std::vector<std::wstring> listed;
    for (; node; node = node->pNext)
        listed.push_back(node->pString);
    EXPECT_EQ(Present(r.strings), listed);
    CComPtr<IDdmStringCollection> strings;
    EXPECT_EQ(S_OK, field->get_FieldStrings(&strings));
    EXPECT_TRUE(strings);

    if (r.affixes) {
        CComPtr<IVMXNumericFieldObjectInstanceEx> numeric = As<IVMXNumericFieldObjectInstanceEx>(object);
        using N = IVMXNumericFieldObjectInstanceEx;
        // The getters stand in the order of the affixes array, so one index serves both: 0 is the
        // prefix "$", 4 the fixed left "[". A change of order in either place has to be made in
        // both.
        HRESULT (STDMETHODCALLTYPE N::*const inStreamOrder[10])(LPWSTR*) = {
            &N::getPrefix,    &N::getPrefixReserve,    &N::getSuffix,     &N::getSuffixReserve, &N::getFixedLeft,
            &N::getFixedLeftReserve, &N::getFixedRight, &N::getFixedRightReserve, &N::getLeftFill, &N::getRightFill};
        for (int i = 0; i < 10; ++i) {
            LPWSTR affix = nullptr;
            EXPECT_EQ(S_OK, (numeric->*inStreamOrder[i])(&affix));
            // A null pointer counts as an empty affix, so the numeric field with ten empty affixes
            // passes in either form.
            EXPECT_EQ((*r.affixes)[i], affix ? affix : L"") << i;
        }
    }
    CComBSTR text;
    EXPECT_EQ(S_OK, object->GetObjectText(&text));
    EXPECT_EQ(ExpectedText(c), Text(text));
}
#define ExpectField(p, c, object) ExpectFieldAt(__FILE__, __LINE__, (p), (c), (object))

// The page itself is dropped; what counts is the HRESULT. It starts as S_OK, so an expected E_FAIL
// must come from the import.
HRESULT AnswerTo(const FieldPage& p)
{
    HRESULT hr = S_OK;
    ImportPage(NewPageFactory(), WriteFieldPage(p), &hr);
    return hr;
}

}  // namespace

TEST(FieldRecords, BuildTheFieldsTheStreamDescribes)
{
    const FieldPage p = FullFieldPage();
    CComPtr<IVMXPageObjectInstance> page = ImportPage(NewPageFactory(), WriteFieldPage(p));
    ASSERT_TRUE(page);
    // Works by position because the writer keeps the order of the model: object i on the page
    // comes from p.fields[i].
    for (std::size_t i = 0; i < p.fields.size(); ++i)
        ExpectField(p, p.fields[i], ObjectAt(page, static_cast<long>(i)));
}

TEST(FieldRecords, ImportedFieldsCloneCompareSaveAndLoad)
{
    FieldPage p = FullFieldPage();
    // The XML form of a value loads an empty string as no value: such values stay out here. A
    // carriage return comes back as itself ("memo\r\ntext").
    for (FieldCase& c : p.fields)
        if (c.instance.value && c.instance.value->type >= 11 && c.instance.value->type <= 13 &&
            c.instance.value->text.empty())
            c.instance.value->text = L"text";
    // A weight beyond 16 bits: the font keeps the low 16 (-32,068 here), and Bold follows them as
    // it follows the Weight a copy sets.
    p.fontColors[1].weight = 0x8000 + 700;
    CComPtr<IVMXPageObjectInstance> page = ImportPage(NewPageFactory(), WriteFieldPage(p));
    ASSERT_TRUE(page);
    // Walked first, as a viewer would.
    for (std::size_t i = 0; i < p.fields.size(); ++i)
        ExpectField(p, p.fields[i], ObjectAt(page, static_cast<long>(i)));
    ExpectCopies(page);
}

// The import leaves each field's format to be made when it is first needed: a copy, a save or a
// load sees what a read would have given, a setter drops what was left to make.
TEST(FieldRecords, AFieldFormatLeftUnreadIsMadeForACopyASaveOrALoad)
{
    const FieldPage p = FullFieldPage();
    const StreamBytes stream = WriteFieldPage(p);
    CComPtr<IVMXPageObjectInstance> read = ImportPage(NewPageFactory(), stream);
    ASSERT_TRUE(read);
    for (std::size_t i = 0; i < p.fields.size(); ++i) {
        CComPtr<IVMXFieldFormat> format;
        EXPECT_EQ(S_OK, As<IVMXFieldObjectInstance>(ObjectAt(read, static_cast<long>(i)).p)->get_FieldFormat(&format));
        EXPECT_TRUE(format) << i;
    }
    CComPtr<IVMXPageObjectInstance> unread = ImportPage(NewPageFactory(), stream);
    CComPtr<IVMXPageObjectInstance> clone;
    ASSERT_EQ(S_OK, unread->Clone(VARIANT_TRUE, &clone));
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(clone, read.p));
    unread = ImportPage(NewPageFactory(), stream);
    EXPECT_EQ(test_support::SavedTextAt(__FILE__, __LINE__, read, L"Page", nullptr),
              test_support::SavedTextAt(__FILE__, __LINE__, unread, L"Page", nullptr));

    // A shallow clone shares the one format made for it.
    unread = ImportPage(NewPageFactory(), stream);
    CComPtr<IVMXReportObjectInstance> first = ObjectAt(unread, 0), shallow;
    ASSERT_EQ(S_OK, first->Clone(VARIANT_FALSE, &shallow));
    CComPtr<IVMXFieldFormat> made, shared;
    EXPECT_EQ(S_OK, As<IVMXFieldObjectInstance>(first.p)->get_FieldFormat(&made));
    EXPECT_EQ(S_OK, As<IVMXFieldObjectInstance>(shallow.p)->get_FieldFormat(&shared));
    EXPECT_TRUE(made);
    EXPECT_EQ(made.p, shared.p);

    // Set to none before any read: none it stays, saved as none, and a load of that form onto a
    // field whose format was left unmade leaves it none.
    CComPtr<IVMXFieldObjectInstance> dropped = As<IVMXFieldObjectInstance>(ObjectAt(unread, 1).p);
    ASSERT_EQ(S_OK, dropped->put_FieldFormat(nullptr));
    CComPtr<IVMXFieldFormat> none;
    EXPECT_EQ(S_OK, dropped->get_FieldFormat(&none));
    EXPECT_FALSE(none);
    CComPtr<IXMLDOMElement> saved = SavedAndParsed(dropped, L"Field");
    ASSERT_TRUE(saved);
    CComPtr<IVMXPageObjectInstance> other = ImportPage(NewPageFactory(), stream);
    CComPtr<IVMXFieldObjectInstance> loaded = As<IVMXFieldObjectInstance>(ObjectAt(other, 1).p);
    ASSERT_EQ(S_OK, PersistOf(loaded)->LoadXml(saved, RegisteredClassesContext()));
    EXPECT_EQ(S_OK, loaded->get_FieldFormat(&none));
    EXPECT_FALSE(none);
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(loaded, dropped.p));
}

TEST(FieldRecords, KeptFieldOutlivesThePage)
{
    const FieldPage p = FullFieldPage();
    CComPtr<IVMXReportObjectInstance> kept;
    {
        CComPtr<IVMXPageObjectInstance> page = ImportPage(NewPageFactory(), WriteFieldPage(p));
        ASSERT_TRUE(page);
        // Picks index 16 of 18, the numeric field with ten affixes, since it has the most strings
        // to lose. The page is released at the closing brace, so the check below reads the object
        // through its last outside reference.
        kept = ObjectAt(page, static_cast<long>(p.fields.size() - 2));
    }
    ExpectField(p, p.fields[p.fields.size() - 2], kept);
}

TEST(FieldRecords, RecordsThatCannotBeBuiltFailTheRequest)
{
    struct Case {
        const char* what;
        std::function<void(FieldPage&)> change;
    };
    // Each index lies just past or far past what the stream holds: two field formats, one object
    // format and 18 definitions.
    const Case cases[] = {
        {"a field-format index past the table", [](FieldPage& p) { p.fields[0].instance.fieldFormat = 2; }},
        {"an object-format index past the table", [](FieldPage& p) { p.fields[0].instance.common.objectFormat = 1; }},
        {"a definition index past the list", [](FieldPage& p) { p.fields[0].instance.common.definition = 99; }},
        {"a raw value of a type without a reading",
         [](FieldPage& p) {
             // Definition and value are changed together, so that they agree and the type itself
             // is the reason for the failure.
             p.fields[0].definition.valueType = 14;
             p.fields[0].instance.value->type = 14;
         }},
        {"a raw value cut short", [](FieldPage& p) { p.fields[6].instance.value->type = 1; }},
    };
    for (const Case& c : cases) {
        // Starts from a fresh model each time, so that one case's change does not reach the next.
        FieldPage p = FullFieldPage();
        c.change(p);
        EXPECT_EQ(E_FAIL, AnswerTo(p)) << c.what;
    }
}

// The index 0 is valid, but names a line definition; a field instance needs a field definition, so
// the request fails and gives no page.
TEST(FieldRecords, FieldInstanceOnAnotherKindOfDefinitionFails)
{
    TestStreamWriter w;
    Report(w, {});
    FontColor(w, {});
    ObjectFormat(w, {});
    FieldFormat(w);
    LineDefinition(w, {});
    Page(w, {});
    Section(w, {});
    FieldInstance(w, On(0, {L"x"}));
    End(w);
    HRESULT hr = S_OK;
    EXPECT_FALSE(ImportPage(NewPageFactory(), w.Bytes(), &hr));
    EXPECT_EQ(E_FAIL, hr);
}

// Unlike a bad field-format or object-format index, an unknown font colour does not fail the
// import. Index 7 with two font colours leaves the field without one, and the getter answers S_OK
// with null.
TEST(FieldRecords, FontColorIndexThatNamesNoneLeavesNoFontColor)
{
    FieldPage p = FullFieldPage();
    p.fields[0].instance.fontColor = 7;
    CComPtr<IVMXPageObjectInstance> page = ImportPage(NewPageFactory(), WriteFieldPage(p));
    ASSERT_TRUE(page);
    CComPtr<IVMXFieldObjectInstance> field = As<IVMXFieldObjectInstance>(ObjectAt(page, 0).p);
    CComPtr<IVMXRuntimeFontColor> fontColor;
    EXPECT_EQ(S_OK, field->get_FontColor(&fontColor));
    EXPECT_FALSE(fontColor);
}
