#include "COlapSectHeadObjectInstance.h"

#include "CReportObjectInstances.h"
#include "ErrorBoundary.h"
#include "ErrorReporting.h"
#include "ObjectCreation.h"

namespace {

constexpr const wchar_t* kFile = L"OlapSectHeadObjectInstance";

}  // namespace

// The collection is made before the out pointer is looked at, so a read with a null pointer
// leaves it held.
STDMETHODIMP COlapSectHeadObjectInstance::get_InSectHeadObjectInstances(IVMXReportObjectInstances** pVal)
{
    return ComBoundary(kFile, 92, [&] {
        CheckHResult(kFile, 92, MakeOnFirstRead<CReportObjectInstances>(m_inSectHeadObjectInstances));
        return property_access::GetHeld(m_inSectHeadObjectInstances, pVal);
    });
}
