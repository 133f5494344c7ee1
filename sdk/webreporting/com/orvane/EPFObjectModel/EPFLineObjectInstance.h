// A line on a page (tag 67): its start and end point, and the definition, object format and
// adornment it names. It joins the current page record and becomes a line object of the page.
#pragma once

#include <windows.h>

#include <unordered_map>

#include "Orvane.h"
#include "atl/CComBSTR.h"

class CEPFFactory;
class CEPFReportObject;
struct CEPFAdornment;
struct CEPFObjectFormat;

// The names that lines and boxes hand their objects as BSTRs. Many lines and boxes of a page share
// a definition and an object format, so a page build makes each such text a BSTR once and hands
// the same one to every object (which keeps a copy of its own).
class DrawingNames {
public:
    // The BSTR of an arena text (null for null), alive as long as this.
    BSTR Of(const wchar_t* text);

private:
    std::unordered_map<const wchar_t*, CComBSTR> m_made;
};

class CEPFLineObjectInstance {
public:
    CEPFLineObjectInstance() = default;
    virtual ~CEPFLineObjectInstance() = default;
    CEPFLineObjectInstance(const CEPFLineObjectInstance&) = delete;
    CEPFLineObjectInstance& operator=(const CEPFLineObjectInstance&) = delete;

    virtual bool ReadFromStream(const CEPFFactory& factory, ITSLVReader* reader);
    bool CreateComObject(IVMXLineObjectInstance** out, DrawingNames& names) const;
    // The drawing part that lines and boxes share.
    bool FillDrawingProperties(IVMXDrawingObjectInstance* object, DrawingNames& names) const;

    LONG startX = 0;
    LONG startY = 0;
    LONG endX = 0;
    LONG endY = 0;
    const CEPFAdornment* adornment = nullptr;
    const CEPFObjectFormat* objectFormat = nullptr;
    const CEPFReportObject* definition = nullptr;
};
