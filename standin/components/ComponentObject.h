// The bases of a cloneable component of this DLL, built like the server's own classes on the
// object framework: the dual interface I over the type library, Clone, CopyTo, Equals and
// ClassName (Cloneable), ISPersistXml, ISupportErrorInfo for I, and the two workers driven by the
// class's property table. The class adds its interface table, its accessors, its table
// (WalkProperties) and its name:
//
//     class CFieldFormat : public CComponentObject<CFieldFormat, IVMXFieldFormat, &IID_IVMXFieldFormat,
//                                                  &CLSID_FieldFormat> {
//     public:
//         static constexpr const wchar_t kComponentName[] = L"FieldFormat";
//         BEGIN_COM_MAP(CFieldFormat) ... END_COM_MAP()
//         ...
//     };
//
// The registered class name is "VxComponents.<name>" (ClassName, xsi:type) and the XML version
// "1", the version of the versioned ProgID, so that a nested element loads again by ProgID.
// Objects are created standalone only (CLASS_E_NOAGGREGATION with an outer unknown), and not at
// all while the test switch refuses the class (CreationSwitch.h).
#pragma once

#include <windows.h>
#include <msxml2.h>

#include <cwchar>

#include "Cloneable.h"
#include "CreationSwitch.h"
#include "ISXmlSerializableImpl.h"
#include "Orvane.h"
#include "PropertyWalk.h"
#include "atl/CComCoClass.h"
#include "atl/CComObjectRootEx.h"
#include "atl/IDispatchImpl.h"
#include "atl/ISupportErrorInfoImpl.h"

inline constexpr const wchar_t kComponentProgIdPrefix[] = L"VxComponents.";
inline constexpr const wchar_t kComponentXmlVersion[] = L"1";

// The refusal of the switch as an error report naming the class.
HRESULT ReportCreationRefused(const wchar_t* className) noexcept;

// "VxComponents.<name>" of the class T, put together on first use.
template <class T>
const wchar_t* ComponentXmlTypeName() noexcept
{
    static const struct Name {
        Name()
        {
            std::wcsncpy(text, kComponentProgIdPrefix, 64);
            std::wcsncat(text, T::kComponentName, 63 - std::wcslen(text));
        }
        wchar_t text[64] = {};
    } name;
    return name.text;
}

template <class T, class I, const IID* piid, const CLSID* pclsid>
class CComponentObject : public CComObjectRootEx<CComMultiThreadModelNoCS>,
                         public CComCoClass<T, pclsid>,
                         public ISupportErrorInfoImpl<piid>,
                         public ISXmlSerializableImpl<T, &ComponentXmlTypeName<T>>,
                         public Cloneable<T, IDispatchImpl<I, piid, &LIBID_VelmoraDadidedLib, 13, 0>, I> {
public:
    DECLARE_NO_REGISTRY()

    I* GetMainInterface() override { return static_cast<I*>(this); }

    HRESULT CopyOrCompare(I* other, VARIANT_BOOL deep, VARIANT_BOOL* result, long mode) override
    {
        return WalkCopyOrCompare<I>(*static_cast<T*>(this), other, deep, result, mode);
    }

    void SerializeXml(IXMLDOMElement* element, bool load, IUnknown* context) override
    {
        WalkSerializeXml(*static_cast<T*>(this), element, load, context, kComponentXmlVersion);
    }

    class _CreatorClass {
    public:
        static HRESULT WINAPI CreateInstance(void* pv, REFIID iid, void** ppv)
        {
            if (!ppv)
                return E_POINTER;
            *ppv = nullptr;
            if (CreationRefused(T::kComponentName, CreationStage::Instance))
                return ReportCreationRefused(T::kComponentName);
            using Creator = CComCreator2<CComCreator<CComObject<T>>, CComFailCreator<CLASS_E_NOAGGREGATION>>;
            return Creator::CreateInstance(pv, iid, ppv);
        }
    };
};
