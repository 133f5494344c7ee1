// Flips the test switch of the components DLL (components/CreationSwitch.h) for the life of the
// object: the entry (a class name, or a class name with ":factory") is added to the switch of this
// process, and the switch's earlier value comes back on destruction.
//
//     RefusedComponent refused(L"FieldFormat");             // new field formats are refused
//     RefusedComponent noFactory(L"FieldFormat:factory");   // so is the class object
#pragma once

#include <windows.h>

#include <string>

#include "components/CreationSwitch.h"

class RefusedComponent {
public:
    explicit RefusedComponent(const wchar_t* entry)
    {
        wchar_t buffer[1024];
        const DWORD length = GetEnvironmentVariableW(kCreationSwitchVariable, buffer, 1024);
        had_ = length > 0 && length < 1024;
        if (had_)
            previous_.assign(buffer, length);
        const std::wstring value = previous_.empty() ? std::wstring(entry) : previous_ + L";" + entry;
        SetEnvironmentVariableW(kCreationSwitchVariable, value.c_str());
    }
    ~RefusedComponent() { SetEnvironmentVariableW(kCreationSwitchVariable, had_ ? previous_.c_str() : nullptr); }
    RefusedComponent(const RefusedComponent&) = delete;
    RefusedComponent& operator=(const RefusedComponent&) = delete;

private:
    bool had_ = false;
    std::wstring previous_;
};
