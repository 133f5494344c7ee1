// ISupportErrorInfo for a class: S_OK for the listed interfaces, S_FALSE for any other.
//
//     class CFoo : ..., public ISupportErrorInfoImpl<&IID_IVMXFoo>
#pragma once

#include <windows.h>
#include <oaidl.h>

template <const IID*... piids>
class ISupportErrorInfoImpl : public ISupportErrorInfo {
public:
    STDMETHOD(InterfaceSupportsErrorInfo)(REFIID iid) override
    {
        return ((InlineIsEqualGUID(iid, *piids)) || ...) ? S_OK : S_FALSE;
    }
};
