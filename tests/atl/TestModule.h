// The module object of the test program and the small test interfaces and classes the tests
// build their objects from.
#pragma once

#include <windows.h>

#include "atl/CComCoClass.h"
#include "atl/CComObject.h"
#include "atl/CComPtr.h"

struct ITestShape : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Sides(long* sides) = 0;
};
struct ITestSquare : ITestShape {
    virtual HRESULT STDMETHODCALLTYPE Side(long* side) = 0;
};
struct ITestColour : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Colour(long* colour) = 0;
};
__CRT_UUID_DECL(ITestShape, 0x5b0c1a10, 0x3d6e, 0x4c1b, 0x9a, 0x51, 0x2f, 0x10, 0x7e, 0x61, 0x0c, 0x01)
__CRT_UUID_DECL(ITestSquare, 0x5b0c1a10, 0x3d6e, 0x4c1b, 0x9a, 0x51, 0x2f, 0x10, 0x7e, 0x61, 0x0c, 0x02)
__CRT_UUID_DECL(ITestColour, 0x5b0c1a10, 0x3d6e, 0x4c1b, 0x9a, 0x51, 0x2f, 0x10, 0x7e, 0x61, 0x0c, 0x03)

extern CComModule testModule;

inline LONG ModuleLocks()
{
    return testModule.GetLockCount();
}

// A square that is also coloured; its table names ITestShape as an alias of ITestSquare.
// Counts its destructions and can fail its FinalConstruct.
class CSquare : public CComObjectRootEx<CComMultiThreadModelNoCS>,
                public CComCoClass<CSquare, &GUID_NULL>,
                public ITestSquare,
                public ITestColour {
public:
    BEGIN_COM_MAP(CSquare)
        COM_INTERFACE_ENTRY(ITestSquare)
        COM_INTERFACE_ENTRY2(ITestShape, ITestSquare)
        COM_INTERFACE_ENTRY(ITestColour)
    END_COM_MAP()

    ~CSquare() { ++destroyed; }

    // Takes and drops a reference to itself, as construction code often does.
    HRESULT FinalConstruct()
    {
        CComPtr<ITestColour> self;
        QueryInterface(__uuidof(ITestColour), reinterpret_cast<void**>(&self));
        return finalConstructResult;
    }

    STDMETHOD(Sides)(long* sides) override { return *sides = 4, S_OK; }
    STDMETHOD(Side)(long* side) override { return *side = 1, S_OK; }
    STDMETHOD(Colour)(long* colour) override { return *colour = 0xFF0000, S_OK; }

    static inline int destroyed = 0;
    static inline HRESULT finalConstructResult = S_OK;
};

// The same interfaces, with ITestColour first in the table.
class CColourFirst : public CComObjectRootEx<CComMultiThreadModelNoCS>, public ITestSquare, public ITestColour {
public:
    BEGIN_COM_MAP(CColourFirst)
        COM_INTERFACE_ENTRY(ITestColour)
        COM_INTERFACE_ENTRY(ITestSquare)
    END_COM_MAP()

    STDMETHOD(Sides)(long* sides) override { return *sides = 4, S_OK; }
    STDMETHOD(Side)(long* side) override { return *side = 2, S_OK; }
    STDMETHOD(Colour)(long* colour) override { return *colour = 0x00FF00, S_OK; }
};

// A class that refuses to be aggregated.
class CLoner : public CComObjectRootEx<CComMultiThreadModelNoCS>,
               public CComCoClass<CLoner, &GUID_NULL>,
               public ITestColour {
public:
    DECLARE_NOT_AGGREGATABLE(CLoner)
    BEGIN_COM_MAP(CLoner)
        COM_INTERFACE_ENTRY(ITestColour)
    END_COM_MAP()

    STDMETHOD(Colour)(long* colour) override { return *colour = 0, S_OK; }
};

// A hand-written outer object for aggregation: it counts its own references and owns the inner
// object's non-delegating IUnknown.
class TestOuter : public IUnknown {
public:
    STDMETHOD(QueryInterface)(REFIID iid, void** ppv) override
    {
        if (InlineIsEqualGUID(iid, IID_IUnknown)) {
            *ppv = this;
            AddRef();
            return S_OK;
        }
        return inner ? inner->QueryInterface(iid, ppv) : E_NOINTERFACE;
    }
    STDMETHOD_(ULONG, AddRef)() override { return ++references; }
    STDMETHOD_(ULONG, Release)() override { return --references; }

    ULONG references = 1;
    IUnknown* inner = nullptr;
};
