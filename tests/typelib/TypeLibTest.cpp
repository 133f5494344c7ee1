// Checks the type library carried by the built server DLL against the expected tables of every
// interface family (the *Tables.cpp files beside this one).
//
// Which file is checked: the first command-line argument that is not a GoogleTest flag, else the
// environment variable ORVANE_DLL. Either names the DLL (or a .tlb file) as Windows sees it; a
// Unix absolute path ("/work/build/bin/x.dll") is taken as the same path on drive Z:, which
// Wine maps to the Unix root. The library is loaded with LoadTypeLibEx(REGKIND_NONE), so
// nothing needs to be registered.
//
// Every fact is one EXPECT, so one run lists every mismatch.
#include "TypeLibTables.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <oleauto.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace typelib_tables {
namespace {

// ---- small owners of type-library resources ----

template <class T>
class Ref {
public:
    // A Ref starts empty and owns at most one COM reference. Copying is deleted because two owners
    // of the same pointer would both call Release for a single reference; Assign is the way to
    // share one.
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    ~Ref() { reset(); }
    // Clearing the pointer after Release makes a second reset, or the destructor that follows, do
    // nothing.
    void reset() {
        if (p_) p_->Release();
        p_ = nullptr;
    }
    // Gives the address to pass as an out parameter. The old reference is released first, since
    // the callee would overwrite it and it would leak. The object being called must therefore be
    // kept alive by something other than this Ref.
    T** put() {
        reset();
        return &p_;
    }
    // The pointer is lent without AddRef, so the caller must not release it and must not use it
    // after this Ref is reset.
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }

private:
    T* p_ = nullptr;
};

// Makes *dst a second reference to src.
template <class T>
void Assign(Ref<T>* dst, T* src) {
    // AddRef comes before put, because put releases what dst held. If that was the last reference
    // to src, the opposite order would destroy the object before it was stored. src must not be
    // null.
    src->AddRef();
    *dst->put() = src;
}

// Owns one string returned by an automation call, where the caller has to free the result with
// SysFreeString. That function accepts null, so an unused Bstr needs no test.
class Bstr {
public:
    Bstr() = default;
    Bstr(const Bstr&) = delete;
    Bstr& operator=(const Bstr&) = delete;
    ~Bstr() { SysFreeString(b_); }
    BSTR* put() {
        SysFreeString(b_);
        // Nulling the field means that a call which fails without writing a result leaves an empty
        // string here, not a pointer to freed memory.
        b_ = nullptr;
        return &b_;
    }
    // The length comes from the BSTR itself, so embedded null characters are kept; a null BSTR,
    // which is a valid empty string, gives an empty result.
    std::wstring str() const { return b_ ? std::wstring(b_, SysStringLen(b_)) : std::wstring(); }

private:
    BSTR b_ = nullptr;
};

// Holds the attributes of a type for one scope. They must go back to the ITypeInfo that supplied
// them, and that pointer is only borrowed, so the type info has to outlive this object; callers
// declare its Ref earlier, which makes it be destroyed later.
class TypeAttr {
public:
    explicit TypeAttr(ITypeInfo* info) : info_(info) {
        // After a failure the object tests false, and operator-> must not be used then.
        if (FAILED(info_->GetTypeAttr(&attr_))) attr_ = nullptr;
    }
    TypeAttr(const TypeAttr&) = delete;
    TypeAttr& operator=(const TypeAttr&) = delete;
    ~TypeAttr() {
        if (attr_) info_->ReleaseTypeAttr(attr_);
    }
    const TYPEATTR* operator->() const { return attr_; }
    explicit operator bool() const { return attr_ != nullptr; }

private:
    ITypeInfo* info_;
    TYPEATTR* attr_ = nullptr;
};

// Same ownership scheme for one function description. The index is a position from 0 to cFuncs -
// 1, not a DISPID; the memid inside the description is what names and help strings are looked up
// by.
class FuncDesc {
public:
    FuncDesc(ITypeInfo* info, UINT index) : info_(info) {
        if (FAILED(info_->GetFuncDesc(index, &desc_))) desc_ = nullptr;
    }
    FuncDesc(const FuncDesc&) = delete;
    FuncDesc& operator=(const FuncDesc&) = delete;
    ~FuncDesc() {
        if (desc_) info_->ReleaseFuncDesc(desc_);
    }
    const FUNCDESC* operator->() const { return desc_; }
    explicit operator bool() const { return desc_ != nullptr; }

private:
    ITypeInfo* info_;
    FUNCDESC* desc_ = nullptr;
};

// Same scheme for one variable description; CheckEnum uses it to read the constants of an enum, by
// position below cVars.
class VarDesc {
public:
    VarDesc(ITypeInfo* info, UINT index) : info_(info) {
        if (FAILED(info_->GetVarDesc(index, &desc_))) desc_ = nullptr;
    }
    VarDesc(const VarDesc&) = delete;
    VarDesc& operator=(const VarDesc&) = delete;
    ~VarDesc() {
        if (desc_) info_->ReleaseVarDesc(desc_);
    }
    const VARDESC* operator->() const { return desc_; }
    explicit operator bool() const { return desc_ != nullptr; }

private:
    ITypeInfo* info_;
    VARDESC* desc_ = nullptr;
};

// ---- text helpers for messages ----

std::string Narrow(const std::wstring& text) {
    std::string out;
    // Characters outside ASCII become '?', one for each wchar_t, so messages stay printable in any
    // console code page.
    for (wchar_t c : text) out += (c < 0x80) ? static_cast<char>(c) : '?';
    return out;
}

const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Get: return "propget";
        case Kind::Put: return "propput";
        case Kind::PutRef: return "propputref";
        case Kind::Method: return "method";
    }
    return "?";
}

const char* TypeKindName(TYPEKIND kind) {
    switch (kind) {
        case TKIND_ENUM: return "enum";
        case TKIND_RECORD: return "record";
        case TKIND_MODULE: return "module";
        case TKIND_INTERFACE: return "custom interface";
        case TKIND_DISPATCH: return "dispatch interface";
        case TKIND_COCLASS: return "coclass";
        case TKIND_ALIAS: return "alias";
        case TKIND_UNION: return "union";
        default: return "?";
    }
}

// Writes *kind only when it returns true. ReadMembers keeps the result as kindKnown, so a member
// with an unrecognised invoke kind is never paired with a table row and ends up reported as
// unexpected.
bool KindFromInvoke(INVOKEKIND invoke, Kind* kind) {
    switch (invoke) {
        case INVOKE_FUNC: *kind = Kind::Method; return true;
        case INVOKE_PROPERTYGET: *kind = Kind::Get; return true;
        case INVOKE_PROPERTYPUT: *kind = Kind::Put; return true;
        case INVOKE_PROPERTYPUTREF: *kind = Kind::PutRef; return true;
    }
    return false;
}

// With the default id, MEMBERID_NIL, the answer is the name of the type itself; otherwise it is
// the name of that member. A failed lookup gives an empty string, which then shows up as a
// mismatch in the caller's comparison.
std::wstring NameOf(ITypeInfo* info, MEMBERID id = MEMBERID_NIL) {
    Bstr name;
    if (FAILED(info->GetDocumentation(id, name.put(), nullptr, nullptr, nullptr))) return L"";
    return name.str();
}

// ---- the library under test ----

std::wstring LibraryPath() {
    std::string path;
    // GoogleTest keeps a copy of the arguments it was initialised with, so no custom main has to
    // pass them on. Element 0 is the program name, hence the loop starts at 1.
    const std::vector<std::string> args = ::testing::internal::GetArgvs();
    for (size_t i = 1; i < args.size() && path.empty(); ++i) {
        // rfind with position 0 is a "starts with" test: "--gtest_filter=*" is skipped, and the
        // first other non-empty argument ends the loop.
        if (args[i].rfind("--gtest", 0) != 0) path = args[i];
    }
    if (path.empty()) {
        const char* env = std::getenv("ORVANE_DLL");
        // getenv returns null for an unset variable, and a std::string must not be assigned from
        // null.
        if (env) path = env;
    }
    // Only a leading slash triggers the rewrite, which also turns the separators round:
    // "/work/x.dll" becomes "Z:\work\x.dll", while "C:/x.tlb" is passed on unchanged.
    if (!path.empty() && path[0] == '/') {
        path = "Z:" + path;
        for (char& c : path) {
            if (c == '/') c = '\\';
        }
    }
    std::wstring wide;
    if (!path.empty()) {
        // The length -1 makes the conversion include the terminating null, so n counts it and the
        // buffer needs no extra room. If the conversion fails, n is 0 and the single zeroed
        // element gives an empty path, which SetUp reports.
        const int n = MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, nullptr, 0);
        std::vector<wchar_t> buffer(n > 0 ? n : 1);
        MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, buffer.data(), n);
        wide = buffer.data();
    }
    return wide;
}

// The loaded library and an index of its types by name, built once for the whole run.
class Library {
public:
    // The library is loaded on the first call and shared by all tests. A failed load is remembered
    // too and is not tried again, so each test fails in SetUp with the same result.
    static Library& Get() {
        static Library library;
        return library;
    }

    // Null when loading failed; test bodies may use it unchecked because SetUp stops them in that
    // case.
    ITypeLib* lib() const { return lib_.get(); }
    const std::wstring& path() const { return path_; }
    HRESULT loadResult() const { return loaded_; }

    // The type of that name, or null. An alias is followed to the type it names, so that
    // "typedef enum X {...} X" is found whichever way the compiler recorded it.
    bool Find(const std::wstring& name, Ref<ITypeInfo>* out) const {
        // The index gives the type's position in the library, and GetTypeInfo turns it into a
        // reference that out then owns. False means that the name is unknown or the type could not
        // be opened.
        auto it = index_.find(name);
        if (it == index_.end()) return false;
        if (FAILED(lib_->GetTypeInfo(it->second, out->put()))) return false;
        Ref<ITypeInfo> target;
        {
            // The inner block returns the attributes before Assign below replaces the type info
            // they belong to.
            TypeAttr attr(out->get());
            // Just one alias step is followed. An alias of a built-in type has another vt and is
            // returned as it is, and so is one whose target cannot be opened, because target then
            // stays empty.
            if (attr && attr->typekind == TKIND_ALIAS && attr->tdescAlias.vt == VT_USERDEFINED) {
                out->get()->GetRefTypeInfo(attr->tdescAlias.hreftype, target.put());
            }
        }
        if (target) Assign(out, target.get());
        return true;
    }

    const std::map<std::wstring, UINT>& index() const { return index_; }

private:
    // The constructor does not report failure itself; it records the outcome in path_ and loaded_
    // for SetUp to assert on, with index_ left empty.
    Library() : path_(LibraryPath()) {
        if (path_.empty()) {
            loaded_ = E_INVALIDARG;
            return;
        }
        loaded_ = LoadTypeLibEx(path_.c_str(), REGKIND_NONE, lib_.put());
        if (FAILED(loaded_)) return;
        const UINT count = lib_->GetTypeInfoCount();
        for (UINT i = 0; i < count; ++i) {
            Bstr name;
            // The position i is stored because GetTypeInfo and GetDocumentation of the library
            // both take it. A type whose name cannot be read is left out, and emplace keeps the
            // first entry if a name occurs twice.
            if (SUCCEEDED(lib_->GetDocumentation(i, name.put(), nullptr, nullptr, nullptr))) {
                index_.emplace(name.str(), i);
            }
        }
    }

    std::wstring path_;
    HRESULT loaded_ = E_FAIL;
    Ref<ITypeLib> lib_;
    std::map<std::wstring, UINT> index_;
};

class TypeLibTest : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, which is what lets the bodies use
    // the library without checking it. The path is tested first so that a missing argument gets
    // its own message instead of a load error.
    void SetUp() override {
        Library& library = Library::Get();
        ASSERT_FALSE(library.path().empty())
            << "name the server DLL as the first argument or in ORVANE_DLL";
        ASSERT_HRESULT_SUCCEEDED(library.loadResult())
            << "LoadTypeLibEx of " << Narrow(library.path());
    }
    Library& library() { return Library::Get(); }
};

// ---- interfaces ----

struct ActualMember {
    std::wstring name;
    MEMBERID dispid;
    Kind kind;
    // False when the invoke kind was not recognised; kind then holds just its zero value, which
    // happens to be Get, and must not be relied on.
    bool kindKnown;
    int params;
    bool retval;
    int optionals;
    int defaults;
    // The table has no column for these flags; CheckDispatchRules reads them for _NewEnum.
    WORD funcFlags;
};

// Turns the functions of one type info into rows comparable with the tables, in declaration order.
// Inherited members are not added here; CheckDispatchRules walks the bases itself. Unreadable
// attributes give an empty list, so the table's members are then reported as missing.
std::vector<ActualMember> ReadMembers(ITypeInfo* info) {
    std::vector<ActualMember> members;
    TypeAttr attr(info);
    if (!attr) return members;
    for (UINT i = 0; i < attr->cFuncs; ++i) {
        FuncDesc fd(info, i);
        if (!fd) continue;
        // The braces zero the counters, which the parameter loop below only increments.
        ActualMember m{};
        m.name = NameOf(info, fd->memid);
        m.dispid = fd->memid;
        m.kindKnown = KindFromInvoke(fd->invkind, &m.kind);
        m.params = fd->cParams;
        // For Clone, with an optional DeepClone that has a default and a returned ppVal, this
        // yields params 2, optionals 1, defaults 1 and retval true. A retval flag counts only on
        // the last parameter.
        for (int p = 0; p < fd->cParams; ++p) {
            const USHORT flags = fd->lprgelemdescParam[p].paramdesc.wParamFlags;
            if (flags & PARAMFLAG_FOPT) ++m.optionals;
            if (flags & PARAMFLAG_FHASDEFAULT) ++m.defaults;
            if (p == fd->cParams - 1 && (flags & PARAMFLAG_FRETVAL)) m.retval = true;
        }
        m.funcFlags = fd->wFuncFlags;
        members.push_back(m);
    }
    return members;
}

// The interface side of a dual interface (its own members, without the inherited ones), or the
// custom interface itself.
bool InterfaceSide(ITypeInfo* found, Ref<ITypeInfo>* out) {
    TypeAttr attr(found);
    if (!attr) return false;
    if (attr->typekind == TKIND_DISPATCH) {
        HREFTYPE ref = 0;
        // The index -1 asks a dispatch interface for its vtable counterpart, which exists only
        // when the interface is dual. A pure dispinterface has none, so the call fails and the
        // function returns false.
        if (FAILED(found->GetRefTypeOfImplType(static_cast<UINT>(-1), &ref))) return false;
        return SUCCEEDED(found->GetRefTypeInfo(ref, out->put()));
    }
    Assign(out, found);
    return true;
}

bool BaseOf(ITypeInfo* iface, Ref<ITypeInfo>* base) {
    TypeAttr attr(iface);
    // Implemented type 0 of an interface is the one it derives from. A root such as IUnknown has
    // no such entry, which ends the walk in CheckDispatchRules.
    if (!attr || attr->cImplTypes < 1) return false;
    HREFTYPE ref = 0;
    if (FAILED(iface->GetRefTypeOfImplType(0, &ref))) return false;
    return SUCCEEDED(iface->GetRefTypeInfo(ref, base->put()));
}

void CheckMembers(const std::string& where, const Interface& expected,
                  const std::vector<ActualMember>& actual) {
    // Pair each expected member with the first unused actual member of the same name and
    // invoke kind, so that one missing member does not make every later one mismatch.
    std::vector<bool> used(actual.size(), false);
    // Holds the actual position of each matched row, in table order; it must come out strictly
    // rising if the declaration order agrees.
    std::vector<int> order;
    for (size_t e = 0; e < expected.members.size(); ++e) {
        const Member& want = expected.members[e];
        const std::string label = where + " member #" + std::to_string(e) + " " +
                                  Narrow(want.name) + " (" + KindName(want.kind) + ")";
        int match = -1;
        for (size_t a = 0; a < actual.size() && match < 0; ++a) {
            // The kind is compared as well, since the get and put accessors of a property share a
            // name. The used flag lets each actual member satisfy one row only, so a row repeated
            // in the table needs a second member.
            if (!used[a] && actual[a].kindKnown && actual[a].name == want.name &&
                actual[a].kind == want.kind) {
                match = static_cast<int>(a);
            }
        }
        if (match < 0) {
            ADD_FAILURE() << label << ": missing";
            // A missing row adds nothing to order, so it does not disturb the order check of the
            // others.
            continue;
        }
        used[match] = true;
        order.push_back(match);
        const ActualMember& got = actual[match];
        if (expected.dual) {
            EXPECT_EQ(want.dispid, got.dispid) << label << ": DISPID";
        }
        EXPECT_EQ(want.params, got.params) << label << ": parameter count";
        EXPECT_EQ(want.retval, got.retval) << label << ": [out, retval] on the last parameter";
        EXPECT_EQ(want.optionals, got.optionals) << label << ": [optional] parameters";
        EXPECT_EQ(want.defaults, got.defaults) << label << ": [defaultvalue] parameters";
    }
    // Whatever no row claimed is extra, including members whose invoke kind was not recognised.
    for (size_t a = 0; a < actual.size(); ++a) {
        if (!used[a]) {
            ADD_FAILURE() << where << ": unexpected member #" << a << " " << Narrow(actual[a].name);
        }
    }
    // Neighbours are compared. Positions 0, 2, 3 pass, with 1 merely reported above as unexpected;
    // positions 0, 2, 1 fail once, at the step from 2 to 1.
    for (size_t i = 1; i < order.size(); ++i) {
        EXPECT_LT(order[i - 1], order[i])
            << where << ": member " << Narrow(actual[order[i]].name) << " is declared before "
            << Narrow(actual[order[i - 1]].name);
    }
}

// Facts every dual interface must hold whatever its table says: the enumerator property is
// restricted and hidden at DISPID_NEWENUM, and no DISPID serves two members along the
// inheritance chain (only a property's accessors share one).
void CheckDispatchRules(const std::string& where, ITypeInfo* iface) {
    struct Seen {
        std::wstring name;
        Kind kind;
        std::wstring owner;
        size_t position;
    };
    // A multimap, because the accessors of one property legitimately sit under the same DISPID.
    std::multimap<MEMBERID, Seen> seen;
    Ref<ITypeInfo> current;
    Assign(&current, iface);
    // Walks from the interface up through its bases and stops at the system interfaces, whose
    // members are not the library's own. The limit of 16 levels ends the loop even if the chain
    // never reaches one of them.
    for (int depth = 0; current && depth < 16; ++depth) {
        const std::wstring owner = NameOf(current.get());
        if (owner == L"IDispatch" || owner == L"IUnknown") break;
        const std::vector<ActualMember> members = ReadMembers(current.get());
        for (size_t position = 0; position < members.size(); ++position) {
            const ActualMember& m = members[position];
            if (m.name == L"_NewEnum") {
                EXPECT_EQ(DISPID_NEWENUM, m.dispid) << where << ": _NewEnum DISPID";
                EXPECT_TRUE(m.funcFlags & FUNCFLAG_FRESTRICTED) << where << ": _NewEnum restricted";
                EXPECT_TRUE(m.funcFlags & FUNCFLAG_FHIDDEN) << where << ": _NewEnum hidden";
            }
            // The lookup happens before this member is inserted below, so it is never compared
            // with itself.
            auto range = seen.equal_range(m.dispid);
            for (auto it = range.first; it != range.second; ++it) {
                // StringFormat as Get and Put under DISPID 1 passes. Two gets of the same name, a
                // method sharing a number with a property, or a derived interface reusing a base
                // member's DISPID for another name do not.
                const bool accessorPair = it->second.name == m.name && it->second.kind != m.kind &&
                                          m.kind != Kind::Method && it->second.kind != Kind::Method;
                EXPECT_TRUE(accessorPair)
                    << where << ": DISPID " << m.dispid << " used by " << Narrow(owner) << " member #"
                    << position << " " << Narrow(m.name) << " and by " << Narrow(it->second.owner)
                    << " member #" << it->second.position << " " << Narrow(it->second.name);
            }
            seen.emplace(m.dispid, Seen{m.name, m.kind, owner, position});
        }
        // The base needs its own Ref: putting it straight into current would release the interface
        // while it is still being asked for its base.
        Ref<ITypeInfo> base;
        if (!BaseOf(current.get(), &base)) break;
        Assign(&current, base.get());
    }
}

// Compares one interface with its table, then applies the general rules to it. A fatal assertion
// leaves only this function, so CheckFamily goes on with the next interface and the run still
// covers the rest.
void CheckInterface(Library& library, const Interface& expected) {
    const std::string where = Narrow(expected.name);
    Ref<ITypeInfo> found;
    if (!library.Find(expected.name, &found)) {
        ADD_FAILURE() << where << ": not in the type library";
        return;
    }
    TypeAttr attr(found.get());
    ASSERT_TRUE(attr) << where;
    const bool isDual = (attr->wTypeFlags & TYPEFLAG_FDUAL) != 0;
    EXPECT_EQ(expected.dual, isDual) << where << ": dual";
    if (expected.dual) {
        EXPECT_EQ(TKIND_DISPATCH, attr->typekind)
            << where << ": found a " << TypeKindName(attr->typekind);
    } else {
        EXPECT_EQ(TKIND_INTERFACE, attr->typekind)
            << where << ": found a " << TypeKindName(attr->typekind);
    }
    EXPECT_EQ(expected.hidden, (attr->wTypeFlags & TYPEFLAG_FHIDDEN) != 0) << where << ": hidden";
    // A wrong kind has already been reported above, and a type such as an enum has no interface
    // side to compare.
    if (attr->typekind != TKIND_DISPATCH && attr->typekind != TKIND_INTERFACE) return;

    Ref<ITypeInfo> iface;
    ASSERT_TRUE(InterfaceSide(found.get(), &iface)) << where << ": no interface side";
    CheckMembers(where, expected, ReadMembers(iface.get()));

    // This depends on what the library says, not on the table, so an interface that is dual by
    // mistake is still held to the dual rules.
    if (isDual) {
        // A dual interface derives from IDispatch or from another dual interface.
        Ref<ITypeInfo> base;
        if (BaseOf(iface.get(), &base)) {
            TypeAttr baseAttr(base.get());
            const std::wstring baseName = NameOf(base.get());
            EXPECT_TRUE(baseName == L"IDispatch" ||
                        (baseAttr && (baseAttr->wTypeFlags & TYPEFLAG_FDUAL)))
                << where << ": derives from " << Narrow(baseName);
        } else {
            ADD_FAILURE() << where << ": no base interface";
        }
        CheckDispatchRules(where, iface.get());
    }
}

// ---- enums, records, coclasses ----

void CheckEnum(Library& library, const Enum& expected) {
    // Enum values are matched by position, unlike interface members. One value left out in the
    // middle therefore makes the later ones mismatch as well, though the count check shows the
    // cause.
    const std::string where = "enum " + Narrow(expected.name);
    Ref<ITypeInfo> found;
    if (!library.Find(expected.name, &found)) {
        ADD_FAILURE() << where << ": not in the type library";
        return;
    }
    TypeAttr attr(found.get());
    ASSERT_TRUE(attr) << where;
    ASSERT_EQ(TKIND_ENUM, attr->typekind) << where << ": found a " << TypeKindName(attr->typekind);
    EXPECT_EQ(expected.values.size(), static_cast<size_t>(attr->cVars)) << where << ": value count";
    // Stops at the shorter of the two lists; the count check above has already reported a
    // difference in length.
    for (UINT i = 0; i < attr->cVars && i < expected.values.size(); ++i) {
        VarDesc vd(found.get(), i);
        if (!vd) {
            ADD_FAILURE() << where << ": value #" << i << " unreadable";
            continue;
        }
        const std::wstring name = NameOf(found.get(), vd->memid);
        EXPECT_EQ(Narrow(expected.values[i].first), Narrow(name)) << where << ": value #" << i;
        VARIANT value;
        VariantInit(&value);
        // lpvarValue is meaningful only for VAR_CONST, so varkind is tested first. The constant
        // may be stored in another integer type, and converting it to VT_I4 lets it be compared
        // with the table's long whatever the stored width.
        if (vd->varkind == VAR_CONST && vd->lpvarValue &&
            SUCCEEDED(VariantChangeType(&value, vd->lpvarValue, 0, VT_I4))) {
            EXPECT_EQ(expected.values[i].second, V_I4(&value))
                << where << ": value of " << Narrow(name);
        } else {
            ADD_FAILURE() << where << ": " << Narrow(name) << " has no constant value";
        }
        VariantClear(&value);
    }
}

// Checks that the record exists and is a record; its fields are not compared, because the tables
// list names only.
void CheckRecord(Library& library, const wchar_t* name) {
    const std::string where = "record " + Narrow(name);
    Ref<ITypeInfo> found;
    if (!library.Find(name, &found)) {
        ADD_FAILURE() << where << ": not in the type library";
        return;
    }
    TypeAttr attr(found.get());
    ASSERT_TRUE(attr) << where;
    EXPECT_EQ(TKIND_RECORD, attr->typekind) << where << ": found a " << TypeKindName(attr->typekind);
}

void CheckCoClass(Library& library, const CoClass& expected) {
    const std::string where = "coclass " + Narrow(expected.name);
    Ref<ITypeInfo> found;
    if (!library.Find(expected.name, &found)) {
        ADD_FAILURE() << where << ": not in the type library";
        return;
    }
    TypeAttr attr(found.get());
    ASSERT_TRUE(attr) << where;
    ASSERT_EQ(TKIND_COCLASS, attr->typekind) << where << ": found a " << TypeKindName(attr->typekind);
    std::vector<std::wstring> defaults;
    for (UINT i = 0; i < attr->cImplTypes; ++i) {
        INT flags = 0;
        HREFTYPE ref = 0;
        Ref<ITypeInfo> impl;
        // The calls run left to right and stop at the first failure, so ref is filled before
        // GetRefTypeInfo uses it.
        if (FAILED(found->GetImplTypeFlags(i, &flags)) || FAILED(found->GetRefTypeOfImplType(i, &ref)) ||
            FAILED(found->GetRefTypeInfo(ref, impl.put()))) {
            ADD_FAILURE() << where << ": interface #" << i << " unreadable";
            continue;
        }
        // A coclass can mark one default interface that it implements and another, flagged as
        // source, for the events it fires. Only the implemented one is compared with the table.
        if ((flags & IMPLTYPEFLAG_FDEFAULT) && !(flags & IMPLTYPEFLAG_FSOURCE)) {
            defaults.push_back(NameOf(impl.get()));
        }
    }
    // Fatal, because the next line reads defaults[0]; none and several are both errors.
    ASSERT_EQ(1u, defaults.size()) << where << ": [default] interfaces";
    EXPECT_EQ(Narrow(expected.defaultInterface), Narrow(defaults[0])) << where << ": [default] interface";
}

void CheckFamily(Library& library, const Family& family) {
    for (const Interface& i : family.interfaces) CheckInterface(library, i);
    for (const Enum& e : family.enums) CheckEnum(library, e);
    for (const wchar_t* r : family.records) CheckRecord(library, r);
    for (const CoClass& c : family.coclasses) CheckCoClass(library, c);
}

// A new family has to be added here as well as getting its own test. Without this entry its types
// would be reported as belonging to no table. Storing addresses is fine for tables that are
// static, as the siblings table is.
const std::vector<const Family*>& AllFamilies() {
    static const std::vector<const Family*> families{
        &SiblingsFamily(), &FrameworkFamily(), &PageFamily(), &ReportObjectsFamily(), &ImportFamily(),
    };
    return families;
}

// ---- per family ----

TEST_F(TypeLibTest, SiblingsFamilyMatchesTable) { CheckFamily(library(), SiblingsFamily()); }
TEST_F(TypeLibTest, FrameworkFamilyMatchesTable) { CheckFamily(library(), FrameworkFamily()); }
TEST_F(TypeLibTest, PageFamilyMatchesTable) { CheckFamily(library(), PageFamily()); }
TEST_F(TypeLibTest, ReportObjectsFamilyMatchesTable) { CheckFamily(library(), ReportObjectsFamily()); }
TEST_F(TypeLibTest, ImportFamilyMatchesTable) { CheckFamily(library(), ImportFamily()); }

// ---- the library as a whole ----

TEST_F(TypeLibTest, LibraryIsVersion14) {
    TLIBATTR* attr = nullptr;
    ASSERT_HRESULT_SUCCEEDED(library().lib()->GetLibAttr(&attr));
    // These are non-fatal checks, so that ReleaseTLibAttr is reached even when a version number
    // differs.
    EXPECT_EQ(14, attr->wMajorVerNum);
    EXPECT_EQ(0, attr->wMinorVerNum);
    library().lib()->ReleaseTLibAttr(attr);
}

// Platform types that the compiler copies into the library when a member refers to them (a
// stream parameter brings IStream with its records); no family declares them.
bool IsCopiedPlatformType(const std::wstring& name) {
    static const std::set<std::wstring> platform{
        L"IStream", L"ISequentialStream", L"tagSTATSTG", L"_FILETIME", L"_LARGE_INTEGER", L"_ULARGE_INTEGER",
    };
    // Unnamed unions and structs inside those records get a name made up by the compiler.
    return platform.count(name) != 0 || name.rfind(L"__WIDL_", 0) == 0;
}

// Every type the library declares belongs to one family table, and every coclass carries a help
// string of the form "<name> Class 14.0" (the collections use short names there).
TEST_F(TypeLibTest, EveryDeclaredTypeIsInATable) {
    // Works in the opposite direction to the family tests: they look for table entries in the
    // library, while this one looks for library types in the tables. Names of all kinds share one
    // set, so the kind is not compared here.
    std::set<std::wstring> known;
    for (const Family* family : AllFamilies()) {
        for (const Interface& i : family->interfaces) known.insert(i.name);
        for (const Enum& e : family->enums) known.insert(e.name);
        for (const wchar_t* r : family->records) known.insert(r);
        for (const CoClass& c : family->coclasses) known.insert(c.name);
    }
    int coclasses = 0;
    for (const auto& entry : library().index()) {
        Ref<ITypeInfo> info;
        // The type is opened by position and not through Find, which would follow an alias; the
        // test below needs to see the alias itself in order to skip it.
        ASSERT_HRESULT_SUCCEEDED(library().lib()->GetTypeInfo(entry.second, info.put()));
        TypeAttr attr(info.get());
        ASSERT_TRUE(attr);
        if (attr->typekind == TKIND_ALIAS || attr->typekind == TKIND_MODULE) continue;
        if (IsCopiedPlatformType(entry.first)) continue;
        EXPECT_TRUE(known.count(entry.first))
            << TypeKindName(attr->typekind) << " " << Narrow(entry.first) << " is in no family table";
        if (attr->typekind == TKIND_COCLASS) {
            ++coclasses;
            Bstr help;
            ASSERT_HRESULT_SUCCEEDED(library().lib()->GetDocumentation(entry.second, nullptr, help.put(),
                                                                       nullptr, nullptr));
            const std::wstring text = help.str();
            const std::wstring suffix = L" Class 14.0";
            // The size test comes first because the subtraction would wrap round for a shorter
            // text. It also demands at least one character before the suffix: "TabUnits Class
            // 14.0" has 19 characters, the suffix 11, and the comparison starts at 8.
            EXPECT_TRUE(text.size() > suffix.size() &&
                        text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0)
                << "coclass " << Narrow(entry.first) << " help string \"" << Narrow(text) << "\"";
        }
    }
    // Counts the coclasses of the whole library, not of one family, so adding or removing a
    // coclass means changing this number along with the table.
    EXPECT_EQ(69, coclasses) << "coclasses in the type library";
}

// C++-only interfaces: declared for the server's own code, never described to clients.
TEST_F(TypeLibTest, PrivateInterfacesAreNotInTheLibrary) {
    const wchar_t* const privateNames[] = {
        L"ISPersistXml",       L"IVMXObject",        L"IXmlSaveContext",       L"IXmlObjectFactory",
        L"IVXDebugInfo",       L"IVMXFontEx",        L"IVXViewContextEx",      L"IVXDebugInformationEx",
        L"ITSLVReader",
    };
    for (const wchar_t* name : privateNames) {
        // The index is asked directly, so any type of that name counts, whatever its kind.
        EXPECT_EQ(0u, library().index().count(name)) << Narrow(name) << " is in the type library";
    }
}

// ---- the collections' shared shape ----

// The element type behind a parameter: the name of the interface that a pointer (or a pointer to
// a pointer) designates, "IUnknown" for VT_UNKNOWN, else a VARTYPE number.
std::wstring PointeeName(ITypeInfo* owner, const TYPEDESC& desc) {
    // Strips the pointer levels and names what is left: a doubly indirect IVMXTabUnit gives
    // "IVMXTabUnit", a pointer to VT_BOOL gives "vt11". The levels themselves are compared
    // separately, through PointerDepth.
    const TYPEDESC* t = &desc;
    while (t->vt == VT_PTR) t = t->lptdesc;
    // VT_UNKNOWN already stands for an interface pointer, so an IUnknown** parameter has one
    // VT_PTR level. That is why the _NewEnum row says IUnknown with 1, while the item and
    // collection rows of returned objects say 2.
    if (t->vt == VT_UNKNOWN) return L"IUnknown";
    if (t->vt == VT_DISPATCH) return L"IDispatch";
    if (t->vt != VT_USERDEFINED) return L"vt" + std::to_wstring(t->vt);
    Ref<ITypeInfo> target;
    // A reference type handle has meaning only for the type info it came from, hence the owner
    // parameter.
    if (FAILED(owner->GetRefTypeInfo(t->hreftype, target.put()))) return L"?";
    return NameOf(target.get());
}

int PointerDepth(const TYPEDESC& desc) {
    int depth = 0;
    // Counts VT_PTR links only: a plain VT_I4 gives 0, a pointer to it 1.
    for (const TYPEDESC* t = &desc; t->vt == VT_PTR; t = t->lptdesc) ++depth;
    return depth;
}

struct CollectionShape {
    // Both interface names must start with the four characters "IVMX", because Substitute cuts
    // that many off to get the argument names.
    const wchar_t* collection;
    const wchar_t* item;
    const wchar_t* coclassHelp;
};

// Each collection's item type, and the help string its coclass carries.
const CollectionShape kCollections[] = {
    {L"IVMXGridAreaInstances", L"IVMXGridAreaInstance", L"GridAreaInsts Class 14.0"},
    {L"IVMXReportObjectInstances", L"IVMXReportObjectInstance", L"ReportObjInsts Class 14.0"},
    {L"IVMXGridLineInstances", L"IVMXGridLineInstance", L"GridLineInsts Class 14.0"},
    {L"IVMXLineObjectInstances", L"IVMXLineObjectInstance", L"LineObjInsts Class 14.0"},
    {L"IVMXSectionInstances", L"IVMXSectionInstance", L"SectionInsts Class 14.0"},
    {L"IVMXBoxObjectInstances", L"IVMXBoxObjectInstance", L"BoxObjInsts Class 14.0"},
    {L"IVMXRuntimeParagraphs", L"IVMXRuntimeParagraph", L"RuntimeParas Class 14.0"},
    {L"IVMXTextLines", L"IVMXTextLine", L"TextLines Class 14.0"},
    {L"IVMXRuntimeParagraphElements", L"IVMXRuntimeParagraphElement", L"RuntimeParaElems Class 14.0"},
    {L"IVMXTabUnits", L"IVMXTabUnit", L"TabUnits Class 14.0"},
    {L"IVMXGroupTreeNodes", L"IVMXGroupTreeNode", L"GroupTreeNodes Class 14.0"},
    {L"IVMXToolbarControls", L"IVMXToolbarControlBase", L"ToolbarControls Class 14.0"},
    {L"IVMXToolbarListItemCollection", L"IVMXToolbarListItem", L"ToolbarListItemCollection Class 14.0"},
    {L"IVMXTabStops", L"IVMXTabStop", L"RuntimeTabStops Class 14.0"},
};

// One parameter as a member of every collection declares it. "@C" stands for the collection
// interface, "@I" for the item interface, "@c" and "@i" for their names without "IVMX" (the
// names that the collection and item arguments carry).
struct ParamShape {
    const wchar_t* name;
    const wchar_t* type;
    // Number of VT_PTR levels around the type, as PointerDepth counts them.
    int pointers;
};

struct MemberShape {
    const wchar_t* name;
    INVOKEKIND invoke;
    const wchar_t* help;
    std::vector<ParamShape> params;
};

// The rows stand in declaration order, and row f is compared with function f of every collection.
// A member added, removed or moved thus affects all the collections at once, and the number of
// rows is also the expected function count.
const std::vector<MemberShape>& CollectionMembers() {
    static const std::vector<MemberShape> members{
        {L"Clone", INVOKE_FUNC, L"method Clone", {{L"DeepClone", L"vt11", 0}, {L"ppVal", L"@C", 2}}},
        {L"CopyTo", INVOKE_FUNC, L"method CopyTo", {{L"@c", L"@C", 1}, {L"DeepCopy", L"vt11", 0}}},
        {L"Equals", INVOKE_FUNC, L"method Equals", {{L"@c", L"@C", 1}, {L"pvbEquals", L"vt11", 1}}},
        {L"ClassName", INVOKE_PROPERTYGET, L"property ClassName", {{L"pbsClassName", L"vt8", 1}}},
        {L"_NewEnum", INVOKE_PROPERTYGET, L"property _NewEnum", {{L"pVal", L"IUnknown", 1}}},
        {L"Item", INVOKE_PROPERTYGET, L"property Item, 0-based index",
         {{L"Index", L"vt3", 0}, {L"ppVal", L"@I", 2}}},
        {L"Item", INVOKE_PROPERTYPUT, L"property Item, 0-based index", {{L"Index", L"vt3", 0}, {L"@i", L"@I", 1}}},
        {L"Count", INVOKE_PROPERTYGET, L"property Count", {{L"pVal", L"vt3", 1}}},
        {L"Add", INVOKE_FUNC, L"method Add", {{L"@i", L"@I", 1}}},
        {L"Remove", INVOKE_FUNC, L"method Remove 0-based index", {{L"Index", L"vt3", 0}}},
        {L"Insert", INVOKE_FUNC, L"method Insert, 0-based index", {{L"Index", L"vt3", 0}, {L"@i", L"@I", 1}}},
        {L"RemoveAll", INVOKE_FUNC, L"method RemoveAll", {}},
        {L"EnsureCapacity", INVOKE_FUNC, L"EnsureCapacity", {{L"MaxCapacity", L"vt3", 0}}},
        {L"FindIndexOf", INVOKE_FUNC, L"method FindIndexOf, 0-based index",
         {{L"@i", L"@I", 1}, {L"pnIndex", L"vt3", 1}}},
    };
    return members;
}

// Fills in a pattern for one collection. For IVMXTabUnits, "@C" gives "IVMXTabUnits", "@c" gives
// "TabUnits", "@I" gives "IVMXTabUnit" and "@i" gives "TabUnit"; other text, such as "vt3" or
// "Index", comes back unchanged.
std::wstring Substitute(const wchar_t* pattern, const CollectionShape& shape) {
    const std::wstring p(pattern);
    if (p == L"@C") return shape.collection;
    if (p == L"@I") return shape.item;
    if (p == L"@c") return std::wstring(shape.collection).substr(4);
    if (p == L"@i") return std::wstring(shape.item).substr(4);
    return p;
}

// Compares one function with its row: name, invoke kind, help string, then each parameter's type,
// indirection and name. A fatal assertion ends this member only, and CheckCollection continues
// with the next.
void CheckCollectionMember(const CollectionShape& shape, ITypeInfo* iface, UINT index,
                           const MemberShape& want) {
    const std::string where = Narrow(shape.collection);
    FuncDesc fd(iface, index);
    ASSERT_TRUE(fd) << where << " #" << index;
    const std::string label = where + "::" + Narrow(want.name);
    EXPECT_EQ(Narrow(want.name), Narrow(NameOf(iface, fd->memid))) << where << " #" << index;
    EXPECT_EQ(want.invoke, fd->invkind) << label << ": invoke kind";
    Bstr help;
    // The result code is not tested: a failed call leaves help empty, and the comparison below
    // then fails.
    iface->GetDocumentation(fd->memid, nullptr, help.put(), nullptr, nullptr);
    EXPECT_EQ(Narrow(want.help), Narrow(help.str())) << label << ": help string";

    // GetNames returns the member's own name first and the parameter names after it, so eight
    // slots leave room for seven parameters; the longest row here has two. The strings belong to
    // the caller and are freed in the loop.
    BSTR names[8] = {};
    UINT named = 0;
    iface->GetNames(fd->memid, names, 8, &named);
    std::vector<std::wstring> paramNames;
    for (UINT n = 0; n < named; ++n) {
        if (n > 0) paramNames.push_back(names[n]);
        SysFreeString(names[n]);
    }
    // Fatal, because the loop indexes the actual parameters by the expected count and could
    // otherwise read past the end of the description.
    ASSERT_EQ(want.params.size(), static_cast<size_t>(fd->cParams)) << label << ": parameters";
    for (size_t p = 0; p < want.params.size(); ++p) {
        const ParamShape& param = want.params[p];
        const TYPEDESC& type = fd->lprgelemdescParam[p].tdesc;
        const std::string at = label + " parameter " + std::to_string(p);
        EXPECT_EQ(Narrow(Substitute(param.type, shape)), Narrow(PointeeName(iface, type))) << at << ": type";
        EXPECT_EQ(param.pointers, PointerDepth(type)) << at << ": indirection";
        // GetNames reaches a property's get accessor by its DISPID, so the names of a put
        // accessor cannot be read back; its value argument is named in no client's call.
        if (fd->invkind == INVOKE_PROPERTYPUT) continue;
        // GetNames may return fewer names than there are parameters; such a parameter is reported
        // instead of being read out of range.
        if (p < paramNames.size()) {
            EXPECT_EQ(Narrow(Substitute(param.name, shape)), Narrow(paramNames[p])) << at << ": name";
        } else {
            ADD_FAILURE() << at << ": unnamed";
        }
    }
}

void CheckCollection(Library& library, const CollectionShape& shape) {
    const std::string where = Narrow(shape.collection);
    Ref<ITypeInfo> found;
    if (!library.Find(shape.collection, &found)) {
        ADD_FAILURE() << where << ": not in the type library";
        return;
    }
    Bstr help;
    found->GetDocumentation(MEMBERID_NIL, nullptr, help.put(), nullptr, nullptr);
    // The interface's help string is read from the type found by name, while the members below
    // come from its vtable side.
    EXPECT_EQ(where + " Interface", Narrow(help.str())) << where << ": help string";

    Ref<ITypeInfo> iface;
    ASSERT_TRUE(InterfaceSide(found.get(), &iface)) << where;
    TypeAttr attr(iface.get());
    ASSERT_TRUE(attr) << where;
    const auto& members = CollectionMembers();
    EXPECT_EQ(members.size(), static_cast<size_t>(attr->cFuncs)) << where << ": member count";
    // Stays within both lists; a difference in length has been reported just above.
    for (UINT f = 0; f < attr->cFuncs && f < members.size(); ++f) {
        CheckCollectionMember(shape, iface.get(), f, members[f]);
    }
}

// Argument names, argument types, item types and help strings of the fourteen collections: what
// the member table cannot show (a collection that hands out the wrong item type, or a script that
// cannot call CopyTo with a named argument, would pass it).
TEST_F(TypeLibTest, CollectionsShareOneShape) {
    for (const CollectionShape& shape : kCollections) CheckCollection(library(), shape);
}

TEST_F(TypeLibTest, CollectionCoClassesCarryTheirHelpStrings) {
    for (const CollectionShape& shape : kCollections) {
        // The coclass of a collection is found through the table: the one whose default
        // interface is the collection interface.
        const CoClass* coclass = nullptr;
        for (const CoClass& c : FrameworkFamily().coclasses) {
            // Converting one side to wstring makes this compare characters; two wchar_t pointers
            // would compare by address.
            if (std::wstring(c.defaultInterface) == shape.collection) coclass = &c;
        }
        // Fatal, since coclass is dereferenced next; it ends the whole test, so later collections
        // are not looked at. A coclass that is in the table but absent from the library only skips
        // to the next collection.
        ASSERT_NE(nullptr, coclass) << Narrow(shape.collection);
        auto it = library().index().find(coclass->name);
        if (it == library().index().end()) {
            ADD_FAILURE() << "coclass " << Narrow(coclass->name) << ": not in the type library";
            continue;
        }
        Bstr help;
        // Takes the position from the index, because the library's GetDocumentation identifies a
        // type by position. A failure leaves help empty and shows as a mismatch.
        library().lib()->GetDocumentation(it->second, nullptr, help.put(), nullptr, nullptr);
        EXPECT_EQ(Narrow(shape.coclassHelp), Narrow(help.str())) << "coclass " << Narrow(coclass->name);
    }
}

}  // namespace
}  // namespace typelib_tables
