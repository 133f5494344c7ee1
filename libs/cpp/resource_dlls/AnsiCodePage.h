// The ANSI code page of a locale.
#pragma once

#include <windows.h>

namespace _res_util {

// 1024 stands for the user's and 2048 for the system's default locale; the primary language
// decides, 1252 for every language without a code page of its own.
UINT AnsiCodePageForLocale(LCID locale);

}  // namespace _res_util
