/*
 * Declares the table of expected enum tag maps that the tests compare with the real ones.
 */
#pragma once

#include <cstddef>

#include "EnumXmlTag.h"

struct ExpectedMap {
    const wchar_t* name;
    const _xml_util::CEnumXmlTag* map;
    size_t rows;
    long firstValue;
    const wchar_t* firstTag;
    long lastValue;
    const wchar_t* lastTag;
    const wchar_t* fallbackTag;  // null: no fallback
    // Ignored when fallbackTag is null; the test then expects -1.
    long fallbackValue;
};

extern const ExpectedMap kExpectedMaps[];
extern const size_t kExpectedMapCount;
