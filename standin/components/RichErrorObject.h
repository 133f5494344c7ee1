// The rich error object: one error of a chain, readable and writable through IRichErrorInfo and,
// for clients that know only the system's error interfaces, through IErrorInfo and
// ICreateErrorInfo (description and source are shared between the views).
#pragma once

#include <comdef.h>

#include "RichErrorInfo.h"
#include "atl/CComCoClass.h"
#include "atl/CComObjectRootEx.h"

// The threading model makes the reference count interlocked but supplies no lock, and the fields
// are read and written without one. The failure code, tag, file, line and inner error are
// reachable only through IRichErrorInfo; the GUID, help file and help context only through the
// system interfaces.
class CRichErrorObject : public CComObjectRootEx<CComMultiThreadModelNoCS>,
                         public CComCoClass<CRichErrorObject, &CLSID_RichErrorObject>,
                         public IRichErrorInfo,
                         public IErrorInfo,
                         public ICreateErrorInfo {
public:
    // The class brings no registry script of its own.
    DECLARE_NO_REGISTRY()

    BEGIN_COM_MAP(CRichErrorObject)
        COM_INTERFACE_ENTRY(IRichErrorInfo)
        COM_INTERFACE_ENTRY(IErrorInfo)
        COM_INTERFACE_ENTRY(ICreateErrorInfo)
    END_COM_MAP()

    // IRichErrorInfo
    STDMETHOD(get_HResult)(HRESULT* value) override;
    STDMETHOD(put_HResult)(HRESULT value) override;
    STDMETHOD(get_Tag)(LONG* value) override;
    STDMETHOD(put_Tag)(LONG value) override;
    STDMETHOD(get_Source)(BSTR* value) override;
    STDMETHOD(put_Source)(BSTR value) override;
    STDMETHOD(get_Description)(BSTR* value) override;
    STDMETHOD(put_Description)(BSTR value) override;
    STDMETHOD(get_File)(BSTR* value) override;
    STDMETHOD(put_File)(BSTR value) override;
    STDMETHOD(get_Line)(LONG* value) override;
    STDMETHOD(put_Line)(LONG value) override;
    STDMETHOD(get_InnerError)(IRichErrorInfo** value) override;
    STDMETHOD(put_InnerError)(IRichErrorInfo* value) override;

    // IErrorInfo
    STDMETHOD(GetGUID)(GUID* guid) override;
    STDMETHOD(GetSource)(BSTR* source) override;
    STDMETHOD(GetDescription)(BSTR* description) override;
    STDMETHOD(GetHelpFile)(BSTR* helpFile) override;
    STDMETHOD(GetHelpContext)(DWORD* helpContext) override;

    // ICreateErrorInfo
    STDMETHOD(SetGUID)(REFGUID guid) override;
    STDMETHOD(SetSource)(LPOLESTR source) override;
    STDMETHOD(SetDescription)(LPOLESTR description) override;
    STDMETHOD(SetHelpFile)(LPOLESTR helpFile) override;
    STDMETHOD(SetHelpContext)(DWORD helpContext) override;

private:
    // The text getters of both views end here; the result belongs to the caller.
    static HRESULT CopyOut(const _bstr_t& text, BSTR* out);
    // The text setters of both views end here, each replacing the whole text.
    static HRESULT Store(_bstr_t& text, const wchar_t* value);

    // Stays S_OK until the creator sets a code: filling in the description or source does not
    // change it.
    HRESULT hr_ = S_OK;
    LONG tag_ = 0;
    _bstr_t source_;
    _bstr_t description_;
    _bstr_t file_;
    LONG line_ = -1;
    // Holds a reference, so a chain of replaced errors lives as long as its outermost error.
    IRichErrorInfoPtr inner_;
    GUID guid_ = GUID_NULL;
    // Null until set, like the other texts, and then read back as a null BSTR.
    _bstr_t helpFile_;
    DWORD helpContext_ = 0;
};
