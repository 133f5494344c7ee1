/*
 * Defines the test program's module object and points _pAtlModule at it.
 */
#include "TestModule.h"

CComModule testModule;
CComModule* _pAtlModule = &testModule;
