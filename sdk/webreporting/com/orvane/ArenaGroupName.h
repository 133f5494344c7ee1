// The name of a group as nodes and node ids hold it: a twin string (CurrentString) whose current
// value is the object's own copy, a client's pointer (Ex setter) or a string of the import's arena,
// with a reference to that arena. A name handed to another object (GetGroupInfo, a node id's copy)
// travels with its arena only while the arena string is current; anything else is copied by the
// receiver, so it never reads a string another object may free.
//
//   ArenaGroupName       counts its own reference to the arena
//   KeptArenaGroupName   only points at the arena, for an object that keeps a reference to the
//                        same arena in another member for as long as it lives (a node's path)
#pragma once

#include <windows.h>
#include <oleauto.h>

#include <type_traits>

#include "CurrentString.h"
#include "PropertyAccessors.h"
#include "StringArenaRef.h"

// Holder: StringArenaRef, or StringArena* for a name whose arena its object keeps otherwise.
template <class Holder>
class BasicArenaGroupName {
    static constexpr bool kCounted = std::is_same_v<Holder, StringArenaRef>;

    static Holder Hold(const StringArenaRef& arena) noexcept
    {
        if constexpr (kCounted)
            return arena;
        else
            return arena.Get();
    }

public:
    // For the property table's Twin entry.
    CurrentString& Twin() noexcept { return m_name; }
    const wchar_t* Current() const noexcept { return m_name.Current(); }

    // The import's string and the arena it lives in (none for a null name).
    void SetArenaString(const wchar_t* name, const StringArenaRef& arena) noexcept
    {
        m_name.SetPointer(name);
        m_arena = name ? Hold(arena) : Holder();
    }

    // The Ex getter and setter: the current pointer, and the caller's pointer made current (the
    // caller keeps it alive; the arena is let go).
    HRESULT GetPointer(LPWSTR* out) const noexcept { return property_access::GetTwinPointer(m_name, out); }
    HRESULT SetPointer(const wchar_t* name) noexcept
    {
        m_arena = Holder();
        return property_access::SetTwinPointer(m_name, name);
    }

    // A name handed over by another object: shared with its arena when one is given (an arena
    // string), else kept as an own copy. E_OUTOFMEMORY leaves the name null.
    HRESULT Adopt(const wchar_t* name, const StringArenaRef& arena) noexcept
    {
        static_assert(kCounted, "a name adopted from another object counts its own reference to the arena");
        if (arena && name) {
            SetArenaString(name, arena);
            return S_OK;
        }
        m_arena = Holder();
        return property_access::PutTwin(m_name, name);
    }

    // The arena to hand over with Current(): the import's arena while its string is current (the
    // owned twin is this object's own, a client's pointer has let the arena go), else none.
    StringArenaRef ArenaOfCurrent() const noexcept
    {
        if (m_name.Current() == m_name.Owned())
            return StringArenaRef();
        if constexpr (kCounted)
            return m_arena;
        else
            return StringArenaRef(m_arena);
    }

private:
    CurrentString m_name;
    Holder m_arena{};
};

using ArenaGroupName = BasicArenaGroupName<StringArenaRef>;
using KeptArenaGroupName = BasicArenaGroupName<StringArena*>;
