// A report of a page stream (tag 3, or tag 5 for a subreport): the container of the report-object
// definitions, the totaller node ids and the section objects that later records refer to by index.
// The last report read is the current one.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <vector>

#include "EPFImage.h"
#include "EPFReportObject.h"
#include "EPFSectionObject.h"
#include "EPFTotallerNodeID.h"
#include "Orvane.h"
#include "RecordPool.h"

class CEPFReport {
public:
    explicit CEPFReport(bool subreport) noexcept : isSubreport(subreport)
    {
        definitions.reserve(25);
        totallerNodeIDs.reserve(25);
        sectionObjects.reserve(20);
    }

    bool ReadFromStream(ITSLVReader* reader);

    // The definition at a 0-based index, or null; with a kind other than None, only a definition of
    // that kind is found.
    CEPFReportObject* LookupDefinition(long index, DefinitionKind kind = DefinitionKind::None) const noexcept;
    CEPFTotallerNodeID* LookupTotallerNodeID(long index) const noexcept;
    CEPFSectionObject* LookupSectionObject(long index) const noexcept;

    // The image maps: 0 holds the DIB and JPEG images, 1 the metafiles, 2 the SWF movies. Storing
    // under a taken id deletes the image held before.
    enum ImageMap { kPictures = 0, kMetafiles = 1, kMovies = 2 };
    void StoreImage(ImageMap map, RecordPtr<CEPFImage> image) { images[map][image->imageId] = std::move(image); }
    CEPFImage* FindImage(ImageMap map, USHORT id) const noexcept
    {
        auto found = images[map].find(id);
        return found == images[map].end() ? nullptr : found->second.get();
    }

    USHORT values[2] = {};
    std::vector<RecordPtr<CEPFReportObject>> definitions;
    std::vector<RecordPtr<CEPFTotallerNodeID>> totallerNodeIDs;
    std::vector<RecordPtr<CEPFSectionObject>> sectionObjects;
    std::map<USHORT, RecordPtr<CEPFImage>> images[3];
    const bool isSubreport;
};

// The entry at a 0-based index of a list of owned records, or null.
template <class T>
T* RecordAt(const std::vector<RecordPtr<T>>& records, long index) noexcept
{
    return index >= 0 && static_cast<unsigned long>(index) < records.size() ? records[index].get() : nullptr;
}
