// The scrambler's machine setting in the test prefix. The tests install the table that the
// documents of installed systems were scrambled with, so that their texts stay readable; a test
// that needs the setting otherwise changes it for its own scope.
#pragma once

#include <windows.h>

#include <vector>

// The table that installed systems use.
const std::vector<unsigned char>& InstalledScrambleTable();

// Sets the scrambler's value to the bytes with the type (absent for a null bytes) and puts back
// what was there when it goes.
class ScrambleTableSetting {
public:
    explicit ScrambleTableSetting(const std::vector<unsigned char>* bytes, DWORD type = REG_BINARY);
    ~ScrambleTableSetting();
    ScrambleTableSetting(const ScrambleTableSetting&) = delete;
    ScrambleTableSetting& operator=(const ScrambleTableSetting&) = delete;

private:
    bool had_ = false;
    DWORD oldType_ = REG_NONE;
    std::vector<unsigned char> old_;
};
