/*
 * Sets the binary's module and resource handles, the latter through an interlocked exchange.
 */
#include "CAtlBaseModule.h"

CAtlBaseModule _AtlBaseModule;

void CAtlBaseModule::Init(HINSTANCE module) noexcept
{
    m_hInst = module;
    // The previous resource instance it returns is dropped.
    SetResourceInstance(module);
}

HINSTANCE CAtlBaseModule::SetResourceInstance(HINSTANCE instance) noexcept
{
    return static_cast<HINSTANCE>(
        InterlockedExchangePointer(reinterpret_cast<void* volatile*>(&m_hInstResource), instance));
}
