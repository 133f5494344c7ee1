// The group path of a section (tag 76), kept by the current report: the child indexes from the
// group tree's root, the group name and optionally the group name path. A section builds a node id
// of it and gives the path's text (the indexes joined by hyphens) to its objects as their data
// context.
#pragma once

#include <windows.h>

#include "Orvane.h"
#include "StringArenaRef.h"

struct CEPFTotallerNodeID {
    ULONG* path = nullptr;
    LPWSTR groupName = nullptr;
    LPWSTR groupNamePath = nullptr;
    StringArena* arena = nullptr;
    USHORT count = 0;

    bool ReadFromStream(ITSLVReader* reader, StringArena* arena);
    // A new node id pointing into the arena, which it keeps alive.
    bool CreateComObject(const StringArenaRef& arenaRef, IVMXGroupTreeNodeID** out) const;
    // The path as signed decimal numbers joined by hyphens, in the arena; null when the arena has
    // no memory.
    const wchar_t* FormatNodePath() const;
};
