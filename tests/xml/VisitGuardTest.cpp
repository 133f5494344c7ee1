// The visit guard that detects a walk reaching an object again.
#include <gtest/gtest.h>

#include <thread>

#include "ProbeObject.h"
#include "VisitGuard.h"

namespace {
struct WalkA;
struct WalkB;
}  // namespace

TEST(VisitGuard, RevisitsByIdentityWithinOneWalkAndThread)
{
    CComPtr<ProbeObject> first, second;
    first.Attach(ProbeObject::Create());
    second.Attach(ProbeObject::Create());
    IUnknown* firstAsUnknown = nullptr;
    first->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&firstAsUnknown));
    {
        CVisitGuard<WalkA> outer(first);
        EXPECT_FALSE(outer.IsRevisit());
        {
            CVisitGuard<WalkA> inner(second);
            EXPECT_FALSE(inner.IsRevisit());
            CVisitGuard<WalkA> again(firstAsUnknown);  // another pointer to the same object
            EXPECT_TRUE(again.IsRevisit());
            CVisitGuard<WalkB> otherWalk(first);
            EXPECT_FALSE(otherWalk.IsRevisit());
            CVisitGuard<WalkA> none(nullptr);
            EXPECT_FALSE(none.IsRevisit());
            bool seenElsewhere = true;
            std::thread([&] { seenElsewhere = CVisitGuard<WalkA>(first).IsRevisit(); }).join();
            EXPECT_FALSE(seenElsewhere);
        }
        // The inner guards are gone: the second object may be entered again.
        EXPECT_FALSE(CVisitGuard<WalkA>(second).IsRevisit());
        EXPECT_TRUE(CVisitGuard<WalkA>(first).IsRevisit());
    }
    EXPECT_FALSE(CVisitGuard<WalkA>(first).IsRevisit());
    firstAsUnknown->Release();
}
