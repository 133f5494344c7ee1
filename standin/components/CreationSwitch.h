// The test switch of the outside components: it makes the creation of a component class fail, so
// that the failure paths of their callers can be run through the real COM runtime.
//
// The switch is a list of entries, each the name of a component class (the name its ProgID
// carries after "VxComponents."), optionally followed by ":factory":
//
//     FieldFormat              new objects of the class are refused: the class object's
//                              CreateInstance (and so CoCreateInstance) answers kCreationRefused
//                              with error information
//     FieldFormat:factory      the class object itself is refused: DllGetClassObject answers
//                              CLASS_E_CLASSNOTAVAILABLE, so CoGetClassObject and CoCreateInstance
//                              fail (with more than the in-process context COM goes on to other
//                              servers and reports REGDB_E_CLASSNOTREG)
//
// It starts from the environment variable VXCOMPONENTS_REFUSE of the process (the entries
// separated by ';'), read once when the DLL loads: a creation never reads the environment. A
// C++ test changes the switch at run time through RefuseComponentCreation, exported by name from
// this DLL (tests/support has a scoped helper), which writes the variable back too, so that a
// process started from then on (COM's surrogate for the class) refuses alike. A class object
// that was handed out before keeps working until the next CreateInstance looks at the switch.
// Entries are compared case-sensitively.
#pragma once

#include <windows.h>

inline constexpr const wchar_t kCreationSwitchVariable[] = L"VXCOMPONENTS_REFUSE";
inline constexpr const wchar_t kCreationSwitchFactorySuffix[] = L":factory";
inline constexpr HRESULT kCreationRefused = CO_E_CLASS_CREATE_FAILED;

// What a switch entry refuses.
enum class CreationStage { Instance, ClassObject };

// Fills the switch from the process environment; called once, when the DLL loads.
void ReadCreationSwitch() noexcept;

// True when the switch lists the class for that stage.
bool CreationRefused(const wchar_t* className, CreationStage stage) noexcept;

// Adds entry to the switch (refuse true) or takes one such entry off it again (refuse false:
// S_FALSE when the switch does not hold it). Not a COM method: a test finds it by name.
extern "C" HRESULT WINAPI RefuseComponentCreation(const wchar_t* entry, BOOL refuse) noexcept;
inline constexpr const char kRefuseComponentCreationExport[] = "RefuseComponentCreation";
using RefuseComponentCreationFunction = decltype(&RefuseComponentCreation);
