// The base of every instance record of a report object: placement flags, the shared object format
// and border it uses, the definition it belongs to, its own place and size when they differ from
// the definition's, and the optional tool tip, hyperlink and report-part bookmark. A section holds
// these records and builds each into its report object; each kind supplies its record class on
// this base.
#pragma once

#include <windows.h>

#include <memory>

#include "EPFReportPartBookmark.h"
#include "Orvane.h"
#include "StringArenaRef.h"
#include "atl/CComPtr.h"

class CEPFFactory;
class CEPFReportObject;
struct CEPFObjectFormat;

class CEPFReportObjectInstance {
public:
    explicit CEPFReportObjectInstance(VxObjectInstanceKindEnum kind) noexcept : kind(kind) {}
    virtual ~CEPFReportObjectInstance() = default;
    CEPFReportObjectInstance(const CEPFReportObjectInstance&) = delete;
    CEPFReportObjectInstance& operator=(const CEPFReportObjectInstance&) = delete;

    // The common part; false for a missing factory, an object format or definition that the
    // indexes do not name, or no current report.
    virtual bool ReadFromStream(CEPFFactory* factory, ITSLVReader* reader, StringArena* arena);
    // The report object of the record with one reference; false when it cannot be built.
    virtual bool CreateComObject(const StringArenaRef& arena, IVMXReportObjectInstance** out) = 0;
    // The object's tool tip: its own tool-tip text, else its definition's name, else none.
    virtual const wchar_t* GetDisplayName();

    bool ReadToolTip(ITSLVReader* reader, StringArena* arena);
    bool ReadHyperlink(ITSLVReader* reader, StringArena* arena);
    bool ReadReportPartBookmark(ITSLVReader* reader, StringArena* arena);

    // What the common layer of the built object receives; the border and bookmark objects are
    // held by parts until the object has taken them.
    struct CommonParts {
        IVMXRuntimeBorder* border = nullptr;  // the factory's, held until the request ends
        CComPtr<IVMXReportPartBookmark> bookmark;
    };
    template <class Record>
    void FillCommonProperties(Record& record, CommonParts& parts);

    const VxObjectInstanceKindEnum kind;
    bool splitAtTop = false;
    bool splitAtBottom = false;
    bool hasOwnGeometry = false;
    bool visible = true;
    bool hasBookmark = false;
    bool hasPartsDrilldown = false;
    LONG offsetX = 0;
    LONG offsetY = 0;
    LONG width = 0;
    LONG height = 0;
    LPWSTR toolTipText = nullptr;
    LPWSTR hyperlink = nullptr;
    long borderIndex = -1;
    const CEPFObjectFormat* objectFormat = nullptr;
    CEPFReportObject* definition = nullptr;
    CEPFFactory* factory = nullptr;
    std::unique_ptr<CEPFReportPartBookmark> reportPartBookmark;

private:
    // Raises a failed lookup or build of the border or bookmark.
    void MakeCommonParts(CommonParts& parts) const;
};

#include "EPFObjectFormat.h"
#include "EPFReportObject.h"

template <class Record>
void CEPFReportObjectInstance::FillCommonProperties(Record& record, CommonParts& parts)
{
    MakeCommonParts(parts);
    record.offsetX = offsetX;
    record.offsetY = offsetY;
    record.width = width;
    record.height = height;
    record.visible = visible;
    record.splitAtTop = splitAtTop;
    record.splitAtBottom = splitAtBottom;
    record.toolTipText = GetDisplayName();
    record.hyperLink = hyperlink;
    record.border = parts.border;
    if (definition)
        record.reportObjectName = definition->objectName;
    if (objectFormat) {
        record.styleSheetName = objectFormat->StyleSheetNameText();
        record.horizontalAlignment = static_cast<RdmAlignment>(objectFormat->horizontalAlignment);
        record.rotation = RotationFromDegrees(objectFormat->rotationDegrees);
        record.overriddenInfo = static_cast<long>(objectFormat->overriddenInfo);
    }
    record.hasBookmark = hasBookmark;
    record.hasPartsDrilldown = hasPartsDrilldown;
    record.reportPartBookmark = parts.bookmark;
}
