// The base of every report-object definition record: where the object sits in its report
// section, its size, a frame rectangle that is only kept, its display name and its object name.
// Instances name their definition by its index in the current report's definition list.
#pragma once

#include <windows.h>

#include "Orvane.h"

class StringArena;

// The definition kinds.
enum class DefinitionKind : long {
    None = 0, Field = 1, Text = 2, Subreport = 3, Ole = 4, Chart = 5, BlobField = 6, Map = 7, Grid = 8,
    OlapSectionHead = 9, Line = 10, Box = 11, Graph = 12, Flash = 13,
};

class CEPFReportObject {
public:
    explicit CEPFReportObject(DefinitionKind kind) noexcept : definitionKind(kind) {}
    virtual ~CEPFReportObject() = default;
    CEPFReportObject(const CEPFReportObject&) = delete;
    CEPFReportObject& operator=(const CEPFReportObject&) = delete;

    // The common part; the kinds read their own fields after it.
    virtual bool ReadFromStream(ITSLVReader* reader, StringArena* arena);
    virtual const wchar_t* GetName() { return displayName; }
    virtual bool IsAnalysis() const { return false; }

    // The two optional trailing strings.
    bool ReadDisplayName(ITSLVReader* reader, StringArena* arena);
    bool ReadObjectName(ITSLVReader* reader, StringArena* arena);

    LONG offsetX = 0;
    LONG offsetY = 0;
    LONG width = 0;
    LONG height = 0;
    LONG frame[4] = {};
    LPWSTR displayName = nullptr;
    LPWSTR objectName = nullptr;
    const DefinitionKind definitionKind;
};
