// The string format of the last field format read before it (tag 21): the indents of a string
// field. It becomes a string field format with its indent-and-spacing format when the field format
// of a field object that uses its field format is made (FieldFormatRecipe.h).
#pragma once

#include <windows.h>

#include "Orvane.h"

struct CEPFStringFormat {
    LONG firstValue = 0;
    LONG leftIndent = 0;
    LONG rightIndent = 0;
    LONG firstLineIndent = 0;

    bool ReadFromStream(ITSLVReader* reader);
};
