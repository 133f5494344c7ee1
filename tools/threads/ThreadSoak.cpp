// The long load test of the imports across threads: for the given minutes, threads import a
// generated page and group tree again and again, each import compared with a reference import of
// the same stream. Half of the threads (the even ones) live in the multithreaded apartment and
// import in turn through factories of their own and through one page factory and one group-tree
// factory that all of them share; the others each live in an apartment of their own and import
// through factories of their own. It prints the threads, the minutes, the imports, the failures
// (a failed import or compare), the mismatches (an import that does not equal the reference) and
// the process's private bytes at the start and at the end; the exit code is 1 when any import
// failed or did not match.
//
//     orvane_threads.exe [--threads=8] [--minutes=2] [--records=2000]
#include <windows.h>
#include <objbase.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cwchar>
#include <thread>
#include <vector>

#include "GeneratedStreams.h"
#include "Orvane.h"
#include "TestStreamWriter.h"
#include "atl/CComPtr.h"
#include "atl/CComVariant.h"

namespace {

struct Options {
    int threads = 8;
    double minutes = 2;
    std::size_t records = 2000;
};

bool ParseOptions(int argc, wchar_t** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const wchar_t* arg = argv[i];
        if (std::wcsncmp(arg, L"--threads=", 10) == 0)
            options.threads = _wtoi(arg + 10);
        else if (std::wcsncmp(arg, L"--minutes=", 10) == 0)
            options.minutes = _wtof(arg + 10);
        else if (std::wcsncmp(arg, L"--records=", 10) == 0)
            options.records = static_cast<std::size_t>(_wtoi(arg + 10));
        else
            return false;
    }
    return options.threads > 0 && options.threads <= 64 && options.minutes > 0 && options.records > 0;
}

// The committed private memory of the process, summed over its regions (Wine leaves the private
// usage of the process memory counters empty).
std::size_t PrivateBytes()
{
    std::size_t bytes = 0;
    MEMORY_BASIC_INFORMATION region = {};
    std::uintptr_t address = 0;
    while (VirtualQuery(reinterpret_cast<const void*>(address), &region, sizeof region) == sizeof region) {
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE)
            bytes += region.RegionSize;
        const std::uintptr_t next = reinterpret_cast<std::uintptr_t>(region.BaseAddress) + region.RegionSize;
        if (next <= address)
            break;
        address = next;
    }
    return bytes;
}

template <class I>
CComPtr<I> Create(const CLSID& clsid, const IID& iid)
{
    CComPtr<I> object;
    CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, iid, reinterpret_cast<void**>(&object));
    return object;
}

CComPtr<IVMXEPFFactory> NewPageFactory()
{
    return Create<IVMXEPFFactory>(CLSID_EPFFactory, IID_IVMXEPFFactory);
}

CComPtr<IVMXETFFactory> NewTreeFactory()
{
    return Create<IVMXETFFactory>(CLSID_ETFFactory, IID_IVMXETFFactory);
}

struct Streams {
    CComVariant page;
    CComVariant tree;
};

// The shared factories, made by the main thread in the multithreaded apartment.
struct SharedFactories {
    CComPtr<IVMXEPFFactory> pages;
    CComPtr<IVMXETFFactory> trees;
};

struct Counts {
    std::atomic<long long> imports{0};
    std::atomic<long long> failures{0};
    std::atomic<long long> mismatches{0};
};

// One page and one tree import through the factories, each compared with its reference.
void ImportOnce(IVMXEPFFactory* pages, IVMXETFFactory* trees, const Streams& streams,
                IVMXPageObjectInstance* referencePage, IVMXGroupTree* referenceTree, Counts& counts)
{
    CComPtr<IVMXPageObjectInstance> page;
    VARIANT_BOOL equal = VARIANT_FALSE;
    ++counts.imports;
    if (FAILED(pages->GetPageObject(streams.page, &page)) || !page || FAILED(page->Equals(referencePage, &equal)))
        ++counts.failures;
    else if (equal != VARIANT_TRUE)
        ++counts.mismatches;

    CComPtr<IVMXGroupTree> tree;
    equal = VARIANT_FALSE;
    ++counts.imports;
    if (FAILED(trees->GetGroupTree(streams.tree, &tree)) || !tree || FAILED(tree->Equals(referenceTree, &equal)))
        ++counts.failures;
    else if (equal != VARIANT_TRUE)
        ++counts.mismatches;
}

void RunThread(bool multithreaded, const Streams& streams, const SharedFactories* shared,
               const std::atomic<bool>& stop, Counts& counts)
{
    if (FAILED(CoInitializeEx(nullptr, multithreaded ? COINIT_MULTITHREADED : COINIT_APARTMENTTHREADED))) {
        ++counts.failures;
        return;
    }
    {
        // The thread's reference imports, each by a factory alone.
        CComPtr<IVMXPageObjectInstance> referencePage;
        CComPtr<IVMXGroupTree> referenceTree;
        CComPtr<IVMXEPFFactory> pages = NewPageFactory();
        CComPtr<IVMXETFFactory> trees = NewTreeFactory();
        if (!pages || !trees || FAILED(NewPageFactory()->GetPageObject(streams.page, &referencePage)) ||
            FAILED(NewTreeFactory()->GetGroupTree(streams.tree, &referenceTree))) {
            ++counts.failures;
        } else {
            for (unsigned round = 0; !stop.load(std::memory_order_relaxed); ++round) {
                if (shared && round % 2 == 1)
                    ImportOnce(shared->pages, shared->trees, streams, referencePage, referenceTree, counts);
                else
                    ImportOnce(pages, trees, streams, referencePage, referenceTree, counts);
            }
        }
    }
    CoUninitialize();
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fwprintf(stderr, L"usage: orvane_threads.exe [--threads=8] [--minutes=2] [--records=2000]\n");
        return 2;
    }
    if (FAILED(CoInitializeEx(nullptr, COINIT_MULTITHREADED))) {
        std::fwprintf(stderr, L"COM cannot be started\n");
        return 1;
    }
    int exitCode = 0;
    {
        std::size_t pageRecords = 0;
        std::size_t treeRecords = 0;
        Streams streams;
        streams.page = TestStreamWriter::ByteArrayVariant(PageStream(options.records, &pageRecords));
        streams.tree = TestStreamWriter::ByteArrayVariant(TreeStream(options.records, &treeRecords));
        SharedFactories shared;
        shared.pages = NewPageFactory();
        shared.trees = NewTreeFactory();
        if (!shared.pages || !shared.trees) {
            std::fwprintf(stderr, L"the factories cannot be made: is the server registered?\n");
            CoUninitialize();
            return 1;
        }
        {
            // Warm: the server, its components and the class objects the imports keep.
            CComPtr<IVMXPageObjectInstance> page;
            CComPtr<IVMXGroupTree> tree;
            shared.pages->GetPageObject(streams.page, &page);
            shared.trees->GetGroupTree(streams.tree, &tree);
        }
        const std::size_t startBytes = PrivateBytes();
        std::wprintf(L"threads %d (%d in the MTA, sharing one page and one group-tree factory, %d in STAs of "
                     L"their own), minutes %.2f, page %zu records, tree %zu records\n",
                     options.threads, (options.threads + 1) / 2, options.threads / 2, options.minutes, pageRecords,
                     treeRecords);
        std::fflush(stdout);

        Counts counts;
        std::atomic<bool> stop{false};
        std::vector<std::thread> threads;
        const auto started = std::chrono::steady_clock::now();
        for (int t = 0; t < options.threads; ++t) {
            const bool multithreaded = t % 2 == 0;
            threads.emplace_back(RunThread, multithreaded, std::cref(streams), multithreaded ? &shared : nullptr,
                                 std::cref(stop), std::ref(counts));
        }
        const auto end = started + std::chrono::duration<double, std::ratio<60>>(options.minutes);
        auto nextReport = started + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            if (std::chrono::steady_clock::now() >= nextReport) {
                std::wprintf(L"  ... %lld imports, %lld failures, %lld mismatches, private bytes %zu\n",
                             counts.imports.load(), counts.failures.load(), counts.mismatches.load(), PrivateBytes());
                std::fflush(stdout);
                nextReport += std::chrono::seconds(30);
            }
        }
        stop = true;
        for (std::thread& thread : threads)
            thread.join();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        const std::size_t endBytes = PrivateBytes();
        std::wprintf(L"threads %d, minutes %.2f, imports %lld, failures %lld, mismatches %lld, "
                     L"private bytes at the start %zu, at the end %zu\n",
                     options.threads, seconds / 60, counts.imports.load(), counts.failures.load(),
                     counts.mismatches.load(), startBytes, endBytes);
        exitCode = counts.failures.load() == 0 && counts.mismatches.load() == 0 ? 0 : 1;
    }
    CoUninitialize();
    return exitCode;
}
