#include "ApartmentThreads.h"

#include <atomic>

namespace {

// What the apartment thread is asked to make, and what it answers.
struct CreateRequest {
    const wchar_t* progId;
    const IID* iid;
    IStream* marshalled = nullptr;
    HRESULT hr = E_FAIL;
    HANDLE done = nullptr;
};

const UINT kCreateMessage = WM_APP + 1;

void Serve(CreateRequest& request)
{
    CLSID clsid;
    request.hr = CLSIDFromProgID(request.progId, &clsid);
    IUnknown* object = nullptr;
    if (SUCCEEDED(request.hr))
        request.hr = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, *request.iid, reinterpret_cast<void**>(&object));
    if (SUCCEEDED(request.hr)) {
        request.hr = CoMarshalInterThreadInterfaceInStream(*request.iid, object, &request.marshalled);
        object->Release();  // the marshalled stream keeps the object alive
    }
    SetEvent(request.done);
}

}  // namespace

namespace {

// What one thread of RunInMta is given: its index, the shared body, the count of threads that
// have entered the apartment, and its answer.
struct MtaThreadStart {
    const std::function<std::wstring(int)>* body;
    int index;
    int count;
    std::atomic<int>* arrived;
    std::wstring answer;
};

DWORD WINAPI RunMtaThread(void* start)
{
    auto& thread = *static_cast<MtaThreadStart*>(start);
    const HRESULT entered = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    ++*thread.arrived;
    while (thread.arrived->load() < thread.count)
        SwitchToThread();
    if (FAILED(entered)) {
        thread.answer = L"the thread could not enter the multithreaded apartment";
        return 0;
    }
    thread.answer = (*thread.body)(thread.index);
    CoUninitialize();
    return 0;
}

}  // namespace

// The threads are the system's own, not std::thread: under Wine the C++ runtime's thread start
// (winpthreads) was seen to hang now and then when many short threads start and end at once.
std::vector<std::wstring> RunInMta(int count, const std::function<std::wstring(int index)>& body)
{
    std::atomic<int> arrived{0};
    std::vector<MtaThreadStart> starts(static_cast<std::size_t>(count));
    std::vector<HANDLE> threads;
    for (int i = 0; i < count; ++i) {
        starts[i] = MtaThreadStart{&body, i, count, &arrived, {}};
        HANDLE thread = CreateThread(nullptr, 0, &RunMtaThread, &starts[i], 0, nullptr);
        if (!thread) {
            starts[i].answer = L"the thread could not be started";
            ++arrived;
            continue;
        }
        threads.push_back(thread);
    }
    for (HANDLE thread : threads) {
        WaitForSingleObject(thread, INFINITE);
        CloseHandle(thread);
    }
    std::vector<std::wstring> problems;
    for (MtaThreadStart& start : starts) {
        if (!start.answer.empty())
            problems.push_back(std::move(start.answer));
    }
    return problems;
}

StaThread::StaThread()
{
    m_ready = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    m_thread = CreateThread(nullptr, 0, &StaThread::Main, this, 0, &m_threadId);
    if (m_thread)
        WaitForSingleObject(m_ready, INFINITE);
}

StaThread::~StaThread()
{
    if (m_thread) {
        PostThreadMessageW(m_threadId, WM_QUIT, 0, 0);
        // The thread may release proxies to objects of the calling apartment as it ends.
        DWORD index = 0;
        CoWaitForMultipleHandles(0, INFINITE, 1, &m_thread, &index);
        CloseHandle(m_thread);
    }
    CloseHandle(m_ready);
}

DWORD WINAPI StaThread::Main(void* self)
{
    auto* thread = static_cast<StaThread*>(self);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    MSG message;
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);  // the thread's queue, before anyone posts
    SetEvent(thread->m_ready);
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!message.hwnd && message.message == kCreateMessage)
            Serve(*reinterpret_cast<CreateRequest*>(message.lParam));
        else
            DispatchMessageW(&message);
    }
    CoUninitialize();
    return 0;
}

HRESULT StaThread::Create(const wchar_t* progId, REFIID iid, void** object)
{
    *object = nullptr;
    if (!m_thread)
        return E_FAIL;
    CreateRequest request{progId, &iid};
    request.done = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!PostThreadMessageW(m_threadId, kCreateMessage, 0, reinterpret_cast<LPARAM>(&request))) {
        CloseHandle(request.done);
        return HRESULT_FROM_WIN32(GetLastError());
    }
    // The calling thread may be a single-threaded apartment itself: it keeps its messages moving
    // while it waits.
    DWORD index = 0;
    CoWaitForMultipleHandles(0, INFINITE, 1, &request.done, &index);
    CloseHandle(request.done);
    if (FAILED(request.hr))
        return request.hr;
    return CoGetInterfaceAndReleaseStream(request.marshalled, iid, object);
}
