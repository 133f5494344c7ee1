// Import throughput across threads. For 1, 2, 4, 8 and 16 threads, first in the multithreaded
// apartment and then each thread in a single-threaded apartment of its own: every thread makes
// its own page factory and its own copy of the stream, imports once to warm up, waits for the
// others and then imports and releases the page again and again until the time is up. The table
// gives the imports per second of all threads together and their ratio to one thread of the same
// apartment kind, measured in the same run.
#include "ThreadThroughput.h"

#include <windows.h>

#include <atomic>
#include <cstdio>
#include <cwchar>
#include <vector>

#include "GeneratedStreams.h"
#include "Orvane.h"
#include "atl/CComPtr.h"
#include "atl/CComVariant.h"

namespace {

const unsigned kThreadCounts[] = {1, 2, 4, 8, 16};

// The thread counts of a comma-separated list ("8" or "1,8"), or the default ones when none is
// given or the list holds no count above 0.
std::vector<unsigned> ThreadCounts(const wchar_t* list)
{
    std::vector<unsigned> counts;
    for (const wchar_t* p = list; p && *p;) {
        wchar_t* end = nullptr;
        const unsigned long count = std::wcstoul(p, &end, 10);
        if (end == p)
            break;
        if (count > 0 && count <= 64)
            counts.push_back(static_cast<unsigned>(count));
        p = *end == L',' ? end + 1 : end;
    }
    if (counts.empty())
        counts.assign(std::begin(kThreadCounts), std::end(kThreadCounts));
    return counts;
}

double Now()
{
    static const LONGLONG frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f.QuadPart;
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) / static_cast<double>(frequency);
}

struct Result {
    double importsPerSecond = 0;
    unsigned long imports = 0;
    unsigned long failures = 0;
};

// What the threads of one count share: the stream, the apartment kind, the count of threads done
// with their warm-up, the events that say all are ready and go, and the stop flag.
struct Start {
    const StreamBytes* bytes;
    DWORD apartment;
    unsigned threadCount;
    std::atomic<unsigned> warm{0};
    HANDLE allWarm;  // set by the last thread to finish its warm-up
    HANDLE go;       // set once by the main thread: every thread starts at once
    std::atomic<bool> stop{false};
};

struct alignas(64) Worker {  // a cache line each: the counts are written on every import
    Start* start;
    unsigned long imports = 0;
    unsigned long failures = 0;
};

// What one thread does: its apartment, its factory, its stream; a warm-up import, then imports
// until told to stop.
DWORD WINAPI ImportUntilStopped(void* argument)
{
    Worker& worker = *static_cast<Worker*>(argument);
    Start& start = *worker.start;
    const HRESULT com = CoInitializeEx(nullptr, start.apartment);
    {
        const CComVariant data = TestStreamWriter::ByteArrayVariant(*start.bytes);
        CComPtr<IVMXEPFFactory> factory;
        CLSID clsid{};
        HRESULT hr = CLSIDFromProgID(L"VelmoraDadided.EPFFactory", &clsid);
        if (SUCCEEDED(hr))
            hr = factory.CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER);
        auto importOnce = [&] {
            CComPtr<IVMXPageObjectInstance> page;
            return factory ? factory->GetPageObject(data, &page) : hr;
        };
        if (FAILED(importOnce()))
            ++worker.failures;
        if (start.warm.fetch_add(1) + 1 == start.threadCount)
            SetEvent(start.allWarm);
        WaitForSingleObject(start.go, INFINITE);
        while (!start.stop.load()) {
            if (FAILED(importOnce()))
                ++worker.failures;
            ++worker.imports;
        }
    }
    if (SUCCEEDED(com))
        CoUninitialize();
    return 0;
}

// The threads are the system's own and wait on events: the C++ runtime's threads start and end
// under a process-wide lock of the threads library that nothing measured needs.
Result Run(const StreamBytes& bytes, unsigned threadCount, DWORD apartment, double seconds)
{
    Start start{&bytes, apartment, threadCount};
    start.allWarm = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    start.go = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::vector<Worker> workers(threadCount, Worker{&start});
    std::vector<HANDLE> threads;
    Result result;
    if (!start.allWarm || !start.go) {
        result.failures = threadCount;
    } else {
        for (Worker& worker : workers) {
            if (HANDLE thread = CreateThread(nullptr, 0, &ImportUntilStopped, &worker, 0, nullptr))
                threads.push_back(thread);
        }
        if (threads.size() != threadCount) {
            // A thread that did not start: the others are let go and stopped at once.
            result.failures = threadCount - static_cast<unsigned long>(threads.size());
            start.stop.store(true);
            SetEvent(start.go);
        } else {
            WaitForSingleObject(start.allWarm, INFINITE);
        }
    }
    const double begin = Now();
    if (!start.stop.load()) {
        SetEvent(start.go);
        Sleep(static_cast<DWORD>(seconds * 1000));
        start.stop.store(true);
    }
    // The imports under way at the stop end after it; they count, and so does their time.
    WaitForMultipleObjects(static_cast<DWORD>(threads.size()), threads.data(), TRUE, INFINITE);
    const double elapsed = Now() - begin;
    for (HANDLE thread : threads)
        CloseHandle(thread);
    for (HANDLE event : {start.allWarm, start.go})
        if (event)
            CloseHandle(event);
    for (const Worker& worker : workers) {
        result.imports += worker.imports;
        result.failures += worker.failures;
    }
    result.importsPerSecond = result.imports / elapsed;
    return result;
}

}  // namespace

int RunThreadThroughput(int argc, wchar_t** argv)
{
    const std::size_t target = argc > 2 ? std::wcstoul(argv[2], nullptr, 10) : 2000;
    const double seconds = argc > 3 ? std::wcstod(argv[3], nullptr) : 3.0;
    const std::vector<unsigned> threadCounts = ThreadCounts(argc > 4 ? argv[4] : nullptr);
    std::size_t records = 0;
    const StreamBytes bytes = PageStream(target, &records);
    SYSTEM_INFO system{};
    GetSystemInfo(&system);

    struct Apartment {
        const char* name;
        DWORD flags;
        std::vector<Result> results;
    } apartments[] = {{"MTA", COINIT_MULTITHREADED, {}}, {"STA", COINIT_APARTMENTTHREADED, {}}};
    bool failed = false;
    for (Apartment& apartment : apartments)
        for (unsigned count : threadCounts) {
            apartment.results.push_back(Run(bytes, count, apartment.flags, seconds));
            failed = failed || apartment.results.back().failures != 0;
            std::fprintf(stderr, "%s, %u threads: %.0f imports a second\n", apartment.name, count,
                         apartment.results.back().importsPerSecond);
        }

    std::printf("\nPage imports of %zu records (%zu bytes) per second, each thread with its own factory, "
                "%.1f s per thread count, %lu processors\n\n",
                records, bytes.size(), seconds, static_cast<unsigned long>(system.dwNumberOfProcessors));
    std::printf("| threads | MTA imports/s | MTA ratio to %u | STA imports/s | STA ratio to %u | failed imports |\n",
                threadCounts[0], threadCounts[0]);
    std::printf("|---:|---:|---:|---:|---:|---:|\n");
    for (std::size_t i = 0; i < threadCounts.size(); ++i) {
        const Result& mta = apartments[0].results[i];
        const Result& sta = apartments[1].results[i];
        std::printf("| %u | %.0f | %.2f | %.0f | %.2f | %lu |\n", threadCounts[i], mta.importsPerSecond,
                    mta.importsPerSecond / apartments[0].results[0].importsPerSecond, sta.importsPerSecond,
                    sta.importsPerSecond / apartments[1].results[0].importsPerSecond, mta.failures + sta.failures);
    }
    return failed ? 1 : 0;
}
