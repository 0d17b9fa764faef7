# cmake -DPROGRAM=<suite> -DFUNCTION=<name> -P expectrace.cmake
# Passes when the suite, built with the thread sanitizer, ends with a failure and the sanitizer's output reports a data
# race whose stack starts in FUNCTION and runs through QtCore: the proof that a race of ours in code that Qt calls is
# reported and fails its suite, not suppressed.
if(NOT PROGRAM OR NOT FUNCTION)
    message(FATAL_ERROR "usage: cmake -DPROGRAM=<suite> -DFUNCTION=<name> -P expectrace.cmake")
endif()
execute_process(COMMAND ${PROGRAM} RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(code EQUAL 0)
    message(FATAL_ERROR "The planted race did not fail its suite: a suppression hides it, or the sanitizer is off.")
endif()
if(NOT output MATCHES "WARNING: ThreadSanitizer: data race")
    message(FATAL_ERROR "The suite failed (${code}) without a data race reported.")
endif()
if(NOT output MATCHES "#0 [^\n]*${FUNCTION}")
    message(FATAL_ERROR "No race reported at ${FUNCTION}.")
endif()
# The stack of that access, down to its first QtCore frame.
if(NOT output MATCHES "#0 [^\n]*${FUNCTION}[^\n]*\n( +#[0-9]+ [^\n]*\n)* +#[0-9]+ [^\n]*libQt5Core")
    message(FATAL_ERROR "The race at ${FUNCTION} ran through no QtCore frame: the check proves nothing about them.")
endif()
message(STATUS "The planted race was reported at ${FUNCTION} and failed its suite (${code}).")
