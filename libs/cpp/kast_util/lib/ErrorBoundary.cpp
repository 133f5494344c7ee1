#include "ErrorBoundary.h"

#include "atl/ComBoundary.h"

#include <cwchar>

namespace {

HRESULT ReportAtCppPlace(const char* file, int line) noexcept
{
    // The file name without its folders, widened (source file names are ASCII).
    const char* name = file ? file : "";
    for (const char* p = name; *p; ++p) {
        if (*p == '/' || *p == '\\')
            name = p + 1;
    }
    wchar_t wide[MAX_PATH];
    std::size_t i = 0;
    for (; name[i] && i + 1 < MAX_PATH; ++i)
        wide[i] = static_cast<unsigned char>(name[i]);
    wide[i] = L'\0';
    return ReportCaughtException(wide, line);
}

}  // namespace

void InstallErrorReportingAtBoundary() noexcept
{
    SetComBoundaryHandler(&ReportAtCppPlace);
}
