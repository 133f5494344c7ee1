/*
 * Writes each record as one chain of writer calls, in the field order the import expects. Every
 * function opens and closes its own record, so records lie one after another, and End comes last.
 */
#include "StreamRecords.h"

namespace stream_records {

void End(TestStreamWriter& w)
{
    w.BeginRecord(0).EndRecord();
}

void ViewContextRecord(TestStreamWriter& w, std::uint16_t tag, const ViewContextFields& r)
{
    w.BeginRecord(tag)
        .String(r.groupPath)
        .String(r.groupName)
        .Index(r.drillDownLevel)
        .String(r.reportName)
        .Long(r.containingPageNumber)
        .String(r.containingGroupPath)
        .String(r.containingGroupName)
        .Long(r.xOffset)
        .Long(r.yOffset)
        .EndRecord();
}

void DebugInformationRecord(TestStreamWriter& w, std::uint16_t tag, const DebugInformationFields& r)
{
    w.BeginRecord(tag)
        .Index(r.printJobID)
        .Long(r.processID)
        .String(r.dataDateTimeStamp)
        .UInt32(r.debugRecordID)
        .EndRecord();
}

void TreeHeader(TestStreamWriter& w, const TreeHeaderRecord& r)
{
    w.BeginRecord(kTreeHeaderTag).Index(r.levelCount).UInt32(r.levelMask).Long(r.rootChildren).EndRecord();
}

void TreeNode(TestStreamWriter& w, const TreeNodeRecord& r)
{
    w.BeginRecord(kTreeNodeTag);
    // Without groupLevel the level is the path's length, so {4, 2} gives level 2. A differing
    // groupLevel changes only this number: all path entries are still written.
    w.Index(r.groupLevel ? *r.groupLevel : static_cast<std::uint16_t>(r.path.size()));
    w.String(r.name);
    for (std::int32_t entry : r.path)
        w.Long(entry);
    w.Long(r.numberOfChildren);
    // Both trailing fields go together; without them the body is six bytes shorter.
    if (r.levelInHierarchy)
        w.Index(*r.levelInHierarchy).Long(0);
    w.EndRecord();
}

void TreeOptions(TestStreamWriter& w, const TreeOptionsRecord& r)
{
    w.BeginRecord(kTreeOptionsTag).Index(r.optionValue);
    // Left out, the body is two bytes instead of three.
    if (r.optionByte)
        w.Byte(*r.optionByte);
    w.EndRecord();
}

void TreeClearOptions(TestStreamWriter& w)
{
    w.BeginRecord(kTreeClearOptionsTag).EndRecord();
}

}  // namespace stream_records
