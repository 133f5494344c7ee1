/*
 * Reads a page's sizes, margins, numbers and flags, and later builds the page object with
 * everything on it. The sections, lines and boxes are not in this record: they must have been
 * collected in its lists before CreateComObject runs. The build imports the plain values first,
 * then fills the page's own section, line and box collections in that order, and finally gives the
 * page the font colours to keep.
 */
#include "EPFPageObjectInstance.h"

#include "CPageObjectInstance.h"
#include "ObjectCreation.h"
#include "RecordReads.h"

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFPageObjectInstance";

// Builds every line or box record of a list and adds the object to the collection.
template <class Records, class Collection, class Object>
bool AddBuilt(const Records& records, Collection* collection, long addLine, DrawingNames& names)
{
    // Objects are added in record order. The first record that cannot be built ends the page
    // build, while a failed Add is raised with the line given.
    for (const auto& record : records) {
        CComPtr<Object> object;
        if (!record->CreateComObject(&object, names))
            return false;
        CheckHResult(kFile, addLine, collection->Add(object));
    }
    return true;
}
}  // namespace

bool CEPFPageObjectInstance::ReadFromStream(ITSLVReader* reader)
{
    RecordReads read(reader, kFile);
    BYTE flags = 0;
    // The margins arrive as top, bottom, left, right, so the argument order matters here. The
    // order of the reads is the record's layout: moving one would shift every value after it.
    if (!read.Size(pageWidth, pageHeight, 75) || !read.Rect(topMargin, bottomMargin, leftMargin, rightMargin, 79) ||
        !read.Long(pageNumber, 81) || !read.Long(lastPageNumber, 83) || !read.Byte(flags, 88) ||
        !read.Index(value, 96) || !read.Size(secondSize[0], secondSize[1], 98))
        return false;
    // Each flag has its own bit: a byte of 5 means last page and completeA, with the last page not
    // marked as known.
    isLastPage = (flags & 1) != 0;
    isLastPageKnown = (flags & 2) != 0;
    completeA = (flags & 4) != 0;
    completeB = (flags & 8) != 0;
    return true;
}

bool CEPFPageObjectInstance::CreateComObject(const StringArenaRef& arena,
                                             const std::vector<CComPtr<IVMXRuntimeFontColor>>& fontColors,
                                             IVMXPageObjectInstance** out) const
{
    // The caller's pointer is set only at the very end, so a build that fails halfway releases the
    // page and leaves the pointer untouched.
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
    // Either bit is enough: a flag byte of 4, 8 or 12 gives a complete page.
    record.isPageComplete = completeA || completeB;
    record.isLastPageKnown = isLastPageKnown;
    page->Import(record, arena);

    CComPtr<IVMXSectionInstances> sectionList;
    CheckHResult(kFile, 130, page->get_SectionInstances(&sectionList));
    if (!sectionList)
        return false;
    for (const auto& section : sections) {
        CComPtr<IVMXSectionInstance> object;
        if (!section->CreateComObject(arena, &object))
            return false;
        CheckHResult(kFile, 143, sectionList->Add(object));
    }
    // One set of names serves both the lines and the boxes, so it has to live until both lists are
    // built.
    DrawingNames names;
    CComPtr<IVMXLineObjectInstances> lineList;
    CheckHResult(kFile, 149, page->get_LineObjectInstances(&lineList));
    if (!AddBuilt<decltype(lines), IVMXLineObjectInstances, IVMXLineObjectInstance>(lines, lineList, 162, names))
        return false;
    CComPtr<IVMXBoxObjectInstances> boxList;
    CheckHResult(kFile, 168, page->get_BoxObjectInstances(&boxList));
    if (!AddBuilt<decltype(boxes), IVMXBoxObjectInstances, IVMXBoxObjectInstance>(boxes, boxList, 181, names))
        return false;
    // Done after all the children, so a page that fails to build is given no font colours.
    for (const auto& fontColor : fontColors)
        CheckHResult(kFile, 185, page->KeepFontColor(fontColor));
    *out = page->GetMainInterface();
    (*out)->AddRef();
    return true;
}
