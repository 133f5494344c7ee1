// The class IDs of the outside components DLL's stream classes, for the server and the tests that
// create them: the record reader (ITSLVReader) and the byte array (ICommonByteArray).
#pragma once

#include <windows.h>

// {4A57D0A5-B7CD-4C11-9B3F-8B240514FFAB}
inline constexpr CLSID CLSID_TSLVReader = {
    0x4a57d0a5, 0xb7cd, 0x4c11, {0x9b, 0x3f, 0x8b, 0x24, 0x05, 0x14, 0xff, 0xab}};

// {A3283760-6858-4120-AA30-6E268E6A3AD8}
inline constexpr CLSID CLSID_CommonByteArray = {
    0xa3283760, 0x6858, 0x4120, {0xaa, 0x30, 0x6e, 0x26, 0x8e, 0x6a, 0x3a, 0xd8}};
