// The debug information through the registered server: its numbers, the time stamp held as an
// owned copy beside a current-value pointer that the Ex setter and the import redirect, its
// interface table, and the import's C++ way in.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "CDebugInformation.h"
#include "ComClient.h"
#include "Orvane.h"
#include "StringArenaRef.h"
#include "atl/CComBSTR.h"
#include "atl/CComObject.h"

namespace {

using Info = IVXDebugInformation;
using InfoEx = IVXDebugInformationEx;

// Pointers to member functions let one loop put every number through the same checks, called as
// (info->*p.get)(&value).
struct NumberProperty {
    const char* name;
    HRESULT (STDMETHODCALLTYPE Info::*get)(long*);
    HRESULT (STDMETHODCALLTYPE Info::*put)(long);
};

// The import test reads this table by index beside its own expected values 7, -8, 9, so the order
// of the rows matters.
const NumberProperty kNumbers[] = {
    {"PrintJobID", &Info::get_PrintJobID, &Info::put_PrintJobID},
    {"ProcessID", &Info::get_ProcessID, &Info::put_ProcessID},
    {"DebugRecordID", &Info::get_DebugRecordID, &Info::put_DebugRecordID},
};

CComPtr<Info> NewDebugInformation() { return CreateAs<Info>(L"VelmoraDadided.DebugInformation"); }

// The result holds its own reference. Used as a temporary, as in ExOf(info)->..., it gives that
// reference back at the end of the statement.
CComPtr<InfoEx> ExOf(Info* info)
{
    CComPtr<InfoEx> ex;
    EXPECT_EQ(S_OK, info->QueryInterface(__uuidof(InfoEx), reinterpret_cast<void**>(&ex)));
    return ex;
}

// Answers the object's own pointer, not a copy, so the caller must not free it and may use it only
// while the text behind it lives. The start value is non-null, so a null result shows that the
// getter wrote it.
LPWSTR CurrentOf(Info* info)
{
    LPWSTR current = const_cast<LPWSTR>(L"stale");
    EXPECT_EQ(S_OK, ExOf(info)->getDataDateTimeStamp(&current));
    return current;
}

// Each call yields a separate BSTR owned by the result. In StampOf(info).m_str the temporary lives
// until the comparison is done, so the pointer must not be kept longer.
CComBSTR StampOf(Info* info)
{
    CComBSTR stamp;
    EXPECT_EQ(S_OK, info->get_DataDateTimeStamp(&stamp));
    return stamp;
}

}  // namespace

TEST(DebugInformation, DefaultsNumbersAndNullOutPointers)
{
    for (const wchar_t* progId : {L"VelmoraDadided.DebugInformation", L"VelmoraDadided13.DebugInformation.1"}) {
        CComPtr<Info> info = CreateAs<Info>(progId);
        ASSERT_TRUE(info);
        for (const auto& p : kNumbers) {
            // Non-zero at the start, so a zero afterwards can only come from the getter.
            long value = 0x5A5A;
            EXPECT_EQ(S_OK, (info->*p.get)(&value)) << p.name;
            EXPECT_EQ(0, value) << p.name;
        }
        BSTR stamp = SysAllocString(L"stale");  // cleared, not freed: the out-value is the caller's
        // The getter overwrites stamp with null, so this second pointer is what still reaches the
        // string to free it.
        BSTR stale = stamp;
        EXPECT_EQ(S_OK, info->get_DataDateTimeStamp(&stamp));
        EXPECT_EQ(nullptr, stamp);
        SysFreeString(stale);
        EXPECT_EQ(nullptr, CurrentOf(info));
    }

    CComPtr<Info> info = NewDebugInformation();
    for (const auto& p : kNumbers) {
        // Each value differs from the one before it, the first from the default 0, so a setter
        // that stored nothing would be noticed. The extremes show that no range is enforced here.
        for (long value : {-1L, LONG_MIN, LONG_MAX, 42L}) {
            EXPECT_EQ(S_OK, (info->*p.put)(value)) << p.name;
            long read = 0;
            EXPECT_EQ(S_OK, (info->*p.get)(&read));
            EXPECT_EQ(value, read) << p.name;
        }
        EXPECT_EQ(E_POINTER, (info->*p.get)(nullptr)) << p.name;
    }
    EXPECT_EQ(E_POINTER, info->get_DataDateTimeStamp(nullptr));
    EXPECT_EQ(E_POINTER, ExOf(info)->getDataDateTimeStamp(nullptr));
}

TEST(DebugInformation, DispatchSetterOwnsACopyExSetterRedirectsTheCurrentValue)
{
    CComPtr<Info> info = NewDebugInformation();
    CComPtr<InfoEx> ex = ExOf(info);

    CComBSTR first(L"2026-12-27 10:00");
    ASSERT_EQ(S_OK, info->put_DataDateTimeStamp(first));
    // Kept for the rest of the test: it is compared with later pointers and handed back to the
    // setter further down.
    LPWSTR owned = CurrentOf(info);
    ASSERT_TRUE(owned);
    EXPECT_NE(first.m_str, owned) << "the dispatch setter keeps a copy";
    first.Empty();  // the caller's string is gone; the object's copy stays
    EXPECT_STREQ(L"2026-12-27 10:00", StampOf(info).m_str);
    EXPECT_NE(owned, StampOf(info).m_str) << "the getter answers a new copy";

    // The Ex setter points the current value at the caller's text, without copying.
    wchar_t second[] = L"2026-12-28 11:30";
    ASSERT_EQ(S_OK, ex->setDataDateTimeStamp(second));
    EXPECT_EQ(second, CurrentOf(info));
    EXPECT_STREQ(L"2026-12-28 11:30", StampOf(info).m_str);
    // Index 3 is the last digit of the year, so 2026 becomes 2027 in the caller's array, and the
    // next get must show it without another set call.
    second[3] = L'7';
    EXPECT_STREQ(L"2027-12-28 11:30", StampOf(info).m_str);

    // The owned copy was left as it was: handing it back makes it current again, unchanged.
    ASSERT_EQ(S_OK, info->put_DataDateTimeStamp(owned));
    // The same address as before the Ex call: given its own buffer, the setter must neither free
    // it before reading nor replace it with a new copy.
    EXPECT_EQ(owned, CurrentOf(info));
    EXPECT_STREQ(L"2026-12-27 10:00", StampOf(info).m_str);

    // Null clears the time stamp.
    ASSERT_EQ(S_OK, info->put_DataDateTimeStamp(nullptr));
    EXPECT_EQ(nullptr, CurrentOf(info));
    EXPECT_EQ(nullptr, StampOf(info).m_str);
    // A value is set first so that the null on the next line has something to clear.
    ASSERT_EQ(S_OK, ex->setDataDateTimeStamp(second));
    ASSERT_EQ(S_OK, ex->setDataDateTimeStamp(nullptr));
    EXPECT_EQ(nullptr, StampOf(info).m_str);

    // The last release frees the owned copy only; the caller's text is untouched.
    ASSERT_EQ(S_OK, info->put_DataDateTimeStamp(CComBSTR(L"owned")));
    // The object now has an owned copy and a current pointer into a stack array. Freeing the
    // current pointer instead of the copy would hit that array.
    ASSERT_EQ(S_OK, ex->setDataDateTimeStamp(second));
    // ex counts as a reference too, so the object is destroyed only when both pointers have let
    // go.
    ex.Release();
    info.Release();
    EXPECT_STREQ(L"2027-12-28 11:30", second);
}

TEST(DebugInformation, InterfaceTable)
{
    CComPtr<Info> info = NewDebugInformation();
    ExpectInterfaceTable(info, {__uuidof(IVXDebugInformation), __uuidof(IVXDebugInformationEx), IID_IDispatch},
                         {__uuidof(ISPersistXml), __uuidof(IVMXObject), __uuidof(IVXViewContext), IID_IPersist});
}

TEST(DebugInformation, ImportWritesTheNumbersAndTheCurrentStampAndKeepsTheArenaAlive)
{
    StringArenaRef arena = StringArenaRef::Create();
    // The size is in bytes and includes the terminator: ten characters and the null make 11
    // wchar_t, 22 bytes on Windows.
    auto* stamp = static_cast<wchar_t*>(arena->Allocate(sizeof L"2026-01-02"));
    ASSERT_TRUE(stamp);
    std::memcpy(stamp, L"2026-01-02", sizeof L"2026-01-02");

    CComObject<CDebugInformation>* object = nullptr;
    // CreateInstance hands out the object with a reference count of zero; the CComPtr below takes
    // the first reference and so owns it. The raw pointer stays in use because Import is reached
    // through the class, not through an interface.
    ASSERT_EQ(S_OK, CComObject<CDebugInformation>::CreateInstance(&object));
    CComPtr<Info> info(object);
    // Gives the object an owned copy before the import, to show later that the import redirects
    // the current value without dropping that copy.
    ASSERT_EQ(S_OK, info->put_DataDateTimeStamp(CComBSTR(L"owned before")));
    const LPWSTR owned = CurrentOf(info);

    CDebugInformation::ImportRecord values;
    values.printJobID = 7;
    values.processID = -8;
    values.debugRecordID = 9;
    values.dataDateTimeStamp = stamp;
    object->Import(values, arena);

    StringArena* const raw = arena.Get();
    // AddRef returns the new count: one for arena, one for the object, one for raw makes 3. After
    // arena.Reset() two are left, and the object's release leaves only the one given back at the
    // end.
    EXPECT_EQ(3u, raw->AddRef()) << "the object holds one reference of its own";
    arena.Reset();

    const long expected[] = {7, -8, 9};
    for (int i = 0; i < 3; ++i) {
        long value = 0;
        EXPECT_EQ(S_OK, (info->*kNumbers[i].get)(&value));
        EXPECT_EQ(expected[i], value) << kNumbers[i].name;
    }
    EXPECT_EQ(stamp, CurrentOf(info));
    EXPECT_STREQ(L"2026-01-02", StampOf(info).m_str);
    ASSERT_EQ(S_OK, info->put_DataDateTimeStamp(owned));  // the owned copy is still there
    EXPECT_STREQ(L"owned before", StampOf(info).m_str);

    info.Release();
    EXPECT_EQ(0u, raw->Release()) << "the last release of the object gave up its arena reference";
}
