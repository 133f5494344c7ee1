// A class that is registered before it is built: its map entry registers it, and its class
// object is not available.
#include <gtest/gtest.h>

#include "ClassRegistration.h"
#include "atl/CComModule.h"

namespace {

BEGIN_OBJECT_MAP(PendingMap)
    CLASS_ENTRY_PENDING(RuntimeBorder)
END_OBJECT_MAP()

TEST(PendingEntry, RegistersButHandsOutNoClassObject)
{
    EXPECT_EQ(PendingMap[0].pclsid, &CLSID_RuntimeBorder);
    EXPECT_NE(PendingMap[0].pfnUpdateRegistry, nullptr);

    CComModule module;
    module.Init(PendingMap, GetModuleHandleW(nullptr), &LIBID_VelmoraDadidedLib);
    IUnknown* factory = reinterpret_cast<IUnknown*>(1);
    EXPECT_EQ(module.GetClassObject(CLSID_RuntimeBorder, IID_IClassFactory, reinterpret_cast<void**>(&factory)),
              CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(factory, nullptr);
    EXPECT_EQ(PendingMap[0].pCF, nullptr);
    module.Term();
}

}  // namespace
