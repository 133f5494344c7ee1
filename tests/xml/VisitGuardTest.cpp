// The visit guard that detects a walk reaching an object again.
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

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

// A walk enters at most kMaxNestedObjects objects inside each other; a guard beyond that is too
// deep, joins no chain, and a revisit is still told apart from it.
TEST(VisitGuard, ChainsEndAtTheNestingLimit)
{
    std::vector<CComPtr<ProbeObject>> objects(kMaxNestedObjects + 2);
    for (CComPtr<ProbeObject>& object : objects)
        object.Attach(ProbeObject::Create());
    std::vector<std::unique_ptr<CVisitGuard<WalkA>>> chain;
    for (unsigned i = 0; i < kMaxNestedObjects; ++i) {
        chain.push_back(std::make_unique<CVisitGuard<WalkA>>(objects[i]));
        ASSERT_FALSE(chain.back()->IsTooDeep()) << i;
    }
    {
        CVisitGuard<WalkA> beyond(objects[kMaxNestedObjects]);
        EXPECT_TRUE(beyond.IsTooDeep());
        EXPECT_FALSE(beyond.IsRevisit());
        // It did not join: the next one is as deep, not deeper, and its object is new to the walk.
        CVisitGuard<WalkA> sibling(objects[kMaxNestedObjects]);
        EXPECT_TRUE(sibling.IsTooDeep());
        EXPECT_FALSE(sibling.IsRevisit());
        CVisitGuard<WalkA> again(objects[0]);
        EXPECT_TRUE(again.IsRevisit());
        EXPECT_FALSE(CVisitGuard<WalkB>(objects[kMaxNestedObjects]).IsTooDeep());  // another walk
    }
    chain.pop_back();  // innermost first, as stack objects go
    EXPECT_FALSE(CVisitGuard<WalkA>(objects[kMaxNestedObjects + 1]).IsTooDeep());
    while (!chain.empty())
        chain.pop_back();
}
