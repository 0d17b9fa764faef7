# Helpers shared by every folder: subsystem libraries, QtTest suites, Qt Quick test suites and benchmarks.

set(VOREL_WARNINGS -Wall -Wextra)

# Headless test environment: no display, software scene graph, and a private home so that tests never touch the
# user's configuration or data folders.
set(VOREL_TEST_HOME ${CMAKE_BINARY_DIR}/test-home)
file(MAKE_DIRECTORY ${VOREL_TEST_HOME}/runtime ${VOREL_TEST_HOME}/data ${VOREL_TEST_HOME}/config
     ${VOREL_TEST_HOME}/cache ${VOREL_TEST_HOME}/documents)
file(CHMOD ${VOREL_TEST_HOME}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(VOREL_TEST_ENV
    "QT_QPA_PLATFORM=offscreen"
    "QT_QUICK_BACKEND=software"
    "HOME=${VOREL_TEST_HOME}"
    "XDG_RUNTIME_DIR=${VOREL_TEST_HOME}/runtime"
    "XDG_DATA_HOME=${VOREL_TEST_HOME}/data"
    "XDG_CONFIG_HOME=${VOREL_TEST_HOME}/config"
    "XDG_CACHE_HOME=${VOREL_TEST_HOME}/cache"
    "LC_ALL=C.UTF-8")

# The locale the page suites run in. CI runs them under the C locale in one build and under a French one (a decimal
# comma, French dates and sorting) in the sanitizer build: what the pages and the C library read and write must not
# depend on the user's locale. A locale the system lacks is compiled into the build tree from the C library's locale
# sources (Debian's "locales").
set(VOREL_PAGES_LOCALE "C.UTF-8" CACHE STRING "Locale (LC_ALL) of the page suites")
set(VOREL_PAGES_LOCALE_ENV "LC_ALL=${VOREL_PAGES_LOCALE}")
if(NOT VOREL_PAGES_LOCALE MATCHES "^(C|POSIX)([.@]|$)")
    # "locale -a" lists fr_FR.UTF-8 as fr_FR.utf8.
    string(REGEX REPLACE "\\.UTF-?8" ".utf8" listed "${VOREL_PAGES_LOCALE}")
    execute_process(COMMAND locale -a OUTPUT_VARIABLE installed ERROR_QUIET)
    string(REPLACE "\n" ";" installed "${installed}")
    if(NOT listed IN_LIST installed AND NOT VOREL_PAGES_LOCALE IN_LIST installed)
        set(locales ${CMAKE_BINARY_DIR}/locale)
        if(NOT EXISTS ${locales}/${VOREL_PAGES_LOCALE}/LC_NUMERIC)
            string(REGEX MATCH "^([^.@]+)(\\.([^@]+))?" parts "${VOREL_PAGES_LOCALE}")
            set(language "${CMAKE_MATCH_1}")
            set(charmap "${CMAKE_MATCH_3}")
            if(charmap STREQUAL "")
                set(charmap UTF-8)
            endif()
            file(MAKE_DIRECTORY ${locales})
            # 1: written, with warnings about the definition itself.
            execute_process(COMMAND localedef -i ${language} -f ${charmap} ${locales}/${VOREL_PAGES_LOCALE}
                            RESULT_VARIABLE made OUTPUT_QUIET ERROR_VARIABLE why)
            if(NOT EXISTS ${locales}/${VOREL_PAGES_LOCALE}/LC_NUMERIC OR NOT made MATCHES "^[01]$")
                message(FATAL_ERROR "The locale ${VOREL_PAGES_LOCALE} is not installed and could not be compiled "
                                    "(install the C library's locale sources, Debian's \"locales\"): ${why}")
            endif()
        endif()
        list(APPEND VOREL_PAGES_LOCALE_ENV "LOCPATH=${locales}")
    endif()
endif()

# How many times faster than time passes the animations, transitions and timers of the pages run in the page documents
# (their main windows). A document waits for what these end in, never for how long they take, so it checks the same
# at any pace: at four, a document takes about half the time and a quarter less processor time (fewer frames are
# drawn). 1: as a user sees them. The desktop documents keep a user's pace: what they check is what a window manager,
# on a clock of its own, does to windows that the pages size and show on theirs.
set(VOREL_PAGES_PACE 4 CACHE STRING "Pace of the pages' animations and timers in the page documents")

# CTest's limit on a suite's run, there to end a hang only: a suite on a machine busy with other work, and under a
# sanitizer's several-fold slowdown, must stay far within it. The page documents are the longest suites.
if(VOREL_SANITIZE OR VOREL_SANITIZE_THREAD)
    set(VOREL_SUITE_TIMEOUT 2700)
    set(VOREL_DOCUMENT_TIMEOUT 5400)
else()
    set(VOREL_SUITE_TIMEOUT 900)
    set(VOREL_DOCUMENT_TIMEOUT 1800)
endif()

# A module's sources are compiled eight to a unit: each unit parses the Qt headers and instantiates their templates
# once for eight sources, which more than halved the processor time of a module with the sanitizers, and CI builds the
# modules three times. The price: what a source declares in its unnamed namespace, every other source of its module
# sees too, so two sources of one module never give such a name twice (a clash stops the build; an overload would
# quietly change which function a call reaches).
option(VOREL_UNITY_MODULES "Compile a module's sources several to a unit" ON)

# vorel_add_module(<target> SOURCES ... [LIBS ...])
# A static library for one subsystem folder; the program links every module declared this way. LIBS may name only
# libraries of lower layers (see the top CMakeLists.txt).
function(vorel_add_module target)
    cmake_parse_arguments(M "" "" "SOURCES;LIBS" ${ARGN})
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE "/" "_" key "${folder}")
    set(layer "${VOREL_LAYER_${key}}")
    if(layer STREQUAL "")
        message(FATAL_ERROR "${folder}: give the folder a layer (VOREL_LAYER_${key}) in the top CMakeLists.txt")
    endif()
    foreach(lib IN LISTS M_LIBS)
        if(lib MATCHES "^vorel_")
            if(NOT TARGET ${lib})
                message(FATAL_ERROR "${target} links ${lib}, which is not built before it: only lower layers may be linked")
            endif()
            get_target_property(lib_layer ${lib} VOREL_LAYER)
            if(NOT lib_layer LESS layer)
                message(FATAL_ERROR "${target} (layer ${layer}) links ${lib} (layer ${lib_layer}): only lower layers may be linked")
            endif()
        endif()
    endforeach()
    add_library(${target} STATIC ${M_SOURCES})
    set_target_properties(${target} PROPERTIES VOREL_LAYER ${layer} UNITY_BUILD ${VOREL_UNITY_MODULES}
                                               UNITY_BUILD_BATCH_SIZE 8)
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_compile_options(${target} PRIVATE ${VOREL_WARNINGS})
    target_link_libraries(${target} PUBLIC ${M_LIBS})
    set_property(GLOBAL APPEND PROPERTY VOREL_MODULES ${target})
    vorel_module_header(${target})
endfunction()

# Compile options of a suite's own sources. In the sanitizer build they are checked for memory errors only: the
# undefined-behaviour checks are for the program's code in the modules, and instrumenting every test macro for them
# made the suites' sources the larger half of that build.
function(vorel_suite_options target)
    if(VOREL_SANITIZE)
        set_property(TARGET ${target} PROPERTY COMPILE_OPTIONS ${VOREL_SUITE_SANITIZE_OPTIONS})
    endif()
    target_compile_options(${target} PRIVATE ${VOREL_WARNINGS})
    set_property(GLOBAL APPEND PROPERTY VOREL_SUITE_TARGETS ${target})
    vorel_suite_header(${target})
endfunction()

# QtCore's headers, precompiled once for every suite and once for every module: parsing them was close to half the
# compile time of a suite's sources and of its generated meta-object code, and a fifth of a module's, which each of
# the three builds CI makes compiles again. Each is built with the options its targets share and none of the
# definitions that differ between them: their data folders and library paths, and the Qt modules they use (QtTest's
# own headers test for those, QtCore's do not), which the compiler accepts as long as the precompiled headers do not
# use them. A source compiled with options of its own skips them, since they would not match it. Off by default
# behind a compiler cache, which would otherwise stop caching the sources.
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
    set(precompile_default OFF)
else()
    set(precompile_default ON)
endif()
option(VOREL_PRECOMPILE_SUITE_HEADERS "Precompile QtCore's headers for the suites" ${precompile_default})
option(VOREL_PRECOMPILE_MODULE_HEADERS "Precompile QtCore's headers for the modules" ${precompile_default})

# vorel_qtcore_header(<header target> <target> [options...])
# Has <target> use QtCore's headers precompiled by <header target>, made on first use; options, when given, replace
# the folder's compile options for it, as they do for the targets that use it.
function(vorel_qtcore_header header target)
    if(NOT TARGET ${header})
        set(source ${CMAKE_BINARY_DIR}/${header}.cpp)
        if(NOT EXISTS ${source})
            file(WRITE ${source} "// Compiled only for a precompiled header.\n")
        endif()
        add_library(${header} OBJECT ${source})
        set_target_properties(${header} PROPERTIES AUTOMOC OFF)
        if(ARGN)
            set_property(TARGET ${header} PROPERTY COMPILE_OPTIONS ${ARGN})
        endif()
        target_compile_options(${header} PRIVATE ${VOREL_WARNINGS})
        target_link_libraries(${header} PRIVATE Qt5::Core)
        target_precompile_headers(${header} PRIVATE <QtCore>)
    endif()
    target_precompile_headers(${target} REUSE_FROM ${header})
endfunction()

function(vorel_module_header target)
    if(VOREL_PRECOMPILE_MODULE_HEADERS)
        vorel_qtcore_header(vorel_module_header ${target})
    endif()
endfunction()

function(vorel_suite_header target)
    if(NOT VOREL_PRECOMPILE_SUITE_HEADERS)
        return()
    endif()
    if(VOREL_SANITIZE)
        vorel_qtcore_header(vorel_suite_header ${target} ${VOREL_SUITE_SANITIZE_OPTIONS})
    else()
        vorel_qtcore_header(vorel_suite_header ${target})
    endif()
    # A suite includes its meta-object code itself, so the file the automatic moc step compiles for it is empty, yet
    # loading the precompiled headers made it cost several CPU seconds a suite, more than it saves anywhere.
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
                                PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# vorel_suite_moc(<target> <source>...)
# A suite's meta-object code, made by moc from each file alone: "<name>.moc" for a source that includes it, and
# "moc_<name>.cpp", compiled with the suite, for a header that declares a class of its own, listed or beside a source
# of the same name. moc needs no header to read a test class, and CMake's automatic step gave it every include path
# of the suite, so that it read the Qt headers again for each suite; with its scan of the sources, that step cost
# close to a CPU second a suite, in each of the three builds CI makes. Not for the Qt Quick suites: their classes take
# Qt Quick and QML types (QQuickItem *, QJSValue) whose registration moc writes only when it reads the Qt headers.
function(vorel_suite_moc target)
    set_target_properties(${target} PROPERTIES AUTOMOC OFF)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/${target}_moc)
    set(files "")
    foreach(source IN LISTS ARGN)
        get_filename_component(path ${source} ABSOLUTE)
        list(APPEND files ${path})
        if(path MATCHES "^(.*)\\.cpp$")
            if(EXISTS ${CMAKE_MATCH_1}.h)
                list(APPEND files ${CMAKE_MATCH_1}.h)
            endif()
        endif()
    endforeach()
    list(REMOVE_DUPLICATES files)
    # Our own include folders only, for the interfaces a test class declares (Q_INTERFACES): those of the checkout.
    string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" checkout "${PROJECT_SOURCE_DIR}/")
    set(own "$<FILTER:$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>,INCLUDE,^${checkout}>")
    set(includes "$<$<BOOL:${own}>:-I$<JOIN:${own},;-I>>")
    foreach(path IN LISTS files)
        get_filename_component(name ${path} NAME_WE)
        get_filename_component(extension ${path} LAST_EXT)
        file(STRINGS ${path} marks REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE|#include \"${name}\\.moc\"")
        set(output "")
        if(extension STREQUAL ".cpp" AND marks MATCHES "#include \"${name}\\.moc\"")
            set(output ${folder}/${name}.moc)
        elseif(extension STREQUAL ".h" AND marks MATCHES "Q_OBJECT|Q_GADGET|Q_NAMESPACE")
            set(output ${folder}/moc_${name}.cpp)
        endif()
        if(output)
            add_custom_command(OUTPUT ${output} COMMAND Qt5::moc "${includes}" -o ${output} ${path}
                               DEPENDS ${path} Qt5::moc COMMENT "moc ${name}${extension} for ${target}"
                               VERBATIM COMMAND_EXPAND_LISTS)
            target_sources(${target} PRIVATE ${output})
        else()
            # Read again at the next build once edited, in case it gained a class of its own.
            set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
        endif()
    endforeach()
    target_include_directories(${target} PRIVATE ${folder})
endfunction()

# vorel_add_qtest(<folder> <Class> SOURCES ... [LIBS ...] [ENV ...] [LAUNCHER command ...])
# One QtTest executable per class; CTest name "<folder>.<Class>"; LAUNCHER, when given, runs it (a virtual display,
# say). Fixtures live in tests/<folder>/data. Each suite runs in a working folder of its own in the build tree: the
# program writes its traces (the kernel's load trace "out.txt") into the working folder, and suites running side by
# side must neither share them nor leave them in the checkout.
function(vorel_add_qtest folder class)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS;ENV;LAUNCHER" ${ARGN})
    string(REPLACE "/" "_" fid "${folder}")
    set(target tst_${fid}_${class})
    add_executable(${target} ${T_SOURCES})
    vorel_suite_options(${target})
    vorel_suite_moc(${target} ${T_SOURCES})
    target_compile_definitions(${target} PRIVATE TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data")
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
    target_link_libraries(${target} PRIVATE Qt5::Test ${T_LIBS})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    set(work ${CMAKE_CURRENT_BINARY_DIR}/work-${class})
    file(MAKE_DIRECTORY ${work})
    add_test(NAME ${folder}.${class} COMMAND ${T_LAUNCHER} $<TARGET_FILE:${target}> WORKING_DIRECTORY ${work})
    set_tests_properties(${folder}.${class} PROPERTIES ENVIRONMENT "${VOREL_TEST_ENV};${T_ENV}"
                                                       TIMEOUT ${VOREL_SUITE_TIMEOUT})
endfunction()

# vorel_add_quicktest(<folder> <Name> SOURCES ... QMLDIR <dir> [LIBS ...] [ENV ...] [DESKTOP <document>...
#                     SCREENS <W>x<H>...] [APART <document>...])
# A Qt Quick Test executable (C++ quick_test_main, so the documents can import our registered types). Each tst_*.qml
# document of the folder is its own test, <folder>.<Name>.<document>, so that CTest runs them side by side; each has a
# home and a working folder of its own, since the pages write their configuration and files there. A DESKTOP document
# (its name without tst_ and .qml) checks what only a desktop shows, windows framed and placed by a window manager: it
# runs on a virtual X display with one, once per screen size of SCREENS, as <folder>.<Name>.<document>.<W>x<H>.
# A long document runs as parts side by side, <folder>.<Name>.<document>.part1..N, each its own home and a share of
# the document's test functions (see vorel_document_parts).
# An APART document gets no entry here: the caller gives it entries of its own.
function(vorel_add_quicktest folder name)
    cmake_parse_arguments(T "" "QMLDIR" "SOURCES;LIBS;ENV;DESKTOP;SCREENS;APART" ${ARGN})
    set(desktop_entries 0)
    string(REPLACE "/" "_" fid "${folder}")
    set(target tst_${fid}_${name})
    add_executable(${target} ${T_SOURCES})
    vorel_suite_options(${target})
    target_compile_definitions(${target} PRIVATE TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data")
    target_link_libraries(${target} PRIVATE Qt5::QuickTest Qt5::Qml Qt5::Quick ${T_LIBS})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    file(GLOB documents CONFIGURE_DEPENDS ${T_QMLDIR}/tst_*.qml)
    set(stems "")
    foreach(document IN LISTS documents)
        get_filename_component(stem ${document} NAME_WE)
        string(REGEX REPLACE "^tst_" "" stem ${stem})
        list(APPEND stems ${stem})
    endforeach()
    # Parts given for a document that is gone, or was renamed, would leave its functions unrun without a word.
    foreach(entry IN LISTS VOREL_DOCUMENT_PARTS)
        if(entry MATCHES "^([A-Za-z0-9_]+):[A-Za-z0-9_]+$" AND NOT CMAKE_MATCH_1 IN_LIST stems)
            message(FATAL_ERROR "VOREL_DOCUMENT_PARTS: no document tst_${CMAKE_MATCH_1}.qml in ${T_QMLDIR}")
        endif()
    endforeach()
    foreach(document IN LISTS documents)
        get_filename_component(stem ${document} NAME_WE)
        string(REGEX REPLACE "^tst_" "" stem ${stem})
        if(stem IN_LIST T_APART)
            continue()
        endif()
        if(stem IN_LIST T_DESKTOP)
            foreach(screen IN LISTS T_SCREENS)
                # Each entry looks for a free display from a number of its own: two started at the same moment from
                # the same number could both take it.
                math(EXPR display "100 + 10 * ${desktop_entries}")
                math(EXPR desktop_entries "${desktop_entries} + 1")
                set(home ${CMAKE_CURRENT_BINARY_DIR}/${name}-home/${stem}-${screen})
                file(MAKE_DIRECTORY ${home}/runtime ${home}/data ${home}/config ${home}/cache ${home}/documents
                     ${home}/work)
                file(CHMOD ${home}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
                add_test(NAME ${folder}.${name}.${stem}.${screen}
                         COMMAND xvfb-run -a -n ${display} -s "-screen 0 ${screen}x24"
                                 ${PROJECT_SOURCE_DIR}/tests/support/with-window-manager.sh
                                 $<TARGET_FILE:${target}> -input ${document}
                         WORKING_DIRECTORY ${home}/work)
                set_tests_properties(${folder}.${name}.${stem}.${screen} PROPERTIES TIMEOUT ${VOREL_DOCUMENT_TIMEOUT}
                    ENVIRONMENT "${VOREL_TEST_ENV};${VOREL_PAGES_LOCALE_ENV};${T_ENV};QT_QPA_PLATFORM=xcb;HOME=${home};XDG_RUNTIME_DIR=${home}/runtime;XDG_DATA_HOME=${home}/data;XDG_CONFIG_HOME=${home}/config;XDG_CACHE_HOME=${home}/cache")
            endforeach()
            continue()
        endif()
        vorel_document_parts(${document} ${stem} parts)
        foreach(part IN LISTS parts)
            if(part STREQUAL "whole")
                set(test ${stem})
                set(functions "")
            else()
                set(test ${stem}.${part})
                set(functions ${VOREL_PART_FUNCTIONS_${part}})
            endif()
            set(home ${CMAKE_CURRENT_BINARY_DIR}/${name}-home/${test})
            file(MAKE_DIRECTORY ${home}/runtime ${home}/data ${home}/config ${home}/cache ${home}/documents
                 ${home}/work)
            file(CHMOD ${home}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
            add_test(NAME ${folder}.${name}.${test} COMMAND ${target} -input ${document} ${functions}
                     WORKING_DIRECTORY ${home}/work)
            # The documents are the longest suites: a fresh build has no record of past times, so CTest is told to
            # start them first, the longer before the shorter, rather than leave one running alone at the end. A
            # document's length does not tell its time well (one waits for calculations, another reads a few
            # fields): those timed are costed in seconds from VOREL_DOCUMENT_SECONDS (stem=seconds or
            # stem.part=seconds ...), the others by their size at about the pace of the timed ones.
            file(SIZE ${document} cost)
            math(EXPR cost "${cost} / 400")
            foreach(timed IN LISTS VOREL_DOCUMENT_SECONDS)
                if(timed MATCHES "^([^=]+)=([0-9]+)$" AND CMAKE_MATCH_1 STREQUAL test)
                    set(cost ${CMAKE_MATCH_2})
                endif()
            endforeach()
            set_tests_properties(${folder}.${name}.${test} PROPERTIES COST ${cost} TIMEOUT ${VOREL_DOCUMENT_TIMEOUT}
                ENVIRONMENT "${VOREL_TEST_ENV};${VOREL_PAGES_LOCALE_ENV};VOREL_PAGES_PACE=${VOREL_PAGES_PACE};${T_ENV};HOME=${home};XDG_RUNTIME_DIR=${home}/runtime;XDG_DATA_HOME=${home}/data;XDG_CONFIG_HOME=${home}/config;XDG_CACHE_HOME=${home}/cache")
        endforeach()
    endforeach()
endfunction()

# vorel_document_parts(<document> <stem> <parts variable>)
# The parts a document runs as. A document named in VOREL_DOCUMENT_PARTS (in the caller's scope: "stem:part" followed
# by the test functions of that part, then the next "stem:part" and its functions...) runs as those parts plus a last
# one, "rest", of every test function of the document that no part lists: a function added to the document runs
# there without a word here.
# Sets <parts variable> to the part names ("whole": the document runs as one) and VOREL_PART_FUNCTIONS_<part> to
# each part's arguments ("TestCase::function", as Qt Quick Test selects them). Configuration stops on a listed
# function the document lacks, or one listed twice, rather than let it drop out of every part unseen.
function(vorel_document_parts document stem out)
    set(listed "")
    set(parts "")
    set(part "")
    foreach(entry IN LISTS VOREL_DOCUMENT_PARTS)
        if(entry MATCHES "^([A-Za-z0-9_]+):([A-Za-z0-9_]+)$")
            set(part "")
            if(CMAKE_MATCH_1 STREQUAL stem)
                set(part ${CMAKE_MATCH_2})
                if(part IN_LIST parts OR part STREQUAL "rest")
                    message(FATAL_ERROR "VOREL_DOCUMENT_PARTS: ${stem}:${part} given twice, or named as the last part")
                endif()
                list(APPEND parts ${part})
                set(part_${part} "")
            endif()
        elseif(NOT part STREQUAL "")
            list(APPEND part_${part} ${entry})
            list(APPEND listed ${entry})
        endif()
    endforeach()
    if(parts STREQUAL "")
        set(${out} whole PARENT_SCOPE)
        return()
    endif()
    # Edited, the document is read again at the next build, for the functions it gained or lost.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${document})
    file(READ ${document} text)
    # Qt Quick Test runs the functions of the root TestCase whose names start with test_ or benchmark_, a _data
    # function as the table of the one it is named after. Selected, a function is named after its TestCase.
    if(NOT text MATCHES "\n    name: \"([A-Za-z0-9_]+)\"")
        message(FATAL_ERROR "${document}: a document run in parts needs a name of its own (name: \"...\")")
    endif()
    set(case ${CMAKE_MATCH_1})
    string(REGEX MATCHALL "\n    function (test|benchmark)_[A-Za-z0-9_]+ *\\(" declared "${text}")
    set(all "")
    foreach(d IN LISTS declared)
        string(REGEX REPLACE "^\n    function ([A-Za-z0-9_]+) *\\($" "\\1" function "${d}")
        if(NOT function MATCHES "_data$")
            list(APPEND all ${function})
        endif()
    endforeach()
    set(rest ${all})
    foreach(function IN LISTS listed)
        if(NOT function IN_LIST rest)
            message(FATAL_ERROR "${document}: the part list names ${function}, which the document lacks or which "
                                "another part lists already (VOREL_DOCUMENT_PARTS)")
        endif()
        list(REMOVE_ITEM rest ${function})
    endforeach()
    if(rest STREQUAL "")
        message(FATAL_ERROR "${document}: every function is listed in a part; leave some for the last part, \"rest\"")
    endif()
    set(part_rest ${rest})
    list(APPEND parts rest)
    foreach(part IN LISTS parts)
        list(TRANSFORM part_${part} PREPEND "${case}::")
        set(VOREL_PART_FUNCTIONS_${part} ${part_${part}} PARENT_SCOPE)
    endforeach()
    set(${out} ${parts} PARENT_SCOPE)
endfunction()

# vorel_add_benchmark(<name> SOURCES ... [LIBS ...]): built with the tests, never run by CTest.
function(vorel_add_benchmark name)
    cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
    if(NOT VOREL_BUILD_BENCHMARKS)
        return()
    endif()
    find_package(benchmark QUIET)
    if(NOT benchmark_FOUND)
        message(STATUS "Google Benchmark not found: ${name} not built")
        return()
    endif()
    add_executable(${name} ${B_SOURCES})
    target_compile_options(${name} PRIVATE ${VOREL_WARNINGS})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
    target_link_libraries(${name} PRIVATE benchmark::benchmark ${B_LIBS})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()
