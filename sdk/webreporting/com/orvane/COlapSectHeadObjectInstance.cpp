#include "COlapSectHeadObjectInstance.h"

#include "CReportObjectInstances.h"

namespace {

constexpr const wchar_t* kFile = L"OlapSectHeadObjectInstance";
// The source line the error reports of this file carry: the collection's creation on first read.
constexpr long kGetInSectHeadObjectInstancesLine = 92;

}  // namespace

// The collection is made before the out pointer is looked at, so a read with a null pointer
// leaves it held.
STDMETHODIMP COlapSectHeadObjectInstance::get_InSectHeadObjectInstances(IVMXReportObjectInstances** pVal)
{
    return property_access::GetMadeOnFirstRead<CReportObjectInstances>(
        m_inSectHeadObjectInstances, pVal, {kFile, kGetInSectHeadObjectInstancesLine, kGetInSectHeadObjectInstancesLine});
}
