// The object map of the test server, and the counts of its start and stop hooks.
#include "CTestItem.h"
#include "CTestLoner.h"
#include "CResComModule.h"
#include "TestHooks.h"

BEGIN_OBJECT_MAP(ObjectMap)
    OBJECT_ENTRY(CLSID_TestItem, CTestItem)
    OBJECT_ENTRY(CLSID_TestLoner, CTestLoner)
END_OBJECT_MAP()

namespace {
LONG startHooks = 0;
LONG stopHooks = 0;
}  // namespace

void CountObjectMain(bool starting)
{
    InterlockedIncrement(starting ? &startHooks : &stopHooks);
}

extern "C" void TestServerHookCounts(LONG* starts, LONG* stops)
{
    *starts = startHooks;
    *stops = stopHooks;
}
