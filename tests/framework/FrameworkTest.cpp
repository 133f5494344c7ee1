// The worker contract of every class: the other object of a copy or compare is asked for the
// class's interface before any of its slots is used. A C++ caller can pass any object where the
// interface is expected; such an object compares unequal and is refused as a copy target, untouched.
#include <gtest/gtest.h>

#include "Orvane.h"
#include "RegisteredObject.h"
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

}  // namespace
