// The name of a group as nodes and node ids hold it: a twin string (CurrentString) whose current
// value is the object's own copy, a client's pointer (Ex setter) or a string of the import's arena,
// with a reference to that arena. A name handed to another object (GetGroupInfo, a node id's copy)
// travels with its arena only while the arena string is current; anything else is copied by the
// receiver, so it never reads a string another object may free.
#pragma once

#include <windows.h>
#include <oleauto.h>

#include "CurrentString.h"
#include "PropertyAccessors.h"
#include "StringArenaRef.h"

class ArenaGroupName {
public:
    // For the property table's Twin entry.
    CurrentString& Twin() noexcept { return m_name; }
    const wchar_t* Current() const noexcept { return m_name.Current(); }

    // The import's string and the arena it lives in (none for a null name).
    void SetArenaString(const wchar_t* name, const StringArenaRef& arena) noexcept
    {
        m_name.SetPointer(name);
        m_arena = name ? arena : StringArenaRef();
    }

    // The Ex getter and setter: the current pointer, and the caller's pointer made current (the
    // caller keeps it alive; the arena is let go).
    HRESULT GetPointer(LPWSTR* out) const noexcept { return property_access::GetTwinPointer(m_name, out); }
    HRESULT SetPointer(const wchar_t* name) noexcept
    {
        m_arena.Reset();
        return property_access::SetTwinPointer(m_name, name);
    }

    // A name handed over by another object: shared with its arena when one is given (an arena
    // string), else kept as an own copy. E_OUTOFMEMORY leaves the name null.
    HRESULT Adopt(const wchar_t* name, const StringArenaRef& arena) noexcept
    {
        if (arena && name) {
            SetArenaString(name, arena);
            return S_OK;
        }
        m_arena.Reset();
        return property_access::PutTwin(m_name, name);
    }

    // The arena to hand over with Current(): the import's arena while its string is current (the
    // owned twin is this object's own, a client's pointer has let the arena go), else none.
    StringArenaRef ArenaOfCurrent() const noexcept
    {
        return m_name.Current() != m_name.Owned() ? m_arena : StringArenaRef();
    }

private:
    CurrentString m_name;
    StringArenaRef m_arena;
};
