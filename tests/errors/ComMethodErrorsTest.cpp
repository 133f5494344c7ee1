// What a client sees of a failure inside a COM method: the HRESULT, and on the thread the error
// object with the innermost description, the module's file name as source and, through the rich
// error object, the place and inner error of every level.
#include "ErrorTestSupport.h"

#include "BlockedClass.h"
#include "ErrorBoundary.h"
#include "ErrorProbe.h"
#include "atl/CComObject.h"

namespace {

class ComMethodErrors : public ComTest {
protected:
    void SetUp() override
    {
        ComTest::SetUp();
        InstallErrorReportingAtBoundary();
        CComObject<CErrorProbe>* object = nullptr;
        ASSERT_EQ(CComObject<CErrorProbe>::CreateInstance(&object), S_OK);
        probe_ = static_cast<IErrorProbe*>(object);
    }
    void TearDown() override
    {
        probe_ = nullptr;
        ComTest::TearDown();
    }

    // The error a client reads after a failed call, as a client reads it.
    IErrorInfoPtr ClientError()
    {
        ISupportErrorInfo* support = nullptr;
        EXPECT_EQ(probe_->QueryInterface(IID_ISupportErrorInfo, reinterpret_cast<void**>(&support)), S_OK);
        if (!support)
            return nullptr;
        EXPECT_EQ(support->InterfaceSupportsErrorInfo(__uuidof(IErrorProbe)), S_OK);
        support->Release();
        IErrorInfo* info = nullptr;
        EXPECT_EQ(GetErrorInfo(0, &info), S_OK);
        return IErrorInfoPtr(info, false);
    }

    static void ExpectDescriptionAndSource(IErrorInfo* error, const std::wstring& description)
    {
        BSTR text = nullptr;
        error->GetDescription(&text);
        EXPECT_EQ(Text(text), description);
        text = nullptr;
        error->GetSource(&text);
        EXPECT_EQ(Text(text), ProgramFileName());
    }

    _com_ptr_t<_com_IIID<IErrorProbe, &__uuidof(IErrorProbe)>> probe_;
};

TEST_F(ComMethodErrors, FailureThreeCallsDeepCarriesEveryLevel)
{
    ASSERT_EQ(probe_->Fail(3), ProbeFailure);
    IErrorInfoPtr error = ClientError();
    ASSERT_TRUE(error);
    ExpectDescriptionAndSource(error, ProbeMessage);

    IRichErrorInfoPtr level(error);
    ASSERT_TRUE(level) << "the error object is the rich one";
    for (int depth = 3; depth >= 1; --depth) {
        SCOPED_TRACE(depth);
        ASSERT_TRUE(level);
        const RichLevel read = ReadLevel(level);
        EXPECT_EQ(read.hr, ProbeFailure);
        EXPECT_EQ(read.description, ProbeMessage);
        EXPECT_EQ(read.source, ProgramFileName());
        EXPECT_EQ(read.file, ProbeFiles[depth]);
        EXPECT_EQ(read.line, ProbeLines[depth]);
        level = read.inner;
    }
    EXPECT_FALSE(level) << "the innermost level has no inner error";
}

TEST_F(ComMethodErrors, WithoutRichErrorClassOnlyDescriptionAndSourceArrive)
{
    // A class object of this process answers every creation of the rich error class with a refusal.
    BlockedClass blocked(CLSID_RichErrorObject, BlockedClass::Instances, CLASS_E_CLASSNOTAVAILABLE);
    ASSERT_EQ(probe_->Fail(3), ProbeFailure);
    IErrorInfoPtr error = ClientError();
    ASSERT_TRUE(error);
    ExpectDescriptionAndSource(error, ProbeMessage);
    EXPECT_FALSE(IRichErrorInfoPtr(error));
}

TEST_F(ComMethodErrors, AnyOtherExceptionBecomesUnexpectedAtTheMethodsPlace)
{
    struct Case {
        const char* name;
        HRESULT (STDMETHODCALLTYPE IErrorProbe::*method)();
        std::wstring file;
        long line;
    };
    const Case cases[] = {
        {"standard-library exception", &IErrorProbe::ThrowStandard, ProbeStandardFile, ProbeStandardLine},
        {"no exception class", &IErrorProbe::ThrowOther, ProbeStandardFile, ProbeStandardLine},
        {"class library's boundary macros", &IErrorProbe::ThrowInMacroBoundary, L"ErrorProbe.cpp",
         ProbeMacroLine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ((probe_.GetInterfacePtr()->*c.method)(), E_UNEXPECTED);
        IErrorInfoPtr error = ClientError();
        ASSERT_TRUE(error);
        ExpectDescriptionAndSource(error, SupportLibraryText(E_UNEXPECTED));
        IRichErrorInfoPtr rich(error);
        ASSERT_TRUE(rich);
        const RichLevel read = ReadLevel(rich);
        EXPECT_EQ(read.hr, E_UNEXPECTED);
        EXPECT_EQ(read.file, c.file);
        EXPECT_EQ(read.line, c.line);
        EXPECT_FALSE(read.inner);
    }
}

}  // namespace
