/*
 * Turns the bytes of one group-tree stream into a finished group tree. A request clears its state
 * and loops over tagged records: the header makes the root and the level flags, options apply to
 * the nodes read after them, and a node needs its parent to be in place already. When the records
 * end, the view context and debug information are attached and the nodes are re-nested by
 * hierarchy level before the root goes into the tree. Names and paths live in an arena that passes
 * to the tree, while the reader is kept for the next request.
 */
#include "ETFFactory.h"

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
constexpr DWORD kContext = 0x17;  // in-process, handler, local and remote servers
constexpr DWORD kUserLanguage = 1024;

constexpr USHORT kEndTag = 0;
constexpr USHORT kHeaderTag = 400;
constexpr USHORT kNodeTag = 401;
constexpr USHORT kOptionsTag = 402;
constexpr USHORT kClearOptionsTag = 403;
constexpr USHORT kViewContextTag = 404;
constexpr USHORT kDebugInformationTag = 405;

[[noreturn]] void RaiseTooDeep(long line)
{
    RaiseError(kUserLanguage, E_FAIL, L"The group tree nests deeper than 256 levels", kFile, line, nullptr);
}

// VARIANT_TRUE is -1, so a bool is mapped here and not just cast.
VARIANT_BOOL Bool(bool value) noexcept
{
    return value ? VARIANT_TRUE : VARIANT_FALSE;
}

}  // namespace

void CETFFactory::FinalRelease()
{
    m_levelFlags.clear();
    m_viewContext.reset();
    m_debugInformation.reset();
}

// Puts the state back to its start values, so that nothing of an earlier tree, even one that
// failed halfway, reaches this one; only m_reader is kept. The arena is made new because the tree
// of an earlier request may still be using the old one.
void CETFFactory::StartRequest()
{
    m_root.Release();
    m_hierarchicalTree = false;
    m_levelCount = 0;
    m_levelFlags.clear();
    m_optionValue = 0;
    m_newQueryOption = false;
    m_hierarchicalGroupOption = false;
    m_viewContext.reset();
    m_debugInformation.reset();
    m_paddingLeft = kMaxPadding;
    m_arena = StringArenaRef::Create();
}

// The result is nulled first and set in the last step, so a request that fails on the way hands
// out no partial tree.
STDMETHODIMP CETFFactory::GetGroupTree(VARIANT etfData, IVMXGroupTree** ppGroupTree)
{
    if (!ppGroupTree)
        return E_POINTER;
    *ppGroupTree = nullptr;
    return ComBoundary(kFile, 215, [&] {
        SAFEARRAY* bytes = StreamBytesOf(etfData, kFile, 179);
        StartRequest();

        CComPtr<ICommonByteArray> byteArray;
        ThrowIfFailed(kFile, 181,
                      CoCreateInstance(CLSID_CommonByteArray, nullptr, kContext, IID_ICommonByteArray,
                                       reinterpret_cast<void**>(&byteArray)),
                      L"ByteArray");
        CheckHResult(kFile, 183, byteArray->LoadFromSafeArray(bytes, VARIANT_FALSE));
        CComPtr<IStream> stream;
        CheckHResult(kFile, 185, stream.QueryFrom(byteArray));

        // Every node's child collection comes from one GroupTreeNodes class object, got on the
        // first node and held until the request ends.
        HeldClassObject childCollections(CLSID_GroupTreeNodes);
        CheckHResult(kFile, 190, ReadTreeStream(stream, childCollections));

        CComPtr<CComObject<CGroupTree>> created;
        CheckHResult(kFile, 193, CreateObject<CGroupTree>(created));
        CComPtr<IVMXGroupTree> tree(created->GetMainInterface());
        // The local reference also covers the attachment below, where the view-context and debug
        // records still point into the arena.
        const StringArenaRef arena = std::move(m_arena);  // the tree owns it from now on
        model_import::GiveTreeArena(*created, arena);

        CheckHResult(kFile, 202, AttachViewContext(tree, arena));
        CComPtr<IVMXGroupTreeNode> root = FinishTreeRoot();
        CheckHResult(kFile, 207, tree->put_TreeRoot(root));
        CheckHResult(kFile, 209, tree->put_IsHierarchicalTree(Bool(m_hierarchicalTree)));
        *ppGroupTree = tree.Detach();
    });
}

// Reads records until the stream ends, an end tag comes or a record fails. A record that fails is
// not skipped: it ends the request with an error naming its tag, because later nodes may depend on
// it.
HRESULT CETFFactory::ReadTreeStream(IStream* stream, HeldClassObject& childCollections)
{
    return ComBoundary(kFile, 270, [&]() -> HRESULT {
        if (!m_reader)
            ThrowIfFailed(kFile, 233,
                          CoCreateInstance(CLSID_TSLVReader, nullptr, kContext, IID_ITSLVReader,
                                           reinterpret_cast<void**>(&m_reader)),
                          L"TSLV");
        AttachedReader attached(m_reader, stream, kFile, 236);
        for (;;) {
            USHORT tag = 0;
            VARIANT_BOOL atEnd = VARIANT_FALSE;
            CheckHResult(kFile, 245, m_reader->NextRecord(&tag, &atEnd));
            if (atEnd)
                return S_OK;
            After after = After::Next;
            if (!HandleTreeRecord(tag, after, childCollections)) {
                wchar_t message[80];
                _snwprintf(message, 80, L"The group-tree record of tag %u cannot be read", static_cast<unsigned>(tag));
                // _snwprintf writes no terminator when the text fills the buffer.
                message[79] = L'\0';
                RaiseError(kUserLanguage, E_FAIL, message, kFile, 250, nullptr);
            }
            if (after == After::Stop)
                return S_OK;
            // What the handler left unread is stepped over by its byte count, so the next turn
            // starts at a record boundary.
            if (after == After::SkipRest) {
                ULONG left = 0;
                CheckHResult(kFile, 265, m_reader->GetBytesLeft(&left));
                CheckHResult(kFile, 266, m_reader->Skip(left));
            }
        }
    });
}

bool CETFFactory::HandleTreeRecord(USHORT tag, After& after, HeldClassObject& childCollections)
{
    after = After::Next;
    switch (tag) {
    case kEndTag:
        after = After::Stop;
        return true;
    case kHeaderTag:
        return ReadTreeHeader(childCollections);
    case kNodeTag:
        return ReadTreeNode(childCollections);
    case kOptionsTag:
        return ReadTreeOptions();
    // Clears the options for the nodes that follow. m_hierarchicalTree stays set, since one
    // hierarchical option marks the whole tree.
    case kClearOptionsTag:
        m_optionValue = 0;
        m_newQueryOption = false;
        m_hierarchicalGroupOption = false;
        after = After::SkipRest;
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
    // An unknown tag is no error: its content is skipped and reading goes on.
    default:
        after = After::SkipRest;
        return true;
    }
}

void CETFFactory::AllocLevelFlags(USHORT count)
{
    m_levelCount = count;
    // Index 0 is the root, so 3 levels need 4 flags. The count is widened before the addition, so
    // 65535 gives 65536 flags and does not wrap to none.
    m_levelFlags.assign(static_cast<size_t>(count) + 1, 1);
}

bool CETFFactory::ReadTreeHeader(HeldClassObject& childCollections)
{
    RecordReads read(m_reader, kFile);
    USHORT count = 0;
    if (!read.Index(count, 346))
        return false;
    AllocLevelFlags(count);
    ULONG mask = 0;
    if (!read.UInt32(mask, 352))
        return false;
    mask |= 1;  // the root is always visible
    // Bit n of the mask is the visibility of level n. With 3 levels, a mask of 4 becomes 5 through
    // the root bit and gives the flags 1, 0, 1, 0. Levels from 32 up have no bit and are hidden.
    for (size_t level = 0; level < m_levelFlags.size(); ++level)
        m_levelFlags[level] = level < 32 ? (mask >> level) & 1 : 0;  // never a shift by 32 or more
    LONG rootChildren = 0;
    if (!read.Long(rootChildren, 365))
        return false;
    // Nodes already placed hang under the first root, so it stays, and the child count of the
    // later header is read but not used.
    if (m_root)
        return true;  // a later header changes only the level flags
    CComObject<CGroupTreeNode>* root = nullptr;
    CheckHResult(kFile, 374, model_import::CreateTreeNode(&root, m_root, childCollections));
    model_import::FillTreeRoot(*root, rootChildren);
    return true;
}

bool CETFFactory::ReadTreeOptions()
{
    RecordReads read(m_reader, kFile);
    if (!read.Index(m_optionValue, 395))
        return false;
    // The option byte may be absent; both flags then keep the values of the record before.
    if (read.BytesLeft(399) > 0) {
        BYTE options = 0;
        if (!read.Byte(options, 404))
            return false;
        // Bit 0 counts when clear and bit 1 when set: a byte of 2 turns both options on, a byte of
        // 1 turns both off.
        m_newQueryOption = (options & 1) == 0;
        m_hierarchicalGroupOption = (options & 2) != 0;
    }
    if (m_hierarchicalGroupOption)
        m_hierarchicalTree = true;
    return true;
}

// Builds one node from its record and links it in the last step, so a record that fails earlier
// leaves the tree as it was. The path is followed through nodes already placed, which means a
// parent's record must come before those of its children.
bool CETFFactory::ReadTreeNode(HeldClassObject& childCollections)
{
    CComObject<CGroupTreeNode>* created = nullptr;
    CComPtr<IVMXGroupTreeNode> node;
    CheckHResult(kFile, 426, model_import::CreateTreeNode(&created, node, childCollections));
    RecordReads read(m_reader, kFile, m_arena.Get());
    USHORT level = 0;
    if (!read.Index(level, 430))
        return false;
    // A node needs a path to be placed by and a level flag to take its visibility from.
    if (level == 0 || level > m_levelCount)
        return false;
    if (level > kMaxNestingDepth)
        RaiseTooDeep(430);
    LPWSTR name = nullptr;
    if (!read.String(name, 435))
        return false;
    CheckHResult(kFile, 438, node->put_GroupLevel(level));

    // The path goes into the arena because the node keeps a pointer to it after this call.
    ULONG* path = m_arena->AllocateRecords<ULONG>(level);
    if (!path)
        return false;
    for (USHORT i = 0; i < level; ++i) {
        LONG entry = 0;
        VARIANT_BOOL atEnd = VARIANT_FALSE;
        // A reader failure and an early end both reject the record here.
        if (FAILED(m_reader->ReadLong(&entry, &atEnd)) || atEnd)
            return false;
        // A negative last entry turns into a huge index: -1 becomes 4294967295, which PlaceNode
        // refuses as beyond the padding budget.
        path[i] = static_cast<ULONG>(entry);
    }
    CComPtr<IVMXGroupTreeNode> parent = FindParentByPath(level, path);
    if (!parent)
        return false;
    model_import::FillTreeNode(*created, m_arena, name, path, level);

    LONG children = 0;
    if (!read.Long(children, 470))
        return false;
    CheckHResult(kFile, 473, node->put_NumberOfChildren(children));
    // The hierarchy level is optional. When it is there, a further number must follow, which is
    // read and dropped.
    if (read.BytesLeft(476) > 0) {
        USHORT levelInHierarchy = 0;
        LONG unused = 0;
        if (!read.Index(levelInHierarchy, 481))
            return false;
        CheckHResult(kFile, 484, node->put_LevelInHierarchy(levelInHierarchy));
        if (!read.Long(unused, 488))
            return false;
    }
    // The level check above keeps this index inside the vector of m_levelCount + 1 flags. The two
    // options below are those in force at this point of the stream.
    CheckHResult(kFile, 494, node->put_IsVisible(Bool(m_levelFlags[level] == 1)));
    CheckHResult(kFile, 497, node->put_IsNewQueryNeededForChildren(Bool(m_newQueryOption)));
    CheckHResult(kFile, 500, node->put_IsHierarchicalGroup(Bool(m_hierarchicalGroupOption)));
    return PlaceNode(parent, path[level - 1], node);
}

// Follows all path entries but the last, starting at the root. For the path 2, 0, 5 it takes child
// 2 of the root and then child 0 of that node; the 5 is left for PlaceNode. A path of one entry
// gives the root itself. The result is null when a placeholder is met on the way.
CComPtr<IVMXGroupTreeNode> CETFFactory::FindParentByPath(ULONG level, const ULONG* path)
{
    CComPtr<IVMXGroupTreeNode> current = m_root;
    for (ULONG i = 0; current && i + 1 < level; ++i) {
        CComPtr<IVMXGroupTreeNode> next;
        CheckHResult(kFile, 543, current->GetNthSubgroup(static_cast<long>(path[i]), &next));
        current = next;  // a placeholder there: not found
    }
    return current;
}

bool CETFFactory::PlaceNode(IVMXGroupTreeNode* parent, ULONG index, IVMXGroupTreeNode* node)
{
    long loaded = 0;
    CheckHResult(kFile, 504, parent->GetNumberOfLoadedSubgroups(&loaded));
    const ULONG count = static_cast<ULONG>(loaded);
    if (index < count) {
        // The node fills the placeholder at its index; a place already taken is a duplicate path.
        CComPtr<IVMXGroupTreeNode> there;
        CheckHResult(kFile, 508, parent->GetNthSubgroup(static_cast<long>(index), &there));
        if (there)
            return false;
        CComPtr<IVMXGroupTreeNodes> children;
        CheckHResult(kFile, 508, parent->get_SubGroupNodes(&children));
        if (!children)
            return false;
        CheckHResult(kFile, 511, children->put_Item(static_cast<long>(index), node));
        return true;
    }
    // Here index is at least count, so the subtraction cannot wrap. With 2 children loaded and
    // index 5, three placeholders are charged to the budget and added, and the node lands at 5.
    // The check comes before the first placeholder, so a refused node adds none.
    if (index - count > m_paddingLeft)
        return false;
    m_paddingLeft -= index - count;
    for (ULONG i = count; i < index; ++i)
        CheckHResult(kFile, 507, parent->AddSubgroup(nullptr));
    CheckHResult(kFile, 511, parent->AddSubgroup(node));
    return true;
}

// Re-nests siblings by LevelInHierarchy. Siblings A, B, C, D with the levels 0, 1, 2, 1 end as A
// holding B and D, with C under B: B and D are one level below A, while C is two below and
// descends to A's last child. Each node's own children are settled before its next sibling is
// looked at, so a node moved under it later is not visited twice.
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
    // Opens a frame with a copy of the node's child list, so the walk is not disturbed when the
    // list itself changes. A node without a list gets no frame.
    auto enter = [&frames](IVMXGroupTreeNode* node, ULONG depth) {
        if (depth > kMaxNestingDepth)
            RaiseTooDeep(205);
        CComPtr<IVMXGroupTreeNodes> list;
        CheckHResult(kFile, 575, node->get_SubGroupNodes(&list));
        if (!list)
            return;
        long count = 0;
        CheckHResult(kFile, 581, list->get_Count(&count));
        Frame frame;
        frame.depth = depth;
        frame.children.resize(static_cast<size_t>(count));
        for (long i = 0; i < count; ++i)
            CheckHResult(kFile, 586, list->get_Item(i, &frame.children[static_cast<size_t>(i)]));
        frame.list = list;
        frames.push_back(std::move(frame));
    };
    enter(root, 0);
    while (!frames.empty()) {
        // enter can move the frames in memory, so this reference is not used after a call to it.
        Frame& frame = frames.back();
        if (frame.next == frame.children.size()) {
            // One pass over the list: placeholders and moved nodes go, the rest stay in order.
            if (frame.kept.size() != frame.children.size()) {
                // Until now a moved node is in both its old list and its new one. The frame's own
                // references keep the children alive while the list is emptied and refilled.
                CheckHResult(kFile, 642, frame.list->RemoveAll());
                for (const auto& child : frame.kept)
                    CheckHResult(kFile, 642, frame.list->Add(child));
            }
            frames.pop_back();
            continue;
        }
        CComPtr<IVMXGroupTreeNode> child = frame.children[frame.next++];
        if (!child)
            continue;
        const ULONG depth = frame.depth + 1;
        long level = 0;
        CheckHResult(kFile, 591, child->get_LevelInHierarchy(&level));
        // A child of level 0 or less stays where it is, and so does the first one kept, having no
        // earlier sibling to go under.
        if (level <= 0 || frame.kept.empty()) {
            frame.kept.push_back(child);
            enter(child, depth);
            continue;
        }
        // Under the nearest earlier sibling that stayed, descending through last children while
        // the level difference is more than 1.
        CComPtr<IVMXGroupTreeNode> start = frame.kept.back();
        ULONG startDepth = depth;
        for (;;) {
            long startLevel = 0;
            CheckHResult(kFile, 612, start->get_LevelInHierarchy(&startLevel));
            // Widened to 64 bits so that the difference of two extreme levels cannot overflow.
            if (static_cast<LONGLONG>(level) - startLevel <= 1)
                break;
            CComPtr<IVMXGroupTreeNode> last;
            CheckHResult(kFile, 617, start->GetLastSubgroup(&last));
            // A level 2 right after a childless level 0 has nothing to hang under, which rejects
            // the whole tree.
            if (!last)
                return false;
            start = last;
            if (++startDepth >= kMaxNestingDepth)
                RaiseTooDeep(205);
        }
        // Tested before the child is linked; enter would test the same depth only afterwards.
        if (startDepth + 1 > kMaxNestingDepth)
            RaiseTooDeep(205);
        CheckHResult(kFile, 628, start->AddSubgroup(child));
        // The child's own subtree is now measured from its new depth, so a move cannot carry it
        // past the limit unnoticed.
        enter(child, startDepth + 1);
    }
    return true;
}

CComPtr<IVMXGroupTreeNode> CETFFactory::FinishTreeRoot()
{
    CComPtr<IVMXGroupTreeNode> root = m_root;
    if (!root)
        return root;  // a stream without a header gives a tree without a root
    // Runs for trees without hierarchical groups too, because it also removes the placeholders
    // that padding left in the child lists.
    if (!NormalizeChildNodes(root))
        RaiseError(kUserLanguage, E_FAIL, L"The group tree cannot be nested by its hierarchy levels", kFile, 205,
                   nullptr);
    return root;
}

HRESULT CETFFactory::AttachViewContext(IVMXGroupTree* tree, const StringArenaRef& arena)
{
    return model_import::AttachViewContext(tree, m_viewContext.get(), m_debugInformation.get(), arena,
                                           {kFile, 150, 152, 160});
}
