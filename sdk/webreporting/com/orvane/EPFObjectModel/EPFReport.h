// A report of a page stream (tag 3, or tag 5 for a subreport): the container of the report-object
// definitions, the totaller node ids and the section objects that later records refer to by index.
// The last report read is the current one.
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "EPFReportObject.h"
#include "EPFSectionObject.h"
#include "EPFTotallerNodeID.h"
#include "Orvane.h"

class CEPFReport {
public:
    explicit CEPFReport(bool subreport) noexcept : isSubreport(subreport)
    {
        definitions.reserve(25);
        totallerNodeIDs.reserve(25);
        sectionObjects.reserve(20);
    }

    bool ReadFromStream(ITSLVReader* reader);

    // The definition at a 0-based index, or null; with a kind other than None, only a definition of
    // that kind is found.
    CEPFReportObject* LookupDefinition(long index, DefinitionKind kind = DefinitionKind::None) const noexcept;
    CEPFTotallerNodeID* LookupTotallerNodeID(long index) const noexcept;
    CEPFSectionObject* LookupSectionObject(long index) const noexcept;

    USHORT values[2] = {};
    std::vector<std::unique_ptr<CEPFReportObject>> definitions;
    std::vector<std::unique_ptr<CEPFTotallerNodeID>> totallerNodeIDs;
    std::vector<std::unique_ptr<CEPFSectionObject>> sectionObjects;
    const bool isSubreport;
};

// The entry at a 0-based index of a list of owned records, or null.
template <class T>
T* RecordAt(const std::vector<std::unique_ptr<T>>& records, long index) noexcept
{
    return index >= 0 && static_cast<unsigned long>(index) < records.size() ? records[index].get() : nullptr;
}
