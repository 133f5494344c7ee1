// A section of a page (tag 46): its place, size, colour and kind, the totaller node id, section
// name and section options it names, and the instance records of its report objects in stream
// order.
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "EPFReportObjectInstance.h"
#include "Orvane.h"
#include "RecordPool.h"
#include "StringArenaRef.h"

class CEPFFactory;
struct CEPFSectionObject;
struct CEPFSectionOptionsInstance;
struct CEPFTotallerNodeID;

class CEPFSectionInstance {
public:
    // The list of object-instance records has room for 100 from the start, in the pool.
    explicit CEPFSectionInstance(RecordPool& pool)
        : objectInstances(RecordList<CEPFReportObjectInstance>::allocator_type(pool))
    {
        objectInstances.reserve(100);
    }

    bool ReadFromStream(const CEPFFactory& factory, ITSLVReader* reader, StringArena* arena);
    // A part that cannot be built raises E_FAIL naming it and its place: the section's index in
    // the page record of the index page.
    bool CreateComObject(const StringArenaRef& arena, IVMXSectionInstance** out, long page, ULONG index) const;

    // The section kind of a section code byte (its low seven bits).
    static RdmAreaSectionKind KindFromCode(BYTE code) noexcept;

    LONG offsetX = 0;
    LONG offsetY = 0;
    LONG width = 0;
    LONG height = 0;
    ULONG backgroundColor = 0;
    RdmAreaSectionKind kind = static_cast<RdmAreaSectionKind>(0);
    bool underlay = false;
    const CEPFTotallerNodeID* totallerNodeID = nullptr;
    const CEPFSectionObject* sectionObject = nullptr;
    const CEPFSectionOptionsInstance* sectionOptions = nullptr;
    RecordList<CEPFReportObjectInstance> objectInstances;
};
