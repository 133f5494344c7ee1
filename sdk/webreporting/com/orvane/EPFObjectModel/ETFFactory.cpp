/*
 * Turns a group-tree stream into a COM group tree. GetGroupTree resets the request state, and
 * HandleTreeRecord then takes the stream record by record. A header has to come before the nodes,
 * because it makes the root and the level flags they need; options apply to the nodes that follow
 * them. Nodes are placed by their index paths, with null placeholders where a sibling has not come
 * yet. After the read, FinishTreeRoot drops leftover placeholders and nests nodes by hierarchy
 * level where needed. Names and paths live in one arena, which is given to the tree.
 */
#include "ETFFactory.h"

#include <algorithm>
#include <utility>

#include "CGroupTree.h"
#include "CGroupTreeNode.h"
#include "ErrorBoundary.h"
#include "ErrorReporting.h"
#include "ModelImport.h"
#include "ObjectCreation.h"
#include "RecordReads.h"
#include "StreamRequest.h"
#include "VisitGuard.h"
#include "components/ComponentClassIds.h"

namespace {

constexpr const wchar_t* kFile = L"EPFObjectModel/ETFFactory";
constexpr DWORD kUserLanguage = 1024;

const RequestPlaces kRequestPlaces = {kFile, 179, 181, 183, 185, 233, 236, 245, 250, 265, 266, L"group-tree"};
constexpr long kAttachViewContextLines[] = {150, 152, 160};  // creation, view context, debug information
constexpr long kReadStreamLine = 190;
constexpr long kCreateTreeLine = 193;
constexpr long kAttachViewContextLine = 202;
constexpr long kNestingLine = 205;
constexpr long kPutTreeRootLine = 207;
constexpr long kPutHierarchicalLine = 209;
constexpr long kUnexpectedLine = 215;
constexpr long kReadStreamUnexpectedLine = 270;
constexpr long kLevelCountLine = 346;
constexpr long kLevelMaskLine = 352;
constexpr long kRootChildrenLine = 365;
constexpr long kCreateRootLine = 374;
constexpr long kOptionValueLine = 395;
constexpr long kOptionsBytesLeftLine = 399;
constexpr long kOptionByteLine = 404;
constexpr long kCreateNodeLine = 426;
constexpr long kGroupLevelLine = 430;
constexpr long kGroupNameLine = 435;
constexpr long kPutGroupLevelLine = 438;
constexpr long kPathEntryLine = 445;
constexpr long kNumberOfChildrenLine = 470;
constexpr long kPutNumberOfChildrenLine = 473;
constexpr long kNodeBytesLeftLine = 476;
constexpr long kLevelInHierarchyLine = 481;
constexpr long kPutLevelInHierarchyLine = 484;
constexpr long kUnusedLongLine = 488;
constexpr long kPutIsVisibleLine = 494;
constexpr long kPutNewQueryLine = 497;
constexpr long kPutHierarchicalGroupLine = 500;
constexpr long kLoadedSubgroupsLine = 504;
constexpr long kAddPlaceholderLine = 507;
constexpr long kPlaceholderLine = 508;
constexpr long kAddSubgroupLine = 511;
constexpr long kGetNthSubgroupLine = 543;
constexpr long kSubGroupNodesLine = 575;
constexpr long kCountLine = 581;
constexpr long kItemLine = 586;
constexpr long kLevelInHierarchyOfChildLine = 591;
constexpr long kLevelInHierarchyOfStartLine = 612;
constexpr long kLastSubgroupLine = 617;
constexpr long kMoveSubgroupLine = 628;
constexpr long kRebuildListLine = 642;

constexpr USHORT kEndTag = 0;
constexpr USHORT kHeaderTag = 400;
constexpr USHORT kNodeTag = 401;
constexpr USHORT kOptionsTag = 402;
constexpr USHORT kClearOptionsTag = 403;
constexpr USHORT kViewContextTag = 404;
constexpr USHORT kDebugInformationTag = 405;

[[noreturn]] void RaiseTooDeep(long line)
{
    // The text spells out the limit that the checks take from kMaxNestingDepth, so the two must
    // change together.
    RaiseError(kUserLanguage, E_FAIL, L"The group tree nests deeper than 256 levels", kFile, line, nullptr);
}

VARIANT_BOOL Bool(bool value) noexcept
{
    return value ? VARIANT_TRUE : VARIANT_FALSE;
}

}  // namespace

CETFFactory::CETFFactory() noexcept : m_requests(kRequestPlaces), m_childCollections(CLSID_GroupTreeNodes) {}

void CETFFactory::FinalRelease()
{
    m_levelFlags.clear();
    m_pathIndexes.clear();
    m_pathNodes.clear();
    m_placedUnder.Release();
    m_placedInto.Release();
    m_viewContext.reset();
    m_debugInformation.reset();
    m_requests.Release();
    m_childCollections.Forget();
}

// Puts the factory back to an empty state, since the same object can serve one request after
// another. The cached path and the cached parent must go too: they point into the previous tree,
// and a path that matched them would place a new node there.
void CETFFactory::StartRequest()
{
    m_pathIndexes.clear();
    m_pathNodes.clear();
    m_placedUnder.Release();
    m_placedInto.Release();
    m_levelsInHierarchy = false;
    m_openPlaceholders = 0;
    m_root.Release();
    m_hierarchicalTree = false;
    m_levelCount = 0;
    m_levelFlags.clear();
    m_optionValue = 0;
    m_newQueryOption = false;
    m_hierarchicalGroupOption = false;
    m_viewContext.reset();
    m_debugInformation.reset();
    // Both allowances are for the whole request, not for one node, so many small gaps or child
    // counts add up against the same limit.
    m_paddingLeft = kMaxPadding;
    m_reserveLeft = kMaxReserve;
    m_arena = StringArenaRef::Create();
}

STDMETHODIMP CETFFactory::GetGroupTree(VARIANT etfData, IVMXGroupTree** ppGroupTree)
{
    if (!ppGroupTree)
        return E_POINTER;
    *ppGroupTree = nullptr;
    // Every node's child collection comes from the GroupTreeNodes class object the factory holds.
    return m_requests.Serve(kUnexpectedLine, [&] {
        SAFEARRAY* bytes = StreamBytesOf(etfData, kFile, kRequestPlaces.streamData);
        StartRequest();
        const RequestStream opened = m_requests.OpenStream(bytes);
        CheckHResult(kFile, kReadStreamLine, ReadTreeStream(opened.stream));

        CComPtr<CComObject<CGroupTree>> created;
        CheckHResult(kFile, kCreateTreeLine, CreateObject<CGroupTree>(created));
        CComPtr<IVMXGroupTree> tree(created->GetMainInterface());
        const StringArenaRef arena = std::move(m_arena);  // the tree owns it from now on
        model_import::GiveTreeArena(*created, arena);

        CheckHResult(kFile, kAttachViewContextLine, AttachViewContext(tree, arena));
        // The nesting is finished before the root is put on the tree, so a tree that cannot be
        // nested raises an error here and the caller's pointer stays null.
        CComPtr<IVMXGroupTreeNode> root = FinishTreeRoot();
        CheckHResult(kFile, kPutTreeRootLine, tree->put_TreeRoot(root));
        CheckHResult(kFile, kPutHierarchicalLine, tree->put_IsHierarchicalTree(Bool(m_hierarchicalTree)));
        *ppGroupTree = tree.Detach();
    }, &m_childCollections);
}

// Errors raised while records are read come back as an HRESULT, which GetGroupTree checks before
// it makes a tree.
HRESULT CETFFactory::ReadTreeStream(IStream* stream)
{
    return ComBoundary(kFile, kReadStreamUnexpectedLine, [&] {
        m_reader = m_requests.Reader();
        m_requests.ReadRecords(stream, [this](USHORT tag, RecordStep& step) { return HandleTreeRecord(tag, step); });
        // The cached parent and its list serve only the placing of nodes. If the read fails before
        // this point, StartRequest releases them at the next request.
        m_placedUnder.Release();
        m_placedInto.Release();
    });
}

// Returning false reports a bad record; the step tells the record loop how to go on. Unknown tags
// are skipped, so they do not fail the stream.
bool CETFFactory::HandleTreeRecord(USHORT tag, RecordStep& after)
{
    switch (tag) {
    case kEndTag:
        after = RecordStep::Stop;
        return true;
    case kHeaderTag:
        return ReadTreeHeader();
    case kNodeTag:
        return ReadTreeNode();
    case kOptionsTag:
        return ReadTreeOptions();
    // Nodes after this record get cleared options. The tree's own hierarchical mark is left set if
    // an earlier options record set it.
    case kClearOptionsTag:
        m_optionValue = 0;
        m_newQueryOption = false;
        m_hierarchicalGroupOption = false;
        after = RecordStep::SkipRest;
        return true;
    case kViewContextTag: {
        // A record that fails leaves the one read before in its place.
        auto record = std::make_unique<CEPFViewContext>();
        if (!record->ReadFromStream(m_reader, m_arena.Get()))
            return false;
        m_viewContext = std::move(record);
        return true;
    }
    case kDebugInformationTag: {
        auto record = std::make_unique<CEPFDebugInformation>();
        if (!record->ReadFromStream(m_reader, m_arena.Get()))
            return false;
        m_debugInformation = std::move(record);
        return true;
    }
    default:
        after = RecordStep::SkipRest;
        return true;
    }
}

void CETFFactory::AllocLevelFlags(USHORT count)
{
    m_levelCount = count;
    // One flag more than the count, because the flags are indexed by level and level 0 is the
    // root: a count of 3 gives levels 0 to 3.
    m_levelFlags.assign(static_cast<size_t>(count) + 1, 1);
}

// Reads the level count, the visibility mask and the root's child count. A repeated header
// replaces the flags and the highest level ReadTreeNode accepts, and its child count is read but
// dropped, so the root and the nodes already under it stay.
bool CETFFactory::ReadTreeHeader()
{
    RecordReads read(m_reader, kFile);
    USHORT count = 0;
    if (!read.Index(count, kLevelCountLine))
        return false;
    AllocLevelFlags(count);
    ULONG mask = 0;
    if (!read.UInt32(mask, kLevelMaskLine))
        return false;
    mask |= 1;  // the root is always visible
    // Bit n is the visibility of level n: with three levels, a mask of 10 becomes 11 with the
    // root's bit, so levels 0, 1 and 3 are visible and level 2 is hidden. Levels from 32 up have
    // no bit and are hidden.
    for (size_t level = 0; level < m_levelFlags.size(); ++level)
        m_levelFlags[level] = level < 32 ? (mask >> level) & 1 : 0;  // never a shift by 32 or more
    LONG rootChildren = 0;
    if (!read.Long(rootChildren, kRootChildrenLine))
        return false;
    if (m_root)
        return true;  // a later header changes only the level flags
    CComPtr<CComObject<CGroupTreeNode>> root;
    CheckHResult(kFile, kCreateRootLine, model_import::CreateTreeNode(root, m_childCollections));
    model_import::FillTreeRoot(*root, rootChildren);
    m_root = root->GetMainInterface();
    return true;
}

bool CETFFactory::ReadTreeOptions()
{
    RecordReads read(m_reader, kFile);
    if (!read.Index(m_optionValue, kOptionValueLine))
        return false;
    if (read.BytesLeft(kOptionsBytesLeftLine) > 0) {
        BYTE options = 0;
        if (!read.Byte(options, kOptionByteLine))
            return false;
        // The two bits have opposite senses: a clear bit 0 asks for a new query, a set bit 1 marks
        // a hierarchical group. So 0 gives new query alone, 2 gives both and 3 gives hierarchical
        // alone. Without the byte, both options keep their earlier values.
        m_newQueryOption = (options & 1) == 0;
        m_hierarchicalGroupOption = (options & 2) != 0;
    }
    // One hierarchical group marks the whole tree, and no later options record takes that back.
    if (m_hierarchicalGroupOption)
        m_hierarchicalTree = true;
    return true;
}

// Reads one node and puts it under its parent. The last path entry is the node's index among its
// siblings and the entries before it lead to the parent: path 2, 0, 1 is child 1 of child 0 of the
// root's child 2. A parent must therefore come earlier in the stream than its children; otherwise
// the record fails.
bool CETFFactory::ReadTreeNode()
{
    CComPtr<CComObject<CGroupTreeNode>> node;
    CheckHResult(kFile, kCreateNodeLine, model_import::CreateTreeNode(node, m_childCollections));
    RecordReads read(m_reader, kFile, m_arena.Get());
    USHORT level = 0;
    if (!read.Index(level, kGroupLevelLine))
        return false;
    // A node needs a path to be placed by and a level flag to take its visibility from.
    if (level == 0 || level > m_levelCount)
        return false;
    // Checked before the path is allocated, so it bounds both that array and the depth of the tree
    // as it is read.
    if (level > kMaxNestingDepth)
        RaiseTooDeep(kGroupLevelLine);
    LPWSTR name = nullptr;
    if (!read.String(name, kGroupNameLine))
        return false;
    CheckHResult(kFile, kPutGroupLevelLine, node->put_GroupLevel(level));

    ULONG* path = m_arena->AllocateRecords<ULONG>(level);
    if (!path)
        return false;
    for (USHORT i = 0; i < level; ++i) {
        LONG entry = 0;
        if (!read.Long(entry, kPathEntryLine))
            return false;
        path[i] = static_cast<ULONG>(entry);
    }
    IVMXGroupTreeNode* parent = FindParentByPath(level, path);
    if (!parent)
        return false;
    model_import::FillTreeNode(*node, m_arena, name, path, level);

    LONG children = 0;
    if (!read.Long(children, kNumberOfChildrenLine))
        return false;
    CheckHResult(kFile, kPutNumberOfChildrenLine, node->put_NumberOfChildren(children));
    // This part is optional. The second number has to be read to keep the record's order, but its
    // value is not used.
    if (read.BytesLeft(kNodeBytesLeftLine) > 0) {
        USHORT levelInHierarchy = 0;
        LONG unused = 0;
        if (!read.Index(levelInHierarchy, kLevelInHierarchyLine))
            return false;
        CheckHResult(kFile, kPutLevelInHierarchyLine, node->put_LevelInHierarchy(levelInHierarchy));
        // One node with a level above 0 is enough to make FinishTreeRoot go through the whole
        // tree.
        if (levelInHierarchy > 0)
            m_levelsInHierarchy = true;
        if (!read.Long(unused, kUnusedLongLine))
            return false;
    }
    // The level was checked against m_levelCount above, so the index is within the flags.
    CheckHResult(kFile, kPutIsVisibleLine, node->put_IsVisible(Bool(m_levelFlags[level] == 1)));
    CheckHResult(kFile, kPutNewQueryLine, node->put_IsNewQueryNeededForChildren(Bool(m_newQueryOption)));
    CheckHResult(kFile, kPutHierarchicalGroupLine, node->put_IsHierarchicalGroup(Bool(m_hierarchicalGroupOption)));
    return PlaceNode(parent, path[level - 1], node->GetMainInterface());
}

// Returns the node that the path without its last entry leads to, or null. The last walk is kept
// in two parallel vectors, indexes and nodes, so siblings need no new walk. After path 2, 0, 1
// they hold 2, 0: path 2, 0, 2 makes no call, and path 2, 1, 0 makes one. The result is a borrowed
// pointer, kept alive by m_pathNodes or m_root. The cache stays valid because placing a node only
// appends to a list or fills a placeholder, so an index already walked keeps its node.
IVMXGroupTreeNode* CETFFactory::FindParentByPath(ULONG level, const ULONG* path)
{
    // The part of the path the last walk went down already.
    const size_t wanted = level > 0 ? level - 1 : 0;
    size_t shared = 0;
    while (shared < wanted && shared < m_pathIndexes.size() && m_pathIndexes[shared] == path[shared])
        ++shared;
    // Cut back before the walk, so both vectors still describe the same shorter path if a call
    // below raises an error.
    m_pathIndexes.resize(shared);
    m_pathNodes.resize(shared);
    IVMXGroupTreeNode* current = shared ? m_pathNodes.back().p : m_root.p;
    for (size_t i = shared; current && i < wanted; ++i) {
        CComPtr<IVMXGroupTreeNode> next;
        CheckHResult(kFile, kGetNthSubgroupLine, current->GetNthSubgroup(static_cast<long>(path[i]), &next));
        current = next;  // a placeholder there: not found
        if (current) {
            m_pathIndexes.push_back(path[i]);
            m_pathNodes.push_back(std::move(next));
        }
    }
    return current;
}

// Puts the node at its index in the parent's list. With 2 children there and index 5, three
// placeholders go in at 2, 3 and 4 and the node lands at 5; a later node with index 3 then fills
// its placeholder. m_openPlaceholders follows this, up by 3 and down by 1, and tells
// FinishTreeRoot whether any gap is left.
bool CETFFactory::PlaceNode(IVMXGroupTreeNode* parent, ULONG index, IVMXGroupTreeNode* node)
{
    // The new node is never the parent itself, so it goes straight into the parent's list.
    // Consecutive nodes mostly share their parent, whose list is then at hand already.
    if (m_placedUnder != parent) {
        m_placedUnder.Release();
        m_placedInto.Release();
        CheckHResult(kFile, kLoadedSubgroupsLine, parent->get_SubGroupNodes(&m_placedInto));
        if (!m_placedInto)
            return false;
        // Remembered after the list is known to be there, so a failed fetch cannot leave a parent
        // cached without its list.
        m_placedUnder = parent;
    }
    IVMXGroupTreeNodes* children = m_placedInto;
    long loaded = 0;
    CheckHResult(kFile, kLoadedSubgroupsLine, children->get_Count(&loaded));
    const ULONG count = static_cast<ULONG>(loaded);
    if (index < count) {
        // The node fills the placeholder at its index; a place already taken is a duplicate path.
        CComPtr<IVMXGroupTreeNode> there;
        CheckHResult(kFile, kPlaceholderLine, children->get_Item(static_cast<long>(index), &there));
        if (there)
            return false;
        CheckHResult(kFile, kAddSubgroupLine, children->put_Item(static_cast<long>(index), node));
        --m_openPlaceholders;
        return true;
    }
    // The index comes from the stream, and a path entry of -1 arrives as 4294967295. The allowance
    // keeps such an index from filling the list with placeholders. The subtraction cannot wrap,
    // because index is at least count here.
    if (index - count > m_paddingLeft)
        return false;
    // Room is reserved once, for the first child; later the list already has entries.
    if (count == 0)
        ReserveChildren(parent, children);
    m_paddingLeft -= index - count;
    m_openPlaceholders += index - count;
    for (ULONG i = count; i < index; ++i)
        CheckHResult(kFile, kAddPlaceholderLine, children->Add(nullptr));
    CheckHResult(kFile, kAddSubgroupLine, children->Add(node));
    return true;
}

// Makes room for the number of children the stream announced for this parent. That number is not
// checked against the nodes that really come, so it is cut to what is left of the request's
// allowance. Counts of 1 or less, negative ones included, reserve nothing.
void CETFFactory::ReserveChildren(IVMXGroupTreeNode* parent, IVMXGroupTreeNodes* children)
{
    long told = 0;
    parent->get_NumberOfChildren(&told);
    if (told <= 1 || m_reserveLeft == 0)
        return;
    const ULONG room = std::min(static_cast<ULONG>(told), m_reserveLeft);
    m_reserveLeft -= room;
    // Only room: without it the list grows as the children come.
    children->EnsureCapacity(static_cast<long>(room));
}

// Removes placeholders and moves nodes with a hierarchy level under earlier siblings, in place.
// Siblings A, B, C, D with levels 0, 1, 2, 1 become A with children B and D, and C under B: C is 2
// above A, so the search steps down to A's last child B, where the difference is 1. On false or an
// error, part of the tree may have been moved already.
bool CETFFactory::NormalizeChildNodes(IVMXGroupTreeNode* root)
{
    if (!root)
        return false;
    // One frame per node whose children are being normalized, in place of recursion: the
    // children as they were, the next one to look at, and those that stay in the list.
    struct Frame {
        CComPtr<IVMXGroupTreeNodes> list;
        std::vector<CComPtr<IVMXGroupTreeNode>> children;
        std::vector<CComPtr<IVMXGroupTreeNode>> kept;
        size_t next = 0;
        ULONG depth = 0;  // of the node whose list this is, below the root
    };
    std::vector<Frame> frames;
    // Takes a copy of the node's children and opens a frame for them. The loop walks the copy, so
    // the list itself is not changed until the frame ends. A node without a list gets no frame.
    auto enter = [&frames](IVMXGroupTreeNode* node, ULONG depth) {
        if (depth > kMaxNestingDepth)
            RaiseTooDeep(kNestingLine);
        CComPtr<IVMXGroupTreeNodes> list;
        CheckHResult(kFile, kSubGroupNodesLine, node->get_SubGroupNodes(&list));
        if (!list)
            return;
        long count = 0;
        CheckHResult(kFile, kCountLine, list->get_Count(&count));
        Frame frame;
        frame.depth = depth;
        frame.children.resize(static_cast<size_t>(count));
        for (long i = 0; i < count; ++i)
            CheckHResult(kFile, kItemLine, list->get_Item(i, &frame.children[static_cast<size_t>(i)]));
        frame.list = list;
        frames.push_back(std::move(frame));
    };
    enter(root, 0);
    while (!frames.empty()) {
        // This reference is good only until enter is called, since a new frame can move the
        // vector's storage. The code below therefore finishes with the frame, and copies its
        // depth, before entering a child.
        Frame& frame = frames.back();
        if (frame.next == frame.children.size()) {
            // One pass over the list: placeholders and moved nodes go, the rest stay in order.
            if (frame.kept.size() != frame.children.size()) {
                // Equal sizes mean nothing was dropped, and the list is left alone. Until this
                // rebuild a moved node is still in its old list as well.
                CheckHResult(kFile, kRebuildListLine, frame.list->RemoveAll());
                for (const auto& child : frame.kept)
                    CheckHResult(kFile, kRebuildListLine, frame.list->Add(child));
            }
            frames.pop_back();
            continue;
        }
        CComPtr<IVMXGroupTreeNode> child = frame.children[frame.next++];
        if (!child)
            continue;
        const ULONG depth = frame.depth + 1;
        long level = 0;
        CheckHResult(kFile, kLevelInHierarchyOfChildLine, child->get_LevelInHierarchy(&level));
        // Without an earlier sibling that stayed there is nothing to move under, so the first
        // child stays whatever its level.
        if (level <= 0 || frame.kept.empty()) {
            frame.kept.push_back(child);
            // The child's subtree is finished before its next sibling is looked at. This order
            // matters: a later sibling may be moved into that subtree, and a rebuild from the
            // child's older copy after that would drop it again.
            enter(child, depth);
            continue;
        }
        // Under the nearest earlier sibling that stayed, descending through last children while
        // the level difference is more than 1.
        CComPtr<IVMXGroupTreeNode> start = frame.kept.back();
        ULONG startDepth = depth;
        for (;;) {
            long startLevel = 0;
            CheckHResult(kFile, kLevelInHierarchyOfStartLine, start->get_LevelInHierarchy(&startLevel));
            // Widened to 64 bits so that levels far apart cannot overflow the subtraction.
            if (static_cast<LONGLONG>(level) - startLevel <= 1)
                break;
            CComPtr<IVMXGroupTreeNode> last;
            CheckHResult(kFile, kLastSubgroupLine, start->GetLastSubgroup(&last));
            // The levels skip a step, such as level 2 after a childless sibling of level 0; there
            // is no node to hang the child on.
            if (!last)
                return false;
            start = last;
            if (++startDepth >= kMaxNestingDepth)
                RaiseTooDeep(kNestingLine);
        }
        if (startDepth + 1 > kMaxNestingDepth)
            RaiseTooDeep(kNestingLine);
        CheckHResult(kFile, kMoveSubgroupLine, start->AddSubgroup(child));
        // A moved child still has its own children to go through, now counted from its new depth.
        enter(child, startDepth + 1);
    }
    return true;
}

// Gives the root for the finished tree. The nesting changes nodes in place, so the result is the
// node m_root holds, whether or not anything had to move.
CComPtr<IVMXGroupTreeNode> CETFFactory::FinishTreeRoot()
{
    CComPtr<IVMXGroupTreeNode> root = m_root;
    if (!root)
        return root;  // a stream without a header gives a tree without a root
    // Without levels in the hierarchy or placeholders left, every child stays where it was read
    // (and nests no deeper than its path, which the read has bounded).
    if (!m_levelsInHierarchy && m_openPlaceholders == 0)
        return root;
    if (!NormalizeChildNodes(root))
        RaiseError(kUserLanguage, E_FAIL, L"The group tree cannot be nested by its hierarchy levels", kFile, kNestingLine,
                   nullptr);
    return root;
}

// Passes on the last view-context and debug records read, or null for a kind the stream did not
// have. The arena is a parameter because GetGroupTree has moved it out of m_arena by now, and the
// strings of both records were read into it.
HRESULT CETFFactory::AttachViewContext(IVMXGroupTree* tree, const StringArenaRef& arena)
{
    return model_import::AttachViewContext(tree, m_viewContext.get(), m_debugInformation.get(), arena,
                                           {kFile, kAttachViewContextLines[0], kAttachViewContextLines[1], kAttachViewContextLines[2]});
}
