// The module and resource instances of the binary, shared by the whole class library. The
// resource instance is where the class library and the server load resources from: the module
// itself, or the localized resource DLL while one is loaded.
#pragma once

#include <windows.h>

class CAtlBaseModule {
public:
    constexpr CAtlBaseModule() noexcept = default;
    CAtlBaseModule(const CAtlBaseModule&) = delete;
    CAtlBaseModule& operator=(const CAtlBaseModule&) = delete;

    // Called by CComModule::Init: both instances become the module.
    void Init(HINSTANCE module) noexcept;

    HINSTANCE GetModuleInstance() const noexcept { return m_hInst; }
    HINSTANCE GetResourceInstance() const noexcept { return m_hInstResource; }
    // Interlocked; returns the previous resource instance.
    HINSTANCE SetResourceInstance(HINSTANCE instance) noexcept;

private:
    HINSTANCE m_hInst = nullptr;
    HINSTANCE volatile m_hInstResource = nullptr;
};

// Constant-initialised, so it exists before any other process-wide object is built.
extern CAtlBaseModule _AtlBaseModule;
