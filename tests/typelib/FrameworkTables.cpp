// Expected type-library shape of the framework family: the fourteen collections.
#include "TypeLibTables.h"

namespace typelib_tables {

namespace {

// Every collection interface has the same fourteen members; only the Deep flags of Clone and
// CopyTo differ (optional with a default of true everywhere but on the tab-stop collection).
Interface Collection(const wchar_t* name, bool deepFlagsOptional) {
    // The flag becomes a count because the table states how many parameters are optional and how
    // many have defaults. With true, the Clone and CopyTo rows end in 1, 1; with false they end in
    // 0, 0.
    const int opt = deepFlagsOptional ? 1 : 0;
    // The parameter count includes the return value: Clone has 2, its Deep flag and the result,
    // while a plain getter such as Count has 1. Item fills two rows under DISPID 0, one for get
    // and one for put, so the fourteen rows cover thirteen names. DISPID 0 is Automation's default
    // member, and -4 is the id under which clients look for the enumerator behind For Each.
    return Interface{name, true, false, {
        // name               DISPID  kind          params retval optionals defaults
        {L"Clone",            1001,   Kind::Method, 2,     true,  opt,      opt},
        {L"CopyTo",           1002,   Kind::Method, 2,     false, opt,      opt},
        {L"Equals",           1003,   Kind::Method, 2,     true,  0,        0},
        {L"ClassName",        1004,   Kind::Get,    1,     true,  0,        0},
        {L"_NewEnum",         -4,     Kind::Get,    1,     true,  0,        0},
        {L"Item",             0,      Kind::Get,    2,     true,  0,        0},
        {L"Item",             0,      Kind::Put,    2,     false, 0,        0},
        {L"Count",            1010,   Kind::Get,    1,     true,  0,        0},
        {L"Add",              1011,   Kind::Method, 1,     false, 0,        0},
        {L"Remove",           1012,   Kind::Method, 1,     false, 0,        0},
        {L"Insert",           1013,   Kind::Method, 2,     false, 0,        0},
        {L"RemoveAll",        1014,   Kind::Method, 0,     false, 0,        0},
        {L"EnsureCapacity",   1015,   Kind::Method, 1,     false, 0,        0},
        {L"FindIndexOf",      1016,   Kind::Method, 2,     true,  0,        0},
    }};
}

}  // namespace

// Returns the expected tables by reference to one shared object that callers can read but not
// change. A new collection needs an entry in both lists, the interfaces and the classes that pair
// with them.
const Family& FrameworkFamily() {
    // Being a local static, the table is built at the first call and kept for later ones, so it
    // does not depend on the order in which other globals are initialized. The class names are
    // written out rather than derived from the interface names, because dropping the IVMX prefix
    // does not work for the last pair: RuntimeTabStops goes with IVMXTabStops, which is also the
    // one collection made with false.
    static const Family family{
        L"Framework",
        {
            Collection(L"IVMXGridAreaInstances", true),
            Collection(L"IVMXReportObjectInstances", true),
            Collection(L"IVMXGridLineInstances", true),
            Collection(L"IVMXLineObjectInstances", true),
            Collection(L"IVMXSectionInstances", true),
            Collection(L"IVMXBoxObjectInstances", true),
            Collection(L"IVMXRuntimeParagraphs", true),
            Collection(L"IVMXTextLines", true),
            Collection(L"IVMXRuntimeParagraphElements", true),
            Collection(L"IVMXTabUnits", true),
            Collection(L"IVMXGroupTreeNodes", true),
            Collection(L"IVMXToolbarControls", true),
            Collection(L"IVMXToolbarListItemCollection", true),
            Collection(L"IVMXTabStops", false),
        },
        {},  // no enums
        {
            {L"GridAreaInstances", L"IVMXGridAreaInstances"},
            {L"ReportObjectInstances", L"IVMXReportObjectInstances"},
            {L"GridLineInstances", L"IVMXGridLineInstances"},
            {L"LineObjectInstances", L"IVMXLineObjectInstances"},
            {L"SectionInstances", L"IVMXSectionInstances"},
            {L"BoxObjectInstances", L"IVMXBoxObjectInstances"},
            {L"RuntimeParagraphs", L"IVMXRuntimeParagraphs"},
            {L"TextLines", L"IVMXTextLines"},
            {L"RuntimeParagraphElements", L"IVMXRuntimeParagraphElements"},
            {L"TabUnits", L"IVMXTabUnits"},
            {L"GroupTreeNodes", L"IVMXGroupTreeNodes"},
            {L"ToolbarControls", L"IVMXToolbarControls"},
            {L"ToolbarListItemCollection", L"IVMXToolbarListItemCollection"},
            {L"RuntimeTabStops", L"IVMXTabStops"},
        },
        {},  // no records
    };
    return family;
}

}  // namespace typelib_tables
