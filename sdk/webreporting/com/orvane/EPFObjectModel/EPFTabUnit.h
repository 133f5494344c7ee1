// A tab unit of a text line (tag 95): alignment, position, the run and character it aligns on,
// the visual-to-logical order of its runs (an arena array) and its own chain of runs.
#pragma once

#include <windows.h>

#include "EPFParagraphElement.h"
#include "Orvane.h"

class CEPFFactory;
class StringArena;
class StringArenaRef;

class CEPFTabUnit {
public:
    virtual ~CEPFTabUnit() = default;
    virtual bool ReadFromStream(ITSLVReader* reader, StringArena* arena);
    bool CreateComObject(const CEPFFactory& factory, const StringArenaRef& arena, IVMXTabUnit** out);

    LONG alignment = 1;
    LONG position = 0;
    USHORT alignRunIndex = 0;
    LONG alignCharIndex = 0;
    USHORT runCount = 0;
    long* visualToLogical = nullptr;
    ElementChain elements;
};
