// The base of the instance records that show an image of their report (chart, map, blob field,
// OLE): the common instance part, the image id, the tool tip, the hyperlink and the bookmark. The
// record keeps the report current while it was read, in whose image maps the build finds the
// image: the metafiles first, then the pictures.
#pragma once

#include <windows.h>

#include "EPFFactory.h"
#include "EPFReport.h"
#include "EPFReportObjectInstance.h"
#include "ErrorReporting.h"
#include "ObjectCreation.h"
#include "Orvane.h"
#include "atl/CComPtr.h"

class CEPFImageObjectInstance : public CEPFReportObjectInstance {
public:
    bool ReadFromStream(CEPFFactory* factory, ITSLVReader* reader, StringArena* arena) override;

    USHORT imageId = 0;
    CEPFReport* report = nullptr;

protected:
    using CEPFReportObjectInstance::CEPFReportObjectInstance;

    // The common part and the image id.
    bool ReadImagePart(CEPFFactory* factory, ITSLVReader* reader, StringArena* arena);
    // Keeps the current report; false without one.
    bool KeepReport();

    // What the graphic layer of the built object receives besides the common layer's.
    struct ImageParts {
        CommonParts common;
        CComPtr<IStream> stream;
    };
    // The common layer's and the graphic layer's values; false without a report or an image.
    template <class Record>
    bool FillImageProperties(Record& record, ImageParts& parts);

    // Makes the object of class C, gives its import record to fill (false: nothing is built),
    // imports it and hands out its main interface.
    template <class C, class Fill>
    static bool Build(const StringArenaRef& arena, const wchar_t* file, long line, IVMXReportObjectInstance** out,
                      Fill&& fill)
    {
        if (!out)
            return false;
        CComPtr<CComObject<C>> object;
        CheckHResult(file, line, CreateObject<C>(object));
        typename C::ImportRecord record;
        if (!fill(record))
            return false;
        object->Import(record, arena);
        *out = object->GetMainInterface();
        (*out)->AddRef();
        return true;
    }
};

template <class Record>
bool CEPFImageObjectInstance::FillImageProperties(Record& record, ImageParts& parts)
{
    if (!report)
        return false;
    FillCommonProperties(record, parts.common);
    CEPFImage* image = report->FindImage(CEPFReport::kMetafiles, imageId);
    if (!image)
        image = report->FindImage(CEPFReport::kPictures, imageId);
    if (!image)
        return false;
    record.imageFormat = image->kind;
    CheckHResult(L"EPFObjectModel/EPFImageObjectInstance", 98, image->GetStream(&parts.stream));
    record.imageData = parts.stream;
    return true;
}
