// Generated streams of any size with a realistic mix of the records the imports read: a page of
// a list report and a three-level group tree. The benchmark times them; the hostile-input
// campaign mutates small ones.
#pragma once

#include <cstddef>

#include "TestStreamWriter.h"

// About target records (*records: how many were written, every record counted).
StreamBytes PageStream(std::size_t target, std::size_t* records);
StreamBytes TreeStream(std::size_t target, std::size_t* records);
