// The records of the streams, one function per record kind with the fields in the order the
// import reads them and sensible defaults, so a fixture reads like what it describes:
//
//     TestStreamWriter w;
//     stream_records::TreeHeader(w, {2});
//     stream_records::TreeNode(w, {L"Asia", {0}, 3});
//     stream_records::TreeNode(w, {L"Tokyo", {0, 0}});
//     stream_records::End(w);
//
// The view-context and debug-information records are shared by both streams (tags 94 and 105 in
// a page stream, 404 and 405 in a group-tree stream). The page-stream records join them here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "TestStreamWriter.h"

namespace stream_records {

// The record of tag 0 that ends the import's loops.
void End(TestStreamWriter& w);

struct ViewContextFields {
    std::wstring groupPath;
    std::wstring groupName;
    std::uint16_t drillDownLevel = 0;
    std::wstring reportName;
    std::int32_t containingPageNumber = 1;
    std::wstring containingGroupPath;
    std::wstring containingGroupName;
    std::int32_t xOffset = 0;
    std::int32_t yOffset = 0;
};
void ViewContextRecord(TestStreamWriter& w, std::uint16_t tag, const ViewContextFields& r);

struct DebugInformationFields {
    std::uint16_t printJobID = 0;
    std::int32_t processID = 0;
    std::wstring dataDateTimeStamp;
    std::uint32_t debugRecordID = 0;
};
void DebugInformationRecord(TestStreamWriter& w, std::uint16_t tag, const DebugInformationFields& r);

// The group-tree stream.
constexpr std::uint16_t kTreeHeaderTag = 400;
constexpr std::uint16_t kTreeNodeTag = 401;
constexpr std::uint16_t kTreeOptionsTag = 402;
constexpr std::uint16_t kTreeClearOptionsTag = 403;
constexpr std::uint16_t kTreeViewContextTag = 404;
constexpr std::uint16_t kTreeDebugInformationTag = 405;

struct TreeHeaderRecord {
    std::uint16_t levelCount = 1;
    std::uint32_t levelMask = 0xFFFFFFFF;
    std::int32_t rootChildren = 0;
};
void TreeHeader(TestStreamWriter& w, const TreeHeaderRecord& r);

struct TreeNodeRecord {
    std::wstring name;
    std::vector<std::int32_t> path;  // child indexes from the root; its length is the group level
    std::int32_t numberOfChildren = 0;
    std::optional<std::uint16_t> levelInHierarchy;  // the optional trailing fields
    std::optional<std::uint16_t> groupLevel;        // a level other than the path's length
};
void TreeNode(TestStreamWriter& w, const TreeNodeRecord& r);

struct TreeOptionsRecord {
    std::uint16_t optionValue = 0;
    std::optional<std::uint8_t> optionByte;  // bit 0: no new query; bit 1: hierarchical group
};
void TreeOptions(TestStreamWriter& w, const TreeOptionsRecord& r);
void TreeClearOptions(TestStreamWriter& w);

}  // namespace stream_records
