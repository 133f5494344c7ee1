#include "EPFLineObjectInstance.h"

#include "CLineObjectInstance.h"
#include "EPFAdornment.h"
#include "EPFFactory.h"
#include "EPFLineObject.h"
#include "EPFObjectFormat.h"
#include "EPFReport.h"
#include "ObjectCreation.h"
#include "RecordReads.h"

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFLineObjectInstance";
constexpr long kStartLine = 57;
constexpr long kEndLine = 60;
constexpr long kDefinitionIndexLine = 65;
constexpr long kObjectFormatIndexLine = 77;
constexpr long kBorderIndexLine = 85;
}

bool CEPFLineObjectInstance::ReadFromStream(const CEPFFactory& factory, ITSLVReader* reader)
{
    RecordReads read(reader, kFile);
    USHORT index = 0;
    if (!read.Point(startX, startY, kStartLine) || !read.Point(endX, endY, kEndLine) ||
        !read.Index(index, kDefinitionIndexLine))
        return false;
    const CEPFReport* report = factory.GetCurrentReport();
    if (!report || !(definition = report->LookupDefinition(index)))
        return false;
    if (!read.Index(index, kObjectFormatIndexLine) || !(objectFormat = factory.LookupObjectFormat(index)))
        return false;
    if (!read.Index(index, kBorderIndexLine) || !(adornment = factory.LookupAdornment(index)))
        return false;
    return true;
}

void CEPFLineObjectInstance::FillDrawingRecord(DrawingRecord& record) const noexcept
{
    record.startX = startX;
    record.startY = startY;
    record.endX = endX;
    record.endY = endY;
    if (definition)
        record.objectName = definition->objectName;
    if (adornment) {
        record.lineColor = adornment->borderColor;
        LONG style = adornment->leftLineStyle;
        if (definition && definition->definitionKind == DefinitionKind::Line && static_cast<const CEPFLineObject*>(definition)->flag)
            style = adornment->topLineStyle;
        record.lineStyle = static_cast<RdmLineStyle>(style);
        record.lineThickness = adornment->lineThickness;
    }
    if (objectFormat)
        record.styleSheetName = objectFormat->StyleSheetNameText();
}

bool CEPFLineObjectInstance::CreateComObject(const StringArenaRef& arena, IVMXLineObjectInstance** out) const
{
    if (!out)
        return false;
    CComPtr<CComObject<CLineObjectInstance>> line;
    CheckHResult(kFile, 150, CreateObject<CLineObjectInstance>(line));
    CLineObjectInstance::ImportRecord record;
    FillDrawingRecord(record);
    line->Import(record, arena);
    *out = line->GetMainInterface();
    (*out)->AddRef();
    return true;
}
