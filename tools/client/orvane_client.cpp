// A small client of the server: loads the type library from the registered DLL and, for every
// class the library describes, asks COM for its class object and creates an instance, reporting
// what it found.
#include <windows.h>
#include <ole2.h>
#include <oleauto.h>

#include <cwchar>

namespace {

const wchar_t* kServer = L"VelmoraDadided.dll";

struct ComScope {
    HRESULT hr = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    ~ComScope() { if (SUCCEEDED(hr)) CoUninitialize(); }
};

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    ComScope com;
    const wchar_t* path = argc > 1 ? argv[1] : kServer;
    ITypeLib* library = nullptr;
    HRESULT hr = LoadTypeLibEx(path, REGKIND_NONE, &library);
    if (FAILED(hr)) {
        std::wprintf(L"cannot load the type library of %ls: 0x%08lX\n", path, static_cast<unsigned long>(hr));
        return 1;
    }
    int classes = 0, available = 0, created = 0;
    for (UINT i = 0, n = library->GetTypeInfoCount(); i < n; ++i) {
        TYPEKIND kind;
        if (FAILED(library->GetTypeInfoType(i, &kind)) || kind != TKIND_COCLASS)
            continue;
        ITypeInfo* info = nullptr;
        TYPEATTR* attr = nullptr;
        BSTR name = nullptr;
        if (FAILED(library->GetTypeInfo(i, &info)))
            continue;
        library->GetDocumentation(i, &name, nullptr, nullptr, nullptr);
        if (SUCCEEDED(info->GetTypeAttr(&attr))) {
            ++classes;
            IClassFactory* factory = nullptr;
            HRESULT found = CoGetClassObject(attr->guid, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory,
                                             reinterpret_cast<void**>(&factory));
            HRESULT made = E_FAIL;
            if (SUCCEEDED(found)) {
                ++available;
                IUnknown* object = nullptr;
                made = factory->CreateInstance(nullptr, IID_IUnknown, reinterpret_cast<void**>(&object));
                if (SUCCEEDED(made)) {
                    ++created;
                    object->Release();
                }
                factory->Release();
            }
            std::wprintf(L"%-36ls class object 0x%08lX  instance 0x%08lX\n", name ? name : L"?",
                         static_cast<unsigned long>(found), static_cast<unsigned long>(made));
            info->ReleaseTypeAttr(attr);
        }
        SysFreeString(name);
        info->Release();
    }
    library->Release();
    std::wprintf(L"%d classes in the type library, %d class objects available, %d instances created\n", classes,
                 available, created);
    return 0;
}
