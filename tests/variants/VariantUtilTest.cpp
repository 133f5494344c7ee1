// The VARIANT helpers: equality, the by-reference view and the conversions.
#include <gtest/gtest.h>

#include <comdef.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "Orvane.h"
#include "ResourceDllManager.h"
#include "VariantUtil.h"

namespace {

// Wide text is narrowed so that it can be streamed into a failure message. The temporary _bstr_t
// owns the narrow copy and lives until the end of the return statement, by which time the
// std::string has taken its own copy.
std::string Show(const wchar_t* text)
{
    return static_cast<const char*>(_bstr_t(text));
}

// VARIANTs that own nothing: strings and objects stay the test's.
VARIANT Make(VARTYPE type)
{
    VARIANT v;
    // Clearing the whole structure, reserved words included, means a VARIANT made with a type
    // alone holds zero or a null pointer, and that a bytewise comparison never meets stray stack
    // contents.
    std::memset(&v, 0, sizeof v);
    v.vt = type;
    return v;
}
VARIANT I2(SHORT x) { VARIANT v = Make(VT_I2); v.iVal = x; return v; }
VARIANT I4(LONG x) { VARIANT v = Make(VT_I4); v.lVal = x; return v; }
VARIANT UI1(BYTE x) { VARIANT v = Make(VT_UI1); v.bVal = x; return v; }
VARIANT R4(float x) { VARIANT v = Make(VT_R4); v.fltVal = x; return v; }
VARIANT R8(double x) { VARIANT v = Make(VT_R8); v.dblVal = x; return v; }
VARIANT Date(double x) { VARIANT v = Make(VT_DATE); v.date = x; return v; }
// VARIANT_TRUE is -1, not 1, which is why the tables below pair a true BOOL with both I2 1 and I4
// -1.
VARIANT Bool(bool x) { VARIANT v = Make(VT_BOOL); v.boolVal = x ? VARIANT_TRUE : VARIANT_FALSE; return v; }
VARIANT I8(LONGLONG x) { VARIANT v = Make(VT_I8); v.llVal = x; return v; }
// The argument is the raw scaled integer of a CY, which counts ten-thousandths: Cy(10000) is an
// amount of 1.
VARIANT Cy(LONGLONG x) { VARIANT v = Make(VT_CY); v.cyVal.int64 = x; return v; }
// The pointer is stored as it is, so the BSTR's owner must outlive the VARIANT, and VariantClear
// must not be called on the result.
VARIANT Str(BSTR x) { VARIANT v = Make(VT_BSTR); v.bstrVal = x; return v; }
VARIANT Unknown(IUnknown* x) { VARIANT v = Make(VT_UNKNOWN); v.punkVal = x; return v; }
VARIANT Dispatch(IDispatch* x) { VARIANT v = Make(VT_DISPATCH); v.pdispVal = x; return v; }
VARIANT Dec(const wchar_t* text)
{
    VARIANT v = Make(VT_EMPTY);
    EXPECT_EQ(S_OK, VarDecFromStr(const_cast<wchar_t*>(text), 2057, 0, &v.decVal));
    // The type has to be set after the conversion. A DECIMAL lies over the whole VARIANT, its
    // first reserved word on top of vt, so writing decVal as a whole can overwrite a type set
    // earlier.
    v.vt = VT_DECIMAL;
    return v;
}
// A decimal of digits * 10^-scale.
VARIANT Dec(ULONGLONG digits, BYTE scale)
{
    // The sign and the high 32 bits stay zero from Make, so this form gives only non-negative
    // values. It fixes the scale exactly: Dec(10, 1) is 1.0 and Dec(100, 2) is 1.00, equal in
    // value but different in representation.
    VARIANT v = Make(VT_EMPTY);
    v.decVal.Lo64 = digits;
    v.decVal.scale = scale;
    v.vt = VT_DECIMAL;
    return v;
}
VARIANT ByRef(VARTYPE type, void* target)
{
    // The flag is combined with OR, so a type that already carries VT_BYREF is unchanged, and
    // VT_ARRAY may be part of the type. The target is not copied and must outlive the VARIANT.
    VARIANT v = Make(VT_BYREF | type);
    v.byref = target;
    return v;
}

// A plain object with two interfaces at different addresses; counts its references.
class PlainObject : public IDispatch, public IPersist {
public:
    // Starts at one for the test's own hold, so a final count of one shows that the code under
    // test released as many references as it took.
    ULONG references = 1;

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override
    {
        // Both bases derive from IUnknown, so the cast must pick one of them. IUnknown is answered
        // through the IDispatch base whichever interface is asked, which gives the object the
        // single identity that COM requires.
        if (iid == IID_IUnknown || iid == IID_IDispatch)
            *object = static_cast<IDispatch*>(this);
        else if (iid == IID_IPersist)
            *object = static_cast<IPersist*>(this);
        else {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++references; }
    // The count falls without deleting anything, because the tests keep these objects on the
    // stack.
    STDMETHODIMP_(ULONG) Release() override { return --references; }
    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return E_NOTIMPL;
    }
    STDMETHODIMP GetClassID(CLSID*) override { return E_NOTIMPL; }
};

// An object of another component that answers IVMXObject, with an Equals of the test's choice.
class ComparableObject : public IVMXObject {
public:
    ULONG references = 1;
    // The result and the answer are set separately, so a test can have Equals fail while it still
    // writes VARIANT_TRUE.
    HRESULT equalsResult = S_OK;
    VARIANT_BOOL equalsAnswer = VARIANT_TRUE;
    IUnknown* comparedWith = nullptr;

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override
    {
        if (iid == IID_IUnknown || iid == IID_IVMXObject) {
            *object = static_cast<IVMXObject*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++references; }
    STDMETHODIMP_(ULONG) Release() override { return --references; }
    STDMETHODIMP Clone(VARIANT_BOOL, IVMXObject** clone) override
    {
        *clone = nullptr;
        return E_NOTIMPL;
    }
    STDMETHODIMP CopyTo(IUnknown*, VARIANT_BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP Equals(IUnknown* other, VARIANT_BOOL* equal) override
    {
        // Only the address is kept, without a reference, so it serves for comparing pointers and
        // not for calls.
        comparedWith = other;
        *equal = equalsAnswer;
        return equalsResult;
    }
};

TEST(CompareVariants, ValuesAcrossTypes)
{
    _bstr_t abc1(L"abc"), abc2(L"abc"), upper(L"ABC"), five(L"5"), empty(L"");
    LONG seven = 7;
    VARIANT sevenVariant = I4(7);
    VARIANT byRefSeven = ByRef(VT_I4, &seven);
    BSTR abcPointer = abc2.GetBSTR();
    const double nan = std::nan("");
    const struct {
        const char* what;
        VARIANT a, b;
        bool equal;
    } cases[] = {
        {"I4 5 and R8 5.0", I4(5), R8(5.0), true},
        {"UI1 200 and I2 200", UI1(200), I2(200), true},
        {"R4 0.5 and R8 0.5", R4(0.5f), R8(0.5), true},
        // A VT_R4 and a VT_R8 compare at single precision, a VT_R4 and an integer as doubles.
        {"R4 0.1 and R8 0.1", R4(0.1f), R8(0.1), true},
        {"R4 0.1 and R8 of 0.1f", R4(0.1f), R8(static_cast<double>(0.1f)), true},
        {"R4 0.1 and R8 0.1000001", R4(0.1f), R8(0.1000001), false},
        {"R4 16777216 and I4 16777217", R4(16777216.0f), I4(16777217), false},
        {"R8 0.1 and R8 of 0.1f", R8(0.1), R8(static_cast<double>(0.1f)), false},
        {"I4 5 and R8 5.5", I4(5), R8(5.5), false},
        {"I2 1 and BOOL true", I2(1), Bool(true), false},
        {"BOOL -1 and I4 -1", Bool(true), I4(-1), false},
        {"BSTR 5 and I4 5", Str(five.GetBSTR()), I4(5), false},
        {"DATE and R8 of one double", Date(2.5), R8(2.5), false},
        {"EMPTY and NULL", Make(VT_EMPTY), Make(VT_NULL), false},
        {"EMPTY and EMPTY", Make(VT_EMPTY), Make(VT_EMPTY), true},
        {"NULL and NULL", Make(VT_NULL), Make(VT_NULL), true},
        {"EMPTY and I4 0", Make(VT_EMPTY), I4(0), false},
        {"BOOL true and BOOL true", Bool(true), Bool(true), true},
        {"BOOL true and BOOL false", Bool(true), Bool(false), false},
        {"R8 NaN and R8 NaN", R8(nan), R8(nan), true},
        {"R4 NaN and R8 NaN", R4(std::nanf("")), R8(nan), true},
        {"DATE NaN and DATE NaN", Date(nan), Date(nan), true},
        {"R8 NaN and I4 0", R8(nan), I4(0), false},
        {"R8 NaN and R8 0", R8(nan), R8(0), false},
        {"CY and CY", Cy(12345), Cy(12345), true},
        {"CY and other CY", Cy(12345), Cy(12346), false},
        {"DATE and DATE", Date(45000.25), Date(45000.25), true},
        {"I8 and I8", I8(5), I8(5), true},
        {"I8 and other I8", I8(5), I8(0x100000005LL), false},
        {"I8 and I4", I8(5), I4(5), false},
        {"BSTR null and empty", Str(nullptr), Str(empty.GetBSTR()), false},
        {"BSTR null and null", Str(nullptr), Str(nullptr), true},
        {"BSTR copies", Str(abc1.GetBSTR()), Str(abc2.GetBSTR()), true},
        {"BSTR case", Str(abc1.GetBSTR()), Str(upper.GetBSTR()), false},
        {"DECIMAL 1.0 and 1.00", Dec(10, 1), Dec(100, 2), false},
        {"DECIMAL 1.0 and 1.0", Dec(10, 1), Dec(10, 1), true},
        {"DECIMAL 1.5 and 1.5", Dec(L"1.5"), Dec(L"1.5"), true},
        {"DECIMAL 1.50 and R8 1.5", Dec(L"1.50"), R8(1.5), true},
        {"BYREF I4 7 and I4 7", byRefSeven, I4(7), true},
        {"BYREF VARIANT of I4 7 and I4 7", ByRef(VT_VARIANT, &sevenVariant), I4(7), true},
        {"BYREF VARIANT of BYREF I4 7 and R8 7", ByRef(VT_VARIANT, &byRefSeven), R8(7.0), true},
        {"BYREF BSTR and BSTR", ByRef(VT_BSTR, &abcPointer), Str(abc1.GetBSTR()), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.equal, CompareVariants(c.a, c.b)) << c.what;
        EXPECT_EQ(c.equal, CompareVariants(c.b, c.a)) << c.what << ", swapped";
    }
}

// An array VARIANT that owns its array: elements of the type from raw bytes, with the given
// bounds (one dimension per entry).
class Array {
public:
    Array(VARTYPE type, std::vector<SAFEARRAYBOUND> bounds, const void* elements = nullptr)
    {
        VariantInit(&value_);
        SAFEARRAY* array = SafeArrayCreate(type, static_cast<UINT>(bounds.size()), bounds.data());
        EXPECT_TRUE(array);
        ULONG count = 1;
        for (const SAFEARRAYBOUND& b : bounds)
            count *= b.cElements;
        if (elements && count)
            std::memcpy(array->pvData, elements, count * array->cbElements);  // plain values only
        value_.vt = VT_ARRAY | type;
        value_.parray = array;
    }
    ~Array() { VariantClear(&value_); }
    VARIANT& operator*() { return value_; }
    SAFEARRAY* operator->() { return value_.parray; }

private:
    VARIANT value_;
};

TEST(CompareVariants, ArraysByShapeAndElements)
{
    const LONG twelve[] = {1, 2}, thirteen[] = {1, 3}, four[] = {1, 2, 3, 4};
    const SHORT shorts[] = {1, 2};
    const double nans[] = {std::nan(""), 0.5};
    Array a(VT_I4, {{2, 0}}, twelve), same(VT_I4, {{2, 0}}, twelve), other(VT_I4, {{2, 0}}, thirteen);
    Array longer(VT_I4, {{4, 0}}, four), shifted(VT_I4, {{2, 1}}, twelve), asShorts(VT_I2, {{2, 0}}, shorts);
    Array square(VT_I4, {{2, 0}, {2, 0}}, four), squareToo(VT_I4, {{2, 0}, {2, 0}}, four);
    Array flat(VT_I4, {{4, 0}}, four);
    Array withNan(VT_R8, {{2, 0}}, nans), withNanToo(VT_R8, {{2, 0}}, nans);
    Array empty(VT_I4, {{0, 0}}), emptyToo(VT_I4, {{0, 0}});

    // Arrays of strings and of VARIANTs hold their own values.
    Array texts(VT_BSTR, {{2, 0}}), textsToo(VT_BSTR, {{2, 0}}), otherTexts(VT_BSTR, {{2, 0}});
    Array variants(VT_VARIANT, {{2, 0}}), variantsToo(VT_VARIANT, {{2, 0}}), otherVariants(VT_VARIANT, {{2, 0}});
    for (long i = 0; i < 2; ++i) {
        _bstr_t word(i ? L"b" : L"a");
        EXPECT_EQ(S_OK, SafeArrayPutElement(texts.operator->(), &i, word.GetBSTR()));
        EXPECT_EQ(S_OK, SafeArrayPutElement(textsToo.operator->(), &i, word.GetBSTR()));
        _bstr_t otherWord(i ? L"B" : L"a");
        EXPECT_EQ(S_OK, SafeArrayPutElement(otherTexts.operator->(), &i, otherWord.GetBSTR()));
        VARIANT item = i ? Str(word.GetBSTR()) : R8(2.5);
        EXPECT_EQ(S_OK, SafeArrayPutElement(variants.operator->(), &i, &item));
        VARIANT sameItem = i ? Str(word.GetBSTR()) : I4(2);  // 2 and 2.5 differ
        VARIANT equalItem = i ? Str(word.GetBSTR()) : R4(2.5f);
        EXPECT_EQ(S_OK, SafeArrayPutElement(otherVariants.operator->(), &i, &sameItem));
        EXPECT_EQ(S_OK, SafeArrayPutElement(variantsToo.operator->(), &i, &equalItem));
    }
    VARIANT nullArray = Make(VT_ARRAY | VT_I4), nullArrayToo = Make(VT_ARRAY | VT_I4);
    SAFEARRAY* byRefTarget = (*a).parray;
    VARIANT byRef = ByRef(VT_ARRAY | VT_I4, &byRefTarget);

    const struct {
        const char* what;
        VARIANT a, b;
        bool equal;
    } cases[] = {
        {"the same elements", *a, *same, true},
        {"another element", *a, *other, false},
        {"another length", *a, *longer, false},
        {"another lower bound", *a, *shifted, false},
        {"another element type", *a, *asShorts, false},
        {"two dimensions", *square, *squareToo, true},
        {"two dimensions and one", *square, *flat, false},
        {"NaN elements", *withNan, *withNanToo, true},
        {"no elements", *empty, *emptyToo, true},
        {"strings", *texts, *textsToo, true},
        {"strings in another case", *texts, *otherTexts, false},
        {"VARIANTs compared as VARIANTs", *variants, *variantsToo, true},
        {"VARIANTs of other values", *variants, *otherVariants, false},
        {"two null arrays", nullArray, nullArrayToo, true},
        {"a null array and one", nullArray, *empty, false},
        {"by reference", byRef, *same, true},
        {"an array and its element type", *a, I4(1), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.equal, CompareVariants(c.a, c.b)) << c.what;
        EXPECT_EQ(c.equal, CompareVariants(c.b, c.a)) << c.what << ", swapped";
    }
    EXPECT_EQ(0u, a->cLocks) << "a compare does not lock the arrays";
}

TEST(CompareVariants, ObjectsWithoutIVMXObjectByIdentity)
{
    PlainObject one, other;
    // This pointer differs in address from the object's IDispatch pointer, so the first row passes
    // only if the object's identity is compared and not the stored pointers.
    IUnknown* onePersist = static_cast<IPersist*>(&one);
    const struct {
        const char* what;
        VARIANT a, b;
        bool equal;
    } cases[] = {
        {"one object through two interfaces", Dispatch(&one), Unknown(onePersist), true},
        {"two objects", Dispatch(&one), Dispatch(&other), false},
        {"null DISPATCH and null UNKNOWN", Dispatch(nullptr), Unknown(nullptr), true},
        {"null and an object", Unknown(nullptr), Dispatch(&one), false},
        {"an object and EMPTY", Dispatch(&one), Make(VT_EMPTY), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.equal, CompareVariants(c.a, c.b)) << c.what;
        EXPECT_EQ(c.equal, CompareVariants(c.b, c.a)) << c.what << ", swapped";
    }
    // Counts back at one show that references taken during the comparisons were released, also
    // where the answer was false.
    EXPECT_EQ(1u, one.references);
    EXPECT_EQ(1u, other.references);
}

TEST(CompareVariants, ObjectsWithIVMXObjectByTheirEquals)
{
    ComparableObject first, second;
    PlainObject plain;

    EXPECT_TRUE(CompareVariants(Unknown(&first), Unknown(&second)));
    // The left operand's Equals is the one called, and it receives the right operand's object.
    EXPECT_EQ(static_cast<IUnknown*>(&second), first.comparedWith);

    first.equalsAnswer = VARIANT_FALSE;
    EXPECT_FALSE(CompareVariants(Unknown(&first), Unknown(&second)));

    first.equalsAnswer = VARIANT_TRUE;
    // Equals still writes VARIANT_TRUE here, so a false result shows that a failure code outweighs
    // the answer.
    first.equalsResult = E_FAIL;
    EXPECT_FALSE(CompareVariants(Unknown(&first), Unknown(&second)));

    // Only one of the two answers IVMXObject, even when the other is null.
    EXPECT_FALSE(CompareVariants(Unknown(&first), Dispatch(&plain)));
    EXPECT_FALSE(CompareVariants(Dispatch(&plain), Unknown(&second)));
    EXPECT_FALSE(CompareVariants(Unknown(&first), Unknown(nullptr)));

    EXPECT_EQ(1u, first.references);
    EXPECT_EQ(1u, second.references);
    EXPECT_EQ(1u, plain.references);
}

TEST(DerefVariant, ReadsThroughReferencesOfPlainTypes)
{
    SHORT i2 = -2;
    LONG i4 = 70000;
    float r4 = 1.25f;
    double r8 = 2.5;
    CY cy;
    cy.int64 = 99;
    DATE date = 45000.5;
    _bstr_t text(L"text");
    BSTR bstr = text.GetBSTR();
    PlainObject object;
    IDispatch* dispatch = &object;
    IUnknown* unknown = static_cast<IDispatch*>(&object);
    SCODE error = DISP_E_PARAMNOTFOUND;
    VARIANT_BOOL flag = VARIANT_TRUE;
    // Parsed as the digits 1234 with scale 2, the two fields compared after the read through the
    // reference.
    DECIMAL decimal = Dec(L"12.34").decVal;
    CHAR i1 = -5;
    BYTE ui1 = 250;
    USHORT ui2 = 65000;
    ULONG ui4 = 4000000000u;
    INT integer = -9;
    UINT unsignedInteger = 9;
    SAFEARRAY* array = SafeArrayCreateVector(VT_I4, 0, 2);
    LONGLONG i8 = 5;
    VARIANT inner = I4(3);
    VARIANT view;

    // Each row is read through a reference of its type. The array row keeps VT_ARRAY in the
    // expected type, so only the by-reference flag may disappear from the view.
    struct Case {
        VARTYPE type;
        void* target;
        size_t size;  // bytes of the value read through
    } const cases[] = {
        {VT_I2, &i2, sizeof i2}, {VT_I4, &i4, sizeof i4}, {VT_R4, &r4, sizeof r4}, {VT_R8, &r8, sizeof r8},
        {VT_CY, &cy, sizeof cy}, {VT_DATE, &date, sizeof date}, {VT_BSTR, &bstr, sizeof bstr},
        {VT_DISPATCH, &dispatch, sizeof dispatch}, {VT_ERROR, &error, sizeof error}, {VT_BOOL, &flag, sizeof flag},
        {VT_UNKNOWN, &unknown, sizeof unknown}, {VT_I1, &i1, sizeof i1}, {VT_UI1, &ui1, sizeof ui1},
        {VT_UI2, &ui2, sizeof ui2}, {VT_UI4, &ui4, sizeof ui4}, {VT_INT, &integer, sizeof integer},
        {VT_UINT, &unsignedInteger, sizeof unsignedInteger}, {VT_ARRAY | VT_I4, &array, sizeof array},
    };
    for (const Case& c : cases) {
        const VARIANT source = ByRef(c.type, c.target);
        // The function returns the view it was given, which lets later checks use the result
        // directly.
        ASSERT_EQ(&view, DerefVariant(&view, &source));
        EXPECT_EQ(c.type, view.vt) << c.type;
        // The value members of the union start at one address, so lVal locates the value whatever
        // its type. Only the target's own size is compared, since the bytes after a short value
        // are not specified: two bytes for VT_I2, eight for VT_R8.
        EXPECT_EQ(0, std::memcmp(&view.lVal, c.target, c.size)) << c.type;
    }

    // The decimal fills the whole VARIANT but its type.
    const VARIANT byRefDecimal = ByRef(VT_DECIMAL, &decimal);
    // A DECIMAL needs its own check because its data begins before lVal, right behind the type,
    // where the comparison in the loop would miss the scale.
    DerefVariant(&view, &byRefDecimal);
    EXPECT_EQ(VT_DECIMAL, view.vt);
    EXPECT_EQ(decimal.scale, view.decVal.scale);
    EXPECT_EQ(decimal.Lo64, view.decVal.Lo64);

    // The view shares what the source points to.
    const VARIANT byRefText = ByRef(VT_BSTR, &bstr);
    // The same pointer comes back, not a copy of the string. A view must therefore not be passed
    // to VariantClear, which would free a string that belongs to the source.
    EXPECT_EQ(bstr, DerefVariant(&view, &byRefText)->bstrVal);

    // Other by-reference types, and references that go nowhere, give an empty view.
    VARIANT others[] = {ByRef(VT_I8, &i8), ByRef(VT_BYREF | VT_VARIANT, nullptr), ByRef(VT_I4, nullptr),
                        ByRef(VT_VARIANT, nullptr), ByRef(VT_RECORD, &i8)};
    // The element now refers to itself. After one step the value is still a VARIANT reference, so
    // the expected result is an empty view and not an endless walk.
    others[1].pvarVal = &others[1];  // a reference to a reference of a VARIANT: one step only
    for (const VARIANT& other : others) {
        // A type other than VT_EMPTY is put in first, so an empty view can only come from the
        // call.
        view = I4(1);
        DerefVariant(&view, &other);
        EXPECT_EQ(VT_EMPTY, view.vt) << other.vt;
    }

    // A value that is not by reference is copied bit for bit.
    VARIANT plain = Dec(L"-7.125");
    // In a DECIMAL this word holds the scale and the sign. The odd pattern shows that the bytes
    // are copied without being checked or normalized.
    plain.wReserved1 = 0x1234;
    DerefVariant(&view, &plain);
    EXPECT_EQ(0, std::memcmp(&plain, &view, sizeof(VARIANT)));

    // One step through a VARIANT reference, then the read through.
    VARIANT byRefInner = ByRef(VT_I4, &i4);
    // Two levels are followed here: the outer reference leads to a VARIANT, which itself refers to
    // the LONG 70000.
    const VARIANT twoSteps = ByRef(VT_VARIANT, &byRefInner);
    DerefVariant(&view, &twoSteps);
    EXPECT_EQ(VT_I4, view.vt);
    EXPECT_EQ(70000, view.lVal);
    const VARIANT oneStep = ByRef(VT_VARIANT, &inner);
    EXPECT_EQ(3, DerefVariant(&view, &oneStep)->lVal);

    // The view only shared the array pointer, so the array is destroyed once, through the test's
    // own variable.
    SafeArrayDestroy(array);
}

TEST(VariantConversions, ToLongAndDouble)
{
    _bstr_t twelve(L"12"), decimal(L"2.5"), bad(L"x");
    const struct {
        VARIANT value;
        HRESULT hr;
        // The rows also show that S_OK does not promise a written output: CY, DATE and I8 succeed
        // and leave it alone. A caller must set a default first. Fractions are cut toward zero, so
        // 2.9 gives 2 and -2.9 gives -2.
        LONG asLong;  // -999: left unwritten
        double asDouble;
    } cases[] = {
        {Make(VT_EMPTY), S_OK, 0, 0.0},
        {Make(VT_NULL), S_OK, 0, 0.0},
        {Bool(true), S_OK, -1, -1.0},
        {R8(2.9), S_OK, 2, 2.9},
        {R8(-2.9), S_OK, -2, -2.9},
        {UI1(200), S_OK, 200, 200.0},
        {Dec(L"-3.75"), S_OK, -3, -3.75},
        {Str(twelve.GetBSTR()), S_OK, 12, 12.0},
        {Cy(10000), S_OK, -999, -999.0},
        {Date(1.5), S_OK, -999, -999.0},
        {I8(4), S_OK, -999, -999.0},
        {Str(nullptr), E_POINTER, -999, -999.0},
    };
    for (const auto& c : cases) {
        // Both outputs are set again for each row, so a value left from the previous row cannot
        // pass for a result.
        LONG asLong = -999;
        double asDouble = -999.0;
        EXPECT_EQ(c.hr, VariantToLong(&c.value, &asLong)) << c.value.vt;
        EXPECT_EQ(c.hr, VariantToDouble(&c.value, &asDouble)) << c.value.vt;
        EXPECT_EQ(c.asLong, asLong) << c.value.vt;
        EXPECT_DOUBLE_EQ(c.asDouble, asDouble) << c.value.vt;
    }
    // A text that is no number: the parse's failure, output unwritten; "2.5" is no long.
    LONG asLong = -999;
    double asDouble = -999.0;
    const VARIANT badText = Str(bad.GetBSTR());
    EXPECT_TRUE(FAILED(VariantToLong(&badText, &asLong)));
    EXPECT_TRUE(FAILED(VariantToDouble(&badText, &asDouble)));
    EXPECT_EQ(-999, asLong);
    const VARIANT decimalText = Str(decimal.GetBSTR());
    // A text with a fraction is read as a double, and the call replaces the preset output.
    EXPECT_EQ(S_OK, VariantToDouble(&decimalText, &asDouble));
    EXPECT_DOUBLE_EQ(2.5, asDouble);
}

TEST(VariantConversions, TextToVariant)
{
    const struct {
        VARTYPE type;
        const wchar_t* text;
        // Integers too large for the type wrap instead of failing: 70000 as I2 is 70000 - 65536 =
        // 4464, and 258 as UI1 is 258 - 256 = 2. Trailing characters do make a number fail, as in
        // "1.5x". For BOOL, the words match in either case and a number is true unless it is zero.
        HRESULT hr;  // S_FALSE: any failure
        VARIANT expected;
    } cases[] = {
        {VT_I4, L"-42", S_OK, I4(-42)},
        {VT_I2, L"70000", S_OK, I2(4464)},
        {VT_UI1, L"258", S_OK, UI1(2)},
        {VT_R8, L"1.5", S_OK, R8(1.5)},
        {VT_R4, L"0.25", S_OK, R4(0.25f)},
        {VT_I4, L"1.5x", S_FALSE, Make(VT_EMPTY)},
        {VT_BOOL, L"Yes", S_OK, Bool(true)},
        {VT_BOOL, L"TRUE", S_OK, Bool(true)},
        {VT_BOOL, L"-1", S_OK, Bool(true)},
        {VT_BOOL, L"no", S_OK, Bool(false)},
        {VT_BOOL, L"False", S_OK, Bool(false)},
        {VT_BOOL, L"0.0", S_OK, Bool(false)},
        {VT_BOOL, L"2.5", S_OK, Bool(true)},
        {VT_BOOL, L"maybe", S_FALSE, Make(VT_EMPTY)},
        {VT_DECIMAL, L"1.50", S_OK, Dec(L"1.50")},
        {VT_DATE, L"2024-2-29T13:5:6.0", S_OK, Date(45351.0 + (13 * 3600 + 5 * 60 + 6) / 86400.0)},
        {VT_DATE, L"2024-2-29", S_OK, Date(45351.0)},
        {VT_DATE, L"late", S_FALSE, Make(VT_EMPTY)},
    };
    for (const auto& c : cases) {
        // The result starts as VT_ERROR, a type no row expects, so the failing rows can show that
        // the output was not touched.
        VARIANT result = Make(VT_ERROR);
        const HRESULT hr = TextToVariant(c.type, c.text, &result, 0);
        if (c.hr == S_FALSE) {
            EXPECT_TRUE(FAILED(hr)) << Show(c.text);
            EXPECT_EQ(VT_ERROR, result.vt) << Show(c.text);
        } else {
            EXPECT_EQ(c.hr, hr) << Show(c.text);
            // The type is checked separately because CompareVariants accepts equal numbers of
            // different types, such as I4 5 and R8 5.0.
            EXPECT_EQ(c.expected.vt, result.vt) << Show(c.text);
            // The time of day is a fraction of 86400 seconds, here 47106 / 86400, which may round
            // differently by another route. Dates are therefore compared within 1e-8 of a day,
            // under a millisecond.
            if (c.type == VT_DATE)
                EXPECT_NEAR(c.expected.date, result.date, 1e-8) << Show(c.text);
            else
                EXPECT_TRUE(CompareVariants(c.expected, result)) << Show(c.text);
        }
    }

    VARIANT result = I4(1);
    // A null text is valid for a BSTR and gives a null BSTR, not an empty string or an error.
    EXPECT_EQ(S_OK, TextToVariant(VT_BSTR, nullptr, &result, 0));
    EXPECT_EQ(VT_BSTR, result.vt);
    EXPECT_EQ(nullptr, result.bstrVal);
    EXPECT_EQ(S_OK, TextToVariant(VT_BSTR, L"copy", &result, 0));
    EXPECT_STREQ(L"copy", result.bstrVal);
    // The string made from the text belongs to the caller, who has to clear the result.
    VariantClear(&result);
    // A type without a text form leaves the output as it was.
    result = I4(1);
    // The call still reports S_OK, so only the unchanged type tells the caller that nothing was
    // converted.
    EXPECT_EQ(S_OK, TextToVariant(VT_I8, L"5", &result, 0));
    EXPECT_EQ(VT_I4, result.vt);
}

std::wstring Text(const VARIANT& value, LCID locale, int size = 64, int dateKind = VariantDateAndTime)
{
    wchar_t buffer[64];
    // The marker separates a call that succeeds without writing from one that writes an empty
    // text. The size passed on may be smaller than the buffer, to test cutting, but must not
    // exceed its 64 characters.
    wcscpy(buffer, L"<as it was>");
    const HRESULT hr = VariantToText(&value, buffer, size, locale, dateKind);
    return FAILED(hr) ? L"<failed>" : buffer;
}

// The fields of a date to the millisecond, in the fixed pattern, and back to the same date; the
// time of day of a date before 1899-12-30 counts away from its day, as the platform counts it.
TEST(VariantConversions, DatesToTheMillisecondAndBack)
{
    auto onGrid = [](int year, int month, int day, int hour, int minute, int second, int milliseconds) {
        SYSTEMTIME time = {static_cast<WORD>(year), static_cast<WORD>(month), 0, static_cast<WORD>(day),
                           static_cast<WORD>(hour), static_cast<WORD>(minute), static_cast<WORD>(second), 0};
        DATE date = 0;
        EXPECT_TRUE(SystemTimeToVariantTime(&time, &date));
        const double part = milliseconds / 86400000.0;
        return date < 0 ? date - part : date + part;
    };
    const struct {
        const char* what;
        DATE date;
        const wchar_t* text;  // null: no calendar fields
        bool onGrid = true;   // a date of whole milliseconds, which reads back exactly
    } cases[] = {
        {"whole seconds", onGrid(2014, 6, 9, 8, 5, 3, 0), L"2014-6-9T8:5:3.0"},
        {"milliseconds", onGrid(2014, 6, 9, 8, 5, 3, 250), L"2014-6-9T8:5:3.250"},
        {"the last millisecond of a day", onGrid(2024, 2, 29, 23, 59, 59, 999), L"2024-2-29T23:59:59.999"},
        {"before 1899-12-30", onGrid(1899, 12, 29, 6, 0, 0, 500), L"1899-12-29T6:0:0.500"},
        {"the first day", onGrid(100, 1, 1, 0, 0, 0, 1), L"100-1-1T0:0:0.1"},
        {"the last day", onGrid(9999, 12, 31, 23, 59, 59, 999), L"9999-12-31T23:59:59.999"},
        {"less than half a millisecond before a day", 45351.0 - 0.4 / 86400000.0, L"2024-2-29T0:0:0.0", false},
        {"after the year 9999", 2958465.9999999999, nullptr},
        {"before the year 100", -657435.0, nullptr},
        {"not a number", std::nan(""), nullptr},
        {"infinite", HUGE_VAL, nullptr},
    };
    for (const auto& c : cases) {
        SYSTEMTIME time = {};
        time.wYear = 7;
        const bool converted = DateToSystemTime(c.date, &time);
        EXPECT_EQ(c.text != nullptr, converted) << c.what;
        if (!c.text) {
            EXPECT_EQ(7, time.wYear) << c.what << ": the result is left unwritten";
            continue;
        }
        wchar_t text[64];
        ASSERT_EQ(S_OK, FormatSystemTime(0, &time, VariantDateAndTime, text, 64));
        EXPECT_STREQ(c.text, text) << c.what;
        DATE back = 0;
        ASSERT_EQ(S_OK, TextToDate(0, text, &back)) << c.what;
        if (c.onGrid)
            EXPECT_EQ(c.date, back) << c.what;
        else
            EXPECT_NEAR(c.date, back, 0.5 / 86400000.0) << c.what;
    }
}

TEST(VariantConversions, VariantToText)
{
    _bstr_t text(L"some text");
    LONG i4 = -1234;
    const VARIANT date = Date(45351.0 + (13 * 3600 + 5 * 60 + 6) / 86400.0);
    EXPECT_EQ(L"-1234", Text(I4(-1234), 0));
    EXPECT_EQ(L"-1234", Text(ByRef(VT_I4, &i4), 0));
    // With a locale, numbers get digit grouping and two decimals, even an integer; with locale 0
    // the plain digits are written.
    EXPECT_EQ(L"-1,234.00", Text(I4(-1234), 2057));
    EXPECT_EQ(L"200", Text(UI1(200), 0));
    EXPECT_EQ(L"2.5", Text(R8(2.5), 0));
    EXPECT_EQ(L"1,234.50", Text(R8(1234.5), 1033));
    EXPECT_EQ(L"1.5E+20", Text(R8(1.5e20), 0));
    EXPECT_EQ(L"-7.125", Text(Dec(L"-7.125"), 0));
    // True is written as 1 although the stored value is -1.
    EXPECT_EQ(L"1", Text(Bool(true), 0));
    EXPECT_EQ(L"0", Text(Bool(false), 0));
    EXPECT_EQ(L"some text", Text(Str(text.GetBSTR()), 0));
    EXPECT_EQ(L"", Text(Str(nullptr), 0));
    // Parts are not padded with zeros. TextToVariant reads this same form, so a date can go to
    // text and back.
    EXPECT_EQ(L"2024-2-29T13:5:6.0", Text(date, 0));
    // EMPTY fails, whereas the unsupported I8 on the next line succeeds and leaves the buffer as
    // it was.
    EXPECT_EQ(L"<failed>", Text(Make(VT_EMPTY), 0));
    EXPECT_EQ(L"<as it was>", Text(I8(5), 0));
    // Cut to the buffer size minus one.
    EXPECT_EQ(L"-12", Text(I4(-1234), 0, 4));
    EXPECT_EQ(L"som", Text(Str(text.GetBSTR()), 0, 4));

    // Under a locale: the date, then a blank and the time, unless the kind leaves one out.
    wchar_t dateOnly[64], timeOnly[64], both[64];
    ASSERT_EQ(S_OK, VariantToText(&date, dateOnly, 64, 1033, VariantDateOnly));
    ASSERT_EQ(S_OK, VariantToText(&date, timeOnly, 64, 1033, VariantTimeOnly));
    ASSERT_EQ(S_OK, VariantToText(&date, both, 64, 1033, VariantDateAndTime));
    EXPECT_NE(nullptr, wcsstr(dateOnly, L"2024"));
    EXPECT_EQ(nullptr, wcsstr(timeOnly, L"2024"));
    // The combined form is exactly the two parts joined, because the separating blank belongs to
    // the time part, even when the time is written alone.
    EXPECT_EQ(std::wstring(dateOnly) + timeOnly, both);
    EXPECT_EQ(L" ", std::wstring(timeOnly, 1));
    // Midnight has no time part.
    EXPECT_EQ(dateOnly, Text(Date(45351.0), 1033));

    // An invalid pointer goes in to show that the output is purely an output: it is overwritten
    // and never freed or read.
    BSTR copy = reinterpret_cast<BSTR>(1);
    const VARIANT value = R8(0.75);
    ASSERT_EQ(S_OK, VariantToBstr(&value, &copy, 0, 0));
    EXPECT_STREQ(L"0.75", copy);
    // The caller owns the returned string. The variable then holds a stale pointer, so the null
    // expected below must have been written by the next call.
    SysFreeString(copy);
    const VARIANT nullText = Str(nullptr);
    ASSERT_EQ(S_OK, VariantToBstr(&nullText, &copy, 0, 0));
    EXPECT_EQ(nullptr, copy);
}

// The localized words of true and false come from the resource DLL of the locale's language,
// here the test program's own string table.
TEST(VariantConversions, LocalizedBooleanWords)
{
    const HINSTANCE program = GetModuleHandleW(nullptr);
    // The program's own module is given for both instances, so the lookup needs no separate
    // resource DLL.
    g_ResourceDllManager.SetInstances(program, program);
    SetBooleanTextIds(7001, 7002);

    EXPECT_EQ(L"Wahr", Text(Bool(true), 1031));
    EXPECT_EQ(L"Falsch", Text(Bool(false), 1031));
    // Locale 0 keeps the digit form even while text ids are set.
    EXPECT_EQ(L"1", Text(Bool(true), 0));

    const struct {
        const wchar_t* text;
        VARIANT_BOOL expected;
    } cases[] = {
        {L"wahr", VARIANT_TRUE}, {L"FALSCH", VARIANT_FALSE}, {L"0", VARIANT_FALSE}, {L"3", VARIANT_TRUE},
    };
    for (const auto& c : cases) {
        // Seven is neither VARIANT_TRUE nor VARIANT_FALSE, so a call that wrote nothing would be
        // noticed. Numbers are still accepted beside the localized words, and 3 becomes
        // VARIANT_TRUE, not 3.
        VARIANT_BOOL result = 7;
        EXPECT_EQ(S_OK, TextToBool(c.text, &result, 1031)) << Show(c.text);
        EXPECT_EQ(c.expected, result) << Show(c.text);
    }
    // The ids outlast the test, so they are set back to zero for tests that run later in the same
    // process. The checks above do not end the test on failure, so this line is still reached.
    SetBooleanTextIds(0, 0);
}

}  // namespace
