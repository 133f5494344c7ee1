// What one copy (a Clone or CopyTo with everything it copies beneath) keeps on its thread while it
// runs:
//   - the clones of the shared children made so far (the Shared entries of the property tables,
//     PropertyWalk.h): a child that the original holds in several places (a font colour that many
//     report objects and runs hold, a page's borders) is cloned once on a deep copy, and the copy
//     holds that one clone in the same places. The copy shares its formatting among its own
//     objects as the original does, and never with the original: a write on either side cannot
//     show through the other.
//   - the new object a Clone fills (Counterpart), which the copy walk of the same class may fill
//     through C++ as well as through its setters (CopyWalker.h).
//
// Clone and CopyTo open a session on the stack. The clone of a child that a copy under way makes
// (HandOverChild, CopyWalker.h) and the CopyTo a Clone calls join that copy's session: each grants
// the call it makes next with a JoinGrant for the object it calls. Any other Clone or CopyTo (a
// client's call, also one made from inside a copy through a setter of a client's own target)
// starts a session of its own, so two copies never share a clone. The session's clones go with
// the session that made them.
#pragma once

#include <windows.h>
#include <unknwn.h>

#include <unordered_map>

#include "atl/CComPtr.h"

class CopySession {
public:
    // Joins the session under way when the thread's grant names object (the grant is used up),
    // else starts one of its own, the thread's session until it goes.
    explicit CopySession(const void* object) noexcept;
    ~CopySession();
    CopySession(const CopySession&) = delete;
    CopySession& operator=(const CopySession&) = delete;

    // The session of the copy running on this thread (null outside Clone and CopyTo): the one
    // that was started last and has not gone yet.
    static CopySession* Current() noexcept;

    // The next Clone or CopyTo of object on this thread, while the grant lives, joins the session
    // under way.
    class JoinGrant {
    public:
        explicit JoinGrant(const void* object) noexcept;
        ~JoinGrant();
        JoinGrant(const JoinGrant&) = delete;
        JoinGrant& operator=(const JoinGrant&) = delete;

    private:
        const void* m_previous;
    };

    // The clone of the shared child (an interface pointer of the kind I) made earlier in this
    // session (null when none was), or make: it calls make(clone) when none was made, keeps the
    // clone it gives for the rest of the session and answers make's HRESULT. Raises
    // std::bad_alloc.
    template <class I, class Make>
    HRESULT SharedClone(I* child, CComPtr<I>& clone, Make&& make)
    {
        const Key key{child, &__uuidof(I)};
        auto found = m_clones.find(key);
        if (found != m_clones.end()) {
            clone = static_cast<I*>(found->second.clone.p);
            return S_OK;
        }
        HRESULT hr = make(clone);
        if (FAILED(hr) || !clone)
            return hr;
        m_clones.emplace(key, Made{CComPtr<IUnknown>(child), CComPtr<IUnknown>(clone.p)});
        return hr;
    }

    // The new object of the class T that the Clone under way fills: offered by the Clone, taken
    // once by the copy walk whose target it is (target: that walk's target, as the interface Own
    // of T). Null when the target is not the offered object.
    template <class T>
    void OfferCounterpart(T* object) noexcept
    {
        m_counterpart = object;
        m_counterpartClass = ClassTag<T>();
    }
    template <class T, class Own>
    T* TakeCounterpart(Own* target) noexcept
    {
        T* object = Offered<T>(target);
        if (object)
            m_counterpart = nullptr;
        return object;
    }
    // True when target (an interface Own of T) is the offered object, which is new and so never
    // the object a copy comes from.
    template <class T, class Own>
    bool IsOffered(Own* target) const noexcept
    {
        return Offered<T>(target) != nullptr;
    }

private:
    template <class T, class Own>
    T* Offered(Own* target) const noexcept
    {
        if (!m_counterpart || m_counterpartClass != ClassTag<T>())
            return nullptr;
        T* object = static_cast<T*>(m_counterpart);
        return static_cast<Own*>(object) == target ? object : nullptr;
    }

    // One address per class T of this module, for telling the offered object's class.
    template <class T>
    static const void* ClassTag() noexcept
    {
        static const char tag = 0;
        return &tag;
    }

    struct Key {
        const void* child;
        const IID* kind;
        bool operator==(const Key& other) const noexcept { return child == other.child && kind == other.kind; }
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const noexcept
        {
            return reinterpret_cast<std::size_t>(key.child) >> 2 ^ reinterpret_cast<std::size_t>(key.kind);
        }
    };
    struct Made {
        CComPtr<IUnknown> child;  // kept, so that no other object takes its address meanwhile
        CComPtr<IUnknown> clone;  // the interface I of the clone, held as IUnknown
    };

    CopySession* const m_outer;  // the session this one hides (null: none), restored when it goes
    const bool m_started;        // false: this one joined the session under way
    std::unordered_map<Key, Made, KeyHash> m_clones;
    void* m_counterpart = nullptr;
    const void* m_counterpartClass = nullptr;
};
