# cmake -DHEADER=<file> -P IncludeOnce.cmake: marks a header widl wrote as included once. Its
# include guard follows other lines, so the compiler cannot tell it is guarded and reads the
# whole file again at every #include: a translation unit that includes many of the classes'
# headers spends its source locations on the skipped copies and GCC stops tracking columns (and
# with them -Wmisleading-indentation).
file(READ ${HEADER} text)
file(WRITE ${HEADER} "#pragma once\n${text}")
