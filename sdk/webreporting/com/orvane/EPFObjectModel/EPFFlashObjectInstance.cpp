/*
 * Reads a Flash movie's placement and parameters, then builds the object that shows it. Reading
 * keeps only the movie's id and the current report; the image itself is looked up in that report
 * when the object is built, and only if the definition marks the movie as embedded. The parameter
 * names and values form two lists that are matched by position, so both must keep the same length
 * and order.
 */
#include "EPFFlashObjectInstance.h"

#include "CFlashObjectInstance.h"
#include "EPFFactory.h"
#include "EPFFlashObject.h"
#include "ObjectCreation.h"
#include "RecordReads.h"
#include "StringArena.h"

namespace {

constexpr const wchar_t* kFile = L"EPFObjectModel/EPFFlashObjectInstance";
constexpr long kUnusedLine = 144;
constexpr long kSwfImageIdLine = 153;
constexpr long kSwfLocationLine = 160;
constexpr long kParameterCountLine = 164;
constexpr long kParameterNameLine = 178;
constexpr long kParameterValueLine = 185;

// Returns an unlinked node that points at text without copying it, so the string must live as long
// as the list; null when the arena has no memory.
_VXStringListNode* NewNode(StringArena* arena, LPWSTR text)
{
    auto* node = arena->AllocateRecords<_VXStringListNode>();
    if (node) {
        node->pNext = nullptr;
        node->pString = text;
    }
    return node;
}

}  // namespace

bool CEPFFlashObjectInstance::ReadFromStream(CEPFFactory* owner, ITSLVReader* reader, StringArena* arena)
{
    if (!owner || !CEPFReportObjectInstance::ReadFromStream(owner, reader, arena))
        return false;
    RecordReads read(reader, kFile, arena);
    USHORT unused = 0;
    USHORT count = 0;
    // The first value is read only to move past it. The order of these calls is the stream's
    // layout, so none can be moved or dropped.
    if (!read.Index(unused, kUnusedLine) || !ReadToolTip(reader, arena) || !ReadHyperlink(reader, arena) ||
        !read.Index(swfImageId, kSwfImageIdLine) || !read.String(swfLocation, kSwfLocationLine) ||
        !read.Index(count, kParameterCountLine))
        return false;
    _VXStringListNode** nextName = &paramNames;
    _VXStringListNode** nextValue = &paramValues;
    for (USHORT i = 0; i < count; ++i) {
        LPWSTR name = nullptr;
        LPWSTR value = nullptr;
        if (!read.String(name, kParameterNameLine) || !read.String(value, kParameterValueLine))
            return false;
        // The skip comes after both reads, so the next pair starts at the right place: with three
        // pairs and no value in the second, each list gets two nodes.
        if (!name || !value)
            continue;  // a pair without both strings joins neither list
        _VXStringListNode* nameNode = NewNode(arena, name);
        _VXStringListNode* valueNode = NewNode(arena, value);
        // Both nodes must exist before either is linked, so a failed allocation cannot leave a
        // name without its value.
        if (!nameNode || !valueNode)
            return false;
        *nextName = nameNode;
        nextName = &nameNode->pNext;
        *nextValue = valueNode;
        nextValue = &valueNode->pNext;
    }
    if (!ReadReportPartBookmark(reader, arena))
        return false;
    // Kept for CreateComObject, which searches it for the movie; a record read while no report is
    // current fails.
    report = factory->GetCurrentReport();
    return report != nullptr;
}

bool CEPFFlashObjectInstance::CreateComObject(const StringArenaRef& arena, IVMXReportObjectInstance** out)
{
    // Only a Flash definition says whether the movie is embedded.
    if (!out || !report || !definition || definition->definitionKind != DefinitionKind::Flash)
        return false;
    CComPtr<CComObject<CFlashObjectInstance>> object;
    CheckHResult(kFile, 75, CreateObject<CFlashObjectInstance>(object));
    CFlashObjectInstance::ImportRecord record;
    CommonParts parts;
    FillCommonProperties(record, parts);
    record.swfLocation = swfLocation;
    record.paramNames = paramNames;
    record.paramValues = paramValues;
    record.isEmbedded = static_cast<const CEPFFlashObject*>(definition)->embedded;
    // Declared outside the branch so that its reference is still held when Import runs below.
    CComPtr<IStream> stream;
    if (record.isEmbedded) {
        CEPFImage* movie = report->FindImage(CEPFReport::kMovies, swfImageId);
        // An embedded movie that the report does not have fails the build; swfLocation is not used
        // in its place.
        if (!movie)
            return false;
        record.imageFormat = movie->kind;
        CheckHResult(kFile, 99, movie->GetStream(&stream));
        record.imageData = stream;
    }
    object->Import(record, arena);
    *out = object->GetMainInterface();
    (*out)->AddRef();
    return true;
}
