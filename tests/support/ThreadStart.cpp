#include "ThreadStart.h"

#include <windows.h>
#include <tlhelp32.h>

namespace {

// Threads that have begun to run (they have passed the thread-attach callback of the program),
// and those of them that have ended. The program's first thread is in neither count.
volatile LONG g_begun = 0;
volatile LONG g_ended = 0;

void NTAPI CountThreads(PVOID, DWORD reason, PVOID)
{
    if (reason == DLL_THREAD_ATTACH)
        InterlockedIncrement(&g_begun);
    else if (reason == DLL_THREAD_DETACH)
        InterlockedIncrement(&g_ended);
}

// The threads of this process that the system lists, the calling one included; 0 when they
// cannot be listed.
LONG ListedThreads()
{
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return 0;
    const DWORD process = GetCurrentProcessId();
    LONG count = 0;
    THREADENTRY32 entry = {};
    entry.dwSize = sizeof(entry);
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
        if (entry.th32OwnerProcessID == process)
            ++count;
    }
    CloseHandle(snapshot);
    return count;
}

}  // namespace

// The program's thread callbacks run in list order from the .CRT$XLA to the .CRT$XLZ entry.
extern "C" __attribute__((section(".CRT$XLY"), used)) const PIMAGE_TLS_CALLBACK g_countThreads = CountThreads;

int EndTestProgram(int exitCode)
{
    // The counts are read before the list: a thread that begins or ends in between only makes
    // the list look longer and the wait go round once more. A listed thread that is neither
    // running nor the first is still to begin, or ending and about to leave the list.
    const ULONGLONG deadline = GetTickCount64() + 10000;
    for (;;) {
        const LONG running = 1 + g_begun - g_ended;
        if (ListedThreads() <= running || GetTickCount64() > deadline)
            return exitCode;
        Sleep(1);
    }
}
