// The definition of a subreport (tag 42): the common definition part, the subreport's name, and
// the display name, which when the stream gives none is formed from the localized default name of
// a subreport, a colon and the subreport's name.
#pragma once

#include "EPFReportObject.h"

class CEPFFactory;

class CEPFSubreportObject : public CEPFReportObject {
public:
    explicit CEPFSubreportObject(CEPFFactory& factory) noexcept
        : CEPFReportObject(DefinitionKind::Subreport), m_factory(factory)
    {
    }
    bool ReadFromStream(ITSLVReader* reader, StringArena* arena) override;
    // The display name; formed once and kept in the arena (none when the arena has no memory).
    const wchar_t* GetName() override;

    LPWSTR subreportName = nullptr;

private:
    StringArena* m_arena = nullptr;
    CEPFFactory& m_factory;
};
