// Flips the test switch of the components DLL (components/CreationSwitch.h) for the life of the
// object: the entry (a class name, or a class name with ":factory") is added to the switch, and
// taken off it again on destruction. The helper holds the DLL loaded while it lives, so that the
// switch lasts until COM loads the DLL for a creation.
//
//     RefusedComponent refused(L"FieldFormat");             // new field formats are refused
//     RefusedComponent noFactory(L"FieldFormat:factory");   // so is the class object
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "components/CreationSwitch.h"

class RefusedComponent {
public:
    // A switch that cannot be set is reported at the caller's line.
    explicit RefusedComponent(const wchar_t* entry, const char* file = __builtin_FILE(), int line = __builtin_LINE())
        : entry_(entry), module_(LoadLibraryW(L"VxComponents.dll"))
    {
        if (module_)
            refuse_ = reinterpret_cast<RefuseComponentCreationFunction>(
                GetProcAddress(module_, kRefuseComponentCreationExport));
        if (!refuse_ || refuse_(entry_.c_str(), TRUE) != S_OK) {
            refuse_ = nullptr;
            ADD_FAILURE_AT(file, line) << "the components' test switch could not be set";
        }
    }
    ~RefusedComponent()
    {
        if (refuse_)
            refuse_(entry_.c_str(), FALSE);
        if (module_)
            FreeLibrary(module_);
    }
    RefusedComponent(const RefusedComponent&) = delete;
    RefusedComponent& operator=(const RefusedComponent&) = delete;

private:
    std::wstring entry_;
    HMODULE module_;
    RefuseComponentCreationFunction refuse_ = nullptr;
};
