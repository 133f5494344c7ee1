// The class IDs of the components of this DLL, for the callers that create them. Each class also
// registers the ProgIDs "VxComponents.<name>.1" and "VxComponents.<name>".
#pragma once

#include <windows.h>

// {0996A710-9566-4F87-8785-7115118A506B}  VxComponents.ReportPartID, IVMXReportPartID
inline constexpr CLSID CLSID_ReportPartID = {
    0x0996a710, 0x9566, 0x4f87, {0x87, 0x85, 0x71, 0x15, 0x11, 0x8a, 0x50, 0x6b}};
// {7397B60B-93FC-40CE-A882-D9967B3AE3DA}  VxComponents.ReportPartBookmark, IVMXReportPartBookmark
inline constexpr CLSID CLSID_ReportPartBookmark = {
    0x7397b60b, 0x93fc, 0x40ce, {0xa8, 0x82, 0xd9, 0x96, 0x7b, 0x3a, 0xe3, 0xda}};
// {647E59BE-C4EA-4098-A8DC-0FDBFF2B2AA7}  VxComponents.FieldFormat, IVMXFieldFormat
inline constexpr CLSID CLSID_FieldFormat = {
    0x647e59be, 0xc4ea, 0x4098, {0xa8, 0xdc, 0x0f, 0xdb, 0xff, 0x2b, 0x2a, 0xa7}};
// {ECD9703A-4F93-410B-A6A7-FC911F335F1D}  VxComponents.DdmStringCollection, IDdmStringCollection
inline constexpr CLSID CLSID_DdmStringCollection = {
    0xecd9703a, 0x4f93, 0x410b, {0xa6, 0xa7, 0xfc, 0x91, 0x1f, 0x33, 0x5f, 0x1d}};

// The stream classes: the record reader (ITSLVReader) and the byte array (ICommonByteArray).
// {4A57D0A5-B7CD-4C11-9B3F-8B240514FFAB}
inline constexpr CLSID CLSID_TSLVReader = {
    0x4a57d0a5, 0xb7cd, 0x4c11, {0x9b, 0x3f, 0x8b, 0x24, 0x05, 0x14, 0xff, 0xab}};

// {A3283760-6858-4120-AA30-6E268E6A3AD8}
inline constexpr CLSID CLSID_CommonByteArray = {
    0xa3283760, 0x6858, 0x4120, {0xaa, 0x30, 0x6e, 0x26, 0x8e, 0x6a, 0x3a, 0xd8}};
