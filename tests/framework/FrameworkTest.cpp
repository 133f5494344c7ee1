// The worker contract of every class: the other object of a copy or compare is asked for the
// class's interface before any of its slots is used. A C++ caller can pass any object where the
// interface is expected; such an object compares unequal and is refused as a copy target, untouched.
// The server's C++-only interfaces, through which a copy hands its target what the target's
// public setters refuse, refuse every client.
#include <gtest/gtest.h>

#include "Orvane.h"
#include "RegisteredObject.h"
#include "atl/CComBSTR.h"
#include "atl/CComPtr.h"

namespace {

// An object of the class I (by progId) against an object of another class W passed as an I.
template <class I, class W>
void ExpectOtherClassRefused(const wchar_t* progId, const wchar_t* otherProgId)
{
    SCOPED_TRACE(testing::Message() << progId << " given " << otherProgId);
    CComPtr<I> object = CreateRegistered<I>(progId);
    CComPtr<W> other = CreateRegistered<W>(otherProgId);
    ASSERT_TRUE(object && other);
    CComPtr<W> before;
    ASSERT_EQ(S_OK, other->Clone(VARIANT_TRUE, &before));
    I* posing = reinterpret_cast<I*>(other.p);

    VARIANT_BOOL equal = VARIANT_TRUE;
    EXPECT_EQ(S_OK, object->Equals(posing, &equal));
    EXPECT_EQ(VARIANT_FALSE, equal);
    EXPECT_EQ(E_NOINTERFACE, object->CopyTo(posing, VARIANT_TRUE));
    EXPECT_EQ(E_NOINTERFACE, object->CopyTo(posing, VARIANT_FALSE));
    equal = VARIANT_FALSE;
    EXPECT_EQ(S_OK, other->Equals(before, &equal));
    EXPECT_EQ(VARIANT_TRUE, equal) << "the refused target was changed";
}

TEST(Framework, CopyAndCompareAskTheOtherObjectForTheClassInterface)
{
    ExpectOtherClassRefused<IVMXRuntimeBorder, IVMXRuntimeFontColor>(L"VelmoraDadided.RuntimeBorder",
                                                                      L"VelmoraDadided.RuntimeFontColor");
    ExpectOtherClassRefused<IVMXRuntimeFontColor, IVMXRuntimeBorder>(L"VelmoraDadided.RuntimeFontColor",
                                                                      L"VelmoraDadided.RuntimeBorder");
    ExpectOtherClassRefused<IVMXGroupTreeNodeID, IVMXSubreportContext>(L"VelmoraDadided.GroupTreeNodeID",
                                                                       L"VelmoraDadided.SubreportContext");
    ExpectOtherClassRefused<IVMXTabUnits, IVMXTextLines>(L"VelmoraDadided.TabUnits", L"VelmoraDadided.TextLines");
}

// A client that reaches the hand-over interface of a field or Flash object cannot replace the
// collection whose dispatch setter refuses it; nor can one reach the node id's name adoption (which
// would take the arena pointer it is given for the server's own).
TEST(Framework, TheInternalHandOverRefusesClients)
{
    struct Case {
        const wchar_t* progId;
        const wchar_t* tag;
        HRESULT (*read)(IUnknown* object, IDdmStringCollection** held);
    };
    const auto fieldStrings = [](IUnknown* object, IDdmStringCollection** held) -> HRESULT {
        CComPtr<IVMXFieldObjectInstance> field;
        HRESULT hr = field.QueryFrom(object);
        return FAILED(hr) ? hr : field->get_FieldStrings(held);
    };
    const auto paramNames = [](IUnknown* object, IDdmStringCollection** held) -> HRESULT {
        CComPtr<IVMXFlashObjectInstance> flash;
        HRESULT hr = flash.QueryFrom(object);
        return FAILED(hr) ? hr : flash->get_ParamNames(held);
    };
    const auto paramValues = [](IUnknown* object, IDdmStringCollection** held) -> HRESULT {
        CComPtr<IVMXFlashObjectInstance> flash;
        HRESULT hr = flash.QueryFrom(object);
        return FAILED(hr) ? hr : flash->get_ParamValues(held);
    };
    const Case cases[] = {
        {L"VelmoraDadided.FieldObjectInstance", L"FieldStrings", fieldStrings},
        {L"VelmoraDadided.FieldObjectInstanceInGrid", L"FieldStrings", fieldStrings},
        {L"VelmoraDadided.NumericFieldObjectInstance", L"FieldStrings", fieldStrings},
        {L"VelmoraDadided.NumericFieldObjectInstanceInGrid", L"FieldStrings", fieldStrings},
        {L"VelmoraDadided.FlashObjectInstance", L"ParamNames", paramNames},
        {L"VelmoraDadided.FlashObjectInstance", L"ParamValues", paramValues},
    };
    CComPtr<IDdmStringCollection> intruder = CreateRegistered<IDdmStringCollection>(L"VxComponents.DdmStringCollection");
    ASSERT_TRUE(intruder);
    ASSERT_EQ(S_OK, intruder->Add(CComBSTR(L"replaced")));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << testing::PrintToString(std::wstring(c.progId)) << " "
                                        << testing::PrintToString(std::wstring(c.tag)));
        CComPtr<IUnknown> object = CreateRegistered<IUnknown>(c.progId);
        ASSERT_TRUE(object);
        CComPtr<IDdmStringCollection> before;
        ASSERT_EQ(S_OK, c.read(object, &before));
        CComPtr<IVMXHandOverTarget> handOver;
        if (FAILED(handOver.QueryFrom(object)))
            continue;  // not reachable at all: refused as well
        EXPECT_EQ(E_ACCESSDENIED, handOver->TakeHeldObject(c.tag, intruder));
        EXPECT_EQ(E_ACCESSDENIED, handOver->TakeHeldObject(c.tag, nullptr));
        CComPtr<IDdmStringCollection> after;
        ASSERT_EQ(S_OK, c.read(object, &after));
        EXPECT_EQ(before.p, after.p);
    }

    CComPtr<IVMXGroupTreeNodeID> id = CreateRegistered<IVMXGroupTreeNodeID>(L"VelmoraDadided.GroupTreeNodeID");
    ASSERT_TRUE(id);
    CComPtr<IVMXGroupNameTarget> adoption;
    if (SUCCEEDED(adoption.QueryFrom(id))) {
        void* const notAnArena = reinterpret_cast<void*>(static_cast<INT_PTR>(0x5A5A5A5A));
        EXPECT_EQ(E_ACCESSDENIED, adoption->TakeGroupName(L"Intruder", notAnArena));
        CComBSTR name;
        ASSERT_EQ(S_OK, id->get_GroupName(&name));
        EXPECT_EQ(nullptr, name.m_str);
    }
}

}  // namespace
