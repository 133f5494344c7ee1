/*
 * Looks up a class in the environment list of refused classes and builds the error report for a
 * refusal. Nothing is kept between calls, and a lookup that cannot be carried out counts as not
 * refused.
 */
#include "CreationSwitch.h"

#include <string>

#include "ComponentObject.h"
#include "ErrorReporting.h"

bool CreationRefused(const wchar_t* className, CreationStage stage) noexcept
{
    try {
        wchar_t buffer[1024];
        const DWORD length = GetEnvironmentVariableW(kCreationSwitchVariable, buffer, 1024);
        // A result of 1024 or more is the size the value would need, so a list that long is
        // ignored.
        if (length == 0 || length >= 1024 || !className)
            return false;
        std::wstring wanted(className);
        if (stage == CreationStage::ClassObject)
            wanted += kCreationSwitchFactorySuffix;
        const std::wstring list(buffer, length);
        std::size_t start = 0;
        // The bound includes size(): for "A;B" start is 0, then 2, then 4, which ends the loop.
        while (start <= list.size()) {
            std::size_t end = list.find(L';', start);
            if (end == std::wstring::npos)
                end = list.size();
            if (list.compare(start, end - start, wanted) == 0)
                return true;
            start = end + 1;
        }
    } catch (...) {
    }
    return false;
}

HRESULT ReportCreationRefused(const wchar_t* className) noexcept
{
    try {
        const std::wstring message = std::wstring(L"Objects of ") + className + L" are refused by " +
                                     kCreationSwitchVariable + L".";
        return ReportError(kUserDefaultLanguage, kCreationRefused, message.c_str(), L"VxComponents/CreationSwitch",
                           __LINE__, nullptr);
    } catch (...) {
    }
    return kCreationRefused;
}
