// The child-index path of a group (one unsigned 32-bit index per level below the root) as nodes
// and node ids hold it: a pointer that is not owned, the number of entries it was given with, and
// a counted reference to the string arena it points into when the import set it (null when a
// client set it through an Ex interface; the client then keeps the entries alive).
//
// The group level is a property of its own that a client may put at any time; the path is used
// only as far as it reaches, so a level put above the entries the path was given with makes the
// holder answer as if it had no path, rather than read past the entries.
#pragma once

#include <windows.h>

#include <utility>

#include "StringArenaRef.h"

class ArenaGroupPath {
public:
    void Set(const ULONG* entries, ULONG length, StringArenaRef arena = StringArenaRef()) noexcept
    {
        m_entries = entries;
        m_length = entries ? length : 0;
        m_arena = std::move(arena);
    }

    // The entries when they cover the level (null otherwise, and for level 0 when no path was set).
    const ULONG* EntriesFor(ULONG level) const noexcept { return m_entries && level <= m_length ? m_entries : nullptr; }

    // Whether the first level entries equal those given (level entries; given may be null only
    // when level is 0). A path that does not cover a level other than 0 matches nothing.
    bool Matches(ULONG level, const ULONG* given) const noexcept
    {
        if (level == 0)
            return true;
        const ULONG* mine = EntriesFor(level);
        if (!mine || !given)
            return false;
        for (ULONG i = 0; i < level; ++i) {
            if (mine[i] != given[i])
                return false;
        }
        return true;
    }

    // The Ex getter and setter of the path with the group level that goes with it: the entries
    // covering level (null when they do not), and the caller's pointer (an arena held stays held).
    HRESULT GetPointer(ULONG level, ULONG* count, ULONG** entries) const noexcept
    {
        if (!count || !entries)
            return E_POINTER;
        *count = level;
        *entries = const_cast<ULONG*>(EntriesFor(level));
        return S_OK;
    }
    HRESULT SetPointer(ULONG count, ULONG* entries, ULONG& level) noexcept
    {
        Set(entries, count, m_arena);
        level = count;
        return S_OK;
    }

    const ULONG* Entries() const noexcept { return m_entries; }
    ULONG Length() const noexcept { return m_length; }
    const StringArenaRef& Arena() const noexcept { return m_arena; }
    // For the property table's Arena entry of the object that holds the path.
    StringArenaRef& Arena() noexcept { return m_arena; }

private:
    const ULONG* m_entries = nullptr;
    ULONG m_length = 0;
    StringArenaRef m_arena;
};
