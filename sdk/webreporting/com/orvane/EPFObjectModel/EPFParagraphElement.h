// The runs of a text line or tab unit: each element record (tag 35 text, tag 36 tab) reads
// straight into a new _VXParagraphElement in the arena, which the built lines and tab units take
// without a copy. While the records are read, an element's reserved field holds its font-colour
// index; ResolveElementFontColors turns it into the factory's converted font colour.
#pragma once

#include <windows.h>

#include "Orvane.h"

class CEPFFactory;
class StringArena;

// The head: the font-colour index, into a new zeroed element. False at the end of the data or
// when the arena has no room.
bool ReadParagraphElementRecord(ITSLVReader* reader, StringArena* arena, _VXParagraphElement** out);
// The head of a tab run.
bool ReadTabElementRecord(ITSLVReader* reader, StringArena* arena, _VXParagraphElement** out);
// The head, the text, and the optional spacing, per-character flags and hyperlink.
bool ReadTextElementRecord(ITSLVReader* reader, StringArena* arena, _VXParagraphElement** out);
// The font colour of every element of the chain from its index (none for an index that names
// none), held by the arena rather than by the element.
void ResolveElementFontColors(_VXParagraphElement* first, const CEPFFactory& factory);

// A chain of elements with its last element, for appending in stream order.
struct ElementChain {
    _VXParagraphElement* first = nullptr;
    _VXParagraphElement* last = nullptr;
    void Append(_VXParagraphElement* element) noexcept
    {
        element->pNext = nullptr;
        (last ? last->pNext : first) = element;
        last = element;
    }
};
