/*
 * Reads one section record and builds it, with the object instances attached to it, into a section
 * object. Reading turns indexes into plain pointers to records held by the factory or its current
 * report, so those must outlive the section; it does not fill objectInstances itself. Building
 * imports the section's own properties first, then builds the instances in list order, hands each
 * the section's group name, data context and group path, and adds it to the section's collection.
 */
#include "EPFSectionInstance.h"

#include "CSectionInstance.h"
#include "BuildFailure.h"
#include "EPFFactory.h"
#include "EPFReport.h"
#include "EPFSectionObject.h"
#include "EPFSectionOptionsInstance.h"
#include "EPFStyleSheetName.h"
#include "EPFTotallerNodeID.h"
#include "ObjectCreation.h"
#include "RecordReads.h"

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFSectionInstance";
constexpr long kOffsetLine = 70;
constexpr long kSizeLine = 73;
constexpr long kBackgroundColorLine = 76;
constexpr long kCodeLine = 80;
constexpr long kSectionObjectBytesLeftLine = 105;
constexpr long kSectionObjectIndexLine = 110;
constexpr long kSectionOptionsBytesLeftLine = 125;
constexpr long kSectionOptionsIndexLine = 130;
constexpr long kUnusedIndexBytesLeftLine = 141;
constexpr long kUnusedIndexLine = 146;
constexpr long kOptionsBytesLeftLine = 151;
constexpr long kOptionsLine = 156;
constexpr long kBuildNodeIDLine = 232;
constexpr long kBuildObjectLine = 262;
constexpr long kTotallerNodeIDIndexLine = 89;
constexpr long kUnusedTotallerIndexLine = 162;
constexpr long kOptionsTotallerIndexLine = 181;
}

RdmAreaSectionKind CEPFSectionInstance::KindFromCode(BYTE code) noexcept
{
    // The low seven bits are compared as one value, so exactly one of them must be set to give a
    // nonzero kind. Code 0x84 masks to 4 and gives kind 1, with the top bit read separately as the
    // underlay flag; code 3 has two bits set and gives kind 0.
    switch (code & 0x7F) {
    case 1: return static_cast<RdmAreaSectionKind>(3);
    case 2: return static_cast<RdmAreaSectionKind>(5);
    case 4: return static_cast<RdmAreaSectionKind>(1);
    case 8: return static_cast<RdmAreaSectionKind>(8);
    case 16: return static_cast<RdmAreaSectionKind>(2);
    case 32: return static_cast<RdmAreaSectionKind>(7);
    case 64: return static_cast<RdmAreaSectionKind>(4);
    default: return static_cast<RdmAreaSectionKind>(0);
    }
}

bool CEPFSectionInstance::ReadFromStream(const CEPFFactory& factory, ITSLVReader* reader, StringArena* arena)
{
    RecordReads read(reader, kFile, arena);
    BYTE code = 0;
    if (!read.Point(offsetX, offsetY, kOffsetLine) || !read.Size(width, height, kSizeLine) ||
        !read.UInt32(backgroundColor, kBackgroundColorLine) || !read.Byte(code, kCodeLine))
        return false;
    kind = KindFromCode(code);
    underlay = (code & 0x80) != 0;
    const CEPFReport* report = factory.GetCurrentReport();
    // With a current report a totaller-node-id index must name one of its node ids.
    auto totaller = [&](long line, const CEPFTotallerNodeID*& found) {
        // The index is read even without a current report, so the fields after it stay aligned;
        // found is then left unchanged.
        USHORT index = 0;
        if (!read.Index(index, line))
            return false;
        if (report && !(found = report->LookupTotallerNodeID(index)))
            return false;
        return true;
    };
    // Only these kinds, from codes 1 and 2, carry the index at this place. For another kind the
    // next bytes already belong to the optional fields below.
    if (kind == 3 || kind == 5) {
        if (!totaller(kTotallerNodeIDIndexLine, totallerNodeID))
            return false;
    }
    USHORT index = 0;
    // From here on the fields are optional, and a record may end before any of them. They have no
    // tags, so their order alone tells them apart.
    if (read.BytesLeft(kSectionObjectBytesLeftLine) > 0) {
        if (!read.Index(index, kSectionObjectIndexLine))
            return false;
        // The lookup result is not checked: a null one only leaves the built section without a
        // name. The section options below must resolve when their index is present.
        if (report)
            sectionObject = report->LookupSectionObject(index);
    }
    if (read.BytesLeft(kSectionOptionsBytesLeftLine) > 0) {
        if (!read.Index(index, kSectionOptionsIndexLine) || !(sectionOptions = factory.LookupSectionOptions(index)))
            return false;
    }
    // The value is read only to move past it to the options byte.
    if (read.BytesLeft(kUnusedIndexBytesLeftLine) > 0 && !read.Index(index, kUnusedIndexLine))
        return false;
    if (read.BytesLeft(kOptionsBytesLeftLine) > 0) {
        BYTE options = 0;
        if (!read.Byte(options, kOptionsLine))
            return false;
        // Bit 0 brings an index that is looked up and then dropped, while bit 1 brings one that
        // replaces the totaller node id read above. With options of 3 both indexes are present, in
        // this order.
        const CEPFTotallerNodeID* unused = nullptr;
        if ((options & 1) && !totaller(kUnusedTotallerIndexLine, unused))
            return false;
        if ((options & 2) && !totaller(kOptionsTotallerIndexLine, totallerNodeID))
            return false;
    }
    return true;
}

bool CEPFSectionInstance::CreateComObject(const StringArenaRef& arena, IVMXSectionInstance** out, long page,
                                          ULONG index) const
{
    if (!out)
        return false;
    CComPtr<CComObject<CSectionInstance>> section;
    CheckHResult(kFile, 203, CreateObject<CSectionInstance>(section));
    CSectionInstance::ImportRecord record;
    record.offsetInPageX = offsetX;
    record.offsetInPageY = offsetY;
    record.width = width;
    record.height = height;
    record.backgroundColor = backgroundColor;
    record.kind = kind;
    record.enableUnderlaySection = underlay;
    CComPtr<IVMXGroupTreeNodeID> nodeID;
    // Both stay null without a totaller node id, and the report objects below are then given null
    // for each.
    const wchar_t* groupName = nullptr;
    const wchar_t* dataContext = nullptr;
    if (totallerNodeID) {
        if (!totallerNodeID->CreateComObject(arena, &nodeID))
            RaiseBuildFailure(kFile, kBuildNodeIDLine, L"The group-tree node id of section %lu of page record %ld", index,
                              page);
        dataContext = totallerNodeID->FormatNodePath();
        groupName = totallerNodeID->groupName;
    }
    record.groupTreeNodeID = nodeID;
    if (sectionObject)
        record.sectionName = sectionObject->name;
    if (sectionOptions && sectionOptions->styleSheetName)
        record.styleSheetName = sectionOptions->styleSheetName->name;
    // The section is filled before the loop below, which asks it for the group name path that its
    // objects receive.
    section->Import(record, arena);
    if (sectionOptions)
        section->put_OverriddenInfo(static_cast<long>(sectionOptions->overriddenInfo));

    CComPtr<IVMXReportObjectInstances> objects;
    CheckHResult(kFile, 254, section->get_ReportObjectInstances(&objects));
    if (!objects)
        return false;
    // Makes room for the whole list once, so that adding objects need not grow the collection step
    // by step.
    CheckHResult(kFile, 254, objects->EnsureCapacity(static_cast<long>(objectInstances.size())));
    for (std::size_t i = 0; i < objectInstances.size(); ++i) {
        const auto& instance = objectInstances[i];
        CComPtr<IVMXReportObjectInstance> object;
        CComQIPtr<IVMXReportObjectInstanceEx> ex;
        // The pointer ex stays null both when the instance cannot be built and when its object
        // lacks the extended interface, so the one check below covers both cases.
        if (instance->CreateComObject(arena, &object))
            ex = object;
        if (!ex)
            RaiseBuildFailure(kFile, kBuildObjectLine, L"The report object %lu (kind %d) in section %lu of page record %ld",
                              static_cast<unsigned long>(i), static_cast<int>(instance->kind), index, page);
        CheckHResult(kFile, 267, ex->setGroupName(const_cast<LPWSTR>(groupName)));
        CheckHResult(kFile, 268, ex->setDataContext(const_cast<LPWSTR>(dataContext)));
        LPWSTR groupNamePath = nullptr;
        CheckHResult(kFile, 271, section->getGroupNamePath(&groupNamePath));
        CheckHResult(kFile, 272, ex->setGroupNamePath(groupNamePath));
        // The object joins the collection only after its group properties are set, so a failure
        // before this point does not add it half filled.
        CheckHResult(kFile, 274, objects->Add(object));
    }
    *out = section->GetMainInterface();
    (*out)->AddRef();
    // The reference added above belongs to the caller; the local smart pointer releases its own on
    // return.
    return true;
}
