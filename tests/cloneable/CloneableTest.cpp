// Clone, CopyTo, Equals and the worker contract of the cloning framework, on the tests' own
// classes (TestClasses.h).
#include <gtest/gtest.h>

#include <comdef.h>

#include <functional>
#include <string>
#include <vector>

#include "ObjectChecks.h"
#include "TestClasses.h"
#include "VisitGuard.h"

namespace {

// Takes over the caller's reference without adding one; the returned smart pointer releases it.
template <class T>
CComPtr<T> Wrap(T* raw)
{
    CComPtr<T> p;
    p.Attach(raw);
    return p;
}

CTestNode* RawNode()
{
    CTestNode* node = nullptr;
    EXPECT_EQ(S_OK, CreateTestObject(&node));
    return node;
}
CComPtr<ITestNode> NewNode() { return Wrap<ITestNode>(RawNode()); }

// Kept as the class, not as ITestNode, so that tests can reach calls, failAt and failWith. The
// interface is borrowed through GetMainInterface.
CComPtr<CSpyNode> NewSpy()
{
    CSpyNode* spy = nullptr;
    EXPECT_EQ(S_OK, CreateTestObject(&spy));
    return Wrap(spy);
}

DATE SampleDate()
{
    // The third field is the day of the week, so this is Monday, 9 June 2014, 08:05:03.
    SYSTEMTIME time = {2014, 6, 1, 9, 8, 5, 3, 0};
    DATE date = 0;
    SystemTimeToVariantTime(&time, &date);
    return date;
}

// A node with a value in every property and both children.
void Fill(ITestNode* node)
{
    node->put_Count(7);
    node->put_Ratio(2.5);
    node->put_Shape(testShapeRound);
    node->put_Visible(VARIANT_TRUE);
    node->put_Name(_bstr_t(L"Alpha"));
    node->put_Caption(_bstr_t(L"Caption"));
    VARIANT date;
    VariantInit(&date);
    date.vt = VT_DATE;
    date.date = SampleDate();
    node->put_Value(date);
    CComPtr<ITestNode> partner = NewNode();
    partner->put_Count(3);
    node->putref_Partner(partner);
    CComPtr<ITestLeaf> leaves;
    // No leaf has to be created here: the getter makes one on first read and the node holds on to
    // it, so the weight set next stays in the node.
    node->get_Leaves(&leaves);
    leaves->put_Weight(9);
}

// Two interface pointers to one object may differ, but COM guarantees a single IUnknown pointer
// per object, so only those are compared. Neither argument may be null, since both are called.
bool Same(IUnknown* a, IUnknown* b)
{
    CComPtr<IUnknown> x, y;
    a->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&x));
    b->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&y));
    return x.p == y.p;
}

// Both lists follow the order in which the framework visits the properties, and the tests take
// prefixes of them: the first three getters are Count, Ratio and Shape. A property added or moved
// in the visit must change here at the same position.
const std::vector<std::wstring> kGetters = {L"get_Count", L"get_Ratio", L"get_Shape", L"get_Visible", L"get_Name",
                                            L"get_Caption", L"get_Value", L"get_Partner", L"get_Leaves"};
const std::vector<std::wstring> kSetters = {L"put_Count", L"put_Ratio", L"put_Shape", L"put_Visible", L"put_Name",
                                            L"put_Caption", L"put_Value", L"putref_Partner", L"putref_Leaves"};

}  // namespace

// Mode 0 copies and mode 1 compares. The table shows it: without a result pointer, mode 0 succeeds
// and mode 1 answers E_POINTER. Any result pointer given to a valid call is set to VARIANT_TRUE,
// also when copying.
TEST(CloneableContract, WorkerChecksArgumentsAndPresetsTheResult)
{
    CComPtr<ITestNode> owner = NewNode();
    CTestNode* node = static_cast<CTestNode*>(owner.p);
    CComPtr<ITestNode> other = NewNode();
    struct Case {
        bool withOther;
        bool withResult;
        long mode;
        HRESULT hr;
        // 0x1234 is neither VARIANT_TRUE (-1) nor VARIANT_FALSE (0), so a rejected call that wrote
        // the flag would be noticed.
        VARIANT_BOOL flag;  // 0x1234: not written
    } cases[] = {
        {false, true, 1, E_POINTER, 0x1234},  {false, true, 0, E_POINTER, 0x1234},
        {true, false, 1, E_POINTER, 0x1234},  {true, true, 2, E_INVALIDARG, 0x1234},
        {true, true, -1, E_INVALIDARG, 0x1234}, {true, true, 0, S_OK, VARIANT_TRUE},
        {true, false, 0, S_OK, 0x1234},       {true, true, 1, S_OK, VARIANT_TRUE},
    };
    for (const Case& c : cases) {
        VARIANT_BOOL flag = 0x1234;
        EXPECT_EQ(c.hr, node->CopyOrCompare(c.withOther ? other.p : nullptr, VARIANT_TRUE,
                                            c.withResult ? &flag : nullptr, c.mode))
            << "mode " << c.mode;
        EXPECT_EQ(c.flag, flag) << "mode " << c.mode;
    }
}

TEST(CloneableContract, SelfCopyAndSelfCompareDoNoWorkAndNullsAreRejected)
{
    CComPtr<CSpyNode> spy = NewSpy();
    ITestNode* self = spy->GetMainInterface();
    EXPECT_EQ(S_OK, self->CopyTo(self, VARIANT_TRUE));
    EXPECT_EQ(S_OK, self->CopyTo(self, VARIANT_FALSE));
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(self, self));
    // The spy records its getter and setter calls, so an empty list means that the worker
    // recognized the same object before touching a property.
    EXPECT_TRUE(spy->calls.empty());

    VARIANT_BOOL flag = 0x1234;
    EXPECT_EQ(E_POINTER, self->Equals(self, nullptr));
    EXPECT_EQ(E_POINTER, self->Equals(nullptr, &flag));
    EXPECT_EQ(0x1234, flag);
    EXPECT_EQ(E_POINTER, self->CopyTo(nullptr, VARIANT_TRUE));
    // Clone checks its result pointer as well; the other null cases concern the object to compare
    // with or copy to.
    EXPECT_EQ(E_POINTER, self->Clone(VARIANT_TRUE, nullptr));
}

TEST(CloneableCopy, DeepCloneCopiesEveryKindAndClonesTheChildren)
{
    CComPtr<ITestNode> source = NewNode();
    Fill(source);
    CComPtr<ITestNode> clone;
    ASSERT_EQ(S_OK, source->Clone(VARIANT_TRUE, &clone));

    long count = 0;
    double ratio = 0;
    TestShape shape = testShapeNone;
    VARIANT_BOOL visible = VARIANT_FALSE;
    _bstr_t name, caption;
    _variant_t value;
    clone->get_Count(&count);
    clone->get_Ratio(&ratio);
    clone->get_Shape(&shape);
    clone->get_Visible(&visible);
    clone->get_Name(name.GetAddress());
    clone->get_Caption(caption.GetAddress());
    clone->get_Value(value.GetAddress());
    EXPECT_EQ(7, count);
    EXPECT_EQ(2.5, ratio);
    EXPECT_EQ(testShapeRound, shape);
    EXPECT_EQ(VARIANT_TRUE, visible);
    EXPECT_STREQ(L"Alpha", static_cast<const wchar_t*>(name));
    EXPECT_STREQ(L"Caption", static_cast<const wchar_t*>(caption));
    EXPECT_EQ(VT_DATE, value.vt);
    // Exact equality of the two doubles is right here, because the date is copied and not
    // converted to text and back.
    EXPECT_EQ(SampleDate(), value.date);

    CComPtr<ITestNode> partner, clonedPartner;
    CComPtr<ITestLeaf> leaves, clonedLeaves;
    source->get_Partner(&partner);
    clone->get_Partner(&clonedPartner);
    source->get_Leaves(&leaves);
    clone->get_Leaves(&clonedLeaves);
    // A deep clone needs both halves: the children are different objects, and yet they compare
    // equal.
    EXPECT_FALSE(Same(partner, clonedPartner));
    EXPECT_FALSE(Same(leaves, clonedLeaves));
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(partner, clonedPartner));
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(source, clone));

    CComBSTR className;
    EXPECT_EQ(S_OK, clone->get_ClassName(&className));
    EXPECT_STREQ(kNodeType, className);
}

TEST(CloneableCopy, ShallowCloneSharesTheChildrenAndNullChildrenStayNull)
{
    CComPtr<ITestNode> source = NewNode();
    Fill(source);
    CComPtr<ITestNode> shallow;
    ASSERT_EQ(S_OK, source->Clone(VARIANT_FALSE, &shallow));
    CComPtr<ITestNode> partner, sharedPartner;
    CComPtr<ITestLeaf> leaves, sharedLeaves;
    source->get_Partner(&partner);
    shallow->get_Partner(&sharedPartner);
    source->get_Leaves(&leaves);
    shallow->get_Leaves(&sharedLeaves);
    EXPECT_TRUE(Same(partner, sharedPartner));
    EXPECT_TRUE(Same(leaves, sharedLeaves));

    // A copy takes the children as held: nothing made on first read appears on either side, and
    // a target's child is replaced by the source's null.
    CComPtr<ITestNode> empty = NewNode();
    // The target starts with the children it shares with source. Copying an untouched node onto it
    // must clear them, although the copy is a deep one.
    ASSERT_EQ(S_OK, empty->CopyTo(shallow, VARIANT_TRUE));
    CComPtr<ITestNode> none;
    shallow->get_Partner(&none);
    EXPECT_EQ(nullptr, none.p);
    // HeldLeaves looks at the member directly. Calling get_Leaves would create the missing leaf
    // and destroy what is being checked.
    EXPECT_EQ(nullptr, static_cast<CTestNode*>(empty.p)->HeldLeaves());
    EXPECT_EQ(nullptr, static_cast<CTestNode*>(shallow.p)->HeldLeaves());
}

TEST(CloneableCopy, CopyGoesThroughTheTargetSettersInOrderAndStopsAtAFailingOne)
{
    CComPtr<ITestNode> source = NewNode();
    Fill(source);
    CComPtr<CSpyNode> target = NewSpy();
    ASSERT_EQ(S_OK, source->CopyTo(target->GetMainInterface(), VARIANT_TRUE));
    // The whole list is compared, so this also shows that a copy reads nothing from the target: a
    // getter call would appear among the setters.
    EXPECT_EQ(kSetters, target->calls);

    CComPtr<CSpyNode> failing = NewSpy();
    failing->failAt = L"put_Name";
    failing->failWith = E_ACCESSDENIED;
    EXPECT_EQ(E_ACCESSDENIED, source->CopyTo(failing->GetMainInterface(), VARIANT_TRUE));
    // The refused call is recorded too: put_Name is the fifth setter, so the list holds Count,
    // Ratio, Shape, Visible and Name, and nothing after it.
    EXPECT_EQ(std::vector<std::wstring>(kSetters.begin(), kSetters.begin() + 5), failing->calls);
    long count = 0;
    failing->get_Count(&count);
    EXPECT_EQ(7, count);  // set before the failure, and kept
    // Caption follows Name in the order, so its setter was not reached. A failed copy leaves the
    // target with the new values up to the failure and its old ones after it.
    EXPECT_EQ(nullptr, failing->CaptionString().Current());
}

TEST(CloneableCompare, ReadsTheOtherThroughItsGettersAndStopsAtTheFirstDifference)
{
    CComPtr<ITestNode> source = NewNode();
    Fill(source);
    CComPtr<CSpyNode> spy = NewSpy();
    ASSERT_EQ(S_OK, source->CopyTo(spy->GetMainInterface(), VARIANT_TRUE));

    // Drops the setter calls recorded by the copy above, so that the list holds only what the
    // compare does.
    spy->calls.clear();
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(source, spy->GetMainInterface()));
    EXPECT_EQ(kGetters, spy->calls);

    spy->put_Shape(testShapeSquare);
    spy->calls.clear();
    EXPECT_EQ(VARIANT_FALSE, EqualsOf(source, spy->GetMainInterface()));
    // Shape is the third property: Count and Ratio match, Shape differs, and the six getters after
    // it are not called.
    EXPECT_EQ(std::vector<std::wstring>(kGetters.begin(), kGetters.begin() + 3), spy->calls);

    // A failing getter ends the compare with its HRESULT; the flag keeps its preset.
    spy->put_Shape(testShapeRound);
    spy->failAt = L"get_Ratio";
    spy->failWith = E_UNEXPECTED;
    VARIANT_BOOL flag = 0x1234;
    EXPECT_EQ(E_UNEXPECTED, source->Equals(spy->GetMainInterface(), &flag));
    // The preset is VARIANT_TRUE, so after a failure the flag reads as equal. Callers have to look
    // at the HRESULT before they use it.
    EXPECT_EQ(VARIANT_TRUE, flag);
}

TEST(CloneableCompare, RulesOfEachKind)
{
    auto text = [](const wchar_t* t) { return t ? SysAllocString(t) : nullptr; };
    // Builds a VARIANT holding n in the given type; for VT_BSTR the number becomes text, 5 giving
    // "5". That string belongs to the caller, who must clear the VARIANT. The integer types hold
    // nothing to free.
    auto value = [](VARTYPE type, long n) {
        VARIANT v;
        VariantInit(&v);
        v.vt = type;
        if (type == VT_I2)
            v.iVal = static_cast<SHORT>(n);
        else if (type == VT_BSTR)
            v.bstrVal = SysAllocString(std::to_wstring(n).c_str());
        else
            v.lVal = n;
        return v;
    };
    using Setup = std::function<void(CTestNode&, CTestNode&)>;
    struct Case {
        const char* what;
        Setup setup;
        VARIANT_BOOL equal;
    } cases[] = {
        {"null name equals empty name", [&](CTestNode& a, CTestNode& b) {
             // Null and empty names count as equal in a compare, although they stay distinct in
             // storage.
             a.put_Name(nullptr);
             BSTR empty = text(L"");
             b.put_Name(empty);
             // The strings are freed before the two nodes are compared, which works because the
             // setters keep copies.
             SysFreeString(empty);
         }, VARIANT_TRUE},
        {"names differing in case", [&](CTestNode& a, CTestNode& b) {
             BSTR x = text(L"a"), y = text(L"A");
             a.put_Name(x);
             b.put_Name(y);
             SysFreeString(x);
             SysFreeString(y);
         }, VARIANT_FALSE},
        {"caption by pointer equals caption by copy", [&](CTestNode& a, CTestNode& b) {
             // Only this side borrows its text; the other holds a copy. Equality therefore depends
             // on the characters and not on how the caption is stored.
             a.SetCaptionPointer(L"same");
             BSTR x = text(L"same");
             b.put_Caption(x);
             SysFreeString(x);
         }, VARIANT_TRUE},
        {"ratios", [](CTestNode& a, CTestNode& b) { a.put_Ratio(0.5); b.put_Ratio(0.25); }, VARIANT_FALSE},
        {"16- and 32-bit 5", [&](CTestNode& a, CTestNode& b) {
             // The type of the number does not matter, only its value: a 16-bit 5 equals a 32-bit
             // 5.
             VARIANT x = value(VT_I2, 5), y = value(VT_I4, 5);
             a.put_Value(x);
             b.put_Value(y);
         }, VARIANT_TRUE},
        {"text 5 and number 5", [&](CTestNode& a, CTestNode& b) {
             // Text is not converted for the compare, so "5" and the number 5 differ, unlike the
             // two integer widths in the case before.
             VARIANT x = value(VT_BSTR, 5), y = value(VT_I4, 5);
             a.put_Value(x);
             b.put_Value(y);
             VariantClear(&x);
         }, VARIANT_FALSE},
        {"distinct equal partners", [](CTestNode& a, CTestNode& b) {
             // Separate partners are compared by content, so two untouched nodes are equal. In the
             // next case a count of 1 against the default 0 makes the parents differ.
             a.putref_Partner(NewNode());
             b.putref_Partner(NewNode());
         }, VARIANT_TRUE},
        {"distinct different partners", [](CTestNode& a, CTestNode& b) {
             CComPtr<ITestNode> p = NewNode();
             p->put_Count(1);
             a.putref_Partner(p);
             b.putref_Partner(NewNode());
         }, VARIANT_FALSE},
        {"one partner null", [](CTestNode& a, CTestNode&) { a.putref_Partner(NewNode()); }, VARIANT_FALSE},
    };
    for (const Case& c : cases) {
        // A new pair for each case keeps values set by one case from reaching the next.
        CComPtr<ITestNode> a = NewNode(), b = NewNode();
        c.setup(*static_cast<CTestNode*>(a.p), *static_cast<CTestNode*>(b.p));
        EXPECT_EQ(c.equal, EqualsOf(a, b)) << c.what;
    }
}

TEST(CloneableCompare, ChildrenComeThroughTheGettersAndTheSameChildIsNotAsked)
{
    // Never read on either side: the compare makes both, and they are equal.
    CComPtr<ITestNode> a = NewNode(), b = NewNode();
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(a, b));
    EXPECT_NE(nullptr, static_cast<CTestNode*>(a.p)->HeldLeaves());
    EXPECT_NE(nullptr, static_cast<CTestNode*>(b.p)->HeldLeaves());

    CTestLeaf* leaf = nullptr;
    ASSERT_EQ(S_OK, CreateTestObject(&leaf));
    CComPtr<ITestLeaf> shared = Wrap<ITestLeaf>(leaf);
    // With one leaf on both sides the identity is enough, and equalsCalls stays 0 below.
    a->putref_Leaves(shared);
    b->putref_Leaves(shared);
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(a, b));
    EXPECT_EQ(0, leaf->equalsCalls);
    b->putref_Leaves(nullptr);  // made anew on read: a distinct, equal leaf
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(a, b));
    // The leaf held by a was asked, with the new leaf of b as its argument: the compare calls
    // Equals on the child of the object being asked, not on the other's.
    EXPECT_EQ(1, leaf->equalsCalls);

    // A child's failing Equals ends the compare with its HRESULT.
    CComPtr<CSpyNode> failingPartner = NewSpy();
    // Count is the first property read, so the compare of the partners fails at once. The error
    // crosses two levels, from the spy's getter through the partner's Equals to that of a.
    failingPartner->failAt = L"get_Count";
    failingPartner->failWith = E_ACCESSDENIED;
    a->putref_Partner(NewNode());
    b->putref_Partner(failingPartner->GetMainInterface());
    VARIANT_BOOL flag = VARIANT_FALSE;
    EXPECT_EQ(E_ACCESSDENIED, a->Equals(b, &flag));
}

TEST(CloneableFamily, KindsOfOneFamilyCompareFalseAndRefuseToCopy)
{
    CTestWheel* wheel = nullptr;
    CTestWheel* other = nullptr;
    CTestDoor* door = nullptr;
    ASSERT_EQ(S_OK, CreateTestObject(&wheel));
    ASSERT_EQ(S_OK, CreateTestObject(&other));
    ASSERT_EQ(S_OK, CreateTestObject(&door));
    CComPtr<ITestPart> w = Wrap<ITestPart>(wheel), o = Wrap<ITestPart>(other), d = Wrap<ITestPart>(door);

    VARIANT_BOOL flag = 0x1234;
    // Wheel and door share the ITestPart interface, so the compiler accepts the pair and the kind
    // is checked at run time. A different kind is a valid answer for Equals, namely false, but an
    // error for CopyTo, which cannot carry it out.
    EXPECT_EQ(S_OK, w->Equals(d, &flag));
    EXPECT_EQ(VARIANT_FALSE, flag);
    EXPECT_EQ(E_NOINTERFACE, w->CopyTo(d, VARIANT_TRUE));

    // Within a kind: the family layer first, then the kind's own property.
    w->put_Width(4);
    wheel->put_Spokes(12);
    CComPtr<ITestPart> clone;
    ASSERT_EQ(S_OK, w->Clone(VARIANT_TRUE, &clone));
    // Clone hands out the family interface; the wheel's own property needs a query for ITestWheel.
    CComQIPtr<ITestWheel> clonedWheel(clone);
    ASSERT_NE(nullptr, clonedWheel.p);
    long width = 0, spokes = 0;
    clonedWheel->get_Width(&width);
    clonedWheel->get_Spokes(&spokes);
    EXPECT_EQ(4, width);
    EXPECT_EQ(12, spokes);
    // With 4 on both sides the family layer matches, so the false result must come from the
    // spokes, 12 against a value never set.
    other->put_Width(4);
    EXPECT_EQ(S_OK, w->Equals(o, &flag));
    EXPECT_EQ(VARIANT_FALSE, flag);  // spokes differ

    CComBSTR name;
    EXPECT_EQ(S_OK, w->get_ClassName(&name));
    EXPECT_STREQ(L"TestWheel", name);
}

TEST(CloneableInternalInterface, ForwardsToTheTypedOperationsAndIsNotAnswered)
{
    CComPtr<ITestNode> node = NewNode(), target = NewNode();
    node->put_Count(5);
    // A cast on the class is the way to this interface, since QueryInterface refuses it, as the
    // next check shows.
    IVMXObject* untyped = static_cast<CTestNode*>(node.p);
    CComPtr<IVMXObject> queried;
    EXPECT_EQ(E_NOINTERFACE, node->QueryInterface(__uuidof(IVMXObject), reinterpret_cast<void**>(&queried)));

    EXPECT_EQ(E_POINTER, untyped->CopyTo(nullptr, VARIANT_TRUE));
    EXPECT_EQ(S_OK, untyped->CopyTo(target, VARIANT_TRUE));
    long count = 0;
    target->get_Count(&count);
    EXPECT_EQ(5, count);
    VARIANT_BOOL flag = 0x1234;
    EXPECT_EQ(S_OK, untyped->Equals(target, &flag));
    EXPECT_EQ(VARIANT_TRUE, flag);
    EXPECT_EQ(S_OK, untyped->CopyTo(node, VARIANT_FALSE));  // onto itself: nothing to do

    // An object of another class does not answer the node's interface: the typed worker gets null.
    CTestLeaf* leaf = nullptr;
    ASSERT_EQ(S_OK, CreateTestObject(&leaf));
    CComPtr<ITestLeaf> leafHolder = Wrap<ITestLeaf>(leaf);
    flag = 0x1234;
    // E_POINTER arises although the argument is not null: the failed query for the node's
    // interface leaves null for the worker, which rejects it before writing the flag.
    EXPECT_EQ(E_POINTER, untyped->Equals(leafHolder, &flag));
    EXPECT_EQ(0x1234, flag);

    // Within a family the kinds answer the shared interface, so the worker decides.
    CTestWheel* wheel = nullptr;
    CTestDoor* door = nullptr;
    ASSERT_EQ(S_OK, CreateTestObject(&wheel));
    ASSERT_EQ(S_OK, CreateTestObject(&door));
    CComPtr<ITestPart> w = Wrap<ITestPart>(wheel), d = Wrap<ITestPart>(door);
    EXPECT_EQ(S_OK, static_cast<IVMXObject*>(wheel)->Equals(d, &flag));
    EXPECT_EQ(VARIANT_FALSE, flag);
    EXPECT_EQ(E_NOINTERFACE, static_cast<IVMXObject*>(wheel)->CopyTo(d, VARIANT_TRUE));

    // The clone cannot be handed out as IVMXObject and is destroyed again.
    const LONG live = g_liveTestObjects;
    IVMXObject* clone = reinterpret_cast<IVMXObject*>(0x1);
    EXPECT_EQ(E_NOINTERFACE, untyped->Clone(VARIANT_TRUE, &clone));
    // On this path the result pointer is set to null, so the marker 0x1 does not survive the
    // failure.
    EXPECT_EQ(nullptr, clone);
    EXPECT_EQ(live, g_liveTestObjects);
    EXPECT_EQ(E_POINTER, untyped->Clone(VARIANT_TRUE, nullptr));
    EXPECT_EQ(live, g_liveTestObjects);
}

TEST(CloneableCycle, DeepCopyAndCompareOfAGraphThatReachesItselfFailWithErrorInfo)
{
    // Read outside the inner block, because the smart pointers in it must have released their
    // nodes before the count is compared again.
    const LONG live = g_liveTestObjects;
    {
        CComPtr<ITestNode> a = NewNode(), b = NewNode(), c = NewNode(), d = NewNode();
        // Builds two separate rings of the same shape, a with b and c with d, so that the compare
        // below finds no difference that would end it early.
        a->putref_Partner(b);
        b->putref_Partner(a);
        c->putref_Partner(d);
        d->putref_Partner(c);

        ITestNode* untouched = reinterpret_cast<ITestNode*>(0x1);
        // Clears the thread's error object, so that the one fetched below can come only from the
        // failing Clone.
        SetErrorInfo(0, nullptr);
        EXPECT_EQ(kCyclicObjectGraph, a->Clone(VARIANT_TRUE, &untouched));
        // In contrast to the untyped Clone, the typed one leaves the result pointer as it was when
        // it fails.
        EXPECT_EQ(reinterpret_cast<ITestNode*>(0x1), untouched);
        CComPtr<IErrorInfo> info;
        ASSERT_EQ(S_OK, GetErrorInfo(0, &info));
        CComBSTR description;
        info->GetDescription(&description);
        EXPECT_NE(nullptr, wcsstr(description, L"contains itself"));

        VARIANT_BOOL flag = VARIANT_FALSE;
        // The walk goes from the pair a, c to the partners b, d and from there back to a, c.
        // Without the check for a node already being visited it would not end.
        EXPECT_EQ(kCyclicObjectGraph, a->Equals(c, &flag));

        // A shallow clone does not walk into the children.
        CComPtr<ITestNode> shallow;
        EXPECT_EQ(S_OK, a->Clone(VARIANT_FALSE, &shallow));
        shallow->putref_Partner(nullptr);

        // An object that holds itself.
        c->putref_Partner(c);
        CComPtr<ITestNode> none;
        EXPECT_EQ(kCyclicObjectGraph, c->Clone(VARIANT_TRUE, &none));
        EXPECT_EQ(nullptr, none.p);

        // References in a ring keep its nodes alive for good, so the links are cut by hand before
        // the block ends. The link from b to a may stay: once a no longer holds b, b is released
        // and lets go of a.
        a->putref_Partner(nullptr);
        c->putref_Partner(nullptr);
        d->putref_Partner(nullptr);
    }
    EXPECT_EQ(live, g_liveTestObjects);  // the failed clones left nothing alive
}

namespace {

// The holder side of a Child entry whose child is a kind of the part family: the member is the
// kind's own interface, while its Clone answers the family's.
struct IWheelHolder : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE get_Wheel(ITestWheel** wheel) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Wheel(ITestWheel* wheel) = 0;
};

// A bare holder made to live on the stack: AddRef and Release return fixed numbers and nothing is
// ever deleted. The walker gets it as its target and uses the getter and setter passed to Child.
struct WheelHolder : IWheelHolder {
    CComPtr<ITestWheel> wheel;
    STDMETHOD(QueryInterface)(REFIID, void** out) override { return *out = nullptr, E_NOINTERFACE; }
    STDMETHOD_(ULONG, AddRef)() override { return 2; }
    STDMETHOD_(ULONG, Release)() override { return 1; }
    // CComPtr::CopyTo adds a reference for the caller, as a COM getter must, and the assignment in
    // put_Wheel takes one for the holder.
    STDMETHOD(get_Wheel)(ITestWheel** out) override { return wheel.CopyTo(out); }
    STDMETHOD(put_Wheel)(ITestWheel* in) override { return wheel = in, S_OK; }
};

}  // namespace

TEST(CloneableFamily, DeepCopyOfAChildAsksItsCloneForTheChildsInterface)
{
    CTestWheel* wheel = nullptr;
    CTestDoor* door = nullptr;
    ASSERT_EQ(S_OK, CreateTestObject(&wheel));
    ASSERT_EQ(S_OK, CreateTestObject(&door));
    CComPtr<ITestPart> w = Wrap<ITestPart>(wheel), d = Wrap<ITestPart>(door);
    wheel->put_Spokes(7);
    CComQIPtr<ITestWheel> source(w);

    WheelHolder target;
    CComPtr<ITestWheel> member = source;
    // Drives the walker directly for a single child instead of copying a whole object. Child
    // records success or failure in the walker, and Result reports it afterwards.
    CopyWalker<IWheelHolder> deep(&target, VARIANT_TRUE);
    deep.Child(L"Wheel", member, &IWheelHolder::get_Wheel, &IWheelHolder::put_Wheel);
    ASSERT_EQ(S_OK, deep.Result());
    ASSERT_TRUE(target.wheel);
    // IsEqualObject compares COM identity: the target must hold a clone, not the source wheel
    // itself. The 7 spokes below show that the clone carries the content.
    EXPECT_FALSE(target.wheel.IsEqualObject(source));
    long spokes = 0;
    target.wheel->get_Spokes(&spokes);
    EXPECT_EQ(7, spokes);

    // A clone that does not answer the child's interface fails the copy with the query's answer.
    WheelHolder refused;
    // Attach first releases the wheel that member held, then takes over the reference given up by
    // d, so the door is released once, by member.
    member.Attach(reinterpret_cast<ITestWheel*>(d.Detach()));  // a door posing as a wheel
    CopyWalker<IWheelHolder> wrong(&refused, VARIANT_TRUE);
    wrong.Child(L"Wheel", member, &IWheelHolder::get_Wheel, &IWheelHolder::put_Wheel);
    EXPECT_EQ(E_NOINTERFACE, wrong.Result());
    // The setter is not called after the failed query, so the holder stays empty.
    EXPECT_FALSE(refused.wheel);
}
