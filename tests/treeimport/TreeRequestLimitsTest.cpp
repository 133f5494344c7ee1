// What a group-tree request refuses: data that is no byte array, records that cannot be read or
// placed, more placeholders than a request may add, trees nested deeper than the limit, and node
// child collections that cannot be made. A tree at the limit is walked, cloned, compared, saved
// and released.
#include <gtest/gtest.h>

#include <msxml2.h>

#include <string>
#include <vector>

#include "BlockedClass.h"
#include "ProcessClassFactory.h"
#include "TreeImportClient.h"
#include "VisitGuard.h"
#include "XmlTestDocument.h"
#include "components/ComponentClassIds.h"
#include "atl/CComVariant.h"

using namespace stream_records;

namespace {

// A request that fails: the answer, no tree, and error information of its own.
void ExpectRefused(IVMXETFFactory* factory, const VARIANT& data, HRESULT expected)
{
    // Clears the thread's error object first, so the description checked at the end has to come
    // from this request and not from an earlier case in the same loop.
    SetErrorInfo(0, nullptr);
    CComPtr<IVMXGroupTree> tree;
    EXPECT_EQ(expected, factory->GetGroupTree(data, &tree));
    EXPECT_FALSE(tree);
    EXPECT_NE(L"", ThreadErrorDescription());
}

// Siblings of the root whose hierarchy levels 0, 1, 2, ... nest each under the one before.
StreamBytes HierarchyChain(int length)
{
    // One declared level is enough because each path holds a single entry; the nesting comes from
    // the hierarchy levels alone. A length of 3 writes paths {0}, {1}, {2} with levels 0, 1, 2,
    // which nest as H0{H1{H2}}.
    return TreeStream([length](TestStreamWriter& w) {
        TreeHeader(w, {1});
        for (int i = 0; i < length; ++i)
            TreeNode(w, {L"H" + std::to_wstring(i), {i}, 0, static_cast<std::uint16_t>(i)});
    });
}

// Nodes nested by their paths down to the level (each node the only child of the one above).
StreamBytes PathChain(int levels)
{
    // The header has to declare as many levels as the longest path has entries, or the level count
    // would refuse the stream before its depth mattered. The path grows by one 0 each round, so a
    // parent is written before its child: {0}, {0, 0}, {0, 0, 0}.
    return TreeStream([levels](TestStreamWriter& w) {
        TreeHeader(w, {static_cast<std::uint16_t>(levels)});
        std::vector<std::int32_t> path;
        for (int level = 1; level <= levels; ++level) {
            path.push_back(0);
            TreeNode(w, {L"P", path});
        }
    });
}

// The bytes of the process's address space that are reserved or committed: memory reserved and
// not yet touched counts too.
ULONGLONG AddressSpaceInUse()
{
    ULONGLONG used = 0;
    MEMORY_BASIC_INFORMATION region;
    for (const char* at = nullptr; VirtualQuery(at, &region, sizeof region) == sizeof region;
         at = static_cast<const char*>(region.BaseAddress) + region.RegionSize) {
        if (region.State != MEM_FREE)
            used += region.RegionSize;
        if (static_cast<const char*>(region.BaseAddress) + region.RegionSize < at)
            break;  // wrapped around at the top of the address space
    }
    return used;
}

// Counts the steps down from the root, which is not counted itself, so a root without children
// gives 0. It follows the last child at each level, which gives the full depth of a chain but not
// of a tree whose deepest branch is elsewhere.
int Depth(IVMXGroupTreeNode* root)
{
    int depth = 0;
    CComPtr<IVMXGroupTreeNode> node = root;
    for (;;) {
        long count = 0;
        node->GetNumberOfLoadedSubgroups(&count);
        if (count == 0)
            return depth;
        node = ChildAt(node, count - 1);
        ++depth;
    }
}

}  // namespace

TEST(GroupTreeRequest, OnlyAOneDimensionalByteArrayIsTaken)
{
    CComPtr<IVMXETFFactory> factory = NewFactory();
    // The two arrays are wrong in one respect each: longs has one dimension but four-byte
    // elements, twoDims has byte elements but is 4 by 2. They are stored straight into the
    // variants, which free them when they are destroyed.
    CComVariant empty, null, text(L"bytes"), longs, twoDims;
    null.vt = VT_NULL;
    longs.vt = VT_ARRAY | VT_I4;
    longs.parray = SafeArrayCreateVector(VT_I4, 0, 4);
    SAFEARRAYBOUND bounds[2] = {{4, 0}, {2, 0}};
    twoDims.vt = VT_ARRAY | VT_UI1;
    twoDims.parray = SafeArrayCreate(VT_UI1, 2, bounds);
    for (const VARIANT* data : {&empty, &null, &text, &longs, &twoDims}) {
        SCOPED_TRACE(data->vt);
        ExpectRefused(factory, *data, E_INVALIDARG);
    }

    // A VARIANT by reference to one of these, as a script passes its variable.
    VARIANT refToText;
    refToText.vt = VT_BYREF | VT_VARIANT;
    refToText.pvarVal = &text;
    ExpectRefused(factory, refToText, E_INVALIDARG);

    const StreamBytes stream = TreeStream([](TestStreamWriter& w) {
        TreeHeader(w, {1});
        TreeNode(w, {L"X", {0}});
    });
    ByRefByteArray byRef(stream);
    CComVariant direct = TestStreamWriter::ByteArrayVariant(stream);
    VARIANT refToBytes;
    refToBytes.vt = VT_BYREF | VT_VARIANT;
    refToBytes.pvarVal = &direct;
    // The cast gives both entries the type const VARIANT*, without which the braced list has no
    // single element type to deduce.
    for (const VARIANT* data : {&byRef.Variant(), static_cast<const VARIANT*>(&refToBytes)}) {
        SCOPED_TRACE(data->vt);
        CComPtr<IVMXGroupTree> tree;
        ASSERT_EQ(S_OK, factory->GetGroupTree(*data, &tree));
        EXPECT_EQ(L"Velmora Report Group Root{X}", Shape(RootOf(tree)));
    }
    // The data is the same that was just accepted, so E_POINTER answers the null out pointer and
    // nothing else.
    EXPECT_EQ(E_POINTER, factory->GetGroupTree(byRef.Variant(), nullptr));
}

TEST(GroupTreeRequest, RecordsThatCannotBeReadOrPlacedFailTheRequest)
{
    struct Case {
        const char* name;
        StreamBytes stream;
        HRESULT expected;
    };
    const std::vector<Case> cases = {
        {"node before any header", TreeStream([](TestStreamWriter& w) { TreeNode(w, {L"X", {0}}); }), E_FAIL},
        {"node of level 0", TreeStream([](TestStreamWriter& w) {
             TreeHeader(w, {1});
             TreeNode(w, {L"X", {}});
         }), E_FAIL},
        {"node above the header's level count", TreeStream([](TestStreamWriter& w) {
             TreeHeader(w, {1});
             TreeNode(w, {L"X", {0}});
             TreeNode(w, {L"Y", {0, 0}});
         }), E_FAIL},
        {"parent path names a placeholder", TreeStream([](TestStreamWriter& w) {
             // X at index 1 leaves index 0 filled by a placeholder, and Y's path {0, 0} asks for
             // that placeholder as its parent.
             TreeHeader(w, {2});
             TreeNode(w, {L"X", {1}});
             TreeNode(w, {L"Y", {0, 0}});
         }), E_FAIL},
        {"parent path beyond the loaded children", TreeStream([](TestStreamWriter& w) {
             // Here the parent index 1 is past the one loaded child, so the lookup itself fails
             // and its DISP_E_BADINDEX is passed on, unlike the placeholder case above.
             TreeHeader(w, {2});
             TreeNode(w, {L"X", {0}});
             TreeNode(w, {L"Y", {1, 0}});
         }), DISP_E_BADINDEX},
        {"a place already taken", TreeStream([](TestStreamWriter& w) {
             TreeHeader(w, {1});
             TreeNode(w, {L"X", {0}});
             TreeNode(w, {L"Y", {0}});
         }), E_FAIL},
        {"a negative index", TreeStream([](TestStreamWriter& w) {
             TreeHeader(w, {1});
             TreeNode(w, {L"X", {-1}});
         }), E_FAIL},
        {"a level jump with nothing to descend into", TreeStream([](TestStreamWriter& w) {
             // C asks for hierarchy level 2 right after A at level 0. Level 1 would nest under A,
             // but level 2 needs a child of A to descend into, and A has none.
             TreeHeader(w, {1});
             TreeNode(w, {L"A", {0}, 0, 0});
             TreeNode(w, {L"C", {1}, 0, 2});
         }), E_FAIL},
        {"header cut short", [] {
             // BeginRecord and EndRecord still frame this record properly; it is the fields inside
             // that run out, which answers E_FAIL. The raw header further down breaks the framing
             // itself and gets a different HRESULT.
             TestStreamWriter w;
             w.BeginRecord(kTreeHeaderTag).Index(1).UInt32(1).EndRecord();
             return w.Bytes();
         }(), E_FAIL},
        {"view context cut short", [] {
             TestStreamWriter w;
             w.BeginRecord(kTreeViewContextTag).String(L"path").EndRecord();
             return w.Bytes();
         }(), E_FAIL},
        {"options without their value", [] {
             TestStreamWriter w;
             w.BeginRecord(kTreeOptionsTag).EndRecord();
             return w.Bytes();
         }(), E_FAIL},
        {"a record running past the end", [] {
             TestStreamWriter w;
             TreeHeader(w, {1});
             // Declares 100 bytes of content but writes a single index, so the stream ends inside
             // the record.
             w.RawHeader(kTreeNodeTag, 100).Index(1);
             return w.Bytes();
         }(), HRESULT_FROM_WIN32(ERROR_INVALID_DATA)},
        {"a name whose count runs past its record", [] {
             TestStreamWriter w;
             TreeHeader(w, {1});
             w.BeginRecord(kTreeNodeTag).Index(1).StringWithCount(50, L"X").Long(0).Long(0).EndRecord();
             return w.Bytes();
         }(), E_FAIL},
    };
    // One factory serves all the cases, so state left behind by a refused request would show in a
    // later case or in the import after the loop.
    CComPtr<IVMXETFFactory> factory = NewFactory();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRefused(factory, TestStreamWriter::ByteArrayVariant(c.stream), c.expected);
    }
    // The factory serves the next request as if nothing had happened.
    CComPtr<IVMXGroupTree> tree = Import(factory, TreeStream([](TestStreamWriter& w) { TreeHeader(w, {1}); }));
    EXPECT_TRUE(RootOf(tree));
}

TEST(GroupTreeRequest, PlaceholdersHaveABudgetPerRequest)
{
    CComPtr<IVMXETFFactory> factory = NewFactory();
    const auto padded = [](std::vector<std::int32_t> indexes) {
        return TreeStream([indexes](TestStreamWriter& w) {
            TreeHeader(w, {1});
            for (std::int32_t index : indexes)
                TreeNode(w, {L"X" + std::to_wstring(index), {index}});
        });
    };
    // A node at index n needs placeholders at 0 to n - 1, so index 1048576 uses exactly the
    // 1048576 allowed. Shape lists the loaded node and none of the placeholders.
    const std::int32_t budget = 1 << 20;
    CComPtr<IVMXGroupTree> tree = Import(factory, padded({budget}));
    EXPECT_EQ(L"Velmora Report Group Root{X1048576}", Shape(RootOf(tree)));
    ExpectRefused(factory, TestStreamWriter::ByteArrayVariant(padded({budget + 1})), E_FAIL);
    // Neither node breaks the budget alone, but their sum does: the first adds 524288
    // placeholders, the second fills 524289 to 1048577, which is 524289 more, 1048577 in all. The
    // + 2 allows for the slot the first node takes itself.
    ExpectRefused(factory, TestStreamWriter::ByteArrayVariant(padded({budget / 2, budget + 2})), E_FAIL);
    // The largest 32-bit index has to be refused too; adding one to it no longer fits a signed
    // 32-bit value.
    ExpectRefused(factory, TestStreamWriter::ByteArrayVariant(padded({0x7FFFFFFF})), E_FAIL);
}

// A child list gets room for the children its node's record tells when the first child comes,
// within a budget per request: counts far above the children that follow hold little memory.
TEST(GroupTreeRequest, ToldChildrenCountsReserveRoomWithinABudgetPerRequest)
{
    CComPtr<IVMXETFFactory> factory = NewFactory();
    constexpr int kParents = 500;
    constexpr std::int32_t kTold = 4000000;
    const CComVariant data = TestStreamWriter::ByteArrayVariant(TreeStream([](TestStreamWriter& w) {
        TreeHeader(w, {2, 0xFFFFFFFF, 0x7FFFFFFF});
        for (std::int32_t i = 0; i < kParents; ++i) {
            TreeNode(w, {L"P" + std::to_wstring(i), {i}, kTold});
            TreeNode(w, {L"C", {i, 0}, 0x7FFFFFFF});
        }
    }));
    const ULONGLONG before = AddressSpaceInUse();
    CComPtr<IVMXGroupTree> tree;
    ASSERT_EQ(S_OK, factory->GetGroupTree(data, &tree));
    EXPECT_LT(AddressSpaceInUse() - before, ULONGLONG(64) << 20);

    CComPtr<IVMXGroupTreeNode> root = RootOf(tree);
    long count = 0, told = 0;
    ASSERT_EQ(S_OK, root->GetNumberOfLoadedSubgroups(&count));
    EXPECT_EQ(kParents, count);
    CComPtr<IVMXGroupTreeNode> last = ChildAt(root, kParents - 1);
    EXPECT_EQ(L"P499{C}", Shape(last));
    ASSERT_EQ(S_OK, last->get_NumberOfChildren(&told));
    EXPECT_EQ(kTold, told);
}

TEST(GroupTreeRequest, TreesNestAtMostTheLimitDeep)
{
    CComPtr<IVMXETFFactory> factory = NewFactory();
    for (const StreamBytes& tooDeep : {HierarchyChain(kMaxNestingDepth + 1), PathChain(kMaxNestingDepth + 1)})
        ExpectRefused(factory, TestStreamWriter::ByteArrayVariant(tooDeep), E_FAIL);
    // Path and hierarchy nesting count together.
    ExpectRefused(factory, TestStreamWriter::ByteArrayVariant(TreeStream([](TestStreamWriter& w) {
                      // The node "top" is at depth 1 and the chain below it adds kMaxNestingDepth
                      // more, one too many. Counted apart, two path levels and kMaxNestingDepth
                      // hierarchy levels would both pass.
                      TreeHeader(w, {2});
                      TreeNode(w, {L"top", {0}});
                      for (int i = 0; i < static_cast<int>(kMaxNestingDepth); ++i)
                          TreeNode(w, {L"H", {0, i}, 0, static_cast<std::uint16_t>(i)});
                  })),
                  E_FAIL);

    // Each operation below has to cope with the deepest tree a request can load. The tree and its
    // clone are released at the end of each round, so their teardown runs at full depth as well.
    for (const StreamBytes& atLimit : {HierarchyChain(kMaxNestingDepth), PathChain(kMaxNestingDepth)}) {
        CComPtr<IVMXGroupTree> tree = Import(factory, atLimit);
        ASSERT_TRUE(tree);
        EXPECT_EQ(static_cast<int>(kMaxNestingDepth), Depth(RootOf(tree)));
        CComPtr<IVMXGroupTree> clone;
        ASSERT_EQ(S_OK, tree->Clone(VARIANT_TRUE, &clone));
        VARIANT_BOOL equal = VARIANT_FALSE;
        EXPECT_EQ(S_OK, clone->Equals(tree, &equal));
        EXPECT_EQ(VARIANT_TRUE, equal);
        CComPtr<ISPersistXml> persist;
        ASSERT_EQ(S_OK, tree->QueryInterface(IID_ISPersistXml, reinterpret_cast<void**>(&persist)));
        EXPECT_EQ(S_OK, persist->SaveXml(NewRoot(), TRUE, nullptr));
        CComPtr<IVMXGroupTree> found;
        // A search without a match is no failure: it answers S_OK and leaves the pointer empty.
        EXPECT_EQ(S_OK, tree->FindSubtreeByBSTRPath(CComBSTR(L"\\nothing"), &found));
        EXPECT_EQ(S_OK, tree->FindSubtreeByArrayPath(PathVariant({9, 9}), &found));  // searches all of it
        EXPECT_FALSE(found);
    }
}

TEST(GroupTreeRequest, AChildCollectionThatCannotBeMadeFailsTheRequest)
{
    const StreamBytes stream = TreeStream([](TestStreamWriter& w) {
        TreeHeader(w, {1});
        TreeNode(w, {L"X", {0}});
    });
    const CComVariant data = TestStreamWriter::ByteArrayVariant(stream);
    struct Case {
        const char* name;
        BlockedClass::Refused refused;
        HRESULT hr;
    };
    for (const Case& c : {Case{"no class object", BlockedClass::ClassObject, E_ACCESSDENIED},
                          Case{"no instances", BlockedClass::Instances, CLASS_E_CLASSNOTAVAILABLE}}) {
        SCOPED_TRACE(c.name);
        // A factory keeps the class object it got until a request fails: each case starts with one
        // that has none yet.
        CComPtr<IVMXETFFactory> factory = NewFactory();
        {
            BlockedClass blocked(CLSID_GroupTreeNodes, c.refused, c.hr);
            ExpectRefused(factory, data, c.hr);
            // A node made outside an import fails the same way.
            CComPtr<IVMXGroupTreeNode> node;
            EXPECT_EQ(c.hr, CoCreateInstance(CLSID_GroupTreeNode, nullptr, CLSCTX_INPROC_SERVER, IID_IVMXGroupTreeNode,
                                             reinterpret_cast<void**>(&node)));
            EXPECT_FALSE(node);
        }
        // With the class back, the next request is served.
        CComPtr<IVMXGroupTree> tree = Import(factory, stream);
        EXPECT_EQ(L"Velmora Report Group Root{X}", Shape(RootOf(tree)));
    }
}

namespace {

// In place of the registered record reader for the life of the object: each reader it makes reads
// through a real one, but its failingLong-th ReadLong (counted from 1) fails with hr.
class ReaderFailingOneLong {
public:
    ReaderFailingOneLong(int failingLong, HRESULT hr) : factory_(failingLong, hr)
    {
        EXPECT_EQ(S_OK, CoGetClassObject(CLSID_TSLVReader, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory,
                                         reinterpret_cast<void**>(&factory_.real)));
        EXPECT_EQ(S_OK, CoRegisterClassObject(CLSID_TSLVReader, &factory_, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE,
                                              &cookie_));
    }
    ~ReaderFailingOneLong()
    {
        if (cookie_)
            CoRevokeClassObject(cookie_);
    }
    ReaderFailingOneLong(const ReaderFailingOneLong&) = delete;
    ReaderFailingOneLong& operator=(const ReaderFailingOneLong&) = delete;

private:
    class Reader final : public ITSLVReader {
    public:
        Reader(CComPtr<ITSLVReader> real, int failingLong, HRESULT hr) : real_(real), left_(failingLong), hr_(hr) {}
        STDMETHODIMP QueryInterface(REFIID iid, void** ppv) override
        {
            if (!ppv)
                return E_POINTER;
            *ppv = nullptr;
            if (iid != IID_IUnknown && iid != IID_ITSLVReader)
                return E_NOINTERFACE;
            *ppv = static_cast<ITSLVReader*>(this);
            AddRef();
            return S_OK;
        }
        STDMETHODIMP_(ULONG) AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&refs_)); }
        STDMETHODIMP_(ULONG) Release() override
        {
            const LONG left = InterlockedDecrement(&refs_);
            if (left == 0)
                delete this;
            return static_cast<ULONG>(left);
        }
        STDMETHODIMP ReadLong(LONG* value, VARIANT_BOOL* atEnd) override
        {
            if (--left_ == 0)
                return hr_;
            return real_->ReadLong(value, atEnd);
        }
        STDMETHODIMP GetBytesLeft(ULONG* left) override { return real_->GetBytesLeft(left); }
        STDMETHODIMP NextRecord(USHORT* tag, VARIANT_BOOL* atEnd) override { return real_->NextRecord(tag, atEnd); }
        STDMETHODIMP Skip(ULONG cb) override { return real_->Skip(cb); }
        STDMETHODIMP ReadBytes(BYTE* buffer, ULONG cb, VARIANT_BOOL* atEnd) override
        {
            return real_->ReadBytes(buffer, cb, atEnd);
        }
        STDMETHODIMP ReadDateTime(DATE* v, VARIANT_BOOL* atEnd) override { return real_->ReadDateTime(v, atEnd); }
        STDMETHODIMP ReadTime(DATE* v, VARIANT_BOOL* atEnd) override { return real_->ReadTime(v, atEnd); }
        STDMETHODIMP ReadMeasure(LONG* v, VARIANT_BOOL* atEnd) override { return real_->ReadMeasure(v, atEnd); }
        STDMETHODIMP ReadPoint(LONG* x, LONG* y, VARIANT_BOOL* atEnd) override { return real_->ReadPoint(x, y, atEnd); }
        STDMETHODIMP ReadRect(LONG* a, LONG* b, LONG* c, LONG* d, VARIANT_BOOL* atEnd) override
        {
            return real_->ReadRect(a, b, c, d, atEnd);
        }
        STDMETHODIMP ReadSize(LONG* w, LONG* h, VARIANT_BOOL* atEnd) override { return real_->ReadSize(w, h, atEnd); }
        STDMETHODIMP ReadEnum(LONG* v, VARIANT_BOOL* atEnd) override { return real_->ReadEnum(v, atEnd); }
        STDMETHODIMP ReadDouble(double* v, VARIANT_BOOL* atEnd) override { return real_->ReadDouble(v, atEnd); }
        STDMETHODIMP ReadByte(BYTE* v, VARIANT_BOOL* atEnd) override { return real_->ReadByte(v, atEnd); }
        STDMETHODIMP ReadInt32(LONG* v, VARIANT_BOOL* atEnd) override { return real_->ReadInt32(v, atEnd); }
        STDMETHODIMP ReadUInt32(ULONG* v, VARIANT_BOOL* atEnd) override { return real_->ReadUInt32(v, atEnd); }
        STDMETHODIMP ReadInt16(SHORT* v, VARIANT_BOOL* atEnd) override { return real_->ReadInt16(v, atEnd); }
        STDMETHODIMP ReadUInt16(USHORT* v, VARIANT_BOOL* atEnd) override { return real_->ReadUInt16(v, atEnd); }
        STDMETHODIMP ReadDate(DATE* v, VARIANT_BOOL* atEnd) override { return real_->ReadDate(v, atEnd); }
        STDMETHODIMP ReadUInt8(BYTE* v, VARIANT_BOOL* atEnd) override { return real_->ReadUInt8(v, atEnd); }
        STDMETHODIMP ReadInt8(signed char* v, VARIANT_BOOL* atEnd) override { return real_->ReadInt8(v, atEnd); }
        STDMETHODIMP ReadIndex(USHORT* v, VARIANT_BOOL* atEnd) override { return real_->ReadIndex(v, atEnd); }
        STDMETHODIMP Attach(IStream* stream) override { return real_->Attach(stream); }
        STDMETHODIMP ReadSubRecordTag(USHORT* tag, ULONG* value) override
        {
            return real_->ReadSubRecordTag(tag, value);
        }
        STDMETHODIMP ReadString(ISequentialStream* sink, VARIANT_BOOL* atEnd) override
        {
            return real_->ReadString(sink, atEnd);
        }

    private:
        LONG refs_ = 1;
        CComPtr<ITSLVReader> real_;
        int left_;
        HRESULT hr_;
    };

    class Factory final : public ProcessClassFactory {
    public:
        Factory(int failingLong, HRESULT hr) : failingLong_(failingLong), hr_(hr) {}
        STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** ppv) override
        {
            if (!ppv)
                return E_POINTER;
            *ppv = nullptr;
            CComPtr<ITSLVReader> made;
            if (outer || !real)
                return CLASS_E_NOAGGREGATION;
            const HRESULT hr = real->CreateInstance(nullptr, IID_ITSLVReader, reinterpret_cast<void**>(&made));
            if (FAILED(hr))
                return hr;
            Reader* reader = new Reader(made, failingLong_, hr_);
            const HRESULT answer = reader->QueryInterface(iid, ppv);
            reader->Release();
            return answer;
        }

        CComPtr<IClassFactory> real;

    private:
        int failingLong_;
        HRESULT hr_;
    };

    Factory factory_;
    DWORD cookie_ = 0;
};

}  // namespace

TEST(GroupTreeRequest, AReaderThatFailsOnAPathEntryFailsTheRequestWithItsOwnError)
{
    const HRESULT refused = HRESULT_FROM_WIN32(ERROR_CRC);
    const StreamBytes stream = TreeStream([](TestStreamWriter& w) {
        TreeHeader(w, {1});
        TreeNode(w, {L"X", {0}});
    });
    // The header's root children count is the first long read, the node's path entry the second.
    ReaderFailingOneLong failing(2, refused);
    HRESULT hr = S_OK;
    EXPECT_FALSE(Import(NewFactory(), stream, &hr));
    EXPECT_EQ(refused, hr);
}
