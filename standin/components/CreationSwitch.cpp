#include "CreationSwitch.h"

#include <algorithm>
#include <atomic>
#include <cwchar>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <vector>

#include "ComponentObject.h"
#include "ErrorReporting.h"

namespace {

// The switch's entries, changed under the exclusive lock and read under the shared one. The
// count lets a creation with an empty switch (every run but a test's) pass without the lock.
std::shared_mutex switchLock;
std::vector<std::wstring> switchEntries;
std::atomic<std::size_t> switchEntryCount{0};

void CountEntries() noexcept { switchEntryCount.store(switchEntries.size(), std::memory_order_release); }

// Writes the entries back into the variable, for the processes this one starts: a
// CoGetClassObject with more than the in-process context that the DLL refuses goes on to a
// surrogate process (dllhost), which loads the DLL with this environment.
void WriteBackEntries()
{
    std::wstring list;
    for (const std::wstring& entry : switchEntries) {
        if (&entry != &switchEntries.front())
            list += L';';
        list += entry;
    }
    SetEnvironmentVariableW(kCreationSwitchVariable, switchEntries.empty() ? nullptr : list.c_str());
}

// entry is className, followed by suffix when one is given.
bool EntryNames(const std::wstring& entry, const wchar_t* className, const wchar_t* suffix) noexcept
{
    const std::size_t nameLength = std::wcslen(className);
    return entry.size() >= nameLength && entry.compare(0, nameLength, className) == 0 &&
           entry.compare(nameLength, std::wstring::npos, suffix ? suffix : L"") == 0;
}

}  // namespace

void ReadCreationSwitch() noexcept
{
    try {
        const DWORD size = GetEnvironmentVariableW(kCreationSwitchVariable, nullptr, 0);
        if (size == 0)
            return;
        std::wstring list(size, L'\0');
        const DWORD length = GetEnvironmentVariableW(kCreationSwitchVariable, list.data(), size);
        if (length == 0 || length >= size)
            return;
        list.resize(length);
        const std::unique_lock<std::shared_mutex> held(switchLock);
        std::size_t start = 0;
        while (start <= list.size()) {
            std::size_t end = list.find(L';', start);
            if (end == std::wstring::npos)
                end = list.size();
            switchEntries.push_back(list.substr(start, end - start));
            start = end + 1;
        }
        CountEntries();
    } catch (...) {
    }
}

bool CreationRefused(const wchar_t* className, CreationStage stage) noexcept
{
    if (switchEntryCount.load(std::memory_order_acquire) == 0 || !className)
        return false;
    const wchar_t* suffix = stage == CreationStage::ClassObject ? kCreationSwitchFactorySuffix : nullptr;
    try {
        const std::shared_lock<std::shared_mutex> held(switchLock);
        for (const std::wstring& entry : switchEntries) {
            if (EntryNames(entry, className, suffix))
                return true;
        }
    } catch (...) {
    }
    return false;
}

extern "C" HRESULT WINAPI RefuseComponentCreation(const wchar_t* entry, BOOL refuse) noexcept
{
    if (!entry)
        return E_POINTER;
    try {
        const std::unique_lock<std::shared_mutex> held(switchLock);
        if (refuse) {
            switchEntries.emplace_back(entry);
        } else {
            const auto found = std::find(switchEntries.begin(), switchEntries.end(), entry);
            if (found == switchEntries.end())
                return S_FALSE;
            switchEntries.erase(found);
        }
        CountEntries();
        WriteBackEntries();
        return S_OK;
    } catch (...) {
    }
    return E_OUTOFMEMORY;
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
