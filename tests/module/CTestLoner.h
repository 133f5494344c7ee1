// A test class that refuses to be aggregated.
#pragma once

#include "TestServer.h"
#include "atl/CComCoClass.h"
#include "atl/IDispatchImpl.h"

class CTestLoner : public CComObjectRootEx<CComMultiThreadModelNoCS>,
                   public CComCoClass<CTestLoner, &CLSID_TestLoner>,
                   public IDispatchImpl<ITestLoner, &IID_ITestLoner, &LIBID_OrvaneTestServerLib, 1, 0> {
public:
    // Makes the class factory refuse any outer object with CLASS_E_NOAGGREGATION, even when
    // IUnknown is asked for. Without this line ATL's default would allow aggregation, and the
    // server test's refusal check would fail.
    DECLARE_NOT_AGGREGATABLE(CTestLoner)
    DECLARE_NO_REGISTRY()
    BEGIN_COM_MAP(CTestLoner)
        COM_INTERFACE_ENTRY(ITestLoner)
        COM_INTERFACE_ENTRY2(IDispatch, ITestLoner)
    END_COM_MAP()

    static void WINAPI ObjectMain(bool starting);

    STDMETHOD(get_Value)(long* value) override;
};
