// The subreport and on-demand subreport objects through the registered server: the page a
// subreport holds (none is no failure for copy, compare or XML), font colours and pages shared by a
// shallow copy and cloned by a deep one, the texts the Ex interfaces hand over, and a page that
// reaches itself through a subreport.
#include <gtest/gtest.h>

#include <windows.h>
#include <msxml2.h>

#include <string>

#include "ComClient.h"
#include "ObjectChecks.h"
#include "Orvane.h"
#include "ReportObjectTestSupport.h"
#include "VisitGuard.h"
#include "XmlTestDocument.h"
#include "atl/CComBSTR.h"
#include "atl/CComPtr.h"

namespace {

CComPtr<IVMXSubreportObjectInstance> NewSubreport()
{
    CComPtr<IVMXSubreportObjectInstance> subreport =
        CreateAs<IVMXSubreportObjectInstance>(L"VelmoraDadided.SubreportObjectInstance");
    EXPECT_TRUE(subreport);
    return subreport;
}

CComPtr<IVMXPageObjectInstance> NewPage(long width)
{
    CComPtr<IVMXPageObjectInstance> page = CreateAs<IVMXPageObjectInstance>(L"VelmoraDadided.PageObjectInstance");
    EXPECT_TRUE(page);
    if (page) {
        EXPECT_EQ(S_OK, page->put_PageWidth(width));
    }
    return page;
}

// Puts object into a new section of page.
void PlaceOnPage(IVMXPageObjectInstance* page, IVMXReportObjectInstance* object)
{
    // A failing ASSERT leaves this helper only; the calling test goes on with whatever was placed
    // so far.
    CComPtr<IVMXSectionInstances> sections;
    ASSERT_EQ(S_OK, page->get_SectionInstances(&sections));
    CComPtr<IVMXSectionInstance> section = CreateAs<IVMXSectionInstance>(L"VelmoraDadided.SectionInstance");
    ASSERT_TRUE(section);
    // The section joins the page while still empty. The object added below reaches the page
    // because both hold the same section.
    ASSERT_EQ(S_OK, sections->Add(section));
    CComPtr<IVMXReportObjectInstances> objects;
    ASSERT_EQ(S_OK, section->get_ReportObjectInstances(&objects));
    ASSERT_EQ(S_OK, objects->Add(object));
}

// For subreports that hold a page: without one the getter answers E_FAIL and the expectation here
// fails.
CComPtr<IVMXPageObjectInstance> PageOf(IVMXSubreportObjectInstance* subreport)
{
    CComPtr<IVMXPageObjectInstance> page;
    EXPECT_EQ(S_OK, subreport->get_SubreportPageObject(&page));
    return page;
}

CComPtr<IVMXRuntimeFontColor> FontColorOf(IVMXSubreportObjectInstanceBase* subreport)
{
    CComPtr<IVMXRuntimeFontColor> fontColor;
    EXPECT_EQ(S_OK, subreport->get_FontColor(&fontColor));
    return fontColor;
}

}  // namespace

TEST(SubreportObjects, APageIsHeldButNoneIsNoFailure)
{
    CComPtr<IVMXSubreportObjectInstance> first = NewSubreport(), second = NewSubreport();
    // Holds a page before the failing read, so the null expected afterwards is not just its
    // starting value.
    CComPtr<IVMXPageObjectInstance> page = NewPage(1);
    EXPECT_EQ(E_FAIL, first->get_SubreportPageObject(&page));
    EXPECT_EQ(nullptr, page.p);
    EXPECT_EQ(E_POINTER, first->get_SubreportPageObject(nullptr));

    // Compares take the pages as held: none on either side is equal, one on one side unequal.
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(first, second));
    // The two subreports get separate pages of equal width, so the later equality rests on content
    // and not on a shared pointer.
    ASSERT_EQ(S_OK, second->put_SubreportPageObject(NewPage(600)));
    EXPECT_EQ(VARIANT_FALSE, EqualsOf(first, second));
    // Asked both ways, since the side without a page is once the object and once the argument.
    EXPECT_EQ(VARIANT_FALSE, EqualsOf(second, first));
    ASSERT_EQ(S_OK, first->put_SubreportPageObject(NewPage(600)));
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(first, second));
    first->put_SubreportPageObject(NewPage(601));
    EXPECT_EQ(VARIANT_FALSE, EqualsOf(first, second));

    // A deep copy clones the page and the font colour; a shallow one shares them.
    CComPtr<IVMXRuntimeFontColor> fontColor = CreateAs<IVMXRuntimeFontColor>(L"VelmoraDadided.RuntimeFontColor");
    // From here second holds both a page and a font colour, so the copies below have two nested
    // objects to share or clone.
    ASSERT_EQ(S_OK, second->put_FontColor(fontColor));
    for (VARIANT_BOOL deep : {VARIANT_TRUE, VARIANT_FALSE}) {
        SCOPED_TRACE(deep);
        CComPtr<IVMXSubreportObjectInstance> target = NewSubreport();
        ASSERT_EQ(S_OK, second->CopyTo(target, deep));
        // The left side is the expected answer: for a shallow copy the pointers must match, for a
        // deep one they must differ. The compare further down has to answer equal in both cases.
        EXPECT_EQ(deep == VARIANT_FALSE, PageOf(target) == PageOf(second));
        EXPECT_EQ(deep == VARIANT_FALSE, FontColorOf(target) == fontColor);
        EXPECT_EQ(VARIANT_TRUE, EqualsOf(target, second));
    }
    // A copy from a subreport without a page drops the target's page.
    CComPtr<IVMXSubreportObjectInstance> none = NewSubreport();
    ASSERT_EQ(S_OK, none->CopyTo(second, VARIANT_TRUE));
    EXPECT_EQ(E_FAIL, second->get_SubreportPageObject(&page));
}

TEST(SubreportObjects, TheWholePageTravelsInXml)
{
    CComPtr<IVMXSubreportObjectInstance> subreport = NewSubreport();
    CComPtr<IVMXPageObjectInstance> page = NewPage(612);
    // An object inside the page gives the XML a third level: subreport, page, and the inner object
    // with its width of 90.
    CComPtr<IVMXReportObjectInstance> inner =
        CreateAs<IVMXReportObjectInstance>(L"VelmoraDadided.OnDemandSubreportObjectInstance");
    inner->put_Width(90);
    PlaceOnPage(page, inner);
    subreport->put_SubreportPageObject(page);
    CComPtr<IVMXSubreportObjectInstanceBaseEx> ex;
    ASSERT_EQ(S_OK, ex.QueryFrom(subreport));
    // The arrays are handed over as bare pointers, so they live in the test's own scope and are
    // still readable when the save runs.
    wchar_t name[] = L"Orders", tab[] = L"Orders tab";
    ex->setSubreportName(name);
    ex->setTabText(tab);

    CComPtr<IXMLDOMElement> element = SavedAndParsed(subreport, L"Object");
    ASSERT_TRUE(element);
    EXPECT_EQ(L"Orders", TextOf(Child(element, L"SubreportName")));
    EXPECT_EQ(L"Orders tab", TextOf(Child(element, L"TabText")));
    // The saved type name carries a 13 that the ProgID used for creation does not.
    EXPECT_EQ(L"VelmoraDadided13.PageObjectInstance", AttributeOf(Child(element, L"SubreportPageObject"), L"xsi:type"));
    CComPtr<IVMXSubreportObjectInstance> loaded = NewSubreport();
    // The load has to make the page and its contents itself, so it is given a context with a
    // factory.
    ASSERT_EQ(S_OK, PersistOf(loaded)->LoadXml(element, RegisteredLoadContext()));
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(loaded, subreport));
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(subreport, loaded));
    CComBSTR text;
    loaded->get_TabText(&text);
    EXPECT_STREQ(L"Orders tab", text);
    // Changing 90 to 91 through the kept pointer reaches the original's page but not the loaded
    // one. The compare turns unequal only if it goes down through page and section to the inner
    // object.
    inner->put_Width(91);
    EXPECT_EQ(VARIANT_FALSE, EqualsOf(loaded, subreport));

    // The display string handed to the Ex interface is saved and comes back through the getter.
    CComPtr<IVMXOnDemandSubreportObjectInstance> onDemand =
        CreateAs<IVMXOnDemandSubreportObjectInstance>(L"VelmoraDadided.OnDemandSubreportObjectInstance");
    CComPtr<IVMXOnDemandSubreportObjectInstanceEx> onDemandEx;
    ASSERT_EQ(S_OK, onDemandEx.QueryFrom(onDemand));
    wchar_t display[] = L"Click for details";
    onDemandEx->setOnDemandSubreportDisplayString(display);
    LPWSTR current = nullptr;
    onDemandEx->getOnDemandSubreportDisplayString(&current);
    // Pointer identity: the Ex getter hands back the caller's buffer, not a copy.
    EXPECT_EQ(display, current);
    element = SavedAndParsed(onDemand, L"Object");
    EXPECT_EQ(L"Click for details", TextOf(Child(element, L"OnDemandSubreportDisplayString")));
    CComPtr<IVMXOnDemandSubreportObjectInstance> reloaded =
        CreateAs<IVMXOnDemandSubreportObjectInstance>(L"VelmoraDadided.OnDemandSubreportObjectInstance");
    ASSERT_EQ(S_OK, PersistOf(reloaded)->LoadXml(element, RegisteredLoadContext()));
    // Frees the tab text read above before the same variable takes the display string.
    text.Empty();
    reloaded->get_OnDemandSubreportDisplayString(&text);
    EXPECT_STREQ(L"Click for details", text);
}

// Depth 1 puts on the top page a subreport that holds that same page. Depth 2 goes from the top
// page through a subreport to a second page, and from its subreport back to the top. Deep clone,
// save and compare must each answer kCyclicObjectGraph instead of recursing without end.
TEST(SubreportObjects, APageThatReachesItselfFailsCleanly)
{
    // The page itself, and an ancestor two subreports up.
    for (int depth : {1, 2}) {
        SCOPED_TRACE(depth);
        CComPtr<IVMXPageObjectInstance> top = NewPage(1);
        CComPtr<IVMXPageObjectInstance> holder = top;
        CComPtr<IVMXSubreportObjectInstance> last;
        for (int level = 0; level < depth; ++level) {
            last = NewSubreport();
            PlaceOnPage(holder, last);
            // Only levels before the last get a new page. For depth 2, level 0 makes the page of
            // width 2 and level 1 places its subreport there, leaving last without a page until
            // the loop is closed below.
            if (level + 1 < depth) {
                CComPtr<IVMXPageObjectInstance> next = NewPage(2);
                last->put_SubreportPageObject(next);
                holder = next;
            }
        }
        // Closes the loop once the chain is complete.
        last->put_SubreportPageObject(top);

        CComPtr<IVMXPageObjectInstance> clone;
        EXPECT_EQ(kCyclicObjectGraph, top->Clone(VARIANT_TRUE, &clone));
        EXPECT_EQ(nullptr, clone.p);
        CComPtr<IXMLDOMElement> element = AppendElement(NewRoot(), L"Page", nullptr);
        // The save walks the graph separately from the clone, so it needs a check of its own.
        EXPECT_EQ(kCyclicObjectGraph, PersistOf(top)->SaveXml(element, TRUE, nullptr));
        // A shallow clone shares the page and so goes no deeper.
        EXPECT_EQ(S_OK, top->Clone(VARIANT_FALSE, &clone));

        // Two such graphs compared with each other.
        CComPtr<IVMXPageObjectInstance> other = NewPage(1);
        CComPtr<IVMXSubreportObjectInstance> otherSubreport = NewSubreport();
        PlaceOnPage(other, otherSubreport);
        otherSubreport->put_SubreportPageObject(other);
        // Only at depth 1 do both graphs have the same shape. At depth 2 the first nested pages
        // differ in width, 2 against 1, so the compare could end as unequal before it meets the
        // loop.
        if (depth == 1) {
            VARIANT_BOOL equal = VARIANT_TRUE;
            EXPECT_EQ(kCyclicObjectGraph, top->Equals(other, &equal));
        }
        // This page and its subreport hold each other as well, so the second graph must also be
        // cut before its pointers go.
        otherSubreport->put_SubreportPageObject(nullptr);
        last->put_SubreportPageObject(nullptr);  // no reference cycle is left behind
    }
}

TEST(SubreportObjects, OnDemandIndexAndDisplayString)
{
    CComPtr<IVMXOnDemandSubreportObjectInstance> first =
        CreateAs<IVMXOnDemandSubreportObjectInstance>(L"VelmoraDadided.OnDemandSubreportObjectInstance");
    CComPtr<IVMXOnDemandSubreportObjectInstance> second =
        CreateAs<IVMXOnDemandSubreportObjectInstance>(L"VelmoraDadided.OnDemandSubreportObjectInstance");
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(first, second));
    // The index alone is changed, so the inequality and the equality after the copy both depend on
    // it.
    first->put_OnDemandSubreportIndex(4);
    EXPECT_EQ(VARIANT_FALSE, EqualsOf(first, second));
    ASSERT_EQ(S_OK, first->CopyTo(second, VARIANT_TRUE));
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(first, second));
    // Starts at 0, so the 4 must come from the copied object.
    long index = 0;
    second->get_OnDemandSubreportIndex(&index);
    EXPECT_EQ(4, index);
    EXPECT_EQ(E_POINTER, second->get_OnDemandSubreportIndex(nullptr));
    EXPECT_EQ(E_POINTER, second->get_OnDemandSubreportDisplayString(nullptr));

    // A subreport is no on-demand subreport.
    CComPtr<IVMXSubreportObjectInstance> subreport = NewSubreport();
    // The same object does answer as a report object, so the refusal below is about the on-demand
    // interface alone.
    CComPtr<IVMXReportObjectInstance> asReport;
    ASSERT_EQ(S_OK, asReport.QueryFrom(subreport));
    CComPtr<IVMXOnDemandSubreportObjectInstance> notOnDemand;
    EXPECT_EQ(E_NOINTERFACE, notOnDemand.QueryFrom(subreport));
}
