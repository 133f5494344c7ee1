// One counted reference to a StringArena, kept as a member by every object that holds raw pointers
// into the arena (the page, the group tree and the objects filled from their stream), so that the
// arena lives as long as the last of them.
//
// Copying a holder adds a reference: an object that takes arena pointers from another object
// copies that object's holder with them.
#pragma once

#include "StringArena.h"

class StringArenaRef {
public:
    StringArenaRef() noexcept = default;
    // Adds a reference to the arena (none when null).
    explicit StringArenaRef(StringArena* arena) noexcept;
    StringArenaRef(const StringArenaRef& other) noexcept;
    StringArenaRef(StringArenaRef&& other) noexcept;
    StringArenaRef& operator=(const StringArenaRef& other) noexcept;
    StringArenaRef& operator=(StringArenaRef&& other) noexcept;
    ~StringArenaRef();

    // A holder of a new, empty arena, which it alone references. Raises std::bad_alloc.
    static StringArenaRef Create();

    // Gives up this holder's reference; the holder is empty afterwards.
    void Reset() noexcept;

    StringArena* Get() const noexcept { return m_arena; }
    StringArena* operator->() const noexcept { return m_arena; }
    explicit operator bool() const noexcept { return m_arena != nullptr; }

private:
    StringArena* m_arena = nullptr;
};
