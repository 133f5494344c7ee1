// Reading chains that hold a collection of rich errors: the first failing item stands for it.
#include "ErrorTestSupport.h"

#include <vector>

#include "ErrorChain.h"
#include "ErrorReporting.h"

namespace {

// A collection of rich errors; as an error of its own it answers only its HRESULT (S_OK).
class ErrorCollection : public IRichErrorInfo, public IRichErrorCollection {
public:
    explicit ErrorCollection(std::vector<IRichErrorInfoPtr> items) : items_(std::move(items)) {}

    STDMETHODIMP QueryInterface(REFIID iid, void** ppv) override
    {
        *ppv = nullptr;
        // Both bases bring their own IUnknown, so one of them has to be chosen. Answering IUnknown
        // through the same base every time keeps the object's COM identity stable.
        if (iid == IID_IUnknown || iid == __uuidof(IRichErrorInfo))
            *ppv = static_cast<IRichErrorInfo*>(this);
        else if (iid == __uuidof(IRichErrorCollection))
            *ppv = static_cast<IRichErrorCollection*>(this);
        else
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++refs_; }
    STDMETHODIMP_(ULONG) Release() override { return --refs_; }  // lives on the test's stack

    STDMETHODIMP get_Count(LONG* count) override
    {
        *count = static_cast<LONG>(items_.size());
        return S_OK;
    }
    // The index is 0-based and must stay below get_Count, since at() throws outside that range.
    // The caller receives a reference of its own and has to release it.
    STDMETHODIMP get_Item(LONG index, IRichErrorInfo** item) override
    {
        *item = items_.at(index);
        (*item)->AddRef();
        return S_OK;
    }

    // A success code, so the collection itself does not count as a failure and a reader has to
    // look into its items to find one.
    STDMETHODIMP get_HResult(HRESULT* value) override
    {
        *value = S_OK;
        return S_OK;
    }
    STDMETHODIMP put_HResult(HRESULT) override { return E_NOTIMPL; }
    STDMETHODIMP get_Tag(LONG*) override { return E_NOTIMPL; }
    STDMETHODIMP put_Tag(LONG) override { return E_NOTIMPL; }
    STDMETHODIMP get_Source(BSTR* value) override { return Empty(value); }
    STDMETHODIMP put_Source(BSTR) override { return E_NOTIMPL; }
    STDMETHODIMP get_Description(BSTR* value) override { return Empty(value); }
    STDMETHODIMP put_Description(BSTR) override { return E_NOTIMPL; }
    STDMETHODIMP get_File(BSTR* value) override { return Empty(value); }
    STDMETHODIMP put_File(BSTR) override { return E_NOTIMPL; }
    STDMETHODIMP get_Line(LONG* value) override
    {
        *value = -1;
        return S_OK;
    }
    STDMETHODIMP put_Line(LONG) override { return E_NOTIMPL; }
    // With no inner error, a chain can continue from here only through the items.
    STDMETHODIMP get_InnerError(IRichErrorInfo** value) override
    {
        *value = nullptr;
        return S_OK;
    }
    STDMETHODIMP put_InnerError(IRichErrorInfo*) override { return E_NOTIMPL; }

private:
    // A null BSTR with S_OK is a valid empty text, so readers of the chain get no failure from
    // these properties.
    static HRESULT Empty(BSTR* value)
    {
        *value = nullptr;
        return S_OK;
    }

    std::vector<IRichErrorInfoPtr> items_;
    // Starts at 1 for the test's own reference; Release only counts and never deletes.
    ULONG refs_ = 1;
};

class ErrorChain : public ComTest {
protected:
    // Builds one level of a chain. Source, place and line are fixed because the tests compare only
    // codes, descriptions and object identity.
    static IRichErrorInfoPtr Rich(HRESULT hr, const wchar_t* description, IRichErrorInfo* inner = nullptr)
    {
        IRichErrorInfoPtr error(CreateErrorObject(hr, description, L"Source", L".\\Place", 1, GUID_NULL, nullptr, 0,
                                                  0, nullptr));
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value; hence the separate null check below.
        EXPECT_TRUE(error);
        if (error)
            error->put_InnerError(inner);
        return error;
    }
};

TEST_F(ErrorChain, CollectionStandsForItsFirstFailingItem)
{
    // Built from the inside out, since each level takes its inner error when it is made.
    IRichErrorInfoPtr deepest = Rich(DISP_E_OVERFLOW, L"deepest");
    IRichErrorInfoPtr failing = Rich(E_POINTER, L"first failing", deepest);
    // The succeeding item in front rules out simply taking item 0, and the second failure shows
    // that the search stops at the first.
    ErrorCollection collection({Rich(S_OK, L"fine"), failing, Rich(E_FAIL, L"second failing")});
    // Compares pointers, so the very item must come back, not a copy with the same content.
    EXPECT_EQ(FirstFailingError(static_cast<IRichErrorInfo*>(&collection)).GetInterfacePtr(),
              failing.GetInterfacePtr());

    // S_FALSE is a success code too, so no item fails and the collection itself is returned.
    ErrorCollection allFine({Rich(S_OK, L"fine"), Rich(S_FALSE, L"also fine")});
    EXPECT_EQ(FirstFailingError(static_cast<IRichErrorInfo*>(&allFine)).GetInterfacePtr(),
              static_cast<IRichErrorInfo*>(&allFine));

    // A chain whose inner error is the collection continues into its first failing item.
    IRichErrorInfoPtr outer = Rich(E_FAIL, L"", static_cast<IRichErrorInfo*>(&collection));
    // _com_error takes over the reference it is given without adding one, so Detach must give it
    // up; otherwise it would be released twice.
    const _com_error e(E_FAIL, IErrorInfoPtr(outer).Detach());
    // The path is outer (E_FAIL), the collection, its second item (E_POINTER) and that item's
    // inner error, whose DISP_E_OVERFLOW and text are the answer.
    EXPECT_EQ(InnermostHResult(e), DISP_E_OVERFLOW);
    EXPECT_EQ(Text(ErrorChainMessage(e, 0)), L"deepest");
}

TEST_F(ErrorChain, ErrorObjectOfACaughtError)
{
    // A rich error stays the same object, also when raised as it is.
    IRichErrorInfoPtr rich = Rich(E_POINTER, L"rich");
    try {
        RaiseErrorObject(rich);
        // Reached only if RaiseErrorObject returns, which would otherwise let the test pass
        // without checking anything.
        ADD_FAILURE() << "nothing was raised";
    } catch (const _com_error& e) {
        EXPECT_EQ(e.Error(), E_POINTER);
        // Both sides are read as IRichErrorInfo, so equal pointers mean the same object.
        EXPECT_EQ(IRichErrorInfoPtr(ComErrorToErrorObject(e)).GetInterfacePtr(), rich.GetInterfacePtr());
    }
    try {
        RaiseErrorObject(nullptr);
    } catch (const _com_error& e) {
        EXPECT_EQ(e.Error(), E_FAIL);
    }

    // A system error object becomes a new one whose description names source and code.
    ICreateErrorInfo* create = nullptr;
    ASSERT_EQ(CreateErrorInfo(&create), S_OK);
    // The setter's parameter is not const, though the text is only an input; hence the cast.
    create->SetDescription(const_cast<wchar_t*>(L"plain"));
    create->SetSource(const_cast<wchar_t*>(L"Outside"));
    // The smart pointer queries for IErrorInfo and so holds its own reference, which passes to the
    // error; the one from CreateErrorInfo is released separately.
    const _com_error plain(E_ACCESSDENIED, IErrorInfoPtr(create).Detach());
    create->Release();
    IErrorInfoPtr converted = ComErrorToErrorObject(plain);
    ASSERT_TRUE(converted);
    BSTR description = nullptr;
    converted->GetDescription(&description);
    // E_ACCESSDENIED is 0x80070005, so the text is source, colon and code, then the old
    // description on a new line.
    EXPECT_EQ(Text(description), L"Outside: 0x80070005\nplain");
}

}  // namespace
