// A pointer that each thread holds for itself, for the state a walk keeps on its thread while it
// runs (its outermost scope, its innermost guard). Read and written on every object a walk
// enters, so it is kept in a slot of the thread's own thread-local storage, read straight from
// the thread's environment block: the compiler's thread_local goes through the threads library's
// key lookup (a lock and the thread's last error saved and restored on every read), and
// TlsGetValue resets the thread's last error.
//
//     struct InnermostGuardSlot;                        // a tag: one slot per tag and module
//     using Innermost = ThreadSlot<InnermostGuardSlot, CGuard>;
//     CGuard* guard = Innermost::Get();
//     Innermost::Set(this);
//
// The slot is taken from the system on first use and given back when the module unloads; should
// the system have none left, a thread_local variable serves instead.
#pragma once

#include <windows.h>
#include <winternl.h>

// The slots of thread-local storage that the thread's environment block holds itself.
constexpr DWORD kThreadBlockSlots = 64;

// The calling thread's environment block. (NtCurrentTeb does the same read, but GCC takes its
// segment access for an access out of bounds.)
inline TEB* ThreadBlock() noexcept
{
    TEB* teb;
    __asm__("movl %%fs:0x18, %0" : "=r"(teb));
    return teb;
}

// The calling thread's value of a slot of thread-local storage, as TlsGetValue gives it but
// without resetting the thread's last error; one read for a slot the environment block holds.
inline void* ThreadSlotValue(DWORD index) noexcept
{
    if (index < kThreadBlockSlots)
        return ThreadBlock()->TlsSlots[index];
    const DWORD error = GetLastError();
    void* value = TlsGetValue(index);
    SetLastError(error);
    return value;
}

template <class Tag, class T>
class ThreadSlot {
public:
    static T* Get() noexcept
    {
        const DWORD index = Index();
        if (index == TLS_OUT_OF_INDEXES)
            return Fallback();
        return static_cast<T*>(ThreadSlotValue(index));
    }

    static void Set(T* value) noexcept
    {
        const DWORD index = Index();
        void* const stored = const_cast<void*>(static_cast<const void*>(value));
        if (index < kThreadBlockSlots)
            ThreadBlock()->TlsSlots[index] = stored;
        else if (index == TLS_OUT_OF_INDEXES)
            Fallback() = value;
        else
            TlsSetValue(index, stored);
    }

private:
    struct Allocation {
        DWORD index = TlsAlloc();
        ~Allocation()
        {
            if (index != TLS_OUT_OF_INDEXES)
                TlsFree(index);
        }
    };

    static DWORD Index() noexcept
    {
        static const Allocation allocation;
        return allocation.index;
    }

    static T*& Fallback() noexcept
    {
        static thread_local T* value = nullptr;
        return value;
    }
};
