# cmake -DPROGRAM=<page suite> -DDOCUMENT=<document> "-DEXPECT=<where>=<what>|..." "-DREJECT=<where>|..."
#       -P expectqmlwarnings.cmake
# Passes when the page suite, run on a document whose own checks all pass, fails, its tests' totals show no failure,
# and its output names each planted QML error or warning line (EXPECT: the function, or "(outside the tests)", and a
# word of the line) and nothing of the functions whose lines it must let through (REJECT): the proof that the gate of
# the page suites fails a suite on such a line and says which. Names and words are matched as written.
if(NOT PROGRAM OR NOT DOCUMENT OR NOT EXPECT)
    message(FATAL_ERROR "usage: cmake -DPROGRAM=<suite> -DDOCUMENT=<document> -DEXPECT=<where>=<what>|... "
                        "-P expectqmlwarnings.cmake")
endif()
# Lists given with "|": a semicolon would not reach the script whole through the test's command line.
string(REPLACE "|" ";" EXPECT "${EXPECT}")
string(REPLACE "|" ";" REJECT "${REJECT}")
execute_process(COMMAND ${PROGRAM} -input ${DOCUMENT} RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE errors)
message("${output}${errors}")
if(code EQUAL 0)
    message(FATAL_ERROR "The planted QML warnings did not fail the suite.")
endif()
if(NOT output MATCHES "Totals: [0-9]+ passed, 0 failed")
    message(FATAL_ERROR "The document's own checks failed, or it did not run: the gate is not what failed the suite.")
endif()

# The gate's line for a function: "FAIL!  : <where> a QML error or warning line ...", up to its end.
function(gate_line where result)
    set(${result} "" PARENT_SCOPE)
    string(FIND "${output}" "FAIL!  : ${where} a QML error or warning line" at)
    if(at LESS 0)
        return()
    endif()
    string(SUBSTRING "${output}" ${at} -1 rest)
    string(FIND "${rest}" "\n" end)
    string(SUBSTRING "${rest}" 0 ${end} line)
    set(${result} "${line}" PARENT_SCOPE)
endfunction()

foreach(expected IN LISTS EXPECT)
    string(FIND "${expected}" "=" split REVERSE)
    string(SUBSTRING "${expected}" 0 ${split} where)
    math(EXPR split "${split} + 1")
    string(SUBSTRING "${expected}" ${split} -1 what)
    gate_line("${where}" line)
    if(line STREQUAL "")
        message(FATAL_ERROR "The gate did not name the line planted in ${where}.")
    endif()
    string(FIND "${line}" "${what}" found)
    if(found LESS 0)
        message(FATAL_ERROR "The gate named ${where} without the planted line (${what}): ${line}")
    endif()
endforeach()
foreach(where IN LISTS REJECT)
    gate_line("${where}" line)
    if(NOT line STREQUAL "")
        message(FATAL_ERROR "The gate failed the suite on a line it must let through: ${line}")
    endif()
endforeach()
message(STATUS "Every planted QML warning line was named and failed the suite (${code}).")
