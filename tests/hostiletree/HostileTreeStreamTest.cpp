// Group-tree streams that lie: every fixture cut at every byte, record lengths that lie, hostile
// values (levels, indexes, counts) at every offset, and random bit flips from a seed. Every
// request must end with an HRESULT, a failure with no tree and error information of its own, a
// success with a tree that walks, clones and compares; nothing crashes or hangs, and once all is
// released the server can be unloaded.
//
// Arguments after the test framework's own: --seed=<n> and --count=<n> random mutations (the
// suite runs seed 1 and a few hundred).
#include <gtest/gtest.h>

#include <msxml2.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "ThreadStart.h"
#include "TreeImportClient.h"
#include "XmlTestDocument.h"

using namespace stream_records;

namespace {

unsigned long g_seed = 1;
unsigned long g_count = 300;

struct Fixture {
    const char* name;
    StreamBytes bytes;
};

std::vector<Fixture> Fixtures()
{
    std::vector<Fixture> fixtures;
    fixtures.push_back({"the sample tree", SampleTreeStream()});
    fixtures.push_back({"paths eight deep", TreeStream([](TestStreamWriter& w) {
                            TreeHeader(w, {8, 0xAA, 1});
                            std::vector<std::int32_t> path;
                            // The path grows by level % 2 each time, and an odd level first writes
                            // a node at the path without that last index. Level 1 writes pad at {}
                            // and N at {1}, level 2 writes N at {1, 0}, level 3 writes pad at {1,
                            // 0} and N at {1, 0, 1}.
                            for (int level = 1; level <= 8; ++level) {
                                path.push_back(level % 2);
                                if (level % 2)
                                    TreeNode(w, {L"pad", std::vector<std::int32_t>(path.begin(), path.end() - 1)});
                                TreeNode(w, {L"N", path, level});
                            }
                        })});
    fixtures.push_back({"hierarchy chain", TreeStream([](TestStreamWriter& w) {
                            TreeHeader(w, {1});
                            for (int i = 0; i < 12; ++i)
                                TreeNode(w, {L"H", {i}, 0, static_cast<std::uint16_t>(i % 5)});
                            w.BeginRecord(999).Long(1).EndRecord();
                        })});
    return fixtures;
}

// The offsets of the record headers of a well-formed stream.
std::vector<std::size_t> HeaderOffsets(const StreamBytes& bytes)
{
    std::vector<std::size_t> offsets;
    // A header takes six bytes: two, then a 32-bit length that counts only what follows the
    // header. With length 4 at offset 0 the next header is at 10. The length is taken as it
    // stands, so the stream must be a fixture as written, not a mutated one.
    for (std::size_t pos = 0; pos + 6 <= bytes.size();) {
        offsets.push_back(pos);
        std::uint32_t length = 0;
        std::memcpy(&length, bytes.data() + pos + 2, 4);
        pos += 6 + length;
    }
    return offsets;
}

// Works on its own copy, so the fixture stays intact for the next request. A value that would run
// past the end is not written: the last offset for 16 bits and the last three for 32 bits yield
// the unchanged stream.
template <class T>
StreamBytes With(StreamBytes bytes, std::size_t offset, T value)
{
    if (offset + sizeof value <= bytes.size())
        std::memcpy(bytes.data() + offset, &value, sizeof value);
    return bytes;
}

class HostileRun {
public:
    explicit HostileRun(IVMXETFFactory* factory) : m_factory(factory) {}

    void Request(const StreamBytes& bytes, const std::string& what)
    {
        ++m_requests;
        // Clears the thread's error object, so that one found after a failure was set by this
        // request and not by an earlier one.
        SetErrorInfo(0, nullptr);
        CComPtr<IVMXGroupTree> tree;
        const HRESULT hr = m_factory->GetGroupTree(TestStreamWriter::ByteArrayVariant(bytes), &tree);
        if (FAILED(hr)) {
            CComPtr<IErrorInfo> info;
            if (tree || GetErrorInfo(0, &info) != S_OK || !info)
                Report(what, "a failure without error information, or with a tree");
            return;
        }
        if (hr != S_OK || !tree) {
            Report(what, "a success without a tree");
            return;
        }
        ++m_trees;
        CComPtr<IVMXGroupTreeNode> root;
        tree->get_TreeRoot(&root);
        if (root)
            Shape(root);
        // Only the 1st, 9th, 17th tree and so on is cloned and compared. The save below is reached
        // for the 1st, 65th and 129th, since a count that leaves 1 on division by 64 also leaves 1
        // on division by 8.
        if (m_trees % 8 != 1)
            return;
        CComPtr<IVMXGroupTree> clone;
        VARIANT_BOOL equal = VARIANT_FALSE;
        if (tree->Clone(VARIANT_TRUE, &clone) != S_OK || clone->Equals(tree, &equal) != S_OK || !equal)
            Report(what, "a tree that does not clone equal");
        if (m_trees % 64 == 1) {
            CComPtr<ISPersistXml> persist;
            tree->QueryInterface(IID_ISPersistXml, reinterpret_cast<void**>(&persist));
            if (!persist || persist->SaveXml(NewRoot(), TRUE, nullptr) != S_OK)
                Report(what, "a tree that does not save");
        }
    }

    unsigned long Requests() const { return m_requests; }

private:
    void Report(const std::string& what, const char* fault)
    {
        // The first 20 faults are written out and later ones only counted. ADD_FAILURE does not
        // end the test, so the remaining streams still run.
        if (++m_faults <= 20)
            ADD_FAILURE() << fault << ": " << what;
    }

    // Holds no reference: the caller's smart pointer must outlive this object.
    IVMXETFFactory* m_factory;
    unsigned long m_requests = 0, m_trees = 0, m_faults = 0;
};

}  // namespace

TEST(HostileTreeStream, EveryRequestEndsWithAnAnswerAndTheServerUnloads)
{
    {
        // The inner block releases the factory before the unload check, which a reference still
        // held here would spoil.
        CComPtr<IVMXETFFactory> factory = NewFactory();
        ASSERT_TRUE(factory);
        HostileRun run(factory);
        const std::vector<Fixture> fixtures = Fixtures();
        for (const Fixture& f : fixtures) {
            const std::string name = f.name;
            run.Request(f.bytes, name + ", whole");
            for (std::size_t n = 0; n < f.bytes.size(); ++n)
                run.Request(StreamBytes(f.bytes.begin(), f.bytes.begin() + n), name + ", cut at " + std::to_string(n));
            for (std::size_t header : HeaderOffsets(f.bytes)) {
                std::uint32_t length = 0;
                std::memcpy(&length, f.bytes.data() + header + 2, 4);
                // For a length of 10 the lies are 0, 1, 9, 11 and the two large values. For a
                // length of 0, length - 1 wraps to 0xFFFFFFFF and merely repeats the last case.
                for (std::uint32_t lie : {0u, 1u, length - 1, length + 1, 0x7FFFFFFFu, 0xFFFFFFFFu})
                    run.Request(With(f.bytes, header + 2, lie),
                                name + ", length " + std::to_string(lie) + " at " + std::to_string(header));
            }
            for (std::size_t offset = 0; offset < f.bytes.size(); ++offset) {
                for (std::uint16_t v : {std::uint16_t{0}, std::uint16_t{0xFFFF}})
                    run.Request(With(f.bytes, offset, v),
                                name + ", u16 " + std::to_string(v) + " at " + std::to_string(offset));
                for (std::uint32_t v : {0xFFFFFFFFu, 1u << 16})
                    run.Request(With(f.bytes, offset, v),
                                name + ", u32 " + std::to_string(v) + " at " + std::to_string(offset));
            }
        }
        // mt19937 gives the same sequence for a seed with every standard library, and plain
        // remainders keep it so. All mutations draw from this one engine, so repeating mutation i
        // takes the same seed and a count above i.
        std::mt19937 random(g_seed);
        for (unsigned long i = 0; i < g_count; ++i) {
            const Fixture& f = fixtures[random() % fixtures.size()];
            StreamBytes bytes = f.bytes;
            std::string what =
                std::string(f.name) + ", seed " + std::to_string(g_seed) + " mutation " + std::to_string(i);
            // One to four flips; two may hit the same bit and cancel out.
            for (unsigned flips = 1 + random() % 4; flips > 0; --flips)
                bytes[random() % bytes.size()] ^= static_cast<std::uint8_t>(1u << (random() % 8));
            if (random() % 4 == 0) bytes.resize(random() % bytes.size());
            run.Request(bytes, what);
        }
        EXPECT_GT(run.Requests(), 1000u);
    }
    // Everything is released: both DLLs, loaded by the requests, could be unloaded now.
    ExpectDllsCanUnload();
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // InitGoogleTest has already taken its own flags out of argv. The 7 and 8 are the lengths of
    // the prefixes. Text that is not a number gives 0, and a count of 0 leaves out the random
    // mutations.
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--seed=", 7) == 0)
            g_seed = std::strtoul(argv[i] + 7, nullptr, 10);
        else if (std::strncmp(argv[i], "--count=", 8) == 0)
            g_count = std::strtoul(argv[i] + 8, nullptr, 10);
    }
    return EndTestProgram(RUN_ALL_TESTS());
}
