// A page of a page stream (tag 9, or tag 11 for one whose values are all zero): its size,
// margins, page numbers and flags, and the sections, lines, boxes and place-holders that follow it
// in the stream. The first page record is the page a request answers; every later one is the page
// of a subreport.
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "EPFBoxObjectInstance.h"
#include "EPFLineObjectInstance.h"
#include "EPFPlaceHolderObjectInstance.h"
#include "EPFSectionInstance.h"
#include "Orvane.h"
#include "RecordPool.h"
#include "StringArenaRef.h"
#include "atl/CComPtr.h"

class CEPFPageObjectInstance {
public:
    bool ReadFromStream(ITSLVReader* reader);
    // A new page with its sections, lines and boxes; it keeps the arena and the request's font
    // colours for its whole life. A part that cannot be built raises E_FAIL naming it and index,
    // the place of this record among the request's page records.
    bool CreateComObject(const StringArenaRef& arena, const std::vector<CComPtr<IVMXRuntimeFontColor>>& fontColors,
                         IVMXPageObjectInstance** out, long index) const;

    LONG pageWidth = 0;
    LONG pageHeight = 0;
    LONG secondSize[2] = {};
    LONG leftMargin = 0;
    LONG topMargin = 0;
    LONG rightMargin = 0;
    LONG bottomMargin = 0;
    LONG pageNumber = 0;
    LONG lastPageNumber = 0;
    bool isLastPage = false;
    bool isLastPageKnown = false;
    bool completeA = false;
    bool completeB = false;
    USHORT value = 0;
    std::vector<RecordPtr<CEPFSectionInstance>> sections;
    std::vector<RecordPtr<CEPFLineObjectInstance>> lines;
    std::vector<RecordPtr<CEPFBoxObjectInstance>> boxes;
    std::vector<RecordPtr<CEPFPlaceHolderObjectInstance>> placeHolders;
};
