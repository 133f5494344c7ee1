// The one place where the import writes into the model objects through their C++ members (rather
// than through their interfaces): the view context, the debug information, the group tree and its
// nodes. Each object keeps a reference to the arena its strings and paths point into.
#pragma once

#include <windows.h>

#include "ObjectCreation.h"
#include "Orvane.h"
#include "StringArenaRef.h"
#include "atl/CComObject.h"
#include "atl/CComPtr.h"

class CDebugInformation;
class CGroupTree;
class CGroupTreeNode;
class CViewContext;
struct CEPFDebugInformation;
struct CEPFViewContext;

namespace model_import {

void FillViewContext(CViewContext& object, const CEPFViewContext& record, const StringArenaRef& arena);
void FillDebugInformation(CDebugInformation& object, const CEPFDebugInformation& record, const StringArenaRef& arena);

// The places an attachment's errors report: the source file and the lines of the view context's
// creation and attachment and of the debug information's attachment.
struct AttachLines {
    const wchar_t* file;
    long createViewContext;
    long setViewContext;
    long setDebugInformation;
};
// Attaches the view context and the debug information read from a stream (each when read) to a
// page or group tree through its IVXDebugInfo; their strings live in arena. A view context or a
// debug information that cannot be made fails the attachment, as a failed set does (the debug
// information's creation is reported at the line of its set).
HRESULT AttachViewContext(IUnknown* target, const CEPFViewContext* viewContext,
                          const CEPFDebugInformation* debugInformation, const StringArenaRef& arena,
                          const AttachLines& lines);

// The tree takes the request's arena.
void GiveTreeArena(CGroupTree& tree, const StringArenaRef& arena);

// A new group-tree node with its child collection, made through childCollections (the request's
// GroupTreeNodes class object); node holds the one reference. The creation's failure is returned.
HRESULT CreateTreeNode(CComPtr<CComObject<CGroupTreeNode>>& node, HeldClassObject& childCollections);
// The root of a group-tree stream: the constant root name, visible, no query or hierarchy flags,
// the header's children count, LevelInHierarchy 0, GroupLevel 0 and no path.
void FillTreeRoot(CGroupTreeNode& root, long numberOfChildren);
// A node's name and path (level entries) as pointers into the arena; GroupLevel becomes level.
void FillTreeNode(CGroupTreeNode& node, const StringArenaRef& arena, const wchar_t* name, const ULONG* path,
                  ULONG level);

}  // namespace model_import
