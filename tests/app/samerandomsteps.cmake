# Plays the random user's row of the entry (VOREL_RANDOM_ROW) twice, each run in a fresh home, and fails where the two
# journals of steps part: a seed must play the same steps every time, whatever the machine and whatever state a run
# starts from, or a failure it reports cannot be played again.
#   cmake -DPROGRAM=<tst_app_Pages> -DDOCUMENT=<tst_randominput.qml> -DHOME=<folder> -P samerandomsteps.cmake
cmake_minimum_required(VERSION 3.16)
foreach(run 1 2)
    set(home ${HOME}/run${run})
    file(REMOVE_RECURSE ${home})
    file(MAKE_DIRECTORY ${home}/runtime ${home}/data ${home}/config ${home}/cache ${home}/documents ${home}/work)
    file(CHMOD ${home}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    set(ENV{HOME} ${home})
    set(ENV{XDG_RUNTIME_DIR} ${home}/runtime)
    set(ENV{XDG_DATA_HOME} ${home}/data)
    set(ENV{XDG_CONFIG_HOME} ${home}/config)
    set(ENV{XDG_CACHE_HOME} ${home}/cache)
    execute_process(COMMAND ${PROGRAM} -input ${DOCUMENT} RandomInput::test_modules WORKING_DIRECTORY ${home}/work
                    RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(failed)
        message(FATAL_ERROR "Run ${run} of the row failed (${failed}):\n${output}")
    endif()
    set(journal${run} ${home}/work/pages-work/random-steps.txt)
    if(NOT EXISTS ${journal${run}})
        message(FATAL_ERROR "Run ${run} wrote no journal of its steps (${journal${run}}):\n${output}")
    endif()
    file(READ ${journal${run}} steps${run})
endforeach()

if(steps1 STREQUAL "" AND steps2 STREQUAL "")
    message(STATUS "no step played in either run: the VOREL_RANDOM_* variables leave the row out")
    return()
endif()
if(steps1 STREQUAL steps2)
    string(REGEX MATCHALL "\n" lines "${steps1}")
    list(LENGTH lines lines)
    message(STATUS "both runs played the same ${lines} lines of steps")
    return()
endif()

# The first line that differs, with the lines the two runs still shared before it.
set(shared "")
while(TRUE)
    string(FIND "${steps1}" "\n" end1)
    string(FIND "${steps2}" "\n" end2)
    string(SUBSTRING "${steps1}" 0 ${end1} line1)
    string(SUBSTRING "${steps2}" 0 ${end2} line2)
    if(end1 LESS 0 OR end2 LESS 0 OR NOT line1 STREQUAL line2)
        break()
    endif()
    string(APPEND shared "${line1}\n")
    # The last five shared lines are enough to show where the runs were.
    string(REGEX REPLACE "^[^\n]*\n([^\n]*\n[^\n]*\n[^\n]*\n[^\n]*\n[^\n]*\n)$" "\\1" shared "${shared}")
    math(EXPR end1 "${end1} + 1")
    math(EXPR end2 "${end2} + 1")
    string(SUBSTRING "${steps1}" ${end1} -1 steps1)
    string(SUBSTRING "${steps2}" ${end2} -1 steps2)
endwhile()
# A line of the journal starts with its step's number.
string(REGEX MATCH "^[^ ]+" step "${line1}${line2}")
foreach(run 1 2)
    if(line${run} STREQUAL "")
        set(line${run} "(no more steps)")
    endif()
endforeach()
message(FATAL_ERROR "The same seed played other steps in its second run, from step ${step} on: its random user draws "
                    "from something besides the seed and the step's number.\nLast steps both runs played:\n${shared}"
                    "Run 1: ${line1}\nRun 2: ${line2}\nJournals: ${journal1} and ${journal2}\n"
                    "Played again with: ctest -R '^app\\.Pages\\.randominput\\.replay$' --output-on-failure")
