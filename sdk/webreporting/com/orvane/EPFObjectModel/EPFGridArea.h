// The base of the rows, columns and labels of a cross-tab (tags 54, 55 and 56), kept by their grid
// instance record in stream order: the area's place on the page, its size, its background colour
// and whether it is a label (which the label origin of an OLAP grid looks at).
#pragma once

#include <windows.h>

#include "ErrorReporting.h"
#include "IVMXGridAreaInstanceImpl.h"
#include "ObjectCreation.h"
#include "Orvane.h"
#include "StringArenaRef.h"
#include "atl/CComPtr.h"

class CEPFGridObjectInstance;

class CEPFGridArea {
public:
    explicit CEPFGridArea(bool label = false) noexcept : isLabel(label) {}
    virtual ~CEPFGridArea() = default;
    CEPFGridArea(const CEPFGridArea&) = delete;
    CEPFGridArea& operator=(const CEPFGridArea&) = delete;

    // The area's object with one reference: E_INVALIDARG for a null grid record or out-pointer.
    virtual HRESULT CreateComObject(const CEPFGridObjectInstance* grid, IVMXGridAreaInstance** out) const = 0;
    // The common part; the kinds read theirs after it.
    virtual bool ReadFromStream(ITSLVReader* reader);
    // The area part of an object: its place relative to the grid's current offset, its size and
    // colour. E_INVALIDARG for a null grid record.
    HRESULT FillProperties(const CEPFGridObjectInstance* grid, GridAreaRecord& record) const;

    LONG offsetX = 0;
    LONG offsetY = 0;
    LONG width = 0;
    LONG height = 0;
    ULONG backgroundColor = 0xFFFFFFFF;
    const bool isLabel;

protected:
    // What rows and columns read after the common part: their number and, when the record has a
    // byte left, the grand-total bit (none without it).
    static bool ReadNumberAndGrandTotal(ITSLVReader* reader, const wchar_t* file, USHORT& number, bool& grandTotal);

    // A new object of the kind's class filled from record (its area part from this record), or
    // E_INVALIDARG as CreateComObject says; a failed creation is raised with file and line.
    template <class Object>
    HRESULT Build(const CEPFGridObjectInstance* grid, typename Object::ImportRecord& record, const wchar_t* file,
                  long line, IVMXGridAreaInstance** out) const
    {
        if (!grid || !out)
            return E_INVALIDARG;
        CComPtr<CComObject<Object>> object;
        CheckHResult(file, line, CreateObject<Object>(object));
        FillProperties(grid, record.area);
        object->Import(record, StringArenaRef());
        *out = object->GetMainInterface();
        (*out)->AddRef();
        return S_OK;
    }
};

// The difference of two 32-bit positions or sizes, wrapping as the stream's values may.
inline LONG OffsetDifference(LONG a, LONG b) noexcept
{
    return static_cast<LONG>(static_cast<ULONG>(a) - static_cast<ULONG>(b));
}
