// The COM support library (comdef.h) is header-only in mingw-w64; these are the few functions it
// leaves to the program.
#include <comdef.h>

#include <cstdlib>
#include <cstring>

// Throws hr as a _com_error and never returns. The thread's error object is attached only if
// source says, through ISupportErrorInfo, that it reports errors for iid; otherwise a leftover
// from an unrelated call could pass for this failure's description.
void __stdcall _com_issue_errorex(HRESULT hr, IUnknown* source, REFIID iid)
{
    IErrorInfo* info = nullptr;
    if (source) {
        ISupportErrorInfo* support = nullptr;
        if (SUCCEEDED(source->QueryInterface(IID_ISupportErrorInfo, reinterpret_cast<void**>(&support)))) {
            if (support->InterfaceSupportsErrorInfo(iid) == S_OK)
                GetErrorInfo(0, &info);
            support->Release();
        }
    }
    throw _com_error(hr, info);  // takes over the reference
}

namespace _com_util {

BSTR __stdcall ConvertStringToBSTR(const char* text)
{
    if (!text)
        return nullptr;
    int chars = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    if (chars <= 0)
        _com_issue_error(HRESULT_FROM_WIN32(GetLastError()));
    // chars counts the terminator, which SysAllocStringLen adds by itself: "abc" gives 4, so 3 are
    // requested and the second conversion fills all 4.
    BSTR result = SysAllocStringLen(nullptr, chars - 1);
    if (!result)
        _com_issue_error(E_OUTOFMEMORY);
    MultiByteToWideChar(CP_ACP, 0, text, -1, result, chars);
    return result;
}

char* __stdcall ConvertBSTRToString(BSTR text)
{
    if (!text)
        return nullptr;
    // The + 1 takes in the BSTR's terminator, so the result ends in a null; the caller frees it
    // with delete[].
    int bytes = WideCharToMultiByte(CP_ACP, 0, text, static_cast<int>(SysStringLen(text)) + 1, nullptr, 0,
                                    nullptr, nullptr);
    if (bytes <= 0)
        _com_issue_error(HRESULT_FROM_WIN32(GetLastError()));
    char* result = new char[bytes];
    WideCharToMultiByte(CP_ACP, 0, text, static_cast<int>(SysStringLen(text)) + 1, result, bytes, nullptr, nullptr);
    return result;
}

}  // namespace _com_util

_variant_t vtMissing(DISP_E_PARAMNOTFOUND, VT_ERROR);
