// A step of a property table that runs only when the object is saved (WalkSaveStep), when it is
// saved or copied (WalkCopyAndSaveStep), saved or loaded (WalkSaveAndLoadStep), or also when it
// is loaded (WalkCopySaveAndLoadStep),
// before the entries after it are written or read: held children made on first read, made before
// they are saved, handed to a copy's target or replaced by a load. The other walks pass over it. A failure is raised as _com_error and fails the save or the copy. What the step
// makes is published as a first read's child is (property_access::MakeOnFirstRead), since threads
// may save or copy one object at once.
//
//     WalkCopyAndSaveStep(w, [this] { m_fieldStrings.Ensure(kFieldStrings); });
#pragma once

#include <windows.h>
#include <msxml2.h>

template <bool kOnCopy, class Action, bool kOnLoad = false>
struct PreparingStepEntry {
    using Value = bool;
    Action action;

    HRESULT Get(Value&) noexcept { return S_OK; }
    template <class Other>
    HRESULT GetFrom(Other*, Value&) noexcept
    {
        return S_OK;
    }
    template <class Other>
    HRESULT PutTo(Other*, Value&)
    {
        if constexpr (kOnCopy)
            action();
        return S_OK;
    }
    bool Equal(const Value&, const Value&) noexcept { return true; }
    void Save(IXMLDOMElement*, IUnknown*) { action(); }
    void Load(IXMLDOMElement*, IUnknown*)
    {
        if constexpr (kOnLoad)
            action();
    }
};

template <class Walker, class Action>
void WalkSaveStep(Walker& w, Action action)
{
    PreparingStepEntry<false, Action> entry{action};
    w.Custom(entry);
}

template <class Walker, class Action>
void WalkCopyAndSaveStep(Walker& w, Action action)
{
    PreparingStepEntry<true, Action> entry{action};
    w.Custom(entry);
}

template <class Walker, class Action>
void WalkSaveAndLoadStep(Walker& w, Action action)
{
    PreparingStepEntry<false, Action, true> entry{action};
    w.Custom(entry);
}

template <class Walker, class Action>
void WalkCopySaveAndLoadStep(Walker& w, Action action)
{
    PreparingStepEntry<true, Action, true> entry{action};
    w.Custom(entry);
}
