/*
 * Carries what was read from a stream over to the model objects. The view context, debug
 * information and tree node fills gather their values in an ImportRecord and hand it over with the
 * arena in one Import call. AttachViewContext instead has each record create its own object and
 * sets that on the target. A tree node comes from CreateTreeNode first and is then filled, as the
 * root or as an ordinary node.
 */
#include "ModelImport.h"

#include "ObjectCreation.h"

#include "ErrorBoundary.h"

#include "CDebugInformation.h"
#include "CGroupTree.h"
#include "CGroupTreeNode.h"
#include "CViewContext.h"
#include "EPFDebugInformation.h"
#include "EPFViewContext.h"

namespace model_import {

namespace {
// Static storage: a root can point at this name without an arena keeping it alive.
constexpr const wchar_t* kRootName = L"Velmora Report Group Root";
}

// The arena must be the one the record's strings were read into, since the object keeps that arena
// alive for them.
void FillViewContext(CViewContext& object, const CEPFViewContext& record, const StringArenaRef& arena)
{
    CViewContext::ImportRecord values;
    values.groupPath = record.GroupPath;
    values.groupName = record.GroupName;
    values.reportName = record.ReportName;
    values.containingGroupPath = record.ContainingGroupPath;
    values.containingGroupName = record.ContainingGroupName;
    values.drillDownLevel = record.DrillDownLevel;
    values.containingPageNumber = record.ContainingPageNumber;
    values.xOffset = record.XOffset;
    values.yOffset = record.YOffset;
    object.Import(values, arena);
}

void FillDebugInformation(CDebugInformation& object, const CEPFDebugInformation& record, const StringArenaRef& arena)
{
    CDebugInformation::ImportRecord values;
    values.printJobID = record.PrintJobID;
    values.processID = record.ProcessID;
    values.debugRecordID = record.DebugRecordID;
    values.dataDateTimeStamp = record.DataDateTimeStamp;
    object.Import(values, arena);
}

HRESULT AttachViewContext(IUnknown* target, const CEPFViewContext* viewContext,
                          const CEPFDebugInformation* debugInformation, const StringArenaRef& arena,
                          const AttachLines& lines)
{
    // With neither record the target is not even queried, so one without IVXDebugInfo still
    // succeeds here.
    if (!viewContext && !debugInformation)
        return S_OK;
    return ComBoundary(lines.file, lines.setDebugInformation, [&] {
        CComPtr<IVXDebugInfo> debugInfo;
        // A target lacking the interface is reported at the view context's creation line, even
        // when only debug information was read.
        CheckHResult(lines.file, lines.createViewContext, debugInfo.QueryFrom(target));
        if (viewContext) {
            CComPtr<IVXViewContext> context;
            CheckHResult(lines.file, lines.createViewContext, viewContext->CreateComObject(arena, &context));
            CheckHResult(lines.file, lines.setViewContext, debugInfo->setViewContext(context));
        }
        // Runs after the view context is set, so a failure here returns an error with that context
        // already on the target.
        if (debugInformation) {
            CComPtr<IVXDebugInformation> information;
            CheckHResult(lines.file, lines.setDebugInformation, debugInformation->CreateComObject(arena, &information));
            CheckHResult(lines.file, lines.setDebugInformation, debugInfo->setDebugInformation(information));
        }
    });
}

void GiveTreeArena(CGroupTree& tree, const StringArenaRef& arena)
{
    // The default record brings no values; the call is made for the arena.
    tree.Import(CGroupTree::ImportRecord{}, arena);
}

HRESULT CreateTreeNode(CComPtr<CComObject<CGroupTreeNode>>& node, HeldClassObject& childCollections)
{
    CGroupTreeNode::Creation creation;
    creation.childCollections = &childCollections;
    return CreateObject<CGroupTreeNode>(node, creation);
}

// Writes neither GroupLevel nor a path, so both stay as creation left them: pass a freshly created
// node.
void FillTreeRoot(CGroupTreeNode& root, long numberOfChildren)
{
    root.setGroupName(const_cast<LPWSTR>(kRootName));  // a constant, never owned
    root.put_IsVisible(VARIANT_TRUE);
    root.put_IsHierarchicalGroup(VARIANT_FALSE);
    root.put_IsNewQueryNeededForChildren(VARIANT_FALSE);
    root.put_NumberOfChildren(numberOfChildren);
    root.put_LevelInHierarchy(0);
}

// For example, path {2, 0} with level 2 describes child 0 of the root's child 2.
void FillTreeNode(CGroupTreeNode& node, const StringArenaRef& arena, const wchar_t* name, const ULONG* path,
                  ULONG level)
{
    CGroupTreeNode::ImportRecord record;
    record.groupName = name;
    record.path = path;
    record.pathLength = level;
    node.Import(record, arena);
}

}  // namespace model_import
