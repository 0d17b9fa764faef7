# The random user of tst_randominput.qml, one CTest entry per module and window size,
# app.Pages.randominput.<module>.<W>x<H>, so that the rows share the cores and a failure names its row; and
# app.Pages.randominput.replay, which plays one short row twice and fails where the two runs part. The modules are
# listed here and nowhere else: each entry hands the list to the document, which refuses a module it does not know and a
# list that is not its own.
set(RANDOM_USER_MODULES "road" "admissible values" "expert" "TEq" "airfield design" "ACR/PCR" "back-calculation"
    "configuration")
# Each module is played in the default window and in the smallest the program takes, each size with its own seed.
set(RANDOM_USER_RUNS 1280x800=20261 905x560=7)
# The row the replay entry plays twice, "module|<W>x<H>|seed|steps": short, on a module with lists, fields and dialogs.
set(RANDOM_USER_REPLAYED "road|905x560|7|50")
# The cost CTest starts an entry by until it has timed them, in the seconds of VOREL_DOCUMENT_SECONDS: each row takes
# 5 to 25 s in a Release run, so that the longer documents start before them and these short rows fill the cores at the
# end rather than leave one long document running alone.
set(RANDOM_USER_COST 20)

set(random_user_document ${CMAKE_CURRENT_SOURCE_DIR}/qml/tst_randominput.qml)
set(random_user_homes ${CMAKE_CURRENT_BINARY_DIR}/Pages-home)
string(JOIN "|" random_user_listed ${RANDOM_USER_MODULES})

# The environment of the other page documents in a home and a working folder of the entry's own, since the pages write
# their configuration, files and the journal of steps there; a window's frame on the next turn of the event loop, not
# after the few milliseconds the system waits by default, which a busy machine stretches; the row to play.
function(random_user_entry test home row cost)
    file(MAKE_DIRECTORY ${home}/runtime ${home}/data ${home}/config ${home}/cache ${home}/documents ${home}/work)
    file(CHMOD ${home}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    set_tests_properties(${test} PROPERTIES COST ${cost} TIMEOUT ${VOREL_SUITE_TIMEOUT} ENVIRONMENT
        "${VOREL_TEST_ENV};${VOREL_PAGES_LOCALE_ENV};HOME=${home};XDG_RUNTIME_DIR=${home}/runtime;XDG_DATA_HOME=${home}/data;XDG_CONFIG_HOME=${home}/config;XDG_CACHE_HOME=${home}/cache;QT_QPA_UPDATE_IDLE_TIME=0;VOREL_RANDOM_ROW=${row};VOREL_RANDOM_MODULES=${random_user_listed};VOREL_RANDOM_TEST=${test}")
endfunction()

foreach(module IN LISTS RANDOM_USER_MODULES)
    string(TOLOWER "${module}" slug)
    string(REGEX REPLACE "[^a-z0-9]+" "-" slug "${slug}")
    foreach(run IN LISTS RANDOM_USER_RUNS)
        string(REPLACE "=" ";" run "${run}")
        list(GET run 0 size)
        list(GET run 1 seed)
        set(entry ${slug}.${size})
        set(home ${random_user_homes}/randominput.${entry})
        add_test(NAME app.Pages.randominput.${entry}
                 COMMAND tst_app_Pages -input ${random_user_document} RandomInput::test_modules
                 WORKING_DIRECTORY ${home}/work)
        random_user_entry(app.Pages.randominput.${entry} ${home} "${module}|${size}|${seed}" ${RANDOM_USER_COST})
        set_tests_properties(app.Pages.randominput.${entry} PROPERTIES SKIP_REGULAR_EXPRESSION
                             "VOREL_RANDOM_MODULE asks for another module")
    endforeach()
endforeach()

# The replay entry runs the row in two fresh homes, one after the other, and compares the journals of their steps.
set(home ${random_user_homes}/randominput.replay)
add_test(NAME app.Pages.randominput.replay
         COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:tst_app_Pages> -DDOCUMENT=${random_user_document}
                 -DHOME=${home} -P ${CMAKE_CURRENT_SOURCE_DIR}/samerandomsteps.cmake
         WORKING_DIRECTORY ${home}/work)
random_user_entry(app.Pages.randominput.replay ${home} "${RANDOM_USER_REPLAYED}" ${RANDOM_USER_COST})
# Nothing to compare when the VOREL_RANDOM_* variables leave its row out.
set_tests_properties(app.Pages.randominput.replay PROPERTIES SKIP_REGULAR_EXPRESSION "no step played in either run")
