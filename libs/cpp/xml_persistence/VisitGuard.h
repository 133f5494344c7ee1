// Detects an object graph that reaches itself while a recursive walk (an XML save, a deep clone, a
// compare) is on its way through it. Each walk puts one guard on the stack per object it enters;
// the guards of one kind of walk on one thread form a chain, and a guard for an object whose COM
// identity is already in the chain reports a revisit instead of joining it.
//
//     CVisitGuard<XmlSaveWalk> guard(object);
//     if (guard.IsRevisit())
//         ... fail: the object contains itself ...
//     ... walk into the object's children ...
//
// The Walk type only keeps kinds of walks apart (a clone may run inside a save); it needs no
// definition. Guards must be destroyed in the reverse order of their construction, as stack
// objects are.
#pragma once

inline constexpr unsigned kMaxNestingDepth = 256;

#include <windows.h>
#include <unknwn.h>

// The failure a walk reports for an object graph that reaches itself:
// HRESULT_FROM_WIN32(ERROR_CIRCULAR_DEPENDENCY).
inline constexpr HRESULT kCyclicObjectGraph = static_cast<HRESULT>(0x80070423);

template <class Walk>
class CVisitGuard {
public:
    // A null object, or one without IUnknown, is not tracked and is never a revisit.
    explicit CVisitGuard(IUnknown* object) noexcept : identity_(IdentityOf(object))
    {
        if (!identity_)
            return;
        for (const CVisitGuard* guard = Innermost(); guard; guard = guard->outer_) {
            if (guard->identity_ == identity_) {
                revisit_ = true;
                return;
            }
        }
        outer_ = Innermost();
        Innermost() = this;
        linked_ = true;
    }

    ~CVisitGuard()
    {
        if (linked_)
            Innermost() = outer_;
    }

    CVisitGuard(const CVisitGuard&) = delete;
    CVisitGuard& operator=(const CVisitGuard&) = delete;

    // True when the object was already being walked on this thread.
    bool IsRevisit() const noexcept { return revisit_; }

private:
    // The IUnknown pointer that identifies the object. No reference is kept: the walk's caller
    // keeps the object alive while its guard lives.
    static IUnknown* IdentityOf(IUnknown* object) noexcept
    {
        IUnknown* identity = nullptr;
        if (!object || FAILED(object->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&identity))) ||
            !identity)
            return nullptr;
        identity->Release();
        return identity;
    }

    static CVisitGuard*& Innermost() noexcept
    {
        static thread_local CVisitGuard* innermost = nullptr;
        return innermost;
    }

    IUnknown* identity_;
    CVisitGuard* outer_ = nullptr;
    bool revisit_ = false;
    bool linked_ = false;
};
