// One property table per class drives copy, compare, XML save and XML load.
//
// Each class (each layer of a class) names its properties once, in their fixed order, in a member
// template that a walker visits:
//
//     template <class Walker>
//     void WalkProperties(Walker& w)
//     {
//         BaseLayer::WalkProperties(w);                  // layers base first
//         w.Value(L"OverriddenInfo", m_overriddenInfo,
//                 &IVMXRuntimeBorder::get_OverriddenInfo, &IVMXRuntimeBorder::put_OverriddenInfo);
//         w.Enum(L"LeftLineStyle", m_leftLineStyle, CLineStyleEnumTagMap::Instance(),
//                &IVMXRuntimeBorder::get_LeftLineStyle, &IVMXRuntimeBorder::put_LeftLineStyle);
//         w.Flag(L"HasDropShadow", m_hasDropShadow,
//                &IVMXRuntimeBorder::get_HasDropShadow, &IVMXRuntimeBorder::put_HasDropShadow);
//         ...
//     }
//
// and implements its worker and serializer with one call each:
//
//     HRESULT CopyOrCompare(IVMXRuntimeBorder* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
//                           long mode) override
//     { return WalkCopyOrCompare<IVMXRuntimeBorder>(*this, other, deep, result, mode); }
//
//     void SerializeXml(IXMLDOMElement* element, bool load, IUnknown* context) override
//     { WalkSerializeXml(*this, element, load, context); }
//
// Entry kinds; each takes the XML tag (null: not persisted), the member, and the getter and
// setter of an interface the walked object answers (null pair: not copied nor compared):
//   Value    long, int, short, double, OLE_COLOR or an enum stored as a number; XML by the
//            member's type (long and unsigned as long, int, short, double).
//   Enum     an enum member with its tag map; XML as the tag word.
//   Flag     a one-byte flag answered as VARIANT_BOOL; compared as truth values, copied as
//            VARIANT_TRUE or VARIANT_FALSE, XML "true" or "false".
//   String   an owned string (CComBSTR) or a CurrentString; copied from and compared with the
//            current value; a CurrentString's owned string is made current on load.
//   Variant  a CComVariant; compared with CompareVariants, XML in the VARIANT form.
//   Child    a held child object or child collection (CComPtr<C>): copy takes it as held (deep:
//            its Clone, shallow: the same pointer), compare reads both sides through the getter
//            (which may create it) and uses ItemsEqual, XML saves it as held through its
//            ISPersistXml and on load replaces it.
//
// A walker stops at the first failure (copy, compare) or the first difference (compare); later
// entries do nothing. Steps a table needs beyond these (such as preparing owned strings before a
// save) test the walker's kind: if constexpr (Walker::kKind == PropertyWalkKind::XmlSave) ...
#pragma once

#include <windows.h>
#include <msxml2.h>

#include <type_traits>

#include "CompareWalker.h"
#include "CopyWalker.h"
#include "XmlLoadWalker.h"
#include "XmlSaveWalker.h"
#include "XmlVersion.h"
#include "atl/CComPtr.h"

// The worker contract of every class with a property table. Own is the interface the walk uses
// (the class's own interface within a family that shares I, else I itself):
//   1. other null: E_POINTER, nothing written;
//   2. mode 1 with a null result: E_POINTER; a mode other than 0 and 1: E_INVALIDARG;
//   3. a given result is preset to VARIANT_TRUE (copy mode too);
//   4. within a family, other must answer Own: else VARIANT_FALSE with S_OK on compare,
//      E_NOINTERFACE on copy;
//   5. the walk: mode 0 through other's setters, mode 1 through other's getters.
template <class Own, class T, class I>
HRESULT WalkCopyOrCompare(T& self, I* other, VARIANT_BOOL deep, VARIANT_BOOL* result, long mode)
{
    if (!other)
        return E_POINTER;
    if (mode == 1) {
        if (!result)
            return E_POINTER;
    } else if (mode != 0) {
        return E_INVALIDARG;
    }
    if (result)
        *result = VARIANT_TRUE;

    CComPtr<Own> typed;
    if constexpr (std::is_same_v<Own, I>) {
        typed = other;
    } else if (FAILED(other->QueryInterface(__uuidof(Own), reinterpret_cast<void**>(&typed))) || !typed) {
        if (mode == 1) {
            *result = VARIANT_FALSE;
            return S_OK;
        }
        return E_NOINTERFACE;
    }

    if (mode == 0) {
        CopyWalker<Own> walker(typed, deep);
        self.WalkProperties(walker);
        return walker.Result();
    }
    CompareWalker<Own> walker(static_cast<Own*>(&self), typed, result);
    self.WalkProperties(walker);
    return walker.Result();
}

// The serializer of every class with a property table: on save the version attribute ("2" unless
// the class names its own) first, then the table; on load the table (the version is not read).
// Failures are raised as _com_error.
template <class T>
void WalkSerializeXml(T& self, IXMLDOMElement* element, bool load, IUnknown* context, const wchar_t* version = L"2")
{
    if (load) {
        XmlLoadWalker walker(element, context);
        self.WalkProperties(walker);
    } else {
        _xml_util::WriteXmlVersion(element, context, version);
        XmlSaveWalker walker(element, context);
        self.WalkProperties(walker);
    }
}
