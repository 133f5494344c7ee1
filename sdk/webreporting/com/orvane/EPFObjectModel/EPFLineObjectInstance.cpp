/*
 * Reads a line's two points and three indexes, then copies the result into a COM line object. The
 * indexes are turned into record pointers while reading, so the build needs no factory or report.
 * FillDrawingProperties sets what lines and boxes have in common, and CreateComObject makes the
 * line object around it.
 */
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
}

// One local serves for all three indexes, so each is looked up before the next read overwrites it.
// The definition comes from the current report, the object format and adornment from the factory.
// An index that finds nothing, or a missing report, fails the record.
bool CEPFLineObjectInstance::ReadFromStream(const CEPFFactory& factory, ITSLVReader* reader)
{
    RecordReads read(reader, kFile);
    USHORT index = 0;
    if (!read.Point(startX, startY, 57) || !read.Point(endX, endY, 60) || !read.Index(index, 65))
        return false;
    const CEPFReport* report = factory.GetCurrentReport();
    if (!report || !(definition = report->LookupDefinition(index)))
        return false;
    if (!read.Index(index, 77) || !(objectFormat = factory.LookupObjectFormat(index)))
        return false;
    if (!read.Index(index, 85) || !(adornment = factory.LookupAdornment(index)))
        return false;
    return true;
}

bool CEPFLineObjectInstance::FillDrawingProperties(IVMXDrawingObjectInstance* object) const
{
    if (!object)
        return false;
    CheckHResult(kFile, 99, object->put_StartX(startX));
    CheckHResult(kFile, 100, object->put_StartY(startY));
    CheckHResult(kFile, 101, object->put_EndX(endX));
    CheckHResult(kFile, 102, object->put_EndY(endY));
    // The two names go in as the arena holds them: the object makes its one copy of the text up to
    // its terminator (no BSTR length is read), so no second copy is made here.
    if (definition)
        CheckHResult(kFile, 106, object->put_ObjectName(const_cast<BSTR>(definition->objectName)));
    // Without an adornment the object keeps its own default colour, style and thickness.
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
        CheckHResult(kFile, 140, object->put_StyleSheetName(const_cast<BSTR>(objectFormat->StyleSheetNameText())));
    return true;
}

// The caller's pointer is written only on success, and Detach hands over the one reference held
// here without adding another.
bool CEPFLineObjectInstance::CreateComObject(IVMXLineObjectInstance** out) const
{
    if (!out)
        return false;
    CComPtr<IVMXLineObjectInstance> line;
    CheckHResult(kFile, 150, (CreateObject<CLineObjectInstance, IVMXLineObjectInstance>(line)));
    if (!FillDrawingProperties(line))
        return false;
    *out = line.Detach();
    return true;
}
