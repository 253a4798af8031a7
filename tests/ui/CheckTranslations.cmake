# Runs lupdate over the window program's sources into a copy of TS, as the
# update_translations target does, and fails when a message is left without
# its translation: a text added, or changed, since the .ts was brought up
# to date. cmake -DLUPDATE=... -DTS=... -DSOURCE_DIR=... -DWORK_DIR=... [-DPLURAL_ONLY=1] -P,
# PLURAL_ONLY for a language that holds only the plural forms of the texts.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
get_filename_component(name ${TS} NAME)
set(copy ${WORK_DIR}/${name})
file(COPY_FILE ${TS} ${copy})
file(GLOB_RECURSE sources ${SOURCE_DIR}/ui/*.cpp ${SOURCE_DIR}/ui/*.hpp ${SOURCE_DIR}/app/*.cpp)
set(options -no-obsolete -locations none)
if(PLURAL_ONLY)
  list(APPEND options -pluralonly)
endif()
execute_process(COMMAND ${LUPDATE} ${options} -I ${SOURCE_DIR}/ui -I ${SOURCE_DIR}/core
                        -I ${SOURCE_DIR} ${sources} -ts ${copy}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed: ${output}")
endif()
file(STRINGS ${copy} unfinished REGEX "type=\"unfinished\"")
file(STRINGS ${copy} sources_left REGEX "<source>")
file(STRINGS ${TS} sources_kept REGEX "<source>")
list(LENGTH unfinished count)
if(count GREATER 0)
  message(FATAL_ERROR "${count} messages of ${name} have no translation; run the update_translations target "
                      "and translate them:\n${output}")
endif()
if(NOT sources_left STREQUAL sources_kept)
  message(FATAL_ERROR "${name} holds messages that the sources no longer have; run the update_translations target")
endif()
message(STATUS "${name}: every message translated")
