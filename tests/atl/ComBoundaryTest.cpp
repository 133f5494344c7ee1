// The catch at the COM boundary.
#include <gtest/gtest.h>

#include "atl/ComBoundary.h"

#include <comdef.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace {

// Stands in for an interface method: whatever body throws has to leave as an HRESULT, and S_OK is
// reached only if it returns normally.
HRESULT ComMethod(const std::function<void()>& body)
{
    COM_BOUNDARY_TRY
    body();
    return S_OK;
    COM_BOUNDARY_CATCH
}

TEST(ComBoundary, EveryExceptionBecomesAnHResult)
{
    // Only _com_error keeps its own code; even bad_alloc becomes E_UNEXPECTED, not E_OUTOFMEMORY.
    struct Case {
        const char* name;
        std::function<void()> body;
        HRESULT expected;
    } cases[] = {
        {"no exception", [] {}, S_OK},
        {"_com_error", [] { throw _com_error(E_ACCESSDENIED); }, E_ACCESSDENIED},
        {"standard exception", [] { throw std::runtime_error("x"); }, E_UNEXPECTED},
        {"out of memory", [] { throw std::bad_alloc(); }, E_UNEXPECTED},
        {"anything else", [] { throw 42; }, E_UNEXPECTED},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ComMethod(c.body), c.expected) << c.name;
}

const char* handledFile = nullptr;

// The bare throw rethrows the exception being handled, so this may run only inside an active
// catch. A logic_error is translated; for others the handler itself throws.
HRESULT RecordingHandler(const char* file, int)
{
    handledFile = file;
    try {
        throw;
    } catch (const std::logic_error&) {
        return E_INVALIDARG;
    } catch (...) {
        throw std::runtime_error("handler fails");
    }
}

TEST(ComBoundary, AnInstalledHandlerTranslatesAndCannotLetAnythingEscape)
{
    ComBoundaryHandler previous = SetComBoundaryHandler(RecordingHandler);
    EXPECT_EQ(ComMethod([] { throw std::logic_error("x"); }), E_INVALIDARG);
    ASSERT_NE(handledFile, nullptr);
    EXPECT_NE(std::string(handledFile).find("ComBoundaryTest.cpp"), std::string::npos);
    // The handler answers this int with a runtime_error of its own, which the boundary must also
    // turn into E_UNEXPECTED.
    EXPECT_EQ(ComMethod([] { throw 1; }), E_UNEXPECTED);
    // Puts the earlier handler back for later tests; the same logic_error then gives E_UNEXPECTED
    // again.
    EXPECT_EQ(SetComBoundaryHandler(previous), &RecordingHandler);
    EXPECT_EQ(ComMethod([] { throw std::logic_error("x"); }), E_UNEXPECTED);
}

}  // namespace
