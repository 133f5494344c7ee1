/*
 * Reads and writes the scrambler's table in the machine registry, so that tests can run with a
 * known, wrong or absent value. A setting saves the current value and its type, writes its own,
 * and puts the saved one back when destroyed. Nested settings must therefore end in reverse order,
 * as scopes do. A global test environment holds one for the whole run, with the installed table,
 * and the settings inside tests nest within it.
 */
#include "ScrambleTableSetting.h"

#include <gtest/gtest.h>

#include <memory>

#include "PasswordScrambler.h"

namespace {

// A null pointer deletes the value, and one that is already missing counts as success. Changing
// this key takes rights to write under HKEY_LOCAL_MACHINE.
void Write(const std::vector<unsigned char>* bytes, DWORD type)
{
    if (!bytes) {
        const LSTATUS deleted = RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, kScrambleTableKey, kScrambleTableValue);
        ASSERT_TRUE(deleted == ERROR_SUCCESS || deleted == ERROR_FILE_NOT_FOUND) << deleted;
        return;
    }
    ASSERT_EQ(RegSetKeyValueW(HKEY_LOCAL_MACHINE, kScrambleTableKey, kScrambleTableValue, type, bytes->data(),
                              static_cast<DWORD>(bytes->size())),
              ERROR_SUCCESS);
}

// The installed table for the whole run, the setting as it was afterwards.
class InstalledTable : public testing::Environment {
public:
    void SetUp() override { setting_ = std::make_unique<ScrambleTableSetting>(&InstalledScrambleTable()); }
    void TearDown() override { setting_.reset(); }

private:
    std::unique_ptr<ScrambleTableSetting> setting_;
};

// The test framework takes ownership of the environment and deletes it. Registration happens
// during static initialization, before the tests run.
testing::Environment* const kInstalledTable = testing::AddGlobalTestEnvironment(new InstalledTable);

}  // namespace

const std::vector<unsigned char>& InstalledScrambleTable()
{
    static const std::vector<unsigned char> table = {
        0xcf, 0x3b, 0xdf, 0x92, 0xe5, 0xc2, 0xf5, 0x67, 0x97, 0xe0, 0x93, 0xa1, 0xbb, 0xa2, 0x4e, 0x25,
        0x1b, 0x7a, 0x02, 0x08, 0xc1, 0x8e, 0x11, 0xc0, 0x08, 0x52, 0xd2, 0x1e, 0xf7, 0x27, 0xed, 0x16,
        0x46, 0x06, 0xb5, 0xc4, 0x23, 0x54, 0xfa, 0x43, 0x29, 0x0a, 0xdf, 0x09, 0xf9, 0xd4, 0x08, 0x8a,
        0xde, 0xdc, 0x3e, 0x97, 0x4d, 0x0f, 0xb9, 0x4f, 0x7a, 0xb6, 0xba, 0x47, 0x96, 0xbb, 0x8d, 0x1e,
        0x1e, 0x86, 0x69, 0xcc, 0x64, 0x98, 0x39, 0x43, 0xff, 0x2e, 0x99, 0x30, 0x06, 0xcc, 0x0a, 0x9a,
        0xb8, 0x4d, 0x6a, 0x18, 0xd6, 0xb4, 0x0d, 0x2d, 0x1c, 0x24, 0x68, 0x45, 0x58, 0x29, 0x96, 0x7f,
        0x0b, 0xef, 0x40, 0x33, 0xcb, 0xf3, 0xcd, 0x51, 0x7d, 0xd9, 0x67, 0xec, 0xa7, 0x8e, 0xe6, 0x20,
        0x21, 0x63, 0x4d, 0xc1, 0xb1, 0x62, 0xa8, 0x74, 0xfc, 0xa0, 0x62, 0xf0, 0xb0, 0xb4, 0x60, 0x83,
    };
    return table;
}

ScrambleTableSetting::ScrambleTableSetting(const std::vector<unsigned char>* bytes, DWORD type)
{
    // With a null buffer this only reports the size, and either way it records the type.
    const auto read = [&](void* data, DWORD* size) {
        return RegGetValueW(HKEY_LOCAL_MACHINE, kScrambleTableKey, kScrambleTableValue, RRF_RT_ANY | RRF_NOEXPAND,
                            &oldType_, data, size) == ERROR_SUCCESS;
    };
    DWORD size = 0;
    had_ = read(nullptr, &size);
    if (had_) {
        old_.resize(size);
        had_ = read(old_.data(), &size);
        // The second read may return fewer bytes than were reserved, so the vector is cut to what
        // was read.
        old_.resize(size);
    }
    Write(bytes, type);
}

ScrambleTableSetting::~ScrambleTableSetting()
{
    Write(had_ ? &old_ : nullptr, oldType_);
}
