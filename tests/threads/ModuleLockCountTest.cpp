// The server's lock count while threads of the multithreaded apartment make objects and release
// them on other threads: the count is kept per thread, so an object counts on the thread that
// makes it and is counted off on the thread that releases it. DllCanUnloadNow must answer S_FALSE
// while any object lives, and S_OK once the last is gone, wherever each was made and released,
// also when more threads lock at once than the count has parts, and when a part passes from a
// thread that ended to the next one.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <string>
#include <vector>

#include "ApartmentThreads.h"
#include "ComClient.h"
#include "Orvane.h"
#include "atl/CComPtr.h"

namespace {

const wchar_t* const kServer = L"VelmoraDadided.dll";

// The server's answer to DllCanUnloadNow (E_FAIL when it is not loaded).
HRESULT ServerCanUnloadNow()
{
    HMODULE module = GetModuleHandleW(kServer);
    using CanUnloadNow = HRESULT(STDAPICALLTYPE*)();
    auto canUnload = module ? reinterpret_cast<CanUnloadNow>(GetProcAddress(module, "DllCanUnloadNow")) : nullptr;
    return canUnload ? canUnload() : E_FAIL;
}

// Makes count new border objects into out through the registered class object; a text on failure.
std::wstring MakeBorders(IUnknown** out, int count)
{
    CLSID clsid{};
    HRESULT hr = CLSIDFromProgID(L"VelmoraDadided.RuntimeBorder", &clsid);
    CComPtr<IClassFactory> factory;
    if (SUCCEEDED(hr))
        hr = CoGetClassObject(clsid, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory,
                              reinterpret_cast<void**>(&factory));
    for (int i = 0; SUCCEEDED(hr) && i < count; ++i)
        hr = factory->CreateInstance(nullptr, IID_IUnknown, reinterpret_cast<void**>(&out[i]));
    return SUCCEEDED(hr) ? L"" : L"creation failed: " + std::to_wstring(static_cast<unsigned long>(hr));
}

std::wstring Joined(const std::vector<std::wstring>& texts)
{
    std::wstring all;
    for (const std::wstring& text : texts)
        all += text + L"\n";
    return all;
}

TEST(ModuleLockCount, ObjectsMadeOnOneThreadAndReleasedOnAnotherKeepTheServerUntilTheLastGoes)
{
    constexpr int kThreads = 8, kEach = 40;
    std::vector<IUnknown*> objects(kThreads * kEach, nullptr);
    EXPECT_EQ(L"", Joined(RunInMta(kThreads, [&](int t) { return MakeBorders(&objects[t * kEach], kEach); })));
    EXPECT_EQ(S_FALSE, ServerCanUnloadNow());

    // Each thread releases what the next one made, all but the first object of thread 0.
    EXPECT_EQ(L"", Joined(RunInMta(kThreads, [&](int t) {
                  const int from = (t + 1) % kThreads;
                  for (int i = from == 0 ? 1 : 0; i < kEach; ++i)
                      objects[from * kEach + i]->Release();
                  return std::wstring();
              })));
    EXPECT_EQ(S_FALSE, ServerCanUnloadNow());  // one object left

    EXPECT_EQ(L"", Joined(RunInMta(1, [&](int) {
                  objects[0]->Release();
                  return std::wstring();
              })));
    EXPECT_EQ(S_OK, ServerCanUnloadNow());
}

// More threads at once than the count has stripes make objects; threads after them (which take
// the stripes those left) release them all but one.
TEST(ModuleLockCount, CountsRightWithMoreThreadsThanStripesAndStripesPassedOn)
{
    constexpr int kThreads = 80, kEach = 2;
    std::vector<IUnknown*> objects(kThreads * kEach, nullptr);
    std::atomic<int> made{0};
    EXPECT_EQ(L"", Joined(RunInMta(kThreads, [&](int t) {
                  std::wstring failed = MakeBorders(&objects[t * kEach], kEach);
                  ++made;
                  while (made.load() < kThreads)  // every thread holds its stripe at once
                      Sleep(0);
                  return failed;
              })));
    EXPECT_EQ(S_FALSE, ServerCanUnloadNow());
    EXPECT_EQ(L"", Joined(RunInMta(kThreads, [&](int t) {
                  for (int i = t == 0 ? 1 : 0; i < kEach; ++i)
                      objects[t * kEach + i]->Release();
                  return std::wstring();
              })));
    EXPECT_EQ(S_FALSE, ServerCanUnloadNow());  // one object left
    objects[0]->Release();
    EXPECT_EQ(S_OK, ServerCanUnloadNow());
}

// While one object lives, threads make copies of it and pass them on to other threads, which
// release them; a thread that asks DllCanUnloadNow all the while never gets S_OK.
TEST(ModuleLockCount, NeverAnswersUnloadWhileAnObjectLivesAndOthersComeAndGoOnOtherThreads)
{
    constexpr int kChurners = 6, kRounds = 3000;
    IUnknown* made = nullptr;
    EXPECT_EQ(L"", Joined(RunInMta(1, [&](int) { return MakeBorders(&made, 1); })));
    CComPtr<IVMXRuntimeBorder> kept;
    ASSERT_EQ(S_OK, kept.QueryFrom(made));
    made->Release();

    std::atomic<IUnknown*> handed[kChurners] = {};
    std::atomic<int> churning{kChurners};
    std::atomic<long> unloadAnswers{0}, polls{0};
    EXPECT_EQ(L"", Joined(RunInMta(kChurners + 1, [&](int t) -> std::wstring {
                  if (t == kChurners) {  // the thread that asks
                      while (churning.load() > 0) {
                          if (ServerCanUnloadNow() == S_OK)
                              ++unloadAnswers;
                          ++polls;
                      }
                      return L"";
                  }
                  std::wstring failed;
                  for (int round = 0; round < kRounds && failed.empty(); ++round) {
                      IVMXRuntimeBorder* copy = nullptr;
                      if (FAILED(kept->Clone(VARIANT_TRUE, &copy)))
                          failed = L"the clone failed";
                      // Hand it to the next thread, release what the one before handed on.
                      if (IUnknown* before = handed[(t + 1) % kChurners].exchange(copy))
                          before->Release();
                      if (IUnknown* theirs = handed[t].exchange(nullptr))
                          theirs->Release();
                  }
                  --churning;
                  return failed;
              })));
    EXPECT_EQ(0, unloadAnswers.load()) << "of " << polls.load() << " polls";

    for (std::atomic<IUnknown*>& slot : handed)
        if (IUnknown* left = slot.exchange(nullptr))
            left->Release();
    EXPECT_EQ(S_FALSE, ServerCanUnloadNow());
    kept.Release();
    EXPECT_EQ(S_OK, ServerCanUnloadNow());
}

}  // namespace
