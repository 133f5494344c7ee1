// Making objects of the server's own classes.
//
//   CreateObject<C>(holder)       a new CComObject<C> (constructor, then FinalConstruct) handed out
//                                 in its owning holder: CComPtr<CComObject<C>> for the C++ members,
//                                 or CComPtr<I> for one of its interfaces. The holder owns the one
//                                 reference; no caller adds or drops references by hand. On failure
//                                 the holder is null.
//   CreateObject<C>(holder, data)  the same, with data handed to the new object before its
//                                 FinalConstruct: a class that takes such data declares its type with
//                                 DECLARE_CREATION_DATA(Data) and takes it in FinalConstruct with
//                                 TakeCreationData(); a C made any other way (its class object, the
//                                 overload above) takes null there.
//   HeldClassObject objects(clsid[, context])
//                                 the class object of a registered class, got once through
//                                 CoGetClassObject (in-process server unless a context is given) on
//                                 the first Create and held until the holder goes. Where many
//                                 instances are made in a row this spares a registry lookup for each.
//                                 When the class object cannot be got, every Create fails with that
//                                 HRESULT, as CoCreateInstance with the same context does, until
//                                 Forget lets the holder ask again.
//   CreationScope scope;          on the stack of a walk (a copy, a compare, an XML save or load):
//                                 while the outermost scope of the thread lives, CreateRegistered
//                                 without a holder of its own takes the class objects that scope
//                                 holds, one per class and context, got on first use; they go when
//                                 it ends, so no class object outlives the walk. Inner scopes join
//                                 the outermost one.
//   CreateRegistered(clsid, iid, holder, objects[, context])
//                                 a new instance of a registered class asked for iid: through the held
//                                 class object when objects is given, else through the thread's
//                                 creation scope when one is open, else CoCreateInstance (in-process
//                                 server unless a context is given). On failure the holder is null.
//
// A getter of a held child made on first read goes through property_access::GetMadeOnFirstRead
// (PropertyAccessors.h).
#pragma once

#include <windows.h>

#include <array>
#include <memory>
#include <new>
#include <optional>
#include <type_traits>

#include "atl/ThreadSlot.h"
#include "atl/CComObject.h"
#include "atl/CComPtr.h"

// The data CreateObject<C>(holder, data) hands a new object; it reaches the object through the
// class library's SetVoid hook and is the object's to take once, in its FinalConstruct (the caller
// keeps it alive only for the creation).
#define DECLARE_CREATION_DATA(Data)                                                        \
public:                                                                                    \
    using CreationData = Data;                                                             \
    void SetVoid(void* pv) noexcept { m_creationData = static_cast<CreationData*>(pv); }   \
    CreationData* TakeCreationData() noexcept                                              \
    {                                                                                      \
        CreationData* data = m_creationData;                                               \
        m_creationData = nullptr;                                                          \
        return data;                                                                       \
    }                                                                                      \
                                                                                           \
private:                                                                                   \
    CreationData* m_creationData = nullptr;                                                \
                                                                                           \
public:

namespace object_creation {

template <class C>
HRESULT Create(CComPtr<CComObject<C>>& holder, void* data)
{
    holder.Release();
    CComObject<C>* created = nullptr;
    HRESULT hr = CComObject<C>::CreateInstance(&created, data);
    if (FAILED(hr))
        return hr;
    holder = created;  // the first reference
    return S_OK;
}

}  // namespace object_creation

template <class C>
HRESULT CreateObject(CComPtr<CComObject<C>>& holder)
{
    return object_creation::Create(holder, nullptr);
}

template <class C>
HRESULT CreateObject(CComPtr<CComObject<C>>& holder, typename C::CreationData& data)
{
    return object_creation::Create(holder, &data);
}

// The object's main interface (its GetMainInterface) when I is that interface, else a query.
template <class C, class I>
HRESULT CreateObject(CComPtr<I>& holder)
{
    holder.Release();
    CComPtr<CComObject<C>> created;
    HRESULT hr = CreateObject<C>(created);
    if (FAILED(hr))
        return hr;
    if constexpr (std::is_convertible_v<decltype(created->GetMainInterface()), I*>) {
        holder = created->GetMainInterface();
        return S_OK;
    } else {
        return holder.QueryFrom(created->GetMainInterface());
    }
}

class HeldClassObject {
public:
    explicit HeldClassObject(const CLSID& clsid, DWORD context = CLSCTX_INPROC_SERVER) noexcept
        : m_clsid(clsid), m_context(context)
    {
    }
    HeldClassObject(const HeldClassObject&) = delete;
    HeldClassObject& operator=(const HeldClassObject&) = delete;

    bool Holds(const CLSID& clsid, DWORD context) const noexcept
    {
        return context == m_context && InlineIsEqualGUID(clsid, m_clsid);
    }

    template <class I>
    HRESULT Create(REFIID iid, CComPtr<I>& holder)
    {
        holder.Release();
        if (!m_tried) {
            m_tried = true;
            m_result = CoGetClassObject(m_clsid, m_context, nullptr, IID_IClassFactory,
                                        reinterpret_cast<void**>(&m_classObject));
        }
        if (FAILED(m_result))
            return m_result;
        return m_classObject->CreateInstance(nullptr, iid, reinterpret_cast<void**>(&holder));
    }

    // Lets the class object (or the failure to get it) go: the next Create asks COM again.
    void Forget() noexcept
    {
        m_classObject.Release();
        m_tried = false;
        m_result = S_OK;
    }

private:
    const CLSID m_clsid;
    const DWORD m_context;
    bool m_tried = false;
    HRESULT m_result = S_OK;
    CComPtr<IClassFactory> m_classObject;
};

class CreationScope {
public:
    CreationScope() noexcept : m_outermost(!Outermost::Get())
    {
        if (m_outermost)
            Outermost::Set(this);
    }
    ~CreationScope()
    {
        if (m_outermost)
            Outermost::Set(nullptr);
    }
    CreationScope(const CreationScope&) = delete;
    CreationScope& operator=(const CreationScope&) = delete;

    // The class object the thread's open scope holds for the class and context, null when no
    // scope is open (or the scope holds as many classes as it can).
    static HeldClassObject* Held(const CLSID& clsid, DWORD context) noexcept
    {
        CreationScope* scope = Outermost::Get();
        if (!scope)
            return nullptr;
        if (!scope->m_held) {
            scope->m_held.reset(new (std::nothrow) HeldObjects());
            if (!scope->m_held)
                return nullptr;
        }
        for (std::optional<HeldClassObject>& held : *scope->m_held) {
            if (!held)
                return &held.emplace(clsid, context);
            if (held->Holds(clsid, context))
                return &*held;
        }
        return nullptr;
    }

private:
    struct OutermostScopeSlot;
    using Outermost = ThreadSlot<OutermostScopeSlot, CreationScope>;

    // Made on the first class the outermost scope is asked for: most walks make none, and every
    // Clone and CopyTo opens a scope.
    using HeldObjects = std::array<std::optional<HeldClassObject>, 4>;

    const bool m_outermost;
    std::unique_ptr<HeldObjects> m_held;
};

template <class I>
HRESULT CreateRegistered(const CLSID& clsid, REFIID iid, CComPtr<I>& holder, HeldClassObject* objects,
                         DWORD context = CLSCTX_INPROC_SERVER)
{
    if (!objects)
        objects = CreationScope::Held(clsid, context);
    if (objects)
        return objects->Create(iid, holder);
    holder.Release();
    return CoCreateInstance(clsid, nullptr, context, iid, reinterpret_cast<void**>(&holder));
}
