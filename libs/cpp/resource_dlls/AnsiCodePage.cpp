#include "AnsiCodePage.h"

namespace _res_util {

UINT AnsiCodePageForLocale(LCID locale)
{
    if (locale == LOCALE_USER_DEFAULT)
        locale = GetUserDefaultLCID();
    else if (locale == LOCALE_SYSTEM_DEFAULT)
        locale = GetSystemDefaultLCID();

    const UINT primary = locale & 0x3FF;
    const UINT sublanguage = (locale >> 10) & 0x3F;
    switch (primary) {
    case 0x01:  // Arabic
        return 1256;
    case 0x02:  // Bulgarian
    case 0x19:  // Russian
        return 1251;
    case 0x04:  // Chinese: simplified for the PRC and Singapore, else traditional
        return sublanguage == 2 || sublanguage == 4 ? 936 : 950;
    case 0x05:  // Czech
    case 0x0E:  // Hungarian
    case 0x15:  // Polish
    case 0x18:  // Romanian
    case 0x1A:  // Croatian and Serbian
    case 0x1B:  // Slovak
    case 0x1C:  // Albanian
        return 1250;
    case 0x08:  // Greek
        return 1253;
    case 0x0D:  // Hebrew
        return 1255;
    case 0x11:  // Japanese
        return 932;
    case 0x12:  // Korean: Johab, else the unified Hangul code
        return sublanguage == 2 ? 1361 : 949;
    case 0x1E:  // Thai
        return 874;
    case 0x1F:  // Turkish
        return 1254;
    default:
        return 1252;
    }
}

}  // namespace _res_util
