/*
 * Pairs each reference to an arena with one Release: copies add a reference, moves transfer it,
 * and the destructor gives it back through Reset.
 */
#include "StringArenaRef.h"

#include <utility>

StringArenaRef::StringArenaRef(StringArena* arena) noexcept : m_arena(arena) {
    if (m_arena)
        m_arena->AddRef();
}

StringArenaRef::StringArenaRef(const StringArenaRef& other) noexcept : StringArenaRef(other.m_arena) {}

StringArenaRef::StringArenaRef(StringArenaRef&& other) noexcept
    : m_arena(std::exchange(other.m_arena, nullptr)) {}

StringArenaRef& StringArenaRef::operator=(const StringArenaRef& other) noexcept {
    // Taking the new reference first keeps self-assignment and a shared arena alive.
    StringArenaRef copy(other);
    std::swap(m_arena, copy.m_arena);
    return *this;
}

StringArenaRef& StringArenaRef::operator=(StringArenaRef&& other) noexcept {
    // A self-move keeps the arena: the local takes the pointer, leaving this holder null, and the
    // swap puts it back.
    StringArenaRef taken(std::move(other));
    std::swap(m_arena, taken.m_arena);
    return *this;
}

StringArenaRef::~StringArenaRef() {
    Reset();
}

StringArenaRef StringArenaRef::Create() {
    StringArenaRef holder;
    holder.m_arena = new StringArena();  // born with the one reference the holder now owns
    return holder;
}

void StringArenaRef::Reset() noexcept {
    // The member is null before Release runs, so a second Reset does nothing.
    if (StringArena* arena = std::exchange(m_arena, nullptr))
        arena->Release();
}
