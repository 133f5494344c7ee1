// A text line of a paragraph (tag 32): its optional base line, its own chain of runs and its tab
// units (tag 95), whose runs follow them.
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "EPFParagraphElement.h"
#include "EPFTabUnit.h"
#include "Orvane.h"
#include "RecordPool.h"

class CEPFFactory;
class StringArenaRef;

class CEPFTextLine {
public:
    virtual ~CEPFTextLine() = default;
    virtual bool ReadFromStream(ITSLVReader* reader);
    bool CreateComObject(const CEPFFactory& factory, const StringArenaRef& arena, IVMXTextLine** out);

    // A run goes to the last tab unit when the line has tab units, else to the line's own chain.
    void AppendElement(_VXParagraphElement* element) noexcept
    {
        (tabUnits.empty() ? elements : tabUnits.back()->elements).Append(element);
    }

    LONG baseLine = 0;
    ElementChain elements;
    std::vector<RecordPtr<CEPFTabUnit>> tabUnits;
};
