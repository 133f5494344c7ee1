// Generated streams of any size with a realistic mix of the records the imports read: a page of
// a list report and a three-level group tree. The benchmark times them; the hostile-input
// campaign mutates small ones.
#pragma once

#include <cstddef>

#include "TestStreamWriter.h"

// The strings of a stream that are not empty, and the bytes of their text.
struct StreamStrings {
    std::size_t count = 0;
    std::size_t bytes = 0;
};

// About target records (*records: how many were written, every record counted).
StreamBytes PageStream(std::size_t target, std::size_t* records, StreamStrings* strings = nullptr);
StreamBytes TreeStream(std::size_t target, std::size_t* records);
