// The settings of the viewer's grid view: the cursor and groups whose records it shows, its
// column set and captions, the paging (records per page, first record), whether record numbers
// and hyperlinks are shown, the style texts of its parts and the toolbars above and below it.
//
// A bag of values for the client: nothing is checked or computed, and the held objects are never
// called or asked for an interface; an interface setter stores the pointer it is given with one
// reference. Nothing is created on read: a property reads null until the client sets it. Not
// cloneable, not persistable, and not aggregatable (CLASS_E_NOAGGREGATION to an outer unknown).
//
// Several getters answer E_INVALIDARG to a null out-pointer (the numbers, the flags and the
// cursor, captions, column collection and groups), the strings and toolbars E_POINTER.
#pragma once

#include <windows.h>
#include <oaidl.h>

#include "ClassKit.h"
#include "Orvane.h"
#include "atl/CComBSTR.h"
#include "atl/CComCoClass.h"
#include "atl/CComObjectRootEx.h"
#include "atl/CComPtr.h"
#include "atl/ISupportErrorInfoImpl.h"

class CVXGridContent
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CVXGridContent, &CLSID_VXGridContent>,
      public ISupportErrorInfoImpl<&IID_IVXGridContent>,
      public ClassDispatch<IVXGridContent, &IID_IVXGridContent> {
public:
    DECLARE_NOT_AGGREGATABLE(CVXGridContent)
    DECLARE_NO_REGISTRY()

    BEGIN_COM_MAP(CVXGridContent)
        COM_INTERFACE_ENTRY(IVXGridContent)
        COM_INTERFACE_ENTRY2(IDispatch, IVXGridContent)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    // IVXGridContent
    STDMETHOD(get_Cursor)(IDdmCursor** pVal) override;
    STDMETHOD(put_Cursor)(IDdmCursor* newVal) override;
    STDMETHOD(get_Captions)(IDdmStringCollection** pVal) override;
    STDMETHOD(put_Captions)(IDdmStringCollection* newVal) override;
    STDMETHOD(get_PageSize)(long* pVal) override;
    STDMETHOD(put_PageSize)(long newVal) override;
    STDMETHOD(get_StartRecordNumber)(long* pVal) override;
    STDMETHOD(put_StartRecordNumber)(long newVal) override;
    STDMETHOD(get_CaptionStyle)(BSTR* pVal) override;
    STDMETHOD(put_CaptionStyle)(BSTR newVal) override;
    STDMETHOD(get_ContentStyle)(BSTR* pVal) override;
    STDMETHOD(put_ContentStyle)(BSTR newVal) override;
    STDMETHOD(get_Title)(BSTR* pVal) override;
    STDMETHOD(put_Title)(BSTR newVal) override;
    STDMETHOD(get_TitleStyle)(BSTR* pVal) override;
    STDMETHOD(put_TitleStyle)(BSTR newVal) override;
    STDMETHOD(get_TopToolbar)(IVMXToolbar** pVal) override;
    STDMETHOD(put_TopToolbar)(IVMXToolbar* newVal) override;
    STDMETHOD(get_BottomToolbar)(IVMXToolbar** pVal) override;
    STDMETHOD(put_BottomToolbar)(IVMXToolbar* newVal) override;
    STDMETHOD(get_GridColumnCollection)(IGridColumnCollection** pVal) override;
    STDMETHOD(put_GridColumnCollection)(IGridColumnCollection* newVal) override;
    STDMETHOD(get_Groups)(IDdmGroups** pVal) override;
    STDMETHOD(put_Groups)(IDdmGroups* newVal) override;
    STDMETHOD(get_TableStyle)(BSTR* pVal) override;
    STDMETHOD(put_TableStyle)(BSTR newVal) override;
    STDMETHOD(get_DisplayRecordNumber)(VARIANT_BOOL* pVal) override;
    STDMETHOD(put_DisplayRecordNumber)(VARIANT_BOOL newVal) override;
    STDMETHOD(get_IsGridAlignedWithToolbar)(VARIANT_BOOL* pVal) override;
    STDMETHOD(put_IsGridAlignedWithToolbar)(VARIANT_BOOL newVal) override;
    STDMETHOD(get_RecordNumberStyle)(BSTR* pVal) override;
    STDMETHOD(put_RecordNumberStyle)(BSTR newVal) override;
    STDMETHOD(get_DisplayHyperlink)(VARIANT_BOOL* pVal) override;
    STDMETHOD(put_DisplayHyperlink)(VARIANT_BOOL newVal) override;
    STDMETHOD(get_AlternateContentStyle)(BSTR* pVal) override;
    STDMETHOD(put_AlternateContentStyle)(BSTR newVal) override;

private:
    // Destroyed in reverse order: strings freed, held objects released.
    long m_startRecordNumber = 0;
    long m_pageSize = 10;
    CComPtr<IDdmCursor> m_cursor;
    CComPtr<IVMXToolbar> m_bottomToolbar;
    CComPtr<IVMXToolbar> m_topToolbar;
    CComPtr<IDdmStringCollection> m_captions;
    CComBSTR m_captionStyle;  // the strings are null, not empty, until set
    CComBSTR m_contentStyle;
    CComBSTR m_title;
    CComBSTR m_titleStyle;
    CComBSTR m_alternateContentStyle;
    CComPtr<IGridColumnCollection> m_gridColumnCollection;
    CComPtr<IDdmGroups> m_groups;
    CComBSTR m_tableStyle;
    BYTE m_isGridAlignedWithToolbar = 0;
    BYTE m_displayRecordNumber = 1;
    BYTE m_displayHyperlink = 1;
    CComBSTR m_recordNumberStyle;
};
