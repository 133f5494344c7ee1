// The HRESULT check and the raising helpers, read back from the _com_error they raise.
#include "ErrorTestSupport.h"

#include <type_traits>
#include <utility>

#include "ErrorChain.h"
#include "ErrorReporting.h"

namespace {

// Only HRESULTs go through the HRESULT check: BOOL (FALSE would read as success) and other
// integers do not compile.
template <class T, class = void>
struct Checkable : std::false_type {};
// Chosen when CheckHResult accepts a T; when that call does not compile, void_t removes this
// specialization and the false one above is left.
template <class T>
struct Checkable<T, std::void_t<decltype(CheckHResult(L"", 0, std::declval<T>()))>> : std::true_type {};
static_assert(Checkable<HRESULT>::value);
// HRESULT is a long and BOOL an int, so they are distinct types although both are 32 bits wide.
static_assert(!Checkable<BOOL>::value && !Checkable<bool>::value);
static_assert(!Checkable<DWORD>::value && !Checkable<VARIANT_BOOL>::value);

template <class T, class = void>
struct Win32Checkable : std::false_type {};
template <class T>
struct Win32Checkable<T, std::void_t<decltype(CheckWin32(L"", 0, std::declval<T>()))>> : std::true_type {};
// CheckWin32 reads zero as failure, so it has to refuse an HRESULT, whose S_OK is zero.
static_assert(Win32Checkable<BOOL>::value && !Win32Checkable<HRESULT>::value);

class ErrorRaising : public ComTest {};

// Runs raise and returns a copy of the _com_error it throws; an exception of another type passes
// through to the test. When nothing is thrown, the failure is recorded and an S_OK error is
// returned, so the caller's checks still run.
template <class Raise>
_com_error Caught(Raise&& raise)
{
    try {
        raise();
    } catch (const _com_error& e) {
        return e;
    }
    ADD_FAILURE() << "nothing was raised";
    return _com_error(S_OK);
}

// Reads the outermost level of e's error object. Without a rich interface the expectation fails
// and a default level comes back.
RichLevel RichOf(const _com_error& e)
{
    // ErrorInfo() hands over a reference of its own; false makes the pointer take it without
    // adding another.
    IErrorInfoPtr info(e.ErrorInfo(), false);
    IRichErrorInfoPtr rich(info);
    EXPECT_TRUE(rich) << "a rich error object";
    return rich ? ReadLevel(rich) : RichLevel();
}

void SetThreadError(const wchar_t* description)
{
    ICreateErrorInfo* create = nullptr;
    ASSERT_EQ(CreateErrorInfo(&create), S_OK);
    create->SetDescription(const_cast<wchar_t*>(description));
    // This queries IErrorInfo from the same object and holds its own reference, so the creation
    // reference can go right after.
    IErrorInfoPtr info(create);
    create->Release();
    SetErrorInfo(0, info);
}

// S_FALSE is a success code too: the check must return it as it is and not turn it into S_OK.
TEST_F(ErrorRaising, SuccessCodesPassTheCheck)
{
    SetThreadError(L"left over");
    EXPECT_EQ(CheckHResult(L".\\Here", 1, S_OK), S_OK);
    EXPECT_EQ(CheckHResult(L".\\Here", 1, S_FALSE), S_FALSE);
    EXPECT_NO_THROW(CheckWin32(L".\\Here", 1, TRUE));
    EXPECT_NO_THROW(ThrowIfFailed(L".\\Here", 1, S_FALSE, L"ByteArray"));
    // GetErrorInfo clears the thread's error as it hands it over, so S_OK here shows that none of
    // the calls above took it.
    IErrorInfo* info = nullptr;
    EXPECT_EQ(GetErrorInfo(0, &info), S_OK) << "a success takes nothing from the thread";
    if (info)
        info->Release();
}

TEST_F(ErrorRaising, FailureWithoutErrorInformationGetsTheSystemText)
{
    // An error object left on the thread would be picked up by the check and its description used
    // in place of the system text.
    SetErrorInfo(0, nullptr);
    const _com_error e = Caught([] { CheckHResult(L".\\GroupTree", 376, E_ACCESSDENIED); });
    EXPECT_EQ(e.Error(), E_ACCESSDENIED);
    const RichLevel level = RichOf(e);
    EXPECT_EQ(level.hr, E_ACCESSDENIED);
    EXPECT_EQ(level.description, SupportLibraryText(E_ACCESSDENIED));
    EXPECT_EQ(level.source, ProgramFileName());
    EXPECT_EQ(level.file, L".\\GroupTree");
    EXPECT_EQ(level.line, 376);
    EXPECT_FALSE(level.inner);
}

TEST_F(ErrorRaising, SystemErrorObjectIsKeptAsRichInnerCopy)
{
    ICreateErrorInfo* create = nullptr;
    ASSERT_EQ(CreateErrorInfo(&create), S_OK);
    const GUID guid = {0x11111111, 0x2222, 0x3333, {4, 4, 5, 5, 6, 6, 7, 7}};
    create->SetDescription(const_cast<wchar_t*>(L"the parser gave up"));
    create->SetSource(const_cast<wchar_t*>(L"Outside.Parser"));
    create->SetGUID(guid);
    create->SetHelpFile(const_cast<wchar_t*>(L"parser.chm"));
    create->SetHelpContext(7);
    IErrorInfoPtr outside(create);
    create->Release();
    SetErrorInfo(0, outside);

    const _com_error e = Caught([] { CheckHResult(L"EPFObjectModel/EPFFactory", 812, E_INVALIDARG); });
    const RichLevel level = RichOf(e);
    EXPECT_EQ(level.description, L"the parser gave up") << "the inner description travels outward";
    EXPECT_EQ(level.file, L"EPFObjectModel/EPFFactory");
    EXPECT_EQ(level.line, 812);
    ASSERT_TRUE(level.inner);

    const RichLevel inner = ReadLevel(level.inner);
    EXPECT_EQ(inner.hr, E_INVALIDARG);
    EXPECT_EQ(inner.description, L"the parser gave up");
    EXPECT_EQ(inner.source, L"Outside.Parser");
    EXPECT_FALSE(inner.hasFile);
    EXPECT_EQ(inner.line, -1);
    EXPECT_FALSE(inner.inner);
    // RichLevel holds no GUID or help data, so they are read through IErrorInfo, which the copy
    // must offer as well.
    IErrorInfoPtr innerInfo(level.inner);
    GUID innerGuid = GUID_NULL;
    DWORD helpContext = 0;
    BSTR helpFile = nullptr;
    innerInfo->GetGUID(&innerGuid);
    innerInfo->GetHelpContext(&helpContext);
    innerInfo->GetHelpFile(&helpFile);
    EXPECT_TRUE(IsEqualGUID(innerGuid, guid));
    EXPECT_EQ(helpContext, 7u);
    EXPECT_EQ(Text(helpFile), L"parser.chm");
}

TEST_F(ErrorRaising, EachCheckAddsOneLevelAndKeepsTheDescription)
{
    const _com_error e = Caught([] {
        try {
            try {
                RaiseNestedError(0, E_FAIL, L"FieldFormat class factory not found", L"EPFObjectModel/EPFFieldFormat",
                                 10, nullptr);
            } catch (const _com_error& first) {
                RethrowWithLocation(L".\\Second", 20, first);
            }
        } catch (const _com_error& second) {
            RethrowWithLocation(L".\\Third", 30, second);
        }
    });
    EXPECT_EQ(InnermostHResult(e), E_FAIL);
    EXPECT_EQ(Text(ErrorChainMessage(e, ErrorTextCode | ErrorTextSource)),
              ProgramFileName() + L": 0x80004005\nFieldFormat class factory not found");
    const std::wstring level = ProgramFileName() + L": 0x80004005\nFieldFormat class factory not found";
    // The chain description runs from the outermost level to the innermost with an empty line
    // between levels, whereas the chain message above gives the repeated text just once.
    EXPECT_EQ(Text(ErrorChainDescription(e, ErrorTextCode | ErrorTextSource | ErrorTextPlace)),
              L".\\Third (30)\n" + level + L"\n\n.\\Second (20)\n" + level + L"\n\nEPFObjectModel/EPFFieldFormat (10)\n" +
                  level);
    EXPECT_EQ(Text(ErrorChainDescription(e, 0)),
              L"FieldFormat class factory not found\n\nFieldFormat class factory not found\n\n"
              L"FieldFormat class factory not found");

    // A null file raises the error unchanged.
    const _com_error same = Caught([&] { RethrowWithLocation(nullptr, 40, e); });
    EXPECT_EQ(same.Error(), E_FAIL);
    EXPECT_EQ(RichOf(same).file, L".\\Third");
}

// The text is built from the code and the class name alone: the thread's error object is neither
// quoted nor kept as an inner level, and it is gone afterwards.
TEST_F(ErrorRaising, ThrowIfFailedNamesTheOutsideClassAndDropsThreadError)
{
    SetThreadError(L"the byte array's own complaint");
    const _com_error e = Caught([] { ThrowIfFailed(L".\\BlobFieldObjectInstance", 88, E_OUTOFMEMORY, L"ByteArray"); });
    EXPECT_EQ(e.Error(), E_OUTOFMEMORY);
    const RichLevel level = RichOf(e);
    EXPECT_EQ(level.description, SupportLibraryText(E_OUTOFMEMORY) + L" - ByteArray");
    EXPECT_EQ(level.file, L".\\BlobFieldObjectInstance");
    EXPECT_EQ(level.line, 88);
    EXPECT_FALSE(level.inner);
    IErrorInfo* left = nullptr;
    EXPECT_EQ(GetErrorInfo(0, &left), S_FALSE);
}

// The last error travels as an HRESULT: ERROR_FILE_NOT_FOUND is 2 and gives 0x80070002.
TEST_F(ErrorRaising, Win32FailureRaisesTheLastError)
{
    SetLastError(ERROR_FILE_NOT_FOUND);
    const _com_error e = Caught([] { CheckWin32(L".\\Registry", 55, FALSE); });
    EXPECT_EQ(e.Error(), HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND));
    const RichLevel level = RichOf(e);
    EXPECT_EQ(level.file, L".\\Registry");
    EXPECT_EQ(level.line, 55);

    // HRESULT_FROM_WIN32(0) is S_OK, so a failed call without a last error needs E_FAIL to remain
    // a failure.
    SetLastError(0);
    EXPECT_EQ(Caught([] { CheckWin32(L".\\Registry", 56, FALSE); }).Error(), E_FAIL);
}

// The reporting functions do not throw: they leave the error object on the thread and return the
// code. The _com_error passed by address becomes the inner level.
TEST_F(ErrorRaising, ReportingSetsTheThreadErrorAndGivesTheCode)
{
    const _com_error inner = Caught([] { RaiseError(0, E_POINTER, L"inner", L".\\Inner", 3, nullptr); });
    EXPECT_EQ(ReportError(0, E_FAIL, L"outer", L".\\Outer", 4, &inner), E_FAIL);
    IErrorInfo* raw = nullptr;
    ASSERT_EQ(GetErrorInfo(0, &raw), S_OK);
    // The temporary takes over the reference from GetErrorInfo, and the query for the rich
    // interface adds one that outlives it.
    IRichErrorInfoPtr reported(IErrorInfoPtr(raw, false));
    ASSERT_TRUE(reported);
    const RichLevel outer = ReadLevel(reported);
    EXPECT_EQ(outer.description, L"outer");
    EXPECT_EQ(outer.file, L".\\Outer");
    ASSERT_TRUE(outer.inner);
    EXPECT_EQ(ReadLevel(outer.inner).hr, E_POINTER);

    EXPECT_EQ(DadideDystemError(kUserDefaultLanguage, E_UNEXPECTED, L".\\SubreportContext", 193), E_UNEXPECTED);
    raw = nullptr;
    ASSERT_EQ(GetErrorInfo(0, &raw), S_OK);
    const RichLevel system = ReadLevel(IRichErrorInfoPtr(IErrorInfoPtr(raw, false)));
    EXPECT_EQ(system.description, Text(SystemMessageText(kUserDefaultLanguage, E_UNEXPECTED)));
    EXPECT_EQ(system.file, L".\\SubreportContext");
    EXPECT_EQ(system.line, 193);
}

TEST(SystemMessageText, TextsAndFallbacks)
{
    // A code the system knows: its text without the line break at its end.
    const std::wstring known = Text(SystemMessageText(kUserDefaultLanguage, ERROR_FILE_NOT_FOUND));
    // ASSERT rather than EXPECT, since back() on an empty string is undefined.
    ASSERT_FALSE(known.empty());
    EXPECT_NE(known.back(), L'\n');
    EXPECT_NE(known.back(), L'\r');
    // The system allocates this buffer, hence the cast of the pointer's address and the LocalFree
    // once the text is copied.
    wchar_t* raw = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                   ERROR_FILE_NOT_FOUND, 0, reinterpret_cast<wchar_t*>(&raw), 0, nullptr);
    ASSERT_NE(raw, nullptr);
    const std::wstring full(raw);
    LocalFree(raw);
    // Whatever line break the raw text ends with, trimming may remove that and nothing else.
    EXPECT_TRUE(full == known + L"\r\n" || full == known + L"\n" || full == known) << full.size();

    // A language without texts falls back to the user's default language.
    EXPECT_EQ(Text(SystemMessageText(MAKELANGID(LANG_ZULU, SUBLANG_DEFAULT), ERROR_FILE_NOT_FOUND)), known);

    // Unknown codes: upper-case hexadecimal digits without padding.
    EXPECT_EQ(Text(SystemMessageText(kUserDefaultLanguage, static_cast<HRESULT>(0x8123ABCD))),
              L"Unknown error 0x8123ABCD");
    EXPECT_EQ(Text(SystemMessageText(kUserDefaultLanguage, 0xABCDE)), L"Unknown error 0xABCDE");
}

}  // namespace
