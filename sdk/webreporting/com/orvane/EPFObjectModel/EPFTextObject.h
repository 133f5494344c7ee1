// The definition of a text (tags 27 and 28): the common definition part, the display name and the
// object name; a definition of tag 28 owns the paragraphs that follow it, which every instance on
// it without paragraphs of its own builds.
#pragma once

#include "EPFParagraph.h"
#include "EPFReportObject.h"

class CEPFTextObject : public CEPFReportObject {
public:
    CEPFTextObject() noexcept : CEPFReportObject(DefinitionKind::Text) {}
    bool ReadFromStream(ITSLVReader* reader, StringArena* arena) override
    {
        return CEPFReportObject::ReadFromStream(reader, arena) && ReadDisplayName(reader, arena) &&
               ReadObjectName(reader, arena);
    }

    ParagraphList paragraphs;
};
