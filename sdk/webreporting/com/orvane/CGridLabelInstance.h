// A label of a cross-tab grid: the area's rectangle and colour, the rows and columns it
// spans and whether it shows text.
#pragma once

#include <windows.h>
#include <msxml2.h>

#include "ClassXmlTypeNames.h"
#include "Cloneable.h"
#include "ISXmlSerializableImpl.h"
#include "IVMXGridAreaInstanceImpl.h"
#include "Orvane.h"
#include "PropertyAccessors.h"
#include "PropertyWalk.h"
#include "StringArenaRef.h"
#include "atl/CComCoClass.h"
#include "atl/CComObjectRootEx.h"
#include "atl/ISupportErrorInfoImpl.h"

// Extends the grid area layer with a span of rows and columns and a text flag. Import fills all of
// it in one step, the setters change one value at a time, and WalkProperties offers the area's
// part and then these five values to a walker. The object is cloned and held as an
// IVMXGridAreaInstance, so it can stand in the same collection as rows and columns.
class CGridLabelInstance
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CGridLabelInstance, &CLSID_GridLabelInstance>,
      public ISupportErrorInfoImpl<&IID_IVMXGridLabelInstance>,
      public ISXmlSerializableImpl<CGridLabelInstance, &g_GridLabelInstanceXmlTypeName>,
      public Cloneable<CGridLabelInstance, IVMXGridAreaInstanceImpl<IVMXGridLabelInstance, &IID_IVMXGridLabelInstance>,
                       IVMXGridAreaInstance> {
public:
    DECLARE_NO_REGISTRY()

    BEGIN_COM_MAP(CGridLabelInstance)
        COM_INTERFACE_ENTRY(IVMXGridLabelInstance)
        COM_INTERFACE_ENTRY(IVMXGridAreaInstance)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXGridLabelInstance)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXGridAreaInstance)

    // What the import writes into a new object, as the setters would.
    struct ImportRecord {
        GridAreaRecord area;
        // A record left as it is gives a span of 0 to 0 in both directions.
        long startRowNumber = 0;
        long endRowNumber = 0;
        long startColumnNumber = 0;
        long endColumnNumber = 0;
        // Starts as true, unlike the grand-total flags of rows and columns, and matches the
        // default of m_hasText. An import that does not touch it therefore leaves the label with
        // text.
        bool hasText = true;
    };
    // Takes the numbers as they come, without comparing start and end. The arena goes unused, so
    // no reference to it is held afterwards.
    void Import(const ImportRecord& record, const StringArenaRef&) noexcept
    {
        // The area layer stores its own part of the record; the lines below cover the fields of
        // this class.
        ImportArea(record.area);
        m_startRowNumber = record.startRowNumber;
        m_endRowNumber = record.endRowNumber;
        m_startColumnNumber = record.startColumnNumber;
        m_endColumnNumber = record.endColumnNumber;
        // Turns the bool into the 1 or 0 that the BYTE field holds.
        m_hasText = record.hasText ? 1 : 0;
    }

    // IVMXGridLabelInstance
    STDMETHOD(get_StartRowNumber)(long* pVal) override { return property_access::GetValue(m_startRowNumber, pVal); }
    // Each bound is set on its own and not checked against the other. Moving a label from rows 1
    // to 2 to rows 5 to 6, start first, passes through 5 to 2 until the end is set, so a reader
    // should wait for both calls.
    STDMETHOD(put_StartRowNumber)(long newVal) override { return property_access::PutValue(m_startRowNumber, newVal); }
    STDMETHOD(get_EndRowNumber)(long* pVal) override { return property_access::GetValue(m_endRowNumber, pVal); }
    STDMETHOD(put_EndRowNumber)(long newVal) override { return property_access::PutValue(m_endRowNumber, newVal); }
    STDMETHOD(get_StartColumnNumber)(long* pVal) override { return property_access::GetValue(m_startColumnNumber, pVal); }
    STDMETHOD(put_StartColumnNumber)(long newVal) override { return property_access::PutValue(m_startColumnNumber, newVal); }
    STDMETHOD(get_EndColumnNumber)(long* pVal) override { return property_access::GetValue(m_endColumnNumber, pVal); }
    STDMETHOD(put_EndColumnNumber)(long newVal) override { return property_access::PutValue(m_endColumnNumber, newVal); }
    STDMETHOD(get_HasText)(VARIANT_BOOL* pVal) override { return property_access::GetFlag(m_hasText, pVal); }
    // Takes a VARIANT_BOOL, where true is -1, for a field that holds a BYTE.
    STDMETHOD(put_HasText)(VARIANT_BOOL newVal) override { return property_access::PutFlag(m_hasText, newVal); }

    DECLARE_PROPERTY_WALK(IVMXGridLabelInstance)

    // The area's part, then the class's own members.
    template <class Walker>
    void WalkProperties(Walker& w)
    {
        using I = IVMXGridLabelInstance;
        // Needed because the method of the same name here hides the area layer's; without it the
        // rectangle and colour would not reach the walker.
        IVMXGridAreaInstanceImpl::WalkProperties(w);
        // Each line ties a property name to its field and its pair of accessors, so the three must
        // be kept in step when a property is renamed or added.
        w.Value(L"StartRowNumber", m_startRowNumber, &I::get_StartRowNumber, &I::put_StartRowNumber);
        w.Value(L"EndRowNumber", m_endRowNumber, &I::get_EndRowNumber, &I::put_EndRowNumber);
        w.Value(L"StartColumnNumber", m_startColumnNumber, &I::get_StartColumnNumber, &I::put_StartColumnNumber);
        w.Value(L"EndColumnNumber", m_endColumnNumber, &I::get_EndColumnNumber, &I::put_EndColumnNumber);
        w.Flag(L"HasText", m_hasText, &I::get_HasText, &I::put_HasText);
    }

private:
    long m_startRowNumber = 0;
    long m_endRowNumber = 0;
    long m_startColumnNumber = 0;
    long m_endColumnNumber = 0;
    // A label made without an import also counts as having text.
    BYTE m_hasText = 1;
};
