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
#include <thread>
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

// What one thread does: its apartment, its factory, its stream; a warm-up import, then imports
// until told to stop.
void ImportUntilStopped(const StreamBytes& bytes, DWORD apartment, std::atomic<unsigned>& ready,
                        const std::atomic<bool>& go, const std::atomic<bool>& stop, unsigned long& imports,
                        unsigned long& failures)
{
    const HRESULT com = CoInitializeEx(nullptr, apartment);
    {
        const CComVariant data = TestStreamWriter::ByteArrayVariant(bytes);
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
            ++failures;
        ready.fetch_add(1);
        while (!go.load())
            Sleep(0);
        while (!stop.load()) {
            if (FAILED(importOnce()))
                ++failures;
            ++imports;
        }
    }
    if (SUCCEEDED(com))
        CoUninitialize();
}

Result Run(const StreamBytes& bytes, unsigned threadCount, DWORD apartment, double seconds)
{
    std::atomic<unsigned> ready{0};
    std::atomic<bool> go{false}, stop{false};
    std::vector<unsigned long> imports(threadCount), failures(threadCount);
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < threadCount; ++t)
        threads.emplace_back([&, t] {
            ImportUntilStopped(bytes, apartment, ready, go, stop, imports[t], failures[t]);
        });
    while (ready.load() < threadCount)
        Sleep(1);
    const double start = Now();
    go.store(true);
    Sleep(static_cast<DWORD>(seconds * 1000));
    stop.store(true);
    for (std::thread& t : threads)
        t.join();
    // The imports under way at the stop end after it; they count, and so does their time.
    const double elapsed = Now() - start;
    Result result;
    for (unsigned t = 0; t < threadCount; ++t) {
        result.imports += imports[t];
        result.failures += failures[t];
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
