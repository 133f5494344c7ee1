/*
 * Imports one page stream and one group tree stream over and over from several threads through the
 * same two factories, and compares what comes back with reference imports. An owner thread enters
 * the multithreaded apartment, makes the factories and references, sets ready and waits. The test
 * thread then starts the workers, joins them and sets done, after which the owner releases the
 * objects while its apartment is still open. One mutex and condition variable carry both signals;
 * the workers report through atomic counters that are checked at the end.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "ComClient.h"
#include "GeneratedStreams.h"
#include "Orvane.h"
#include "TestStreamWriter.h"
#include "atl/CComPtr.h"
#include "atl/CComVariant.h"

namespace {

constexpr int kThreads = 6;
constexpr int kImportsPerThread = 25;

// Joins the multithreaded apartment for the life of the object.
struct MtaThread {
    MtaThread() { EXPECT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED))); }
    ~MtaThread() { CoUninitialize(); }
};

// What the threads share: the two factories and the reference import of each stream, all made in
// the multithreaded apartment by a thread that keeps it open until the workers are done.
struct Shared {
    CComVariant pageData;
    CComVariant treeData;
    CComPtr<IVMXEPFFactory> pageFactory;
    CComPtr<IVMXETFFactory> treeFactory;
    CComPtr<IVMXPageObjectInstance> referencePage;
    CComPtr<IVMXGroupTree> referenceTree;
};

struct Counts {
    std::atomic<int> imports{0};
    std::atomic<int> failures{0};
    std::atomic<int> mismatches{0};
};

void ImportAndCompare(const Shared& shared, Counts& counts)
{
    for (int i = 0; i < kImportsPerThread; ++i) {
        CComPtr<IVMXPageObjectInstance> page;
        CComPtr<IVMXGroupTree> tree;
        const HRESULT pageResult = shared.pageFactory->GetPageObject(shared.pageData, &page);
        const HRESULT treeResult = shared.treeFactory->GetGroupTree(shared.treeData, &tree);
        // Counted before the results are looked at, so the total is 2 * 6 * 25 = 300 even when
        // imports fail. A failed round adds one to failures, whether one or both calls failed.
        counts.imports += 2;
        if (FAILED(pageResult) || !page || FAILED(treeResult) || !tree) {
            ++counts.failures;
            continue;
        }
        VARIANT_BOOL pageEqual = VARIANT_FALSE;
        VARIANT_BOOL treeEqual = VARIANT_FALSE;
        // The chain stops at the first difference, so a round adds at most one mismatch. A failing
        // Equals counts as one too.
        if (FAILED(page->Equals(shared.referencePage, &pageEqual)) || pageEqual != VARIANT_TRUE ||
            FAILED(tree->Equals(shared.referenceTree, &treeEqual)) || treeEqual != VARIANT_TRUE)
            ++counts.mismatches;
    }
}

}  // namespace

TEST(SharedFactories, ThreadsImportingThroughOneFactoryAtOnceGetTheReferenceImport)
{
    std::size_t records = 0;
    Shared shared;
    shared.pageData = TestStreamWriter::ByteArrayVariant(PageStream(400, &records));
    shared.treeData = TestStreamWriter::ByteArrayVariant(TreeStream(400, &records));

    std::mutex lock;
    std::condition_variable changed;
    bool ready = false;
    bool done = false;
    std::thread owner([&] {
        MtaThread mta;
        shared.pageFactory = CreateAs<IVMXEPFFactory>(L"VelmoraDadided.EPFFactory");
        shared.treeFactory = CreateAs<IVMXETFFactory>(L"VelmoraDadided.ETFFactory");
        // The references come from factories of their own, one request alone each.
        CComPtr<IVMXEPFFactory> pages = CreateAs<IVMXEPFFactory>(L"VelmoraDadided.EPFFactory");
        CComPtr<IVMXETFFactory> trees = CreateAs<IVMXETFFactory>(L"VelmoraDadided.ETFFactory");
        if (pages && trees) {
            EXPECT_EQ(S_OK, pages->GetPageObject(shared.pageData, &shared.referencePage));
            EXPECT_EQ(S_OK, trees->GetGroupTree(shared.treeData, &shared.referenceTree));
        }
        std::unique_lock<std::mutex> guard(lock);
        // Set also when a factory or reference is missing, so that the test thread wakes up; it
        // checks the pointers itself.
        ready = true;
        changed.notify_all();
        changed.wait(guard, [&] { return done; });
        // shared outlives this thread, so its pointers are released here by hand, before mta
        // leaves the apartment at the end of the lambda.
        shared.referencePage.Release();
        shared.referenceTree.Release();
        shared.pageFactory.Release();
        shared.treeFactory.Release();
    });
    {
        std::unique_lock<std::mutex> guard(lock);
        changed.wait(guard, [&] { return ready; });
    }

    Counts counts;
    if (shared.pageFactory && shared.treeFactory && shared.referencePage && shared.referenceTree) {
        std::vector<std::thread> workers;
        for (int t = 0; t < kThreads; ++t)
            workers.emplace_back([&] {
                MtaThread mta;
                ImportAndCompare(shared, counts);
            });
        for (std::thread& worker : workers)
            worker.join();
    } else {
        ADD_FAILURE() << "the factories or the reference imports could not be made";
    }
    {
        // Reached on the failure path as well: without done the owner would keep waiting and the
        // join below would not return.
        std::lock_guard<std::mutex> guard(lock);
        done = true;
        changed.notify_all();
    }
    owner.join();

    EXPECT_EQ(2 * kThreads * kImportsPerThread, counts.imports.load());
    EXPECT_EQ(0, counts.failures.load());
    EXPECT_EQ(0, counts.mismatches.load());
}
