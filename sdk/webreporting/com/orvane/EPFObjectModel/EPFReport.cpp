#include "EPFReport.h"

#include "RecordReads.h"

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFReport";
constexpr long kValues0Line = 115;
constexpr long kValues1Line = 118;
}  // namespace

bool CEPFReport::ReadFromStream(ITSLVReader* reader)
{
    RecordReads read(reader, kFile);
    return read.Index(values[0], kValues0Line) && read.Index(values[1], kValues1Line);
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
