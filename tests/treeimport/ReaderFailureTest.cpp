// A record reader that fails in the middle of a group-tree record: the request answers the
// reader's HRESULT with the reader's description, not a failure of its own. The stand-in reader
// never fails a value read (a value cut short is at-end), so the request here reads through a
// reader that passes every call on to it and fails one ReadLong of the test's choosing.
#include <gtest/gtest.h>

#include <windows.h>
#include <oleauto.h>

#include "TreeImportClient.h"
#include "TestComObject.h"
#include "components/ComponentClassIds.h"

using namespace stream_records;

namespace {

constexpr HRESULT kBroken = STG_E_READFAULT;
constexpr const wchar_t kBrokenDescription[] = L"the record stream broke off";

class BreakingReader final : public TestComObject<BreakingReader, ITSLVReader> {
public:
    BreakingReader(ITSLVReader* inner, int failingLong) : inner_(inner), failingLong_(failingLong) {}
    bool Answers(REFIID iid) const { return iid == IID_ITSLVReader; }

    STDMETHODIMP GetBytesLeft(ULONG* a) override { return inner_->GetBytesLeft(a); }
    STDMETHODIMP NextRecord(USHORT* a, VARIANT_BOOL* b) override { return inner_->NextRecord(a, b); }
    STDMETHODIMP Skip(ULONG a) override { return inner_->Skip(a); }
    STDMETHODIMP ReadBytes(BYTE* a, ULONG b, VARIANT_BOOL* c) override { return inner_->ReadBytes(a, b, c); }
    STDMETHODIMP ReadDateTime(DATE* a, VARIANT_BOOL* b) override { return inner_->ReadDateTime(a, b); }
    STDMETHODIMP ReadTime(DATE* a, VARIANT_BOOL* b) override { return inner_->ReadTime(a, b); }
    STDMETHODIMP ReadMeasure(LONG* a, VARIANT_BOOL* b) override { return inner_->ReadMeasure(a, b); }
    STDMETHODIMP ReadPoint(LONG* a, LONG* b, VARIANT_BOOL* c) override { return inner_->ReadPoint(a, b, c); }
    STDMETHODIMP ReadRect(LONG* a, LONG* b, LONG* c, LONG* d, VARIANT_BOOL* e) override
    {
        return inner_->ReadRect(a, b, c, d, e);
    }
    STDMETHODIMP ReadSize(LONG* a, LONG* b, VARIANT_BOOL* c) override { return inner_->ReadSize(a, b, c); }
    STDMETHODIMP ReadEnum(LONG* a, VARIANT_BOOL* b) override { return inner_->ReadEnum(a, b); }
    STDMETHODIMP ReadDouble(double* a, VARIANT_BOOL* b) override { return inner_->ReadDouble(a, b); }
    STDMETHODIMP ReadByte(BYTE* a, VARIANT_BOOL* b) override { return inner_->ReadByte(a, b); }
    STDMETHODIMP ReadInt32(LONG* a, VARIANT_BOOL* b) override { return inner_->ReadInt32(a, b); }
    STDMETHODIMP ReadUInt32(ULONG* a, VARIANT_BOOL* b) override { return inner_->ReadUInt32(a, b); }
    STDMETHODIMP ReadInt16(SHORT* a, VARIANT_BOOL* b) override { return inner_->ReadInt16(a, b); }
    STDMETHODIMP ReadUInt16(USHORT* a, VARIANT_BOOL* b) override { return inner_->ReadUInt16(a, b); }
    STDMETHODIMP ReadDate(DATE* a, VARIANT_BOOL* b) override { return inner_->ReadDate(a, b); }
    STDMETHODIMP ReadUInt8(BYTE* a, VARIANT_BOOL* b) override { return inner_->ReadUInt8(a, b); }
    STDMETHODIMP ReadInt8(signed char* a, VARIANT_BOOL* b) override { return inner_->ReadInt8(a, b); }
    STDMETHODIMP ReadIndex(USHORT* a, VARIANT_BOOL* b) override { return inner_->ReadIndex(a, b); }
    // The failing one answers as a reader does: the HRESULT with error information of its own.
    STDMETHODIMP ReadLong(LONG* a, VARIANT_BOOL* b) override
    {
        if (++longsRead_ != failingLong_)
            return inner_->ReadLong(a, b);
        CComPtr<ICreateErrorInfo> creator;
        if (SUCCEEDED(CreateErrorInfo(&creator))) {
            creator->SetDescription(const_cast<LPOLESTR>(kBrokenDescription));
            CComPtr<IErrorInfo> info;
            if (SUCCEEDED(info.QueryFrom(creator)))
                SetErrorInfo(0, info);
        }
        return kBroken;
    }
    STDMETHODIMP Attach(IStream* a) override { return inner_->Attach(a); }
    STDMETHODIMP ReadSubRecordTag(USHORT* a, ULONG* b) override { return inner_->ReadSubRecordTag(a, b); }
    STDMETHODIMP ReadString(ISequentialStream* a, VARIANT_BOOL* b) override { return inner_->ReadString(a, b); }

private:
    CComPtr<ITSLVReader> inner_;
    int failingLong_;
    int longsRead_ = 0;
};

// While it lives, the readers made in this process are breaking readers over stand-in readers.
class BreakingReaders final : public TestComObject<BreakingReaders, IClassFactory> {
public:
    bool Answers(REFIID iid) const { return iid == IID_IClassFactory; }
    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** object) override
    {
        *object = nullptr;
        CComPtr<ITSLVReader> inner;
        const HRESULT hr = standIn_->CreateInstance(outer, IID_ITSLVReader, reinterpret_cast<void**>(&inner));
        if (FAILED(hr))
            return hr;
        CComPtr<ITSLVReader> reader = Own<ITSLVReader>(new BreakingReader(inner, failingLong_));
        return reader->QueryInterface(iid, object);
    }
    STDMETHODIMP LockServer(BOOL) override { return S_OK; }

    static CComPtr<BreakingReaders> Register(int failingLong)
    {
        CComPtr<BreakingReaders> readers = Own(new BreakingReaders);
        readers->failingLong_ = failingLong;
        EXPECT_EQ(S_OK, CoGetClassObject(CLSID_TSLVReader, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory,
                                         reinterpret_cast<void**>(&readers->standIn_)));
        EXPECT_EQ(S_OK, CoRegisterClassObject(CLSID_TSLVReader, readers, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE,
                                              &readers->cookie_));
        return readers;
    }
    void Revoke()
    {
        if (cookie_)
            CoRevokeClassObject(cookie_);
        cookie_ = 0;
    }

private:
    CComPtr<IClassFactory> standIn_;
    int failingLong_ = 0;
    DWORD cookie_ = 0;
};

TEST(GroupTreeReaderFailure, AFailedReadInsideANodeAnswersTheReadersFailure)
{
    // The ReadLong calls in order: the header's root child count (1), A's path (2) and child count
    // (3), B's path (4, 5) and child count (6).
    const StreamBytes stream = TreeStream([](TestStreamWriter& w) {
        TreeHeader(w, {2});
        TreeNode(w, {L"A", {0}});
        TreeNode(w, {L"B", {0, 0}});
    });
    const struct {
        const char* where;
        int failingLong;
    } cases[] = {{"the first path entry", 4}, {"inside the path", 5}, {"the child count", 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        CComPtr<BreakingReaders> readers = BreakingReaders::Register(c.failingLong);
        CComPtr<IVMXETFFactory> factory = NewFactory();  // its reader is made at its first request
        HRESULT hr = S_OK;
        EXPECT_FALSE(Import(factory, stream, &hr));
        EXPECT_EQ(kBroken, hr);
        EXPECT_EQ(kBrokenDescription, ThreadErrorDescription());
        readers->Revoke();
    }
}

}  // namespace
