// One laid-out line of a paragraph: its base line, its tab units and the runs of text before its
// first tab unit.
//
// The runs are not objects: they are _VXParagraphElement records linked through pNext, which the
// line holds as a bare pointer to the first record and never copies, reads or frees. Compiled
// readers walk them through IVMXTextLineEx; the dispatch property ParagraphElements is not
// implemented. The import sets the list (and the arena the records live in) through Import
// below, which also gives the line its tab units (PresentChild.h: made empty when first needed,
// unless the import adds some); the default content of a text object hands its own record over
// through setParagraphElements.
// Only TabUnits and BaseLine are copied, compared and saved: a clone has no runs.
#pragma once

#include <windows.h>
#include <msxml2.h>

#include "CTabUnits.h"
#include "ClassKit.h"
#include "Cloneable.h"
#include "ISXmlSerializableImpl.h"
#include "Orvane.h"
#include "PropertyAccessors.h"
#include "PresentChild.h"
#include "PropertyWalk.h"
#include "SaveStep.h"
#include "StringArenaRef.h"
#include "atl/CComCoClass.h"
#include "atl/CComObjectRootEx.h"
#include "atl/CComPtr.h"
#include "atl/ISupportErrorInfoImpl.h"

class CTextLine
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CTextLine, &CLSID_TextLine>,
      public ISupportErrorInfoImpl<&IID_IVMXTextLine>,
      public IVMXTextLineEx,
      public Cloneable<CTextLine, ClassDispatch<IVMXTextLine, &IID_IVMXTextLine>,
                       IVMXTextLine>,
      public ISXmlSerializableImpl<CTextLine, &g_TextLineXmlTypeName> {
public:
    DECLARE_NO_REGISTRY()

    BEGIN_COM_MAP(CTextLine)
        COM_INTERFACE_ENTRY(IVMXTextLine)
        COM_INTERFACE_ENTRY(IVMXTextLineEx)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXTextLine)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXTextLine)

    // For the import: the first record of the line's runs (null for none), which lives in the
    // arena; the line keeps the arena alive as long as it holds the list. Replaces the list and
    // the arena held before.
    struct ImportRecord {
        _VXParagraphElement* firstElement = nullptr;
    };
    void Import(const ImportRecord& record, const StringArenaRef& arena) noexcept;

    // IVMXTextLine
    STDMETHOD(get_ParagraphElements)(IVMXRuntimeParagraphElements** pVal) override;
    STDMETHOD(put_ParagraphElements)(IVMXRuntimeParagraphElements*) override { return E_NOTIMPL; }
    STDMETHOD(get_BaseLine)(long* pVal) override { return property_access::GetValue(m_baseLine, pVal); }
    STDMETHOD(put_BaseLine)(long newVal) override { return property_access::PutValue(m_baseLine, newVal); }
    // Creates an empty collection when none is held, even for a null out pointer.
    STDMETHOD(get_TabUnits)(IVMXTabUnits** pVal) override;
    STDMETHOD(put_TabUnits)(IVMXTabUnits* newVal) override { return m_tabUnits.Put(newVal); }

    // IVMXTextLineEx: the list pointer as it is. The setter neither copies nor checks it, and leaves
    // the previous list (and any arena held for it) alone; the caller keeps the records alive.
    STDMETHOD(getParagraphElements)(_VXParagraphElement** pVal) override;
    STDMETHOD(setParagraphElements)(_VXParagraphElement* newVal) override;

    DECLARE_PROPERTY_WALK(IVMXTextLine)

    // The properties in the order that copy, compare and XML take them. TabUnits is copied and
    // saved as held (a line never read travels as null) and compared through both getters, which
    // create it on each side. The runs are not walked.
    template <class Walker>
    void WalkProperties(Walker& w)
    {
        using L = IVMXTextLine;
        WalkCopySaveAndLoadStep(w, [this] { m_tabUnits.Ensure(kTabUnitsPlace); });
        w.Child(L"TabUnits", m_tabUnits.Held(), &L::get_TabUnits, &L::put_TabUnits);
        w.Value(L"BaseLine", m_baseLine, &L::get_BaseLine, &L::put_BaseLine);
    }

private:
    long m_baseLine = 0;
    _VXParagraphElement* m_elements = nullptr;  // not owned
    StringArenaRef m_elementsArena;             // keeps the import's records alive
    // Where the tab units' getter and their making report.
    static constexpr property_access::FirstReadPlace kTabUnitsPlace{L"TextLine", 213, 223};

    PresentChild<CTabUnits, IVMXTabUnits> m_tabUnits;
};
