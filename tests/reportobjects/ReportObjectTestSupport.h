// What the report-object tests share (beside ObjectChecks.h): the kinds with their ProgIDs,
// creation through the registered server, the Ex interface, loads with the registered classes as
// the load's factory, the place of the last error, and a report-part bookmark of the host's own whose
// answers and failures a test sets.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>
#include <msxml2.h>

#include <string>
#include <utility>
#include <vector>

#include "ObjectChecks.h"
#include "Orvane.h"
#include "TestComObject.h"
#include "atl/CComBSTR.h"
#include "atl/CComPtr.h"

struct ReportObjectCase {
    const wchar_t* progId;
    VxObjectInstanceKindEnum kind;
    bool drillsDown = false;  // what a new object answers to CanBeDrillDown
};

// Every report-object class of the server, one case each.
const std::vector<ReportObjectCase>& ReportObjectCases();

CComPtr<IVMXReportObjectInstance> CreateReportObject(const ReportObjectCase& c);
CComPtr<IVMXReportObjectInstanceEx> ExOf(IUnknown* object);
// The object text through the dispatch form (expected to answer S_OK and a string), "<null>" for
// a null answer.
std::wstring TextOfObject(IVMXReportObjectInstance* object);
// A clone of the report object (its Clone with deep), asked for the object's own interface I;
// null, with a test failure, when there is none.
template <class I>
CComPtr<I> CloneOf(I* object, VARIANT_BOOL deep)
{
    CComPtr<IVMXReportObjectInstance> clone;
    EXPECT_EQ(S_OK, object->Clone(deep, &clone));
    CComPtr<I> typed;
    if (clone) {
        EXPECT_EQ(S_OK, typed.QueryFrom(clone));
    }
    return typed;
}
template <class I>
CComPtr<I> CloneOf(const CComPtr<I>& object, VARIANT_BOOL deep)
{
    return CloneOf(object.p, deep);
}

// The description of the thread's error information (empty when there is none).
std::wstring ErrorDescription();

// A load context whose factory makes nested objects from the registered classes.
CComPtr<IUnknown> RegisteredLoadContext();

// The source file and line of the thread's error information (empty and -1 when there is none).
using ErrorPlace = std::pair<std::wstring, long>;
ErrorPlace LastErrorPlace();

// A report-part id of the host: Name answers name, or nameFailure when it is set.
class FakePartID final : public TestComObject<FakePartID, IVMXReportPartID> {
public:
    static CComPtr<FakePartID> Create(const wchar_t* name);
    bool Answers(REFIID iid) const { return iid == IID_IVMXReportPartID || iid == IID_IDispatch; }

    std::wstring name;
    HRESULT nameFailure = S_OK;

    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return E_NOTIMPL;
    }
    STDMETHODIMP Clone(VARIANT_BOOL, IVMXReportPartID** out) override;
    STDMETHODIMP CopyTo(IVMXReportPartID*, VARIANT_BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP Equals(IVMXReportPartID* other, VARIANT_BOOL* result) override;
    STDMETHODIMP get_ClassName(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP get_Name(BSTR* out) override;
    STDMETHODIMP put_Name(BSTR) override { return E_NOTIMPL; }
    STDMETHODIMP get_DataContext(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP put_DataContext(BSTR) override { return E_NOTIMPL; }
};

// A report-part bookmark of the host: ReportPartID answers part (null allowed), or partFailure
// when it is set; counts the reads. Clone copies it (its part cloned), Equals compares part names.
class FakeBookmark final : public TestComObject<FakeBookmark, IVMXReportPartBookmark> {
public:
    static CComPtr<FakeBookmark> Create(const wchar_t* partName);
    bool Answers(REFIID iid) const { return iid == IID_IVMXReportPartBookmark || iid == IID_IDispatch; }

    CComPtr<FakePartID> part;
    HRESULT partFailure = S_OK;
    int partReads = 0;

    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return E_NOTIMPL;
    }
    STDMETHODIMP Clone(VARIANT_BOOL deep, IVMXReportPartBookmark** out) override;
    STDMETHODIMP CopyTo(IVMXReportPartBookmark*, VARIANT_BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP Equals(IVMXReportPartBookmark* other, VARIANT_BOOL* result) override;
    STDMETHODIMP get_ClassName(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP get_ReportURI(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP put_ReportURI(BSTR) override { return E_NOTIMPL; }
    STDMETHODIMP get_ReportPartID(IVMXReportPartID** out) override;
    STDMETHODIMP put_ReportPartID(IVMXReportPartID*) override { return E_NOTIMPL; }
};
