// Detects an object graph that reaches itself, or goes deeper than the stack can follow, while a
// recursive walk (an XML save or load, a deep clone, a compare, a path search) is on its way
// through it. Each walk puts one guard on the stack per object it enters; the guards of one kind
// of walk on one thread form a chain. A guard for an object whose COM identity is already in the
// chain reports a revisit instead of joining it; a guard that would make the chain longer than
// kMaxNestedObjects reports that the walk is too deep, and does not join either.
//
//     CVisitGuard<XmlSaveWalk> guard(object);
//     if (guard.IsRevisit())
//         ... fail: the object contains itself ...
//     if (guard.IsTooDeep())
//         ... fail: kNestingTooDeep ...
//     ... walk into the object's children ...
//
// The Walk type only keeps kinds of walks apart (a clone may run inside a save); it needs no
// definition. Guards must be destroyed in the reverse order of their construction, as stack
// objects are.
#pragma once

#include <windows.h>
#include <unknwn.h>

#include "atl/CComPtr.h"
#include "atl/ThreadSlot.h"

// The failure a walk reports for an object graph that reaches itself:
// HRESULT_FROM_WIN32(ERROR_CIRCULAR_DEPENDENCY).
inline constexpr HRESULT kCyclicObjectGraph = static_cast<HRESULT>(0x80070423);

// The most levels one walk goes down, and the deepest group tree the import builds. A level is an
// object together with the collection that holds its children (a group-tree node and its
// SubGroupNodes), and the few objects above the levels (a group tree and its root node, a page and
// its section) get room of their own: a walk enters at most kMaxNestedObjects objects inside each
// other. Each costs a walk some hundred bytes of stack and the threads of a web server may have
// only 256 KB, so a deeper graph is refused before it can exhaust the stack.
inline constexpr unsigned kMaxNestingDepth = 256;
inline constexpr unsigned kMaxNestedObjects = 2 * kMaxNestingDepth + 4;

// The failure a walk reports for a graph nested deeper than kMaxNestedObjects:
// HRESULT_FROM_WIN32(ERROR_STACK_OVERFLOW).
inline constexpr HRESULT kNestingTooDeep = static_cast<HRESULT>(0x800703E9);

// kNestingTooDeep with its error object, raised at the file and line: reported as the thread's
// error information (the HRESULT is returned), or raised as _com_error.
HRESULT ReportNestingTooDeep(const wchar_t* file, long line) noexcept;
[[noreturn]] void RaiseNestingTooDeep(const wchar_t* file, long line);

template <class Walk>
class CVisitGuard {
public:
    // A null object, or one without IUnknown, is not tracked and is never a revisit.
    explicit CVisitGuard(IUnknown* object) noexcept : identity_(IdentityOf(object))
    {
        if (!identity_)
            return;
        CVisitGuard* const innermost = Innermost::Get();
        for (const CVisitGuard* guard = innermost; guard; guard = guard->outer_) {
            if (guard->identity_ == identity_) {
                revisit_ = true;
                return;
            }
        }
        const unsigned depth = innermost ? innermost->depth_ + 1 : 1;
        if (depth > kMaxNestedObjects) {
            tooDeep_ = true;
            return;
        }
        depth_ = depth;
        outer_ = innermost;
        Innermost::Set(this);
        linked_ = true;
    }

    ~CVisitGuard()
    {
        if (linked_)
            Innermost::Set(outer_);
    }

    CVisitGuard(const CVisitGuard&) = delete;
    CVisitGuard& operator=(const CVisitGuard&) = delete;

    // True when the object was already being walked on this thread.
    bool IsRevisit() const noexcept { return revisit_; }
    // True when the object lies more than kMaxNestedObjects objects deep in this walk.
    bool IsTooDeep() const noexcept { return tooDeep_; }

    // True when a walk of this kind on this thread is inside the object (a null object: false).
    static bool IsInside(IUnknown* object) noexcept
    {
        IUnknown* const identity = IdentityOf(object);
        for (const CVisitGuard* guard = Innermost::Get(); guard && identity; guard = guard->outer_) {
            if (guard->identity_ == identity)
                return true;
        }
        return false;
    }

private:
    // The IUnknown pointer that identifies the object. No reference is kept: the walk's caller
    // keeps the object alive while its guard lives.
    static IUnknown* IdentityOf(IUnknown* object) noexcept
    {
        CComPtr<IUnknown> identity;
        return SUCCEEDED(identity.QueryFrom(object)) ? identity.p : nullptr;
    }

    struct InnermostGuardSlot;
    using Innermost = ThreadSlot<InnermostGuardSlot, CVisitGuard>;

    IUnknown* identity_;
    CVisitGuard* outer_ = nullptr;
    unsigned depth_ = 0;
    bool revisit_ = false;
    bool tooDeep_ = false;
    bool linked_ = false;
};
