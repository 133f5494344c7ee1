// The dispatch base of every class over this server's type library (version 13.0):
//
//     public Cloneable<CRuntimeBorder, ClassDispatch<IVMXRuntimeBorder, &IID_IVMXRuntimeBorder>, IVMXRuntimeBorder>
#pragma once

#include "Orvane.h"
#include "atl/IDispatchImpl.h"

template <class I, const IID* piid>
using ClassDispatch = IDispatchImpl<I, piid, &LIBID_VelmoraDadidedLib, 13, 0>;
