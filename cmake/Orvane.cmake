# Helpers shared by the project's CMake files.

set(ORVANE_WIDL i686-w64-mingw32-widl)
set(ORVANE_WINE_IDL_DIR /usr/include/wine/wine/windows)
set(ORVANE_WINE_TLB_DIR /usr/lib/i386-linux-gnu/wine/i386-windows)
set(ORVANE_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
set(ORVANE_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})
file(MAKE_DIRECTORY ${ORVANE_GENERATED_DIR})

# orvane_widl(<name> <master.idl> DEPENDS <files...>): compiles an IDL tree into
# <name>.tlb, <name>.h (included once) and <name>_i.c in the generated folder.
function(orvane_widl name master)
    cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
    get_filename_component(idl_dir ${master} DIRECTORY)
    set(out ${ORVANE_GENERATED_DIR})
    set(flags -m32 -I${idl_dir} -I${ORVANE_WINE_IDL_DIR} -L${ORVANE_WINE_TLB_DIR})
    add_custom_command(
        OUTPUT ${out}/${name}.tlb ${out}/${name}.h ${out}/${name}_i.c
        COMMAND ${ORVANE_WIDL} ${flags} -t -o ${out}/${name}.tlb ${master}
        COMMAND ${ORVANE_WIDL} ${flags} -h -o ${out}/${name}.h ${master}
        COMMAND ${CMAKE_COMMAND} -DHEADER=${out}/${name}.h -P ${ORVANE_CMAKE_DIR}/IncludeOnce.cmake
        COMMAND ${ORVANE_WIDL} ${flags} -u -o ${out}/${name}_i.c ${master}
        DEPENDS ${master} ${ARG_DEPENDS} ${ORVANE_CMAKE_DIR}/IncludeOnce.cmake
        COMMENT "widl ${name}"
        VERBATIM)
endfunction()

# The Windows form of a build-tree path, as a program under Wine sees it.
function(orvane_windows_path out path)
    string(REPLACE "/" "\\" win "${path}")
    set(${out} "Z:${win}" PARENT_SCOPE)
endfunction()

set(ORVANE_WINE_RUN ${PROJECT_SOURCE_DIR}/scripts/wine-run.sh)
set(ORVANE_SERVER_DLL ${CMAKE_BINARY_DIR}/bin/VelmoraDadided.dll)
orvane_windows_path(ORVANE_SERVER_DLL_WIN ${ORVANE_SERVER_DLL})

# orvane_gtest(<name> SOURCES <files...> [LIBS <libs...>] [REGISTERED] [ARGS <args...>]):
# a GoogleTest program run under Wine by CTest. REGISTERED tests run after the server has been
# registered in the prefix; they share the registry, so they never run beside a test that
# changes the registration.
function(orvane_gtest name)
    cmake_parse_arguments(ARG "REGISTERED" "" "SOURCES;LIBS;ARGS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE orvane_test_main ${ARG_LIBS})
    add_dependencies(${name} VelmoraDadided)
    add_test(NAME ${name} COMMAND ${name} ${ARG_ARGS})
    set_tests_properties(${name} PROPERTIES TIMEOUT 300)
    if(ARG_REGISTERED)
        set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED server_registered)
    endif()
endfunction()

# orvane_script_test(<name> <file.vbs>): a VBScript client under cscript, after registration.
# Wine's cscript prints nothing and exits 0 on an unhandled script error, so a script passes only
# when it prints "SCRIPT PASSED" as its last act.
# The client is run as one script: the shared checks (tests/support/ScriptChecks.vbs) in front of it.
set(ORVANE_SCRIPT_CHECKS ${PROJECT_SOURCE_DIR}/tests/support/ScriptChecks.vbs)

# orvane_script_with_checks(<out> <file.vbs>): writes the shared checks followed by the client to
# <out>, again whenever either changes.
function(orvane_script_with_checks out file)
    file(READ ${ORVANE_SCRIPT_CHECKS} checks)
    file(READ ${file} client)
    file(WRITE ${out} "${checks}${client}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ORVANE_SCRIPT_CHECKS} ${file})
endfunction()

function(orvane_script_test name file)
    get_filename_component(client ${file} NAME)
    set(combined ${CMAKE_CURRENT_BINARY_DIR}/${client})
    orvane_script_with_checks(${combined} ${file})
    orvane_windows_path(win ${combined})
    add_test(NAME ${name} COMMAND ${ORVANE_WINE_RUN} cscript //nologo ${win})
    set_tests_properties(${name} PROPERTIES
        FIXTURES_REQUIRED server_registered
        PASS_REGULAR_EXPRESSION "SCRIPT PASSED"
        FAIL_REGULAR_EXPRESSION "FAILED"
        TIMEOUT 120)
endfunction()

# orvane_locale_test(<name> <program> <gtest filter> <VAR=value>...): runs part of a test program
# again under another user locale. Wine writes the user locale into the prefix's registry when a
# process starts under a different one, so such a run is kept apart from every other test.
function(orvane_locale_test name program filter)
    add_test(NAME ${name} COMMAND ${program} --gtest_filter=${filter})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${ARGN}" RUN_SERIAL TRUE TIMEOUT 300)
endfunction()
