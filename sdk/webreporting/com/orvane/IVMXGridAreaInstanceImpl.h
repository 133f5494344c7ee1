// What the grid rows, columns and labels of a cross-tab share: a rectangle relative to the grid
// and its background colour, with their dispatch accessors and the first part of the property
// walk.
//
//     class CGridRowInstance : ...,
//         public Cloneable<CGridRowInstance,
//                          IVMXGridAreaInstanceImpl<IVMXGridRowInstance, &IID_IVMXGridRowInstance>,
//                          IVMXGridAreaInstance>
//
// The class's WalkProperties calls this layer's first, then walks its own members. The objects
// hold no strings and no children: deep and shallow copies are the same.
#pragma once

#include <windows.h>
#include <oleauto.h>

#include "ClassKit.h"
#include "Orvane.h"
#include "PropertyAccessors.h"

// What the import writes into the area part of a new object (its class's ImportRecord holds it).
struct GridAreaRecord {
    long offsetX = 0;
    long offsetY = 0;
    long width = 0;
    long height = 0;
    OLE_COLOR backgroundColor = 0;
};

// I: the class's dispatch interface (derived from IVMXGridAreaInstance) with its IID.
template <class I, const IID* piid>
class IVMXGridAreaInstanceImpl : public ClassDispatch<I, piid> {
public:
    // IVMXGridAreaInstance
    STDMETHOD(get_OffsetX)(long* pVal) override { return property_access::GetValue(m_offsetX, pVal); }
    STDMETHOD(put_OffsetX)(long newVal) override { return property_access::PutValue(m_offsetX, newVal); }
    STDMETHOD(get_OffsetY)(long* pVal) override { return property_access::GetValue(m_offsetY, pVal); }
    STDMETHOD(put_OffsetY)(long newVal) override { return property_access::PutValue(m_offsetY, newVal); }
    STDMETHOD(get_Width)(long* pVal) override { return property_access::GetValue(m_width, pVal); }
    STDMETHOD(put_Width)(long newVal) override { return property_access::PutValue(m_width, newVal); }
    STDMETHOD(get_Height)(long* pVal) override { return property_access::GetValue(m_height, pVal); }
    STDMETHOD(put_Height)(long newVal) override { return property_access::PutValue(m_height, newVal); }
    STDMETHOD(get_BackgroundColor)(OLE_COLOR* pVal) override { return property_access::GetValue(m_backgroundColor, pVal); }
    STDMETHOD(put_BackgroundColor)(OLE_COLOR newVal) override { return property_access::PutValue(m_backgroundColor, newVal); }

    template <class Walker>
    void WalkProperties(Walker& w)
    {
        using A = IVMXGridAreaInstance;
        w.Value(L"OffsetX", m_offsetX, &A::get_OffsetX, &A::put_OffsetX);
        w.Value(L"OffsetY", m_offsetY, &A::get_OffsetY, &A::put_OffsetY);
        w.Value(L"Width", m_width, &A::get_Width, &A::put_Width);
        w.Value(L"Height", m_height, &A::get_Height, &A::put_Height);
        w.Value(L"BackgroundColor", m_backgroundColor, &A::get_BackgroundColor, &A::put_BackgroundColor);
    }

protected:
    void ImportArea(const GridAreaRecord& record) noexcept
    {
        m_offsetX = record.offsetX;
        m_offsetY = record.offsetY;
        m_width = record.width;
        m_height = record.height;
        m_backgroundColor = record.backgroundColor;
    }

private:
    long m_offsetX = 0;
    long m_offsetY = 0;
    long m_width = 0;
    long m_height = 0;
    OLE_COLOR m_backgroundColor = 0;
};
