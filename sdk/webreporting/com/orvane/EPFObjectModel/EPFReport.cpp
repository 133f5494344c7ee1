/*
 * Reads a report's two index values and answers lookups into the lists that later records fill.
 * The lookups return borrowed pointers, since the lists keep ownership, and an index that is
 * negative or past the end gives null.
 */
#include "EPFReport.h"

#include "RecordReads.h"

bool CEPFReport::ReadFromStream(ITSLVReader* reader)
{
    RecordReads read(reader, L"EPFObjectModel/EPFReport");
    return read.Index(values[0], 115) && read.Index(values[1], 118);
}

CEPFReportObject* CEPFReport::LookupDefinition(long index, DefinitionKind kind) const noexcept
{
    CEPFReportObject* definition = RecordAt(definitions, index);
    // A definition of the wrong kind gives the same null as a bad index, so callers cannot tell
    // the two apart.
    return definition && (kind == DefinitionKind::None || definition->definitionKind == kind) ? definition : nullptr;
}

CEPFTotallerNodeID* CEPFReport::LookupTotallerNodeID(long index) const noexcept
{
    return RecordAt(totallerNodeIDs, index);
}

CEPFSectionObject* CEPFReport::LookupSectionObject(long index) const noexcept
{
    return RecordAt(sectionObjects, index);
}
