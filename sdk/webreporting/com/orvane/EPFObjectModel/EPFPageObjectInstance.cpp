#include "EPFPageObjectInstance.h"

#include "BuildFailure.h"
#include "CPageObjectInstance.h"
#include "ObjectCreation.h"
#include "RecordReads.h"

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFPageObjectInstance";
constexpr long kPageSizeLine = 75;
constexpr long kMarginsLine = 79;
constexpr long kPageNumberLine = 81;
constexpr long kLastPageNumberLine = 83;
constexpr long kFlagsLine = 88;
constexpr long kUnusedIndexLine = 96;
constexpr long kSecondSizeLine = 98;
constexpr long kBuildSectionLine = 141;
constexpr long kBuildLineLine = 160;
constexpr long kBuildBoxLine = 179;

// Builds every line or box record of a list (of the kind named, in the page record at page), its
// names in the request's arena, and adds the object to the collection.
template <class Records, class Collection, class Object>
void AddBuilt(const Records& records, Collection* collection, const wchar_t* kind, long page, long buildLine,
              long addLine, const StringArenaRef& arena)
{
    CheckHResult(kFile, addLine, collection->EnsureCapacity(static_cast<long>(records.size())));
    for (std::size_t i = 0; i < records.size(); ++i) {
        CComPtr<Object> object;
        if (!records[i]->CreateComObject(arena, &object))
            RaiseBuildFailure(kFile, buildLine, L"The %ls %lu of page record %ld", kind, static_cast<unsigned long>(i),
                              page);
        CheckHResult(kFile, addLine, collection->Add(object));
    }
}
}  // namespace

bool CEPFPageObjectInstance::ReadFromStream(ITSLVReader* reader)
{
    RecordReads read(reader, kFile);
    BYTE flags = 0;
    if (!read.Size(pageWidth, pageHeight, kPageSizeLine) ||
        !read.Rect(topMargin, bottomMargin, leftMargin, rightMargin, kMarginsLine) ||
        !read.Long(pageNumber, kPageNumberLine) || !read.Long(lastPageNumber, kLastPageNumberLine) ||
        !read.Byte(flags, kFlagsLine) || !read.Index(value, kUnusedIndexLine) ||
        !read.Size(secondSize[0], secondSize[1], kSecondSizeLine))
        return false;
    isLastPage = (flags & 1) != 0;
    isLastPageKnown = (flags & 2) != 0;
    completeA = (flags & 4) != 0;
    completeB = (flags & 8) != 0;
    return true;
}

bool CEPFPageObjectInstance::CreateComObject(const StringArenaRef& arena,
                                             const std::vector<CComPtr<IVMXRuntimeFontColor>>& fontColors,
                                             IVMXPageObjectInstance** out, long index) const
{
    if (!out)
        return false;
    CComPtr<CComObject<CPageObjectInstance>> page;
    CheckHResult(kFile, 113, CreateObject<CPageObjectInstance>(page));
    CPageObjectInstance::ImportRecord record;
    record.pageWidth = pageWidth;
    record.pageHeight = pageHeight;
    record.leftMargin = leftMargin;
    record.topMargin = topMargin;
    record.rightMargin = rightMargin;
    record.bottomMargin = bottomMargin;
    record.pageNumber = pageNumber;
    record.lastPageNumber = lastPageNumber;
    record.isLastPage = isLastPage;
    record.isPageComplete = completeA || completeB;
    record.isLastPageKnown = isLastPageKnown;
    page->Import(record, arena);

    CComPtr<IVMXSectionInstances> sectionList;
    CheckHResult(kFile, 130, page->get_SectionInstances(&sectionList));
    if (!sectionList)
        return false;
    CheckHResult(kFile, 143, sectionList->EnsureCapacity(static_cast<long>(sections.size())));
    for (std::size_t i = 0; i < sections.size(); ++i) {
        CComPtr<IVMXSectionInstance> object;
        if (!sections[i]->CreateComObject(arena, &object, index, static_cast<ULONG>(i)))
            RaiseBuildFailure(kFile, kBuildSectionLine, L"The section %lu of page record %ld",
                              static_cast<unsigned long>(i), index);
        CheckHResult(kFile, 143, sectionList->Add(object));
    }
    CComPtr<IVMXLineObjectInstances> lineList;
    CheckHResult(kFile, 149, page->get_LineObjectInstances(&lineList));
    AddBuilt<decltype(lines), IVMXLineObjectInstances, IVMXLineObjectInstance>(lines, lineList, L"line", index,
                                                                                kBuildLineLine, 162, arena);
    CComPtr<IVMXBoxObjectInstances> boxList;
    CheckHResult(kFile, 168, page->get_BoxObjectInstances(&boxList));
    AddBuilt<decltype(boxes), IVMXBoxObjectInstances, IVMXBoxObjectInstance>(boxes, boxList, L"box", index,
                                                                              kBuildBoxLine, 181, arena);
    for (const auto& fontColor : fontColors)
        CheckHResult(kFile, 185, page->KeepFontColor(fontColor));
    *out = page->GetMainInterface();
    (*out)->AddRef();
    return true;
}
