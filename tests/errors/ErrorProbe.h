// A small COM class whose methods fail on purpose, for testing what a client sees of a failure.
// It lives in the test program (no registration); the client side reads the error as any client
// does: ISupportErrorInfo, then GetErrorInfo.
#pragma once

#include <windows.h>
#include <oaidl.h>

#include "atl/CComCoClass.h"
#include "atl/CComObjectRootEx.h"
#include "atl/ISupportErrorInfoImpl.h"

// {6C1D2E5A-3F8B-4C77-9A10-5B2E7D4C8F31}
MIDL_INTERFACE("6C1D2E5A-3F8B-4C77-9A10-5B2E7D4C8F31")
IErrorProbe : public IUnknown
{
    // Fails depth calls deep: the innermost call raises ProbeFailure with ProbeMessage, each
    // call above it passes the HRESULT of the one below through the HRESULT check.
    virtual HRESULT STDMETHODCALLTYPE Fail(LONG depth) = 0;
    // Throws a standard-library exception inside the method.
    virtual HRESULT STDMETHODCALLTYPE ThrowStandard() = 0;
    // Throws something that is no exception class at all.
    virtual HRESULT STDMETHODCALLTYPE ThrowOther() = 0;
    // Throws a standard-library exception inside the class library's boundary macros.
    virtual HRESULT STDMETHODCALLTYPE ThrowInMacroBoundary() = 0;
};
__CRT_UUID_DECL(IErrorProbe, 0x6c1d2e5a, 0x3f8b, 0x4c77, 0x9a, 0x10, 0x5b, 0x2e, 0x7d, 0x4c, 0x8f, 0x31)

inline constexpr HRESULT ProbeFailure = MAKE_HRESULT(SEVERITY_ERROR, FACILITY_ITF, 0x1234);
inline constexpr const wchar_t* ProbeMessage = L"Build Page Object failed - page is empty";
// The place of the call at each depth (index 1 is the innermost), and of the standard-library
// exception.
inline constexpr const wchar_t* ProbeFiles[] = {nullptr, L".\\ProbeInner", L".\\ProbeMiddle", L".\\ProbeOuter"};
inline constexpr long ProbeLines[] = {0, 101, 202, 303};
inline constexpr const wchar_t* ProbeStandardFile = L".\\ProbeStandard";
inline constexpr long ProbeStandardLine = 77;
extern const long ProbeMacroLine;

class CErrorProbe : public CComObjectRootEx<CComMultiThreadModelNoCS>,
                    public IErrorProbe,
                    public ISupportErrorInfoImpl<&__uuidof(IErrorProbe)> {
public:
    BEGIN_COM_MAP(CErrorProbe)
        COM_INTERFACE_ENTRY(IErrorProbe)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    STDMETHOD(Fail)(LONG depth) override;
    STDMETHOD(ThrowStandard)() override;
    STDMETHOD(ThrowOther)() override;
    STDMETHOD(ThrowInMacroBoundary)() override;
};
