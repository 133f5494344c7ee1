// The test server of the collection tests: the two test item classes (CollectionTestItem.h),
// their class objects and their registration.
#include "CollectionTestItem.h"

#include <msxml2.h>
#include <olectl.h>

#include <cwchar>
#include <string>

#include "Orvane.h"
#include "ProcessClassFactory.h"

namespace {

// Implements an in-process COM server whose items carry a name and can be told to fail, so that a
// collection's handling of its elements can be tested. DllGetClassObject hands out one of two
// static factories, which create TestItem objects for the standard or the drawing vtable layout. A
// collection then uses the item through its main interface, while a test steers it through
// ITestItemControl: name, failure codes and whether it can be persisted. The items keep g_objects
// up to date, and DllCanUnloadNow reads it. Registration writes the keys for both classes using
// the module handle saved in DllMain.
HMODULE g_module = nullptr;
// Counts items only. The factories are static objects and do not appear in it.
LONG g_objects = 0;

// The four cloneable slots of an item interface, after the members that come before them.
template <class Prefix>
struct ItemSlots : public Prefix {
    // The order of these four is the vtable order and must not change. After IDispatch, with its
    // seven slots, Clone has index 7; after DrawingSlots, with eighteen more, it has index 25.
    virtual HRESULT STDMETHODCALLTYPE Clone(VARIANT_BOOL deep, IUnknown** clone) = 0;
    virtual HRESULT STDMETHODCALLTYPE CopyTo(IUnknown* target, VARIANT_BOOL deep) = 0;
    virtual HRESULT STDMETHODCALLTYPE Equals(IUnknown* other, VARIANT_BOOL* equal) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ClassName(BSTR* name) = 0;
};

// The eighteen property slots of the drawing interface (never called by a collection).
#define DRAWING_SLOT(n) \
    virtual HRESULT STDMETHODCALLTYPE DrawingMember##n() { return E_NOTIMPL; }
// These members exist to take up vtable places, so that the cloneable slots behind them land where
// a drawing interface has them. Removing one would shift every later slot.
struct DrawingSlots : public IDispatch {
    DRAWING_SLOT(1) DRAWING_SLOT(2) DRAWING_SLOT(3) DRAWING_SLOT(4) DRAWING_SLOT(5) DRAWING_SLOT(6)
    DRAWING_SLOT(7) DRAWING_SLOT(8) DRAWING_SLOT(9) DRAWING_SLOT(10) DRAWING_SLOT(11) DRAWING_SLOT(12)
    DRAWING_SLOT(13) DRAWING_SLOT(14) DRAWING_SLOT(15) DRAWING_SLOT(16) DRAWING_SLOT(17) DRAWING_SLOT(18)
};
#undef DRAWING_SLOT

// A layout tells TestItem three things: which slots come before the cloneable ones, its type name
// and which interface ids it answers to.
struct StandardLayout {
    using Prefix = IDispatch;
    static constexpr const wchar_t* kTypeName = L"OrvaneCollTest.Item";
    static bool IsItemInterface(REFIID iid)
    {
        // All of these ids are answered with the same pointer, so an id belongs here only if its
        // interface has the cloneable slots directly after IDispatch.
        return iid == IID_IVMXGridAreaInstance || iid == IID_IVMXReportObjectInstance ||
               iid == IID_IVMXSectionInstance || iid == IID_IVMXRuntimeParagraph || iid == IID_IVMXTextLine ||
               iid == IID_IVMXRuntimeParagraphElement || iid == IID_IVMXTabUnit || iid == IID_IVMXGroupTreeNode ||
               iid == IID_IVMXToolbarControlBase || iid == IID_IVMXToolbarListItem || iid == IID_IVMXTabStop;
    }
};

struct DrawingLayout {
    using Prefix = DrawingSlots;
    static constexpr const wchar_t* kTypeName = L"OrvaneCollTest.DrawingItem";
    static bool IsItemInterface(REFIID iid)
    {
        // These interfaces have the eighteen property slots in between, so their ids must stay out
        // of StandardLayout.
        return iid == IID_IVMXLineObjectInstance || iid == IID_IVMXBoxObjectInstance ||
               iid == IID_IVMXGridLineInstance || iid == IID_IVMXDrawingObjectInstance;
    }
};

constexpr DISPID kNameDispId = 1;

// One object with four interface bases, each with its own vtable but sharing one reference count
// and one name. The layout changes just the main interface and the type name; behavior is the same
// for both.
template <class Layout>
class TestItem final : public ItemSlots<typename Layout::Prefix>,
                       public ISPersistXml,
                       public ISupportErrorInfo,
                       public ITestItemControl {
public:
    using Main = ItemSlots<typename Layout::Prefix>;

    TestItem() { InterlockedIncrement(&g_objects); }
    ~TestItem()
    {
        SysFreeString(name_);
        InterlockedDecrement(&g_objects);
    }

    // The one place that picks the base standing for the object's identity. A direct conversion to
    // IUnknown would be ambiguous, as several bases derive from it.
    Main* MainInterface() { return this; }

    // IUnknown, answered the same by every part.
    STDMETHODIMP QueryInterface(REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        // COM requires that asking for IUnknown gives the same pointer whichever interface is
        // asked, hence the common MainInterface. ISPersistXml is offered only while persistable_
        // is set, which lets a test present an item that cannot be saved.
        if (iid == IID_IUnknown || iid == IID_IDispatch || Layout::IsItemInterface(iid))
            *object = MainInterface();
        else if (iid == IID_ISPersistXml && persistable_)
            *object = static_cast<ISPersistXml*>(this);
        else if (iid == IID_ISupportErrorInfo)
            *object = static_cast<ISupportErrorInfo*>(this);
        else if (iid == IID_ITestItemControl)
            *object = static_cast<ITestItemControl*>(this);
        else
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return InterlockedIncrement(&references_); }
    STDMETHODIMP_(ULONG) Release() override
    {
        // The count is kept in a local because the member no longer exists after delete this.
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0)
            delete this;
        return left;
    }

    // IDispatch: the property Name only.
    STDMETHODIMP GetTypeInfoCount(UINT* count) override
    {
        *count = 0;
        return S_OK;
    }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override
    {
        // Accepts a single name, ignoring case, so "name" works as well as "Name". A request that
        // also lists named arguments has a count above 1 and is refused.
        if (count != 1 || _wcsicmp(names[0], L"Name") != 0) {
            ids[0] = DISPID_UNKNOWN;
            return DISP_E_UNKNOWNNAME;
        }
        ids[0] = kNameDispId;
        return S_OK;
    }
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO*,
                        UINT*) override
    {
        if (id != kNameDispId)
            return DISP_E_MEMBERNOTFOUND;
        // Both kinds of put are treated alike; any other flag falls through to the read below.
        if (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) {
            if (!params || params->cArgs != 1)
                return DISP_E_BADPARAMCOUNT;
            VARIANT text;
            VariantInit(&text);
            // Converts into a separate variant, so the caller's argument stays as it was. A VT_I4
            // holding 42, for example, becomes the name "42".
            HRESULT hr = VariantChangeType(&text, &params->rgvarg[0], 0, VT_BSTR);
            if (FAILED(hr))
                return hr;
            // SetName makes its own copy, so the converted text can be cleared right after.
            SetName(V_BSTR(&text));
            VariantClear(&text);
            return S_OK;
        }
        // A caller that passes no place for the result does not want the value, which is not an
        // error.
        if (!result)
            return S_OK;
        VariantInit(result);
        V_VT(result) = VT_BSTR;
        return GetName(&V_BSTR(result));
    }

    // The cloneable slots.
    STDMETHODIMP Clone(VARIANT_BOOL, IUnknown** clone) override
    {
        if (FAILED(cloneFailure_))
            return cloneFailure_;
        // The copy takes over the name only; failure codes, persistable flag and compare count
        // start at their defaults. Its initial reference passes to the caller, so no AddRef is
        // needed.
        auto* copy = new TestItem<Layout>;
        copy->SetName(name_);
        *clone = copy->MainInterface();
        return S_OK;
    }
    STDMETHODIMP CopyTo(IUnknown*, VARIANT_BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP Equals(IUnknown* other, VARIANT_BOOL* equal) override
    {
        // Counted ahead of the failure check, so a compare told to fail still shows in
        // EqualsCalls.
        ++equalsCalls_;
        if (FAILED(equalsFailure_)) {
            ReportError(equalsFailure_);
            return equalsFailure_;
        }
        *equal = VARIANT_FALSE;
        ITestItemControl* control = nullptr;
        // Another item is recognized by its control interface, whichever layout it has. A null or
        // foreign object is simply unequal, with S_OK.
        if (other && SUCCEEDED(other->QueryInterface(IID_ITestItemControl, reinterpret_cast<void**>(&control)))) {
            BSTR otherName = nullptr;
            // GetName turns a missing name into an empty string, and the own name gets the same
            // treatment below, so unset and empty names are equal. Case matters: "a" and "A"
            // differ.
            control->GetName(&otherName);
            *equal = std::wcscmp(name_ ? name_ : L"", otherName ? otherName : L"") == 0 ? VARIANT_TRUE : VARIANT_FALSE;
            SysFreeString(otherName);
            control->Release();
        }
        return S_OK;
    }
    STDMETHODIMP get_ClassName(BSTR* name) override
    {
        *name = SysAllocString(Layout::kTypeName);
        return S_OK;
    }

    // ISPersistXml.
    STDMETHODIMP GetInterfaceIds(ULONG*, IID**) override { return E_NOTIMPL; }
    STDMETHODIMP GetXmlClassName(BSTR* name) override { return get_ClassName(name); }
    STDMETHODIMP SaveXml(IUnknown* node, BOOL, IUnknown*) override
    {
        IXMLDOMElement* element = nullptr;
        // The node arrives as a plain IUnknown and has to be an XML element; anything else ends
        // the save with the error from the query.
        HRESULT hr = node ? node->QueryInterface(IID_IXMLDOMElement, reinterpret_cast<void**>(&element)) : E_POINTER;
        if (FAILED(hr))
            return hr;
        VARIANT value;
        V_VT(&value) = VT_BSTR;
        V_BSTR(&value) = SysAllocString(L"2");
        BSTR version = SysAllocString(L"version");
        hr = element->setAttribute(version, value);
        SysFreeString(version);
        VariantClear(&value);
        // VariantClear has reset the type to empty, so it must be set again before the variant is
        // reused for the name.
        V_VT(&value) = VT_BSTR;
        V_BSTR(&value) = SysAllocString(name_ ? name_ : L"");
        BSTR attribute = SysAllocString(L"Name");
        // Skipped if writing the version failed, but the strings and the element are still
        // released below.
        if (SUCCEEDED(hr))
            hr = element->setAttribute(attribute, value);
        SysFreeString(attribute);
        VariantClear(&value);
        element->Release();
        return hr;
    }
    STDMETHODIMP LoadXml(IUnknown* node, IUnknown*) override
    {
        IXMLDOMElement* element = nullptr;
        HRESULT hr = node ? node->QueryInterface(IID_IXMLDOMElement, reinterpret_cast<void**>(&element)) : E_POINTER;
        if (FAILED(hr))
            return hr;
        VARIANT value;
        VariantInit(&value);
        BSTR attribute = SysAllocString(L"Name");
        hr = element->getAttribute(attribute, &value);
        SysFreeString(attribute);
        // For a missing attribute MSXML answers S_FALSE with a null variant. The type check then
        // keeps the present name, and the return line turns S_FALSE into S_OK.
        if (SUCCEEDED(hr) && V_VT(&value) == VT_BSTR)
            SetName(V_BSTR(&value));
        VariantClear(&value);
        element->Release();
        return SUCCEEDED(hr) ? S_OK : hr;
    }
    STDMETHODIMP GetXmlVersion(long* version) override
    {
        if (version)
            *version = 1;
        return S_OK;
    }

    // ISupportErrorInfo: for every interface.
    STDMETHODIMP InterfaceSupportsErrorInfo(REFIID) override { return S_OK; }

    // ITestItemControl.
    STDMETHODIMP SetName(const wchar_t* name) override
    {
        // SysFreeString accepts null, so the first call needs no special case. Passing null
        // removes the name, which GetName then reports as an empty string.
        SysFreeString(name_);
        name_ = name ? SysAllocString(name) : nullptr;
        return S_OK;
    }
    STDMETHODIMP GetName(BSTR* name) override
    {
        *name = SysAllocString(name_ ? name_ : L"");
        return S_OK;
    }
    // Sets what Clone and Equals answer from now on. Only failing codes take effect, since both
    // test with FAILED; passing S_OK restores normal behavior.
    STDMETHODIMP SetFailures(HRESULT clone, HRESULT equals) override
    {
        cloneFailure_ = clone;
        equalsFailure_ = equals;
        return S_OK;
    }
    STDMETHODIMP SetPersistable(BOOL persistable) override
    {
        // Affects later QueryInterface calls only; an ISPersistXml pointer already handed out
        // keeps working.
        persistable_ = persistable != FALSE;
        return S_OK;
    }
    long STDMETHODCALLTYPE EqualsCalls() override { return equalsCalls_; }

private:
    void ReportError(HRESULT) const
    {
        ICreateErrorInfo* create = nullptr;
        if (FAILED(CreateErrorInfo(&create)))
            return;
        // The item's name becomes the error description, so whoever reads the error info can tell
        // which item failed.
        create->SetDescription(name_);
        IErrorInfo* info = nullptr;
        if (SUCCEEDED(create->QueryInterface(IID_IErrorInfo, reinterpret_cast<void**>(&info)))) {
            // SetErrorInfo keeps its own reference to the error object for this thread, so the
            // local ones are released here.
            SetErrorInfo(0, info);
            info->Release();
        }
        create->Release();
    }

    // Starts at 1, so whoever calls new owns the item and must release it or pass that reference
    // on.
    LONG references_ = 1;
    BSTR name_ = nullptr;
    HRESULT cloneFailure_ = S_OK;
    HRESULT equalsFailure_ = S_OK;
    bool persistable_ = true;
    long equalsCalls_ = 0;
};

template <class Layout>
class ItemFactory final : public ProcessClassFactory {
public:
    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        if (outer)
            return CLASS_E_NOAGGREGATION;
        auto* item = new TestItem<Layout>;
        const HRESULT hr = item->QueryInterface(iid, object);
        item->Release();
        return hr;
    }
};

ItemFactory<StandardLayout> g_itemFactory;
ItemFactory<DrawingLayout> g_drawingItemFactory;

std::wstring RegistryForm(REFCLSID clsid)
{
    // The registry form of a GUID has 38 characters with braces and hyphens, 39 with the
    // terminating null, so 40 is enough.
    wchar_t text[40];
    StringFromGUID2(clsid, text, 40);
    return text;
}

bool SetKeyValue(const std::wstring& key, const wchar_t* name, const std::wstring& value)
{
    HKEY handle = nullptr;
    // Opens the key if it exists and otherwise creates it, including missing parent keys, so
    // registering twice just rewrites the values.
    if (RegCreateKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &handle, nullptr) !=
        ERROR_SUCCESS)
        return false;
    // The size is in bytes and includes the terminating null: "Both" gives (4 + 1) * 2 = 10. A
    // null name sets the key's default value.
    const LONG result = RegSetValueExW(handle, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                                       static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(handle);
    return result == ERROR_SUCCESS;
}

struct Registration {
    const CLSID* clsid;
    const wchar_t* progId;
};
// Both registering and unregistering run over this table, so a new class is added here once. The
// names repeat the kTypeName of the layouts and must stay equal to them for a type name to lead
// back to its class.
const Registration kRegistrations[] = {
    {&CLSID_CollectionTestItem, L"OrvaneCollTest.Item"},
    {&CLSID_CollectionTestDrawingItem, L"OrvaneCollTest.DrawingItem"},
};

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    // Saved because GetModuleFileNameW with a null handle would return the path of the host
    // program, not of this DLL.
    if (reason == DLL_PROCESS_ATTACH)
        g_module = instance;
    return TRUE;
}

STDAPI DllCanUnloadNow()
{
    return g_objects == 0 ? S_OK : S_FALSE;
}

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, LPVOID* object)
{
    // The class id selects the layout: from here on the item's vtable and accepted interfaces are
    // fixed by the factory chosen.
    if (clsid == CLSID_CollectionTestItem)
        return g_itemFactory.QueryInterface(iid, object);
    if (clsid == CLSID_CollectionTestDrawingItem)
        return g_drawingItemFactory.QueryInterface(iid, object);
    *object = nullptr;
    return CLASS_E_CLASSNOTAVAILABLE;
}

STDAPI DllRegisterServer()
{
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(g_module, path, MAX_PATH);
    for (const Registration& entry : kRegistrations) {
        const std::wstring clsid = RegistryForm(*entry.clsid);
        const std::wstring classKey = L"CLSID\\" + clsid;
        // The && chain stops at the first failed write, and ok carries the failure past the loop
        // below to the SELFREG_E_CLASS return.
        bool ok = SetKeyValue(classKey + L"\\InprocServer32", nullptr, path) &&
                  SetKeyValue(classKey + L"\\InprocServer32", L"ThreadingModel", L"Both");
        // Each class can be found under two names, for example OrvaneCollTest.Item and
        // OrvaneCollTest.Item.2, both leading to the same class id.
        for (const std::wstring& progId : {std::wstring(entry.progId), std::wstring(entry.progId) + L".2"})
            ok = ok && SetKeyValue(progId + L"\\CLSID", nullptr, clsid);
        if (!ok)
            return SELFREG_E_CLASS;
    }
    return S_OK;
}

STDAPI DllUnregisterServer()
{
    for (const Registration& entry : kRegistrations) {
        // The whole tree is deleted because InprocServer32 lies below the class key. Results are
        // ignored, so unregistering a server that was not registered also succeeds.
        RegDeleteTreeW(HKEY_CLASSES_ROOT, (L"CLSID\\" + RegistryForm(*entry.clsid)).c_str());
        RegDeleteTreeW(HKEY_CLASSES_ROOT, entry.progId);
        RegDeleteTreeW(HKEY_CLASSES_ROOT, (std::wstring(entry.progId) + L".2").c_str());
    }
    return S_OK;
}
