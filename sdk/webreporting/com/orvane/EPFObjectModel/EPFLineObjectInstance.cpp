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

BSTR DrawingNames::Of(const wchar_t* text)
{
    if (!text)
        return nullptr;
    auto found = m_made.find(text);
    if (found == m_made.end())
        found = m_made.emplace(text, CComBSTR(text)).first;
    return found->second;
}

bool CEPFLineObjectInstance::FillDrawingProperties(IVMXDrawingObjectInstance* object, DrawingNames& names) const
{
    if (!object)
        return false;
    CheckHResult(kFile, 99, object->put_StartX(startX));
    CheckHResult(kFile, 100, object->put_StartY(startY));
    CheckHResult(kFile, 101, object->put_EndX(endX));
    CheckHResult(kFile, 102, object->put_EndY(endY));
    if (definition)
        CheckHResult(kFile, 106, object->put_ObjectName(names.Of(definition->objectName)));
    if (adornment) {
        CheckHResult(kFile, 111, object->put_LineColor(adornment->borderColor));
        LONG style = adornment->leftLineStyle;
        long line = 127;
        if (definition && definition->definitionKind == DefinitionKind::Line) {
            const bool top = static_cast<const CEPFLineObject*>(definition)->flag;
            style = top ? adornment->topLineStyle : adornment->leftLineStyle;
            line = top ? 118 : 122;
        }
        CheckHResult(kFile, line, object->put_LineStyle(static_cast<RdmLineStyle>(style)));
        CheckHResult(kFile, 130, object->put_LineThickness(adornment->lineThickness));
    }
    if (objectFormat && objectFormat->StyleSheetNameText())
        CheckHResult(kFile, 140, object->put_StyleSheetName(names.Of(objectFormat->StyleSheetNameText())));
    return true;
}

bool CEPFLineObjectInstance::CreateComObject(IVMXLineObjectInstance** out, DrawingNames& names) const
{
    if (!out)
        return false;
    CComPtr<IVMXLineObjectInstance> line;
    CheckHResult(kFile, 150, (CreateObject<CLineObjectInstance, IVMXLineObjectInstance>(line)));
    if (!FillDrawingProperties(line, names))
        return false;
    *out = line.Detach();
    return true;
}
