// The run command's client as a user runs it: the sample report imported, outlined, saved as XML
// and loaded back equal; a bad file answered by one line and a non-zero exit. The sample's
// streams are the ones its description writes.
#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "ReportDescription.h"

namespace {

// The result keeps its trailing backslash, so a caller appends a file name directly. For
// C:\out\test.exe it is C:\out\. A path with no backslash gives an empty string, because npos + 1
// wraps to 0.
std::wstring ProgramFolder()
{
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder = path;
    return folder.substr(0, folder.find_last_of(L'\\') + 1);
}

// The client's output and exit code for the arguments.
std::string RunClient(const std::wstring& arguments, DWORD* exitCode)
{
    *exitCode = 0xDEAD;
    // The quotes keep a program folder with spaces in one piece. The arguments are added as they
    // are, so a caller that needs quotes inside them must write them itself.
    return RunProgram(L"\"" + ProgramFolder() + L"orvane_client.exe\" " + arguments, exitCode);
}

// A file that cannot be opened gives an empty string and no failure, so a caller that depends on
// the content has to check the size.
std::string FileBytes(const std::wstring& path)
{
    std::ifstream in(path.c_str(), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// An existing file of the same name is overwritten, and the file stays behind after the test.
std::wstring TempFile(const wchar_t* name, const std::string& bytes)
{
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    const std::wstring path = std::wstring(folder) + name;
    // The stream is a temporary, destroyed at the end of this statement. That flushes and closes
    // the file before its path reaches the client.
    std::ofstream(path.c_str(), std::ios::binary) << bytes;
    return path;
}

// The text is split at the line feed only, so a line from the client still ends in its carriage
// return. Blank lines are dropped: "a\r\n\r\n" gives the single entry "a\r".
std::vector<std::string> Lines(const std::string& output)
{
    std::vector<std::string> lines;
    std::stringstream in(output);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line != "\r")
            lines.push_back(line);
    return lines;
}

}  // namespace

// The first half runs the client without arguments and expects the sample's outline and both XML
// round trips. The second half runs it on unusable input and checks the one line that comes back.
TEST(RunCommand, ImportsTheSampleAndAnswersBadFilesWithOneLine)
{
    DWORD exitCode = 0;
    const std::string output = RunClient(L"", &exitCode);
    EXPECT_EQ(0u, exitCode) << output;
    // Each piece is searched for on its own, so the order between pieces is not checked. Inside a
    // piece of several lines, the order, the indentation and the \r\n line ends must match
    // exactly.
    for (const char* expected : {
             "page 1 of 2: 12240 x 15840",
             "section 1: report header \"ReportHeaderSection1\" at 990,1440 size 10260 x 1200, 2 report objects\r\n"
             "    text at 2130,300 size 6000 x 600 \"Sales by Country\"\r\n"
             "    OLE object at 200,240 size 1440 x 720 \"\", image DIB, 56 bytes\r\n",
             "section 2: page header", "section 3: group header",
             "1 report objects\r\n    field at 0,30 size 4000 x 300 \"Europe\"",
             "section 4: detail \"DetailSection1\" at 990,3480 size 10260 x 9000, 9 report objects\r\n"
             "    field at 0,30 size 4000 x 300 \"Germany\"\r\n"
             "    field at 8260,30 size 2000 x 300 \"1,250,000.00\"\r\n"
             "    blob field at 9260,400 size 1000 x 1000 \"\", image DIB, 64 bytes\r\n"
             "    text at 0,400 size 6000 x 300 \"Figures in euros\"\r\n"
             "    string field at 0,700 size 6000 x 300 \"Key account since 2019\"\r\n"
             "    cross-tab at 0,1100 size 6500 x 1000 \"\"\r\n"
             "      row 0 at 0,250 size 6500 x 250\r\n",
             // The cross-tab's areas, grid lines and cells, relative to it.
             "      row 2 (grand total) at 0,750 size 6500 x 250\r\n      column 0 at 2000,0 size 1500 x 1000\r\n",
             "      label of rows 0-0, columns 0-0 (with text) at 0,0 size 2000 x 250\r\n"
             "      grid line at 0,250 size 6500 x 0 \"\"\r\n",
             "      text in grid at 5000,0 size 1500 x 250 \"Total\"\r\n"
             "      string field in grid at 0,250 size 2000 x 250 \"Germany\"\r\n"
             "      field in grid at 2000,250 size 1500 x 250 \"610,000.00\"\r\n",
             "      field in grid at 5000,750 size 1500 x 250 \"2,115,000.00\"\r\n"
             "    chart at 0,2400 size 6500 x 3000 \"\", image DIB, 64 bytes\r\n"
             "    on-demand subreport at 0,5600 size 4000 x 300 \"\"\r\n"
             // The OLAP grid: its head with the head's cell, then its cross-tab.
             "    OLAP grid at 0,6300 size 5000 x 500 \"\"\r\n"
             "      OLAP section head at 0,-300 size 5000 x 300 \"\"\r\n"
             "        field in grid at 0,0 size 2000 x 300 \"2026\"\r\n"
             "      cross-tab at 0,0 size 5000 x 500 \"\"\r\n"
             "        label of rows 0-0, columns 0-0 (with text) at 0,0 size 2000 x 250\r\n",
             "        field in grid at 3500,250 size 1500 x 250 \"660,000.00\"\r\n"
             "  section 5: group footer",
             "section 6: page footer", "line at 990,13900 size 10260 x 0 \"FooterRule\"",
             "box at 990,1540 size 10260 x 1000 \"TitleFrame\"", "sample-report.page.xml and loaded back: equal",
             "\n  Europe\r\n    France\r\n    Germany\r\n    Italy\r\n  Asia\r\n",
             "sample-report.tree.xml and loaded back: equal"})
        EXPECT_NE(std::string::npos, output.find(expected)) << expected << "\n" << output;

    const std::string page = FileBytes(std::wstring(ORVANE_SAMPLES) + L"\\sample-report.epf");
    const std::string tree = FileBytes(std::wstring(ORVANE_SAMPLES) + L"\\sample-report.etf");
    // An unreadable sample would come back empty, and the cut stream below would then be an empty
    // file instead of half a page.
    ASSERT_GT(page.size(), 100u);
    // The sample without its images: the page reads, but its logo cannot be built.
    std::string description = FileBytes(std::wstring(ORVANE_SAMPLES) + L"\\sample-report.txt");
    // The line feed before "image" is kept and the one that ends the line is erased. In "a\nimage
    // x\nb" the match is at 1 and the line's end at 9, so 8 characters go from position 2 and
    // "a\nb" stays. Keeping the first line feed lets an image line that follows directly be found
    // on the next turn.
    for (std::size_t at; (at = description.find("\nimage ")) != std::string::npos;)
        description.erase(at + 1, description.find('\n', at + 1) - at);
    const StreamBytes imageless = WriteDescribedReport(description).page;
    // The arguments are command-line text, so the last case can pass two files: the intact page
    // and then a cut tree. The page has to import for the failure to name the group tree.
    const struct {
        const char* what;
        std::wstring arguments;
        const char* failure;
    } bad[] = {
        {"a missing file", L"Z:\\no\\such\\file.epf", "cannot read"},
        {"a cut page stream", TempFile(L"cut.epf", page.substr(0, page.size() / 2)), "cannot import the page stream"},
        {"bytes that are no stream", TempFile(L"noise.epf", std::string(64, '\x5A')), "cannot import the page stream"},
        {"a page whose images are missing",
         TempFile(L"imageless.epf", std::string(imageless.begin(), imageless.end())), "cannot import the page stream"},
        {"a cut group-tree stream",
         std::wstring(ORVANE_SAMPLES) + L"\\sample-report.epf " + TempFile(L"cut.etf", tree.substr(0, 9)),
         "cannot import the group-tree stream"},
    };
    for (const auto& b : bad) {
        // The exit code is filled by the run inside this expression, before the checks below read
        // it.
        const std::vector<std::string> lines = Lines(RunClient(b.arguments, &exitCode));
        EXPECT_EQ(1u, exitCode) << b.what;
        // This has to stop the test, since the checks below index the first line.
        ASSERT_EQ(1u, lines.size()) << b.what;
        EXPECT_EQ(0u, lines[0].find(b.failure)) << b.what << ": " << lines[0];
        // A failing HRESULT has its top bit set, so in eight hexadecimal digits a plain failure
        // code such as 0x80004005 begins with 8.
        EXPECT_NE(std::string::npos, lines[0].find(": HRESULT 0x8")) << b.what << ": " << lines[0];
        EXPECT_EQ(std::string::npos, lines[0].find("no error description")) << b.what << ": " << lines[0];
    }
}

// Both sides are compared as byte strings with their lengths, so zero bytes inside a stream count
// too. A change to the description or to its writer needs the stored .epf and .etf files to be
// written again.
TEST(RunCommand, TheSampleStreamsAreTheOnesItsDescriptionWrites)
{
    const ReportStreams streams = WriteDescribedReport(FileBytes(std::wstring(ORVANE_SAMPLES) + L"\\sample-report.txt"));
    EXPECT_EQ(std::string(streams.page.begin(), streams.page.end()),
              FileBytes(std::wstring(ORVANE_SAMPLES) + L"\\sample-report.epf"));
    EXPECT_EQ(std::string(streams.tree.begin(), streams.tree.end()),
              FileBytes(std::wstring(ORVANE_SAMPLES) + L"\\sample-report.etf"));
}

TEST(RunCommand, ADescriptionLineThatCannotBeWrittenIsNamed)
{
    const struct {
        const char* line;
        const char* fault;
    } cases[] = {
        {"image format=\"png\" id=1 bytes=00", "line 2: unknown format png"},
        {"image format=\"dib\" id=1 bytes=ABC", "line 2: bytes takes two hexadecimal digits a byte"},
        {"image format=\"dib\" id=1 bytes=AZ", "line 2: bytes: not a number: 0xAZ"},
        {"adornment corners=120", "line 2: corners takes 2 numbers"},
        {"grid-row number=0 colour=1", "line 2: unknown field colour"},
        {"section kind=\"sidebar\"", "line 2: unknown kind sidebar"},
    };
    for (const auto& c : cases) {
        // The failure is recorded only when nothing is thrown. An exception of another type is not
        // caught here and ends the test.
        try {
            WriteDescribedReport(std::string("[page]\n") + c.line + "\n");
            ADD_FAILURE() << c.line;
        } catch (const DescriptionError& e) {
            EXPECT_STREQ(c.fault, e.what()) << c.line;
        }
    }
}
