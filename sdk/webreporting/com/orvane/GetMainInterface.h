// Every cloneable class answers its cloneable interface I through the virtual GetMainInterface
// (declared by Cloneable): the pointer, without an added reference, that the identity tests and
// Clone use. A class states it with one line inside its declaration:
//
//     DECLARE_MAIN_INTERFACE(IVMXRuntimeBorder)
//
// The conversion must be unambiguous: the class reaches I through its dispatch part only.
#pragma once

#define DECLARE_MAIN_INTERFACE(I)                                  \
public:                                                            \
    I* GetMainInterface() override { return static_cast<I*>(this); }
