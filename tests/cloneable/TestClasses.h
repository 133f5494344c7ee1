// Classes of the tests built on the cloning framework exactly as the server's classes are:
//   CTestLeaf   a small persistable object (the child made on first read);
//   CTestNode   one property of each kind: long, double, enum with tag words, flag, owned string,
//               string with a current-value pointer, VARIANT, a child object held as set and a
//               child made on first read;
//   CSpyNode    a node whose getters and setters log their calls and can be made to fail;
//   CTestWheel, CTestDoor  two kinds of one family sharing the cloneable interface ITestPart,
//               each with the family's layer (Width) below its own property.
// None is registered: their XML type names are literals, and the tests' object factory makes
// them on load.
#pragma once

#include <windows.h>
#include <msxml2.h>

#include <string>
#include <vector>

#include "CloneableTest.h"
#include "Cloneable.h"
#include "CurrentString.h"
#include "EnumXmlTag.h"
#include "ISXmlSerializableImpl.h"
#include "PropertyAccessors.h"
#include "PropertyWalk.h"
#include "atl/CComObject.h"
#include "atl/CComObjectRootEx.h"
#include "atl/CComVariant.h"
#include "atl/IDispatchImpl.h"
#include "atl/ISupportErrorInfoImpl.h"

// Builds small COM objects on which copying, comparing and XML persistence can be checked property
// by property. Each class hands its fields, paired with the interface getters and setters for
// them, to a walker in WalkProperties. CSpyNode overrides the accessors of CTestNode, so a call
// through the interface lands in its log before it reaches a field. Wheels and doors get their
// walk from TestPartKind, which visits the shared Width before the kind's own value. Leaves and
// nodes raise g_liveTestObjects when constructed and lower it when destroyed, so a leaked
// reference shows as a count that does not return to its start.
inline constexpr wchar_t kLeafType[] = L"CloneableTest.Leaf";
// Named arrays are needed because a string literal cannot be a template argument of
// ISXmlSerializableImpl. TestFactory compares against the same arrays, so the class and the
// factory cannot drift apart.
inline constexpr wchar_t kNodeType[] = L"CloneableTest.Node";

class TestShapeTagMap final : public _xml_util::CEnumXmlTag {
public:
    // Fill is called here and not left to a base constructor, because during base construction a
    // virtual call would not yet reach this override.
    TestShapeTagMap() { Fill(); }
    static const TestShapeTagMap& Instance()
    {
        // Built once on first use and shared from then on, so the reference handed out stays valid
        // for every walk.
        static const TestShapeTagMap map;
        return map;
    }

protected:
    void Fill() override
    {
        AddEntry(testShapeNone, L"None");
        AddEntry(testShapeRound, L"Round");
        AddEntry(testShapeSquare, L"Square");
    }
};

// Live objects of the test classes, to see that failed clones leave none behind.
inline LONG g_liveTestObjects = 0;

// Returns the object with one reference, owned by the caller. CreateInstance hands back an object
// whose count is still zero, so without the AddRef the first AddRef and Release pair would destroy
// it. On failure *out is left untouched, which is why callers start with a null pointer.
template <class T>
HRESULT CreateTestObject(T** out)
{
    CComObject<T>* object = nullptr;
    HRESULT hr = CComObject<T>::CreateInstance(&object);
    if (SUCCEEDED(hr)) {
        object->AddRef();
        *out = object;
    }
    return hr;
}

class CTestLeaf : public CComObjectRootEx<CComMultiThreadModelNoCS>,
                  public ISupportErrorInfoImpl<&IID_ITestLeaf>,
                  public ISXmlSerializableImpl<CTestLeaf, kLeafType>,
                  public Cloneable<CTestLeaf, IDispatchImpl<ITestLeaf, &IID_ITestLeaf, &LIBID_CloneableTestLib, 1, 0>,
                                   ITestLeaf> {
public:
    // Interlocked because the class uses a multi-threaded model; the destructor must mirror it or
    // the count drifts. Wheels and doors have no such pair and are not counted.
    CTestLeaf() { InterlockedIncrement(&g_liveTestObjects); }
    virtual ~CTestLeaf() { InterlockedDecrement(&g_liveTestObjects); }

    BEGIN_COM_MAP(CTestLeaf)
        COM_INTERFACE_ENTRY(ITestLeaf)
        COM_INTERFACE_ENTRY2(IDispatch, ITestLeaf)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()
    DECLARE_MAIN_INTERFACE(ITestLeaf)

    STDMETHOD(get_Weight)(long* pVal) override
    {
        if (!pVal)
            return E_POINTER;
        *pVal = m_weight;
        return S_OK;
    }
    STDMETHOD(put_Weight)(long newVal) override
    {
        m_weight = newVal;
        return S_OK;
    }

    DECLARE_PROPERTY_WALK(ITestLeaf)
    template <class W>
    void WalkProperties(W& w)
    {
        // The walker gets the field as well as the accessors of the same property; a new property
        // needs a line here to take part in the walk.
        w.Value(L"Weight", m_weight, &ITestLeaf::get_Weight, &ITestLeaf::put_Weight);
    }

    // Equals calls on this leaf, to see when a compare does not ask the child.
    LONG equalsCalls = 0;
    STDMETHOD(Equals)(ITestLeaf* other, VARIANT_BOOL* pvbEquals) override
    {
        // Counted before the call is passed on, so a compare that fails or finds a difference
        // counts too.
        ++equalsCalls;
        return Cloneable::Equals(other, pvbEquals);
    }

private:
    long m_weight = 0;
};

class CTestNode : public CComObjectRootEx<CComMultiThreadModelNoCS>,
                  public ISupportErrorInfoImpl<&IID_ITestNode>,
                  public ISXmlSerializableImpl<CTestNode, kNodeType>,
                  public Cloneable<CTestNode, IDispatchImpl<ITestNode, &IID_ITestNode, &LIBID_CloneableTestLib, 1, 0>,
                                   ITestNode> {
public:
    CTestNode() { InterlockedIncrement(&g_liveTestObjects); }
    virtual ~CTestNode() { InterlockedDecrement(&g_liveTestObjects); }

    BEGIN_COM_MAP(CTestNode)
        COM_INTERFACE_ENTRY(ITestNode)
        COM_INTERFACE_ENTRY2(IDispatch, ITestNode)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()
    DECLARE_MAIN_INTERFACE(ITestNode)

    STDMETHOD(get_Count)(long* pVal) override { return property_access::GetValue(m_count, pVal); }
    // The simple properties go through the shared property_access helpers; the hand-written
    // accessors below are those whose stored form differs from the interface type or that manage
    // ownership.
    STDMETHOD(put_Count)(long newVal) override { return property_access::PutValue(m_count, newVal); }
    STDMETHOD(get_Ratio)(double* pVal) override { return property_access::GetValue(m_ratio, pVal); }
    STDMETHOD(put_Ratio)(double newVal) override { return property_access::PutValue(m_ratio, newVal); }
    STDMETHOD(get_Shape)(TestShape* pVal) override { return property_access::GetValue(m_shape, pVal); }
    STDMETHOD(put_Shape)(TestShape newVal) override { return property_access::PutValue(m_shape, newVal); }
    // The flag is stored as a byte but leaves as a VARIANT_BOOL, whose true is -1. For example,
    // put_Visible(5) stores 1 and get_Visible then answers VARIANT_TRUE, not 5 or 1.
    STDMETHOD(get_Visible)(VARIANT_BOOL* pVal) override
    {
        if (!pVal)
            return E_POINTER;
        *pVal = m_visible ? VARIANT_TRUE : VARIANT_FALSE;
        return S_OK;
    }
    STDMETHOD(put_Visible)(VARIANT_BOOL newVal) override
    {
        // Any nonzero input becomes 1, so two nodes set to true with different nonzero values hold
        // the same byte.
        m_visible = newVal ? 1 : 0;
        return S_OK;
    }
    // The null check comes first because CopyTo writes through the pointer. The caller receives a
    // copy of its own and must free it.
    STDMETHOD(get_Name)(BSTR* pVal) override { return pVal ? m_name.CopyTo(pVal) : E_POINTER; }
    STDMETHOD(put_Name)(BSTR newVal) override
    {
        m_name = newVal;
        return S_OK;
    }
    // Hands out a fresh BSTR made from whatever text is current, whether it was copied in or only
    // pointed to. With no current text the result is a null BSTR and still S_OK.
    STDMETHOD(get_Caption)(BSTR* pVal) override
    {
        if (!pVal)
            return E_POINTER;
        *pVal = m_caption.Current() ? SysAllocString(m_caption.Current()) : nullptr;
        return S_OK;
    }
    // Takes a copy, so the caller may free its string afterwards. After SetCaptionPointer, by
    // contrast, the text must outlive its use by the node.
    STDMETHOD(put_Caption)(BSTR newVal) override { return m_caption.SetCopy(newVal) ? S_OK : E_OUTOFMEMORY; }
    // The Ex form: the caller's text, not copied.
    void SetCaptionPointer(const wchar_t* text) { m_caption.SetPointer(text); }
    const CurrentString& CaptionString() const { return m_caption; }

    STDMETHOD(get_Value)(VARIANT* pVal) override
    {
        if (!pVal)
            return E_POINTER;
        // VariantCopy clears its destination first. An out parameter may arrive uninitialized, so
        // without VariantInit it could try to free garbage.
        VariantInit(pVal);
        return VariantCopy(pVal, &m_value);
    }
    STDMETHOD(put_Value)(VARIANT newVal) override
    {
        m_value = newVal;
        return S_OK;
    }
    // CopyTo adds a reference for the caller. With no partner set the call succeeds and yields
    // null.
    STDMETHOD(get_Partner)(ITestNode** pVal) override { return pVal ? m_partner.CopyTo(pVal) : E_POINTER; }
    STDMETHOD(putref_Partner)(ITestNode* newVal) override
    {
        // The smart pointer takes its own reference on the new partner and releases the old one;
        // null just drops the old one.
        m_partner = newVal;
        return S_OK;
    }
    // Made empty on first read, as the child collections are.
    STDMETHOD(get_Leaves)(ITestLeaf** pVal) override
    {
        // Reading creates state: the first call makes the leaf and later calls return that same
        // one until putref_Leaves replaces it. Setting null makes the next read create a new leaf.
        if (!m_leaves) {
            CTestLeaf* leaf = nullptr;
            HRESULT hr = CreateTestObject(&leaf);
            if (FAILED(hr))
                return hr;
            // Attach takes over the one reference from CreateTestObject. A plain assignment would
            // add a second one and the leaf would never be freed.
            m_leaves.Attach(leaf->GetMainInterface());
        }
        return pVal ? m_leaves.CopyTo(pVal) : E_POINTER;
    }
    STDMETHOD(putref_Leaves)(ITestLeaf* newVal) override
    {
        m_leaves = newVal;
        return S_OK;
    }
    // Looks at the field without creating a leaf, so a test can tell whether one has been made. No
    // reference is added, so the caller must not release the pointer.
    ITestLeaf* HeldLeaves() const { return m_leaves; }

    DECLARE_PROPERTY_WALK(ITestNode)
    template <class W>
    void WalkProperties(W& w)
    {
        using N = ITestNode;
        // Each line ties a name and a field to its accessors, and the walker method must suit the
        // kind of value. The accessors are pointers to virtual members, so calling them on a
        // CSpyNode runs the logging overrides.
        w.Value(L"Count", m_count, &N::get_Count, &N::put_Count);
        w.Value(L"Ratio", m_ratio, &N::get_Ratio, &N::put_Ratio);
        w.Enum(L"Shape", m_shape, TestShapeTagMap::Instance(), &N::get_Shape, &N::put_Shape);
        w.Flag(L"Visible", m_visible, &N::get_Visible, &N::put_Visible);
        w.String(L"Name", m_name, &N::get_Name, &N::put_Name);
        w.Twin(L"Caption", m_caption, &N::get_Caption, &N::put_Caption);
        w.Variant(L"Value", m_value, &N::get_Value, &N::put_Value);
        // Both children are walked alike, but their getters differ: get_Partner may yield null,
        // while get_Leaves creates a missing leaf. Merely calling the getter therefore changes a
        // node whose m_leaves is null.
        w.Child(L"Partner", m_partner, &N::get_Partner, &N::putref_Partner);
        w.Child(L"Leaves", m_leaves, &N::get_Leaves, &N::putref_Leaves);
    }

private:
    long m_count = 0;
    double m_ratio = 0;
    TestShape m_shape = testShapeNone;
    BYTE m_visible = 0;
    CComBSTR m_name;
    CurrentString m_caption;
    CComVariant m_value;
    // Holds a strong reference, so two nodes set as each other's partner stay alive until one of
    // the links is cleared.
    CComPtr<ITestNode> m_partner;
    CComPtr<ITestLeaf> m_leaves;
};

// Logs the name of each getter and setter called on it (through the interface) and answers
// failWith from the one named failAt.
class CSpyNode : public CTestNode {
public:
    std::vector<std::wstring> calls;
    // Must match a method name exactly, such as put_Ratio. While it is empty no call matches and
    // everything is passed on to CTestNode.
    std::wstring failAt;
    HRESULT failWith = E_FAIL;

// Defines one override per accessor, taking the log text from the method's own name. The call is
// logged before the failure test, so the failing call is the last entry if the caller stops there.
// With failAt set to put_Ratio, put_Ratio is logged and returns failWith, and m_ratio keeps its
// value.
#define SPY(method, type)                                                  \
    STDMETHOD(method)(type value) override                                 \
    {                                                                      \
        calls.push_back(L## #method);                                      \
        return failAt == L## #method ? failWith : CTestNode::method(value); \
    }
    SPY(get_Count, long*)
    SPY(put_Count, long)
    SPY(get_Ratio, double*)
    SPY(put_Ratio, double)
    SPY(get_Shape, TestShape*)
    SPY(put_Shape, TestShape)
    SPY(get_Visible, VARIANT_BOOL*)
    SPY(put_Visible, VARIANT_BOOL)
    SPY(get_Name, BSTR*)
    SPY(put_Name, BSTR)
    SPY(get_Caption, BSTR*)
    SPY(put_Caption, BSTR)
    SPY(get_Value, VARIANT*)
    SPY(put_Value, VARIANT)
    SPY(get_Partner, ITestNode**)
    SPY(putref_Partner, ITestNode*)
    SPY(get_Leaves, ITestLeaf**)
    SPY(putref_Leaves, ITestLeaf*)
#undef SPY
};

// The family layer below each part kind: what every part has, walked first.
template <class Base>
class TestPartImpl : public Base {
public:
    STDMETHOD(get_Width)(long* pVal) override
    {
        if (!pVal)
            return E_POINTER;
        *pVal = m_width;
        return S_OK;
    }
    STDMETHOD(put_Width)(long newVal) override
    {
        m_width = newVal;
        return S_OK;
    }
    // Hidden by the function of the same name in TestPartKind, which therefore has to call this
    // one explicitly.
    template <class W>
    void WalkProperties(W& w)
    {
        w.Value(L"Width", m_width, &ITestPart::get_Width, &ITestPart::put_Width);
    }

private:
    long m_width = 0;
};

// One kind of part: its own interface Own (derived from ITestPart) and one property of its own.
template <class T, class Own, const IID* piid, HRESULT (STDMETHODCALLTYPE Own::*getOwn)(long*),
          HRESULT (STDMETHODCALLTYPE Own::*putOwn)(long)>
class TestPartKind : public CComObjectRootEx<CComMultiThreadModelNoCS>,
                     public Cloneable<T, TestPartImpl<IDispatchImpl<Own, piid, &LIBID_CloneableTestLib, 1, 0>>, ITestPart> {
public:
    using Layer = TestPartImpl<IDispatchImpl<Own, piid, &LIBID_CloneableTestLib, 1, 0>>;
    // ITestPart is the main interface of both kinds, so a wheel and a door can be handed to each
    // other's copy and compare calls.
    DECLARE_MAIN_INTERFACE(ITestPart)

    HRESULT CopyOrCompare(ITestPart* other, VARIANT_BOOL deep, VARIANT_BOOL* result, long mode) override
    {
        // The cast to T gives the walk the final class. Own is named because getOwn and putOwn are
        // members of that interface, not of ITestPart.
        return WalkCopyOrCompare<Own>(*static_cast<T*>(this), other, deep, result, mode);
    }
    template <class W>
    void WalkProperties(W& w)
    {
        // Without this call Width would drop out of the walk. It runs first, so the shared layer
        // is visited before the kind's own property.
        Layer::WalkProperties(w);
        w.Value(L"Own", m_own, getOwn, putOwn);
    }

protected:
    // Protected, not private, since the accessors of the concrete kinds read and write it
    // directly.
    long m_own = 0;
};

// The interface accessors are passed as template arguments, which lets the base walk Spokes
// without knowing its name. The class only adds the COM map, the class name and the two accessors
// over m_own.
class CTestWheel : public TestPartKind<CTestWheel, ITestWheel, &IID_ITestWheel, &ITestWheel::get_Spokes,
                                       &ITestWheel::put_Spokes> {
public:
    BEGIN_COM_MAP(CTestWheel)
        COM_INTERFACE_ENTRY(ITestWheel)
        COM_INTERFACE_ENTRY(ITestPart)
        COM_INTERFACE_ENTRY2(IDispatch, ITestWheel)
    END_COM_MAP()
    static const wchar_t* LiteralClassName() noexcept { return L"TestWheel"; }
    // The comma expression stores the value and then yields S_OK; a null pointer gives E_POINTER
    // and nothing is written.
    STDMETHOD(get_Spokes)(long* pVal) override { return pVal ? (*pVal = m_own, S_OK) : E_POINTER; }
    STDMETHOD(put_Spokes)(long newVal) override { return m_own = newVal, S_OK; }
};

// Built like CTestWheel but with Handle as its own property. Both keep the value in m_own, so what
// separates a door from a wheel is its interface and class name, not its storage.
class CTestDoor : public TestPartKind<CTestDoor, ITestDoor, &IID_ITestDoor, &ITestDoor::get_Handle,
                                      &ITestDoor::put_Handle> {
public:
    BEGIN_COM_MAP(CTestDoor)
        COM_INTERFACE_ENTRY(ITestDoor)
        COM_INTERFACE_ENTRY(ITestPart)
        COM_INTERFACE_ENTRY2(IDispatch, ITestDoor)
    END_COM_MAP()
    static const wchar_t* LiteralClassName() noexcept { return L"TestDoor"; }
    STDMETHOD(get_Handle)(long* pVal) override { return pVal ? (*pVal = m_own, S_OK) : E_POINTER; }
    STDMETHOD(put_Handle)(long newVal) override { return m_own = newVal, S_OK; }
};
