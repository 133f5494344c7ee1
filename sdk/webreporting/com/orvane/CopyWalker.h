// Copies the properties of a property table onto another object through its setters (worker mode
// 0). The first failing setter, or a failing child Clone, ends the copy; what was set stays set.
// Children: deep clones each non-null child with the deep flag passed on (a clone that comes back
// as the family's interface is asked for the child's own; without it the copy fails with the
// query's HRESULT), shallow hands over the same pointer; a null child is handed on as null. A
// shared child (Shared) is cloned once for the whole copy (CopySession.h).
#pragma once

#include <windows.h>
#include <oleauto.h>

#include "CopySession.h"
#include "CurrentString.h"
#include "HandOver.h"
#include "Orvane.h"
#include "PropertyMethods.h"
#include "StringArenaRef.h"
#include "atl/CComBSTR.h"
#include "atl/CComPtr.h"
#include "atl/CComVariant.h"
#include "VariantEntry.h"
#include "EnumXmlTag.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

// The interface a Clone method answers: R for HRESULT X::Clone(VARIANT_BOOL, R**).
template <class M>
struct ClonedInterface;
template <class X, class R>
struct ClonedInterface<HRESULT (STDMETHODCALLTYPE X::*)(VARIANT_BOOL, R**)> {
    using Type = R;
};

// A clone of the child for a copy (its Clone with the deep flag passed on; a clone that comes back
// as a family's interface is asked for C), made in the copy's session (CopySession.h). Gives the
// failure of the clone or of the query.
template <class C>
HRESULT CloneChild(C* child, VARIANT_BOOL deep, CComPtr<C>& clone)
{
    using Cloned = typename ClonedInterface<decltype(&C::Clone)>::Type;
    CopySession::JoinGrant join(static_cast<Cloned*>(child));
    if constexpr (std::is_same_v<Cloned, C>) {
        return child->Clone(deep, &clone);
    } else {
        CComPtr<Cloned> made;
        HRESULT hr = child->Clone(deep, &made);
        if (FAILED(hr))
            return hr;
        return clone.QueryFrom(made);
    }
}

// What a copy hands to the target's setter for a held child: on a deep copy a clone of it
// (CloneChild), else the child itself; a null child is handed on as null. Gives put's result, or
// the failure of the clone.
template <class C, class Put>
HRESULT HandOverChild(C* child, VARIANT_BOOL deep, Put&& put)
{
    if (!child || deep == VARIANT_FALSE)
        return put(child);
    CComPtr<C> clone;
    HRESULT hr = CloneChild(child, deep, clone);
    if (FAILED(hr))
        return hr;
    return put(clone.p);
}

// The new object of the walked object's own class that a Clone fills (CopySession.h), beside the
// target interface the setters are called on: an entry may give it what a setter could take only
// as a copy (an arena string with a reference to its arena) in the same member of the new object.
struct CopyCounterpart {
    const void* source = nullptr;  // the walked object
    void* target = nullptr;        // the new object of its class
    std::size_t size = 0;          // of the class
};

template <class Own>
class CopyWalker {
public:
    CopyWalker(Own* target, VARIANT_BOOL deep, CopyCounterpart counterpart = {}) noexcept
        : target_(target), deep_(deep), counterpart_(counterpart)
    {
    }

    HRESULT Result() const noexcept { return hr_; }
    bool Active() const noexcept { return SUCCEEDED(hr_); }

    template <class M, class Itf, class V>
    void Value(const wchar_t*, M& member, PropertyGetter<Itf, V>, PropertySetter<Itf, V> put)
    {
        Set(put, static_cast<V>(member));
    }

    template <class M, class Itf, class V>
    void Enum(const wchar_t*, M& member, const _xml_util::CEnumXmlTag&, PropertyGetter<Itf, V>,
              PropertySetter<Itf, V> put)
    {
        Set(put, static_cast<V>(member));
    }

    template <class Itf>
    void Flag(const wchar_t*, BYTE& member, PropertyGetter<Itf, VARIANT_BOOL>, PropertySetter<Itf, VARIANT_BOOL> put)
    {
        Set(put, member ? VARIANT_TRUE : VARIANT_FALSE);
    }

    template <class Itf>
    void String(const wchar_t*, CComBSTR& member, PropertyGetter<Itf, BSTR>, PropertySetter<Itf, BSTR> put)
    {
        Set(put, member.m_str);
    }

    // The arena the twins after it may point into. A Clone's new object shares it (Arena).
    void Arena(StringArenaRef& arena) noexcept
    {
        arena_ = nullptr;
        StringArenaRef* theirs = Counterpart(arena);
        if (!Active() || !theirs || !arena)
            return;
        *theirs = arena;
        arena_ = arena.Get();
    }

    // A current value that is a string of the arena a Clone's new object shares (Arena) becomes
    // the current value of the same twin of the new object, without a copy. Any other is handed to
    // the setter as a real BSTR (the target may be a proxy), of which the setter stores a copy.
    template <class Itf>
    void Twin(const wchar_t*, CurrentString& member, PropertyGetter<Itf, BSTR>, PropertySetter<Itf, BSTR> put)
    {
        if (!Active())
            return;
        const wchar_t* current = member.Current();
        if (arena_ && current && current != member.Owned() && arena_->Contains(current)) {
            if (CurrentString* theirs = Counterpart(member)) {
                theirs->SetPointer(current);
                return;
            }
        }
        CComBSTR copy;
        BSTR text = nullptr;
        if (!member.CurrentBstr(copy, text)) {
            hr_ = E_OUTOFMEMORY;
            return;
        }
        Set(put, text);
    }
    void Twin(const wchar_t*, CurrentString&) noexcept {}

    // An entry whose copy depends on the deep flag takes it as PutTo's third argument.
    template <class Entry>
    void Custom(Entry& entry)
    {
        if (!Active())
            return;
        typename Entry::Value value{};
        hr_ = entry.Get(value);
        if (Active())
            hr_ = PutCustom(entry, value, 0);
    }

    template <class M, class Itf>
    void Variant(const wchar_t*, M& member, PropertyGetter<Itf, VARIANT>, PropertySetter<Itf, VARIANT> put)
    {
        if (!Active())
            return;
        CComVariant scratch;
        const VARIANT* view = nullptr;
        hr_ = ViewVariant(member, scratch, view);
        Set(put, *view);  // a view: the setter copies what it keeps
    }

    template <class C, class Itf>
    void Child(const wchar_t*, CComPtr<C>& member, PropertyGetter<Itf, C*>, PropertySetter<Itf, C*> put)
    {
        if (Active())
            hr_ = HandOverChild(member.p, deep_, [&](C* handed) { return (static_cast<Itf*>(target_)->*put)(handed); });
    }

    // A child that several objects may hold: as Child, except that a deep copy in a session makes
    // one clone of it for the whole copy (CopySession.h).
    template <class C, class Itf>
    void Shared(const wchar_t* tag, CComPtr<C>& member, PropertyGetter<Itf, C*> get, PropertySetter<Itf, C*> put)
    {
        CopySession* session = CopySession::Current();
        if (!session || !member || deep_ == VARIANT_FALSE) {
            Child(tag, member, get, put);
            return;
        }
        if (!Active())
            return;
        CComPtr<C> clone;
        hr_ = session->SharedClone(member.p, clone,
                                   [&](CComPtr<C>& made) { return CloneChild(member.p, deep_, made); });
        if (Active())
            hr_ = (static_cast<Itf*>(target_)->*put)(clone.p);
    }

    // A string list with the collection made from it (StringListCollection.h): on a deep copy, a
    // list not yet made into a collection, of the arena a Clone's new object shares (Arena), is
    // handed to the same member of the new object; otherwise the collection is made (at the place)
    // and handed over as a HandOver entry.
    template <class L, class Place, class C, class Itf>
    void Listed(const wchar_t* tag, L& member, const Place& place, PropertyGetter<Itf, C*> get)
    {
        if (!Active())
            return;
        L* theirs = deep_ != VARIANT_FALSE ? Counterpart(member) : nullptr;  // shallow: the one collection
        if (theirs && arena_ && member.HandListTo(*theirs, *arena_))
            return;
        member.Ensure(place);
        HandOver(tag, member.Held(), get);
    }

    // A shared child that the object makes on its first need from what the import left (a recipe
    // in the arena, FieldFormatRecipe.h): on a deep copy, while it is not made, a Clone's new
    // object that shares the arena (Arena) is given what the import left, to make its own;
    // otherwise it is made and copied as a Shared entry.
    template <class M, class C, class Itf>
    void Pending(const wchar_t* tag, M& member, PropertyGetter<Itf, C*> get, PropertySetter<Itf, C*> put)
    {
        if (!Active())
            return;
        M* theirs = deep_ != VARIANT_FALSE ? Counterpart(member) : nullptr;  // shallow: the one child
        if (theirs && arena_ && member.HandPendingTo(*theirs, *arena_))
            return;
        member.Ensure();
        Shared(tag, member.Held(), get, put);
    }

    // A child the target takes over through C++ only (HandOver.h): as held, deep its clone, under
    // the tag. A target without IVMXHandOverTarget (a proxy) has its own child, as its getter
    // answers it, given the strings of this one.
    template <class C, class Itf>
    void HandOver(const wchar_t* tag, CComPtr<C>& member, PropertyGetter<Itf, C*> get)
    {
        if (!Active())
            return;
        CComPtr<IVMXHandOverTarget> target;
        if (FAILED(target.QueryFrom(target_))) {
            CComPtr<C> theirs;
            hr_ = (static_cast<Itf*>(target_)->*get)(&theirs);
            if (Active())
                hr_ = HandOverStrings(member.p, theirs);
            return;
        }
        hr_ = HandOverChild(member.p, deep_, [&](C* handed) {
            InternalCallPermit permit(target.p);
            return target->TakeHeldObject(tag, handed);
        });
    }

private:
    // The same member of the Clone's new object (null when there is none, or the member is not
    // one of the walked object's own).
    template <class M>
    M* Counterpart(M& member) const noexcept
    {
        if (!counterpart_.target)
            return nullptr;
        const auto at = reinterpret_cast<std::uintptr_t>(&member);
        const auto base = reinterpret_cast<std::uintptr_t>(counterpart_.source);
        if (at < base || at - base > counterpart_.size - sizeof(M))
            return nullptr;
        return reinterpret_cast<M*>(static_cast<char*>(counterpart_.target) + (at - base));
    }

    template <class Entry>
    auto PutCustom(Entry& entry, typename Entry::Value& value, int)
        -> decltype(entry.PutTo(std::declval<Own*>(), value, VARIANT_BOOL()))
    {
        return entry.PutTo(target_, value, deep_);
    }
    template <class Entry>
    HRESULT PutCustom(Entry& entry, typename Entry::Value& value, long)
    {
        return entry.PutTo(target_, value);
    }

    template <class Itf, class V>
    void Set(PropertySetter<Itf, V> put, V value)
    {
        if (Active())
            hr_ = (static_cast<Itf*>(target_)->*put)(value);
    }

    Own* target_;
    VARIANT_BOOL deep_;
    CopyCounterpart counterpart_;
    const StringArena* arena_ = nullptr;  // of the Arena entry before, shared with the counterpart
    HRESULT hr_ = S_OK;
};
