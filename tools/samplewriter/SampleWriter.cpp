// Writes the page stream and the group-tree stream of a report description:
//     sample_writer <description.txt> <page stream out> <group-tree stream out>
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "ReportDescription.h"

namespace {

// A failed open leaves the stream in a failed state, so the write does nothing and the final test
// returns false.
bool WriteBytes(const wchar_t* path, const StreamBytes& bytes)
{
    // Binary mode keeps each 0x0A byte from becoming 0x0D 0x0A on Windows.
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace

// Returns 2 for a wrong argument count, 1 for a file or description error.
int wmain(int argc, wchar_t** argv)
{
    if (argc != 4) {
        std::fwprintf(stderr, L"usage: sample_writer <description> <page stream out> <group-tree stream out>\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fwprintf(stderr, L"cannot read %ls\n", argv[1]);
        return 1;
    }
    std::stringstream text;
    // An empty file sets failbit on text, but str() still gives an empty string.
    text << in.rdbuf();
    try {
        // Both streams are built before an output is opened, so a DescriptionError leaves existing
        // output files untouched.
        const ReportStreams streams = WriteDescribedReport(text.str());
        // i is also the argv index; if writing 3 fails, the page file stays.
        for (int i : {2, 3}) {
            const StreamBytes& bytes = i == 2 ? streams.page : streams.tree;
            if (!WriteBytes(argv[i], bytes)) {
                std::fwprintf(stderr, L"cannot write %ls\n", argv[i]);
                return 1;
            }
            std::wprintf(L"%ls: %u bytes\n", argv[i], static_cast<unsigned>(bytes.size()));
        }
    } catch (const DescriptionError& e) {
        // what() is narrow, hence %hs in a wide format.
        std::fwprintf(stderr, L"%ls: %hs\n", argv[1], e.what());
        return 1;
    }
    return 0;
}
