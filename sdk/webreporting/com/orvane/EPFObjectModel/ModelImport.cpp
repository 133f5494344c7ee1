#include "ModelImport.h"

#include "CDebugInformation.h"
#include "CGroupTree.h"
#include "CGroupTreeNode.h"
#include "CViewContext.h"
#include "EPFDebugInformation.h"
#include "EPFViewContext.h"

namespace model_import {

namespace {
constexpr const wchar_t* kRootName = L"Velmora Report Group Root";
}

void FillViewContext(CViewContext& object, const CEPFViewContext& record, const StringArenaRef& arena)
{
    CViewContext::Values values;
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
    CDebugInformation::Values values;
    values.printJobID = record.PrintJobID;
    values.processID = record.ProcessID;
    values.debugRecordID = record.DebugRecordID;
    values.dataDateTimeStamp = record.DataDateTimeStamp;
    object.Import(values, arena);
}

void GiveTreeArena(CGroupTree& tree, const StringArenaRef& arena)
{
    tree.SetStringArena(arena);
}

HRESULT CreateTreeNode(CComObject<CGroupTreeNode>** created, CComPtr<IVMXGroupTreeNode>& node)
{
    const HRESULT hr = CGroupTreeNode::CreateGroupTreeNode(created);
    if (SUCCEEDED(hr))
        node = (*created)->GetMainInterface();
    return hr;
}

void FillTreeRoot(CGroupTreeNode& root, long numberOfChildren)
{
    root.setGroupName(const_cast<LPWSTR>(kRootName));  // a constant, never owned
    root.put_IsVisible(VARIANT_TRUE);
    root.put_IsHierarchicalGroup(VARIANT_FALSE);
    root.put_IsNewQueryNeededForChildren(VARIANT_FALSE);
    root.put_NumberOfChildren(numberOfChildren);
    root.put_LevelInHierarchy(0);
}

void FillTreeNode(CGroupTreeNode& node, const StringArenaRef& arena, const wchar_t* name, const ULONG* path,
                  ULONG level)
{
    node.SetArenaGroupName(arena, name);
    node.SetArenaPath(arena, path, level);
}

}  // namespace model_import
