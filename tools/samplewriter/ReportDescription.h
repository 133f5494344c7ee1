// A report described in plain text, written as a page stream and a group-tree stream by the
// test-stream writer's record layer. One record a line:
//
//     [page]
//     report
//     section kind=page-header height=720 name=0
//     line x1=0 y1=700 x2=10000 y2=700 definition=0
//     end
//     [tree]
//     tree-header levels=2 children=2
//     tree-node name="Europe" path=0 children=2
//     end
//
// A field that is not given keeps the record layer's default; an optional field that is not
// given is left out with every optional field after it. Numbers are decimal or 0x hex, texts
// are in double quotes (\" and \\ inside), lists are comma-separated numbers, bytes are
// hexadecimal digits, two a byte; a choice (a section's kind, an image's format) is a quoted
// name. "#" starts a comment line. Each record kind is one entry of the kind table in
// ReportDescription.cpp.
#pragma once

#include <stdexcept>
#include <string>

#include "TestStreamWriter.h"

struct ReportStreams {
    StreamBytes page;
    StreamBytes tree;
};

// A line of the description that cannot be written; what() names the line and the fault.
struct DescriptionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The streams the description (UTF-8 text) describes.
ReportStreams WriteDescribedReport(const std::string& description);
