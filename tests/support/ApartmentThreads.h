// Threads of their own apartments for tests that call one object from several threads at once,
// or from another apartment.
#pragma once

#include <windows.h>
#include <objbase.h>

#include <functional>
#include <string>
#include <vector>

// Runs body(index) for index 0 .. count-1, each on a thread of its own in the multithreaded
// apartment; the bodies are released together once every thread has entered the apartment, and
// the call returns when all have ended. A body reports what went wrong by returning a text (empty
// for nothing); the texts that are not empty are the answer, in index order.
std::vector<std::wstring> RunInMta(int count, const std::function<std::wstring(int index)>& body);

// A thread with a single-threaded apartment of its own, which makes objects there and hands them
// marshalled to other threads: what a caller gets is a proxy whenever the caller's apartment is
// another one. The thread pumps its messages until the object is destroyed.
class StaThread {
public:
    StaThread();
    ~StaThread();
    StaThread(const StaThread&) = delete;
    StaThread& operator=(const StaThread&) = delete;

    // A new object of the class registered under progId, made on the thread and asked for iid,
    // marshalled into the calling thread's apartment; the HRESULT of the first step that failed.
    HRESULT Create(const wchar_t* progId, REFIID iid, void** object);

private:
    static DWORD WINAPI Main(void* self);

    HANDLE m_thread = nullptr;
    DWORD m_threadId = 0;
    HANDLE m_ready = nullptr;
};
