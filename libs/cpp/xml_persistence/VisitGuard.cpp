/*
 * Holds the one wording of the nesting failure, so that walks returning an HRESULT and walks
 * throwing _com_error report the same code and text.
 */
#include "VisitGuard.h"

#include "ErrorReporting.h"

namespace {

constexpr const wchar_t kTooDeepText[] =
    L"The object is nested too deeply: its child objects go more than 256 levels down.";

}  // namespace

static_assert(kMaxNestingDepth == 256, "the message names the limit");

HRESULT ReportNestingTooDeep(const wchar_t* file, long line) noexcept
{
    return ReportError(kUserDefaultLanguage, kNestingTooDeep, kTooDeepText, file, line, nullptr);
}

void RaiseNestingTooDeep(const wchar_t* file, long line)
{
    RaiseError(kUserDefaultLanguage, kNestingTooDeep, kTooDeepText, file, line, nullptr);
}
