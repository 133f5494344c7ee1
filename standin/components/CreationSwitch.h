// The test switch of the outside components: it makes the creation of a component class fail, so
// that the failure paths of their callers can be run through the real COM runtime.
//
// The switch is the environment variable VXCOMPONENTS_REFUSE of the process that loads this DLL:
// a list of entries separated by ';', each the name of a component class (the name its ProgID
// carries after "VxComponents."), optionally followed by ":factory".
//
//     VXCOMPONENTS_REFUSE=FieldFormat              new objects of the class are refused: the class
//                                                  object's CreateInstance (and so CoCreateInstance)
//                                                  answers kCreationRefused with error information
//     VXCOMPONENTS_REFUSE=FieldFormat:factory      the class object itself is refused:
//                                                  DllGetClassObject answers CLASS_E_CLASSNOTAVAILABLE,
//                                                  so CoGetClassObject and CoCreateInstance fail (with
//                                                  more than the in-process context COM goes on to
//                                                  other servers and reports REGDB_E_CLASSNOTREG)
//
// The variable is read at every request, so a test may change it between calls (tests/support
// has a scoped helper); a class object that was handed out before keeps working until the next
// CreateInstance reads the switch. Entries are compared case-sensitively.
#pragma once

#include <windows.h>

inline constexpr const wchar_t kCreationSwitchVariable[] = L"VXCOMPONENTS_REFUSE";
inline constexpr const wchar_t kCreationSwitchFactorySuffix[] = L":factory";
inline constexpr HRESULT kCreationRefused = CO_E_CLASS_CREATE_FAILED;

// What a switch entry refuses.
enum class CreationStage { Instance, ClassObject };

// True when the switch lists the class for that stage.
bool CreationRefused(const wchar_t* className, CreationStage stage) noexcept;
