// The reports that run inside catch blocks never raise, also when the COM allocator fails.
#include "ErrorTestSupport.h"

#include "ErrorReporting.h"

namespace {

// While registered, every allocation of the COM task allocator (and so every BSTR) fails.
class FailingAllocations : public IMallocSpy {
public:
    FailingAllocations() { registered_ = SUCCEEDED(CoRegisterMallocSpy(this)); }
    ~FailingAllocations() { CoRevokeMallocSpy(); }
    bool Registered() const { return registered_; }

    STDMETHODIMP QueryInterface(REFIID iid, void** ppv) override
    {
        if (iid == IID_IUnknown || iid == IID_IMallocSpy) {
            *ppv = static_cast<IMallocSpy*>(this);
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }

    STDMETHODIMP_(SIZE_T) PreAlloc(SIZE_T size) override { return size; }
    STDMETHODIMP_(void*) PostAlloc(void*) override { return nullptr; }  // the block is lost: a test
    STDMETHODIMP_(void*) PreFree(void* block, BOOL) override { return block; }
    STDMETHODIMP_(void) PostFree(BOOL) override {}
    STDMETHODIMP_(SIZE_T) PreRealloc(void* block, SIZE_T size, void** newBlock, BOOL) override
    {
        *newBlock = block;
        return size;
    }
    STDMETHODIMP_(void*) PostRealloc(void*, BOOL) override { return nullptr; }
    STDMETHODIMP_(void*) PreGetSize(void* block, BOOL) override { return block; }
    STDMETHODIMP_(SIZE_T) PostGetSize(SIZE_T size, BOOL) override { return size; }
    STDMETHODIMP_(void*) PreDidAlloc(void* block, BOOL) override { return block; }
    STDMETHODIMP_(int) PostDidAlloc(void*, BOOL, int actual) override { return actual; }
    STDMETHODIMP_(void) PreHeapMinimize() override {}
    STDMETHODIMP_(void) PostHeapMinimize() override {}

private:
    bool registered_ = false;
};

class AllocationFailure : public ComTest {};

TEST_F(AllocationFailure, ReportsReturnTheirCodeWithoutRaising)
{
    // The BSTR cache would hand out earlier blocks without asking the allocator (the test runs
    // with OANOCACHE set); this shows that allocations really fail.
    {
        FailingAllocations failing;
        ASSERT_TRUE(failing.Registered());
        BSTR probe = SysAllocString(L"a text that cannot be allocated");
        ASSERT_EQ(probe, nullptr);
    }

    // Left over from an earlier failure: a report that cannot be made must not leave it behind.
    ICreateErrorInfo* create = nullptr;
    ASSERT_EQ(CreateErrorInfo(&create), S_OK);
    IErrorInfoPtr stale(create);
    create->Release();
    SetErrorInfo(0, stale);
    stale = nullptr;

    HRESULT system = S_OK, reported = S_OK;
    {
        FailingAllocations failing;
        EXPECT_NO_THROW(system = DadideDystemError(kUserDefaultLanguage, E_UNEXPECTED, L".\\Place", 1));
    }
    EXPECT_EQ(system, E_UNEXPECTED);
    IErrorInfo* left = nullptr;
    EXPECT_EQ(GetErrorInfo(0, &left), S_FALSE) << "no error information without the system text";

    {
        FailingAllocations failing;
        EXPECT_NO_THROW(reported = ReportError(0, E_FAIL, L"a message", L".\\Place", 2, nullptr));
    }
    EXPECT_EQ(reported, E_FAIL);
    SetErrorInfo(0, nullptr);
}

}  // namespace
