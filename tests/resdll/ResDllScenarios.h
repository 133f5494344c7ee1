// The scenario DLLs that this test folder's build lays out beside the test program.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <type_traits>

namespace resdll_test {

// Full path of a file beside the test program.
inline std::wstring BesideTest(const wchar_t* file)
{
    wchar_t path[MAX_PATH];
    DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, length);
    return folder.substr(0, folder.find_last_of(L'\\') + 1) + file;
}

inline bool IsLoaded(const wchar_t* file)
{
    return GetModuleHandleW(BesideTest(file).c_str()) != nullptr;
}

struct ModuleFree {
    void operator()(HINSTANCE module) const { FreeLibrary(module); }
};
using Module = std::unique_ptr<std::remove_pointer_t<HINSTANCE>, ModuleFree>;

inline Module LoadBesideTest(const wchar_t* file)
{
    return Module(LoadLibraryW(BesideTest(file).c_str()));
}

// String 100 of a module: tells the probe from each resource DLL.
inline std::wstring Text100(HINSTANCE module)
{
    wchar_t text[64];
    int length = LoadStringW(module, 100, text, 64);
    return std::wstring(text, length > 0 ? length : 0);
}

constexpr DWORD kEnglish = 0x0409;  // language code "en"
constexpr DWORD kGerman = 0x0407;   // language code "de": no scenario has a resource DLL for it

}  // namespace resdll_test
