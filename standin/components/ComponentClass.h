// The class declaration of a cloneable component of this DLL: its class ID, its name (the class
// declares static constexpr const wchar_t kComponentName[] = L"FieldFormat"), its registered class
// name "VxComponents.<name>" (ClassName, xsi:type) and its XML version "1" (the version of its
// versioned ProgID, so that a nested element loads again by ProgID). Objects are created
// standalone only (CLASS_E_NOAGGREGATION with an outer unknown), and not at all while the test
// switch refuses the class (CreationSwitch.h).
#pragma once

#include <windows.h>

#include <cwchar>
#include <string>

#include "CreationSwitch.h"
#include "ErrorReporting.h"
#include "atl/CComCoClass.h"

inline constexpr const wchar_t kComponentProgIdPrefix[] = L"VxComponents.";
inline constexpr const wchar_t kComponentXmlVersion[] = L"1";

// The refusal of the switch as an error report naming the class.
HRESULT ReportCreationRefused(const wchar_t* className) noexcept;

template <class T, const CLSID* pclsid>
class CComponentClass : public CComCoClass<T, pclsid> {
public:
    DECLARE_NO_REGISTRY()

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

    static const wchar_t* XmlTypeName() noexcept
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
};
