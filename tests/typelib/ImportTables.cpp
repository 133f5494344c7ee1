// Expected type-library shape of the two factories and the page-object factory class.
#include "TypeLibTables.h"

namespace typelib_tables {

const Family& ImportFamily() {
    static const Family family{
        L"Import",
        {
            {L"IVMXEPFFactory", true, false, {
                {L"GetPageObject", 1, Kind::Method, 2, true, 0, 0},
                {L"GetLocaleSpecificPageObject", 2, Kind::Method, 3, true, 0, 0},
            }},
            {L"IVMXETFFactory", true, false, {
                {L"GetGroupTree", 1, Kind::Method, 2, true, 0, 0},
            }},
        },
        {},
        {
            {L"EPFFactory", L"IVMXEPFFactory"},
            {L"ETFFactory", L"IVMXETFFactory"},
            // No implementation of its own; it names the page factory's interface.
            {L"PageObjectFactory", L"IVMXEPFFactory"},
        },
        {},
    };
    return family;
}

}  // namespace typelib_tables
