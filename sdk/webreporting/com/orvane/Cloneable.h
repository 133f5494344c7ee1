// Clone, CopyTo, Equals and ClassName of every cloneable class, written once over the class's
// single copy-or-compare worker.
//
//     class CRuntimeBorder : ...,
//         public Cloneable<CRuntimeBorder,
//                          ClassDispatch<IVMXRuntimeBorder, &IID_IVMXRuntimeBorder>,
//                          IVMXRuntimeBorder>
//
// T is the class, I its cloneable interface (the dual interface that carries the four
// operations; for a family such as the report objects the family's base interface), Base the
// layer the template derives from: the IDispatch implementation over I, or a family's
// implementation template that ends in it. The template adds the internal interface
// (IVMXObjectImpl) and the empty base CloneableUtil.
//
// The class supplies two virtual functions:
//   - CopyOrCompare(other, deep, result, mode): the worker; mode 0 copies this object onto other
//     through other's setters, mode 1 compares it with other through other's getters. Classes
//     that list their properties in a WalkProperties table implement it with one call of
//     WalkCopyOrCompare (PropertyWalk.h), which keeps the contract's argument checks, the result
//     preset and the family check in one place.
//   - GetMainInterface(): the object's I pointer without an added reference
//     (DECLARE_MAIN_INTERFACE in GetMainInterface.h).
//
// Two hooks a class may hide with a static function of its own:
//   - LiteralClassName(): the fixed class name of a class that is not persistable; the default
//     (null) makes ClassName answer the registered class name through the object's ISPersistXml.
//   - CreateCloneInstance(CComPtr<CComObject<T>>& object): the new object that Clone fills; the
//     default creates a standalone CComObject<T> exactly as the class object does (constructor
//     defaults, then FinalConstruct).
//
// Registered classes made during a Clone, CopyTo or Equals (the field strings made before a copy
// or a compare, a group-tree node's child collection) come from class objects held for the
// length of the outermost such call on the thread (CreationScope, ObjectCreation.h).
//
// A copy runs in a copy session (CopySession.h): a deep copy clones each shared child once, and
// the copy walk of the new object that Clone fills may reach it through C++ (CopyWalker.h).
//
// A deep copy or a compare of an object graph that reaches itself would recurse without end: the
// template keeps CopyTo and Equals of one object from running inside themselves on the same
// thread and fails such a walk with kCyclicObjectGraph and error information; a graph nested
// more than kMaxNestedObjects objects deep fails with kNestingTooDeep.
#pragma once

#include <windows.h>
#include <oleauto.h>

#include "ClassKit.h"
#include "CloneableUtil.h"
#include "CopySession.h"
#include "GetMainInterface.h"
#include "IVMXObjectImpl.h"
#include "IsSameObject.h"
#include "ObjectCreation.h"
#include "Orvane.h"
#include "VisitGuard.h"
#include "atl/CComObject.h"
#include "atl/CComPtr.h"
#include "atl/ComBoundary.h"

// The tags that keep the guards of copies and compares apart.
struct CloneableCopyWalk;
struct CloneableCompareWalk;

// Reports the revisit of an object in a copy or compare (kCyclicObjectGraph, raised at the given
// line of this header) as the thread's error information and answers its HRESULT.
HRESULT ReportCyclicObjectGraph(long line) noexcept;

template <class T, class Base, class I>
class Cloneable : public Base, public IVMXObjectImpl<T, I>, public CloneableUtil {
public:
    using CloneableInterface = I;

    // A new object of the class, a deep or shallow copy of this one. On failure *ppVal stays as
    // it was.
    STDMETHOD(Clone)(VARIANT_BOOL DeepClone, I** ppVal) override
    {
        if (!ppVal)
            return E_POINTER;
        COM_BOUNDARY_TRY
        CreationScope scope;
        CopySession session(Main());
        CComPtr<CComObject<T>> created;
        HRESULT hr = T::CreateCloneInstance(created);
        if (FAILED(hr))
            return hr;
        I* const clone = created->GetMainInterface();  // the holder's reference keeps it
        CopySession::Current()->OfferCounterpart<T>(created.p);
        {
            CopySession::JoinGrant join(Main());
            hr = this->CopyTo(clone, DeepClone);
        }
        CopySession::Current()->OfferCounterpart<T>(nullptr);
        if (FAILED(hr))
            return hr;  // the holder destroys the partly filled object
        created.Detach();  // its reference goes to the caller with the interface
        *ppVal = clone;
        return hr;
        COM_BOUNDARY_CATCH
    }

    STDMETHOD(CopyTo)(I* target, VARIANT_BOOL DeepCopy) override
    {
        COM_BOUNDARY_TRY
        CreationScope scope;
        CopySession session(Main());
        if (!CopySession::Current()->IsOffered<T>(target) && IsSameObject(Main(), target))
            return S_OK;
        CVisitGuard<CloneableCopyWalk> guard(Main());
        if (guard.IsRevisit())
            return ReportCyclicObjectGraph(__LINE__);
        if (guard.IsTooDeep())
            return ReportNestingTooDeep(L".\\Cloneable", __LINE__);
        return Self()->CopyOrCompare(target, DeepCopy, nullptr, 0);
        COM_BOUNDARY_CATCH
    }

    STDMETHOD(Equals)(I* other, VARIANT_BOOL* pvbEquals) override
    {
        if (!pvbEquals)
            return E_POINTER;
        COM_BOUNDARY_TRY
        if (IsSameObject(Main(), other)) {
            *pvbEquals = VARIANT_TRUE;
            return S_OK;
        }
        CreationScope scope;
        CVisitGuard<CloneableCompareWalk> guard(Main());
        if (guard.IsRevisit())
            return ReportCyclicObjectGraph(__LINE__);
        if (guard.IsTooDeep())
            return ReportNestingTooDeep(L".\\Cloneable", __LINE__);
        // A comparison is always deep.
        return Self()->CopyOrCompare(other, VARIANT_TRUE, pvbEquals, 1);
        COM_BOUNDARY_CATCH
    }

    STDMETHOD(get_ClassName)(BSTR* pbsClassName) override
    {
        if (!pbsClassName)
            return E_POINTER;
        *pbsClassName = nullptr;
        COM_BOUNDARY_TRY
        if (const wchar_t* literal = T::LiteralClassName()) {
            *pbsClassName = SysAllocString(literal);  // not tested: a failure answers null
            return S_OK;
        }
        CComPtr<ISPersistXml> persist;
        HRESULT hr = persist.QueryFrom(Main());
        if (FAILED(hr))
            return hr;
        return persist->GetXmlClassName(pbsClassName);
        COM_BOUNDARY_CATCH
    }

    // The worker: other null E_POINTER; mode 1 needs result (E_POINTER), modes other than 0 and 1
    // give E_INVALIDARG; result, when given, is preset to VARIANT_TRUE.
    virtual HRESULT CopyOrCompare(I* other, VARIANT_BOOL deep, VARIANT_BOOL* result, long mode) = 0;

    // The object's I pointer, without an added reference.
    virtual I* GetMainInterface() = 0;

    // Hook defaults, see above.
    static const wchar_t* LiteralClassName() noexcept { return nullptr; }
    static HRESULT CreateCloneInstance(CComPtr<CComObject<T>>& object) { return CreateObject<T>(object); }

private:
    T* Self() { return static_cast<T*>(this); }
    I* Main() { return Self()->GetMainInterface(); }
};
