// An aggregatable test class with a dual interface.
#pragma once

#include "TestServer.h"
#include "atl/CComBSTR.h"
#include "atl/CComCoClass.h"
#include "atl/CComPtr.h"
#include "atl/IDispatchImpl.h"
#include "atl/ISupportErrorInfoImpl.h"

// The reference count is interlocked, but this threading model gives the object no critical
// section, so callers that share an item between threads must serialize access to its properties.
class CTestItem : public CComObjectRootEx<CComMultiThreadModelNoCS>,
                  public CComCoClass<CTestItem, &CLSID_TestItem>,
                  public IDispatchImpl<ITestItem, &IID_ITestItem, &LIBID_OrvaneTestServerLib, 1, 0>,
                  public ISupportErrorInfoImpl<&IID_ITestItem> {
public:
    DECLARE_NO_REGISTRY()
    BEGIN_COM_MAP(CTestItem)
        COM_INTERFACE_ENTRY(ITestItem)
        COM_INTERFACE_ENTRY2(IDispatch, ITestItem)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    static void WINAPI ObjectMain(bool starting);

    STDMETHOD(get_Name)(BSTR* value) override;
    STDMETHOD(put_Name)(BSTR value) override;
    STDMETHOD(get_Child)(IDispatch** value) override;
    STDMETHOD(put_Child)(IDispatch* value) override;
    STDMETHOD(Throw)() override;

private:
    CComBSTR m_name;
    // A counted reference, held until the next put_Child or the item's end. Items that hold each
    // other would keep the server locked.
    CComPtr<IDispatch> m_child;
};
