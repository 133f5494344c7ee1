// Error texts and strings taken from string resources (here the test program's own), with their
// fallbacks for an id without a string.
#include "ErrorTestSupport.h"

#include "ErrorReporting.h"
#include "LocalizedStrings.h"

namespace {

constexpr UINT kProbeString = 900;  // in ErrorTexts.rc
// Must stay without a string in ErrorTexts.rc, as the fallbacks depend on it.
constexpr UINT kMissingString = 901;

class ResourceTexts : public ComTest {};

// A missing id gives a different result from each loader: ResourceMessageText returns "Unknown
// Error", LoadResourceString an empty string and LoadLocalizedString null.
TEST_F(ResourceTexts, FoundAndMissingStrings)
{
    EXPECT_EQ(Text(ResourceMessageText(kUserDefaultLanguage, kProbeString)), L"The probe's resource message");
    EXPECT_EQ(Text(ResourceMessageText(kUserDefaultLanguage, kMissingString)), L"Unknown Error");
    EXPECT_EQ(Text(LoadResourceString(kProbeString)), L"The probe's resource message");
    _bstr_t missing = LoadResourceString(kMissingString);
    // length() is 0 for a null _bstr_t too, so only GetBSTR() tells the two apart.
    EXPECT_TRUE(missing.GetBSTR() && missing.length() == 0) << "an empty string, not null";
    EXPECT_EQ(Text(LoadLocalizedString(kUserDefaultLanguage, kProbeString)), L"The probe's resource message");
    EXPECT_FALSE(LoadLocalizedString(kUserDefaultLanguage, kMissingString).GetBSTR());
}

TEST_F(ResourceTexts, ResourceErrorsTakeTheStringElseTheSystemText)
{
    struct Case {
        UINT id;
        std::wstring description;
    };
    // Id 0 selects the system text for the code; a nonzero id without a string does not fall back
    // to that text but gives "Unknown Error".
    const Case cases[] = {
        {kProbeString, L"The probe's resource message"},
        {kMissingString, L"Unknown Error"},
        {0, Text(SystemMessageText(kUserDefaultLanguage, E_ACCESSDENIED))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(ReportResourceError(kUserDefaultLanguage, E_ACCESSDENIED, c.id, L".\\Place", 5), E_ACCESSDENIED);
        IErrorInfo* raw = nullptr;
        // Reading the error also clears it from the thread, so each case sees only its own.
        ASSERT_EQ(GetErrorInfo(0, &raw), S_OK);
        EXPECT_EQ(ReadLevel(IRichErrorInfoPtr(IErrorInfoPtr(raw, false))).description, c.description);

        try {
            RaiseResourceError(kUserDefaultLanguage, E_ACCESSDENIED, c.id, L".\\Place", 6, nullptr);
        } catch (const _com_error& e) {
            EXPECT_EQ(e.Error(), E_ACCESSDENIED);
            EXPECT_EQ(Text(e.Description()), c.description);
        }
    }
}

}  // namespace
