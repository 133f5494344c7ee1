// The sample report's page and group-tree streams (samples/), imported through new registered
// factories on the calling thread; null, with a failed expectation, when a file or an import fails.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "ComClient.h"
#include "Orvane.h"
#include "TestStreamWriter.h"
#include "atl/CComPtr.h"
#include "atl/CComVariant.h"

inline CComVariant SampleStream(const char* path)
{
    std::ifstream file(path, std::ios::binary);
    const StreamBytes bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    EXPECT_FALSE(bytes.empty()) << path;
    return TestStreamWriter::ByteArrayVariant(bytes);
}

inline CComPtr<IVMXPageObjectInstance> ImportSamplePage()
{
    CComPtr<IVMXEPFFactory> factory = CreateAs<IVMXEPFFactory>(L"VelmoraDadided.EPFFactory");
    CComPtr<IVMXPageObjectInstance> page;
    EXPECT_TRUE(factory && SUCCEEDED(factory->GetPageObject(SampleStream(ORVANE_SAMPLE_PAGE), &page)));
    return page;
}

inline CComPtr<IVMXGroupTree> ImportSampleTree()
{
    CComPtr<IVMXETFFactory> factory = CreateAs<IVMXETFFactory>(L"VelmoraDadided.ETFFactory");
    CComPtr<IVMXGroupTree> tree;
    EXPECT_TRUE(factory && SUCCEEDED(factory->GetGroupTree(SampleStream(ORVANE_SAMPLE_TREE), &tree)));
    return tree;
}
