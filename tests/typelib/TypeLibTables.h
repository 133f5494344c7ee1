// Expected shape of the type library, transcribed from the object model's documentation:
// one table per interface family, checked against the library loaded from the built DLL.
#pragma once

#include <windows.h>
#include <oaidl.h>

#include <utility>
#include <vector>

namespace typelib_tables {

// How a member is invoked: property get, property put, property putref, or a plain method.
enum class Kind { Get, Put, PutRef, Method };

struct Member {
    const wchar_t* name;
    DISPID dispid;
    Kind kind;
    int params;        // parameters as the type library counts them (the retval one included)
    bool retval;       // the last parameter is [out, retval]
    int optionals;     // parameters marked [optional]
    int defaults;      // parameters carrying a [defaultvalue]
};

struct Interface {
    const wchar_t* name;
    bool dual;         // dual (IDispatch-based, oleautomation); false for a custom IUnknown interface
    bool hidden;       // [hidden] on the interface itself
    std::vector<Member> members;  // in declaration order; for a custom interface, DISPIDs are ignored
};

struct Enum {
    const wchar_t* name;
    std::vector<std::pair<const wchar_t*, long>> values;
};

struct CoClass {
    const wchar_t* name;
    const wchar_t* defaultInterface;
};

struct Family {
    const wchar_t* name;
    std::vector<Interface> interfaces;
    std::vector<Enum> enums;
    std::vector<CoClass> coclasses;
    std::vector<const wchar_t*> records;  // names of records (structs) the family declares
};

// One function per family, each defined in its own source file.
const Family& SiblingsFamily();
const Family& FrameworkFamily();
const Family& PageFamily();
const Family& ReportObjectsFamily();
const Family& ImportFamily();

}  // namespace typelib_tables
