// A part of the page that cannot be built: the request fails with E_FAIL and a description that
// says which part and where it sits (its place in its list, the section and the page record), as
// the record reads name the tag of a record that cannot be read.
//
//     RaiseBuildFailure(kFile, kBuildObjectLine, L"The report object %u (kind %d) in section %u of page record %ld",
//                       index, kind, section, page);
//         // "The report object 3 (kind 9) in section 1 of page record 0 cannot be built"
#pragma once

// The description is the formatted part followed by " cannot be built".
[[noreturn]] void RaiseBuildFailure(const wchar_t* file, long line, const wchar_t* part, ...);
