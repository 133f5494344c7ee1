// What the two objects built from a stream (the page and the group tree) share: the string arena
// of the stream, and the view context and debug information that came with it, attached through
// IVXDebugInfo. None of the three is copied, compared or saved.
//
// The arena is declared first and the class is a base, so the arena is given up after every member
// of the deriving class and after the two attached objects: whatever the object still holds that
// points into the arena goes before the object's own reference does.
#pragma once

#include <windows.h>

#include "Orvane.h"
#include "PropertyAccessors.h"
#include "StringArenaRef.h"
#include "atl/CComPtr.h"

class IVXDebugInfoImpl : public IVXDebugInfo {
public:
    // The arena the object's stream strings live in (an empty holder when none was given).
    const StringArenaRef& Arena() const noexcept { return m_arena; }

    // IVXDebugInfo: the held object with a reference added (null when none); a setter replaces it.
    STDMETHOD(getViewContext)(IVXViewContext** ppViewContext) override
    {
        return property_access::GetHeld(m_viewContext, ppViewContext);
    }
    STDMETHOD(setViewContext)(IVXViewContext* pViewContext) override
    {
        return property_access::PutHeld(m_viewContext, pViewContext);
    }
    STDMETHOD(getDebugInformation)(IVXDebugInformation** ppDebugInformation) override
    {
        return property_access::GetHeld(m_debugInformation, ppDebugInformation);
    }
    STDMETHOD(setDebugInformation)(IVXDebugInformation* pDebugInformation) override
    {
        return property_access::PutHeld(m_debugInformation, pDebugInformation);
    }

protected:
    // For the deriving class's Import: the object keeps a reference to the arena as long as it
    // lives (an empty holder keeps none).
    void SetStringArena(const StringArenaRef& arena) noexcept { m_arena = arena; }

private:
    StringArenaRef m_arena;
    CComPtr<IVXViewContext> m_viewContext;
    CComPtr<IVXDebugInformation> m_debugInformation;
};
