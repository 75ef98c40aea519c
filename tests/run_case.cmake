# run_case.cmake: runs the program once for the case folder CASE, with the binary EXE.
#
# A case folder holds:
#   stdin            what is typed (absent: no input at all)
#   donnee/          the data files, copied into a fresh working directory (absent: none)
#   expected.stdout  standard output, byte for byte
#   expected.stderr  standard error, byte for byte (an empty file: nothing)
#   env              optional, one VAR=value a line, added to the environment (LC_ALL=C otherwise)
# The run must end with status 0 and leave the data files exactly as they were.

foreach(required expected.stdout expected.stderr)
  if(NOT EXISTS ${CASE}/${required})
    message(FATAL_ERROR "case ${CASE} has no ${required}")
  endif()
endforeach()

execute_process(COMMAND mktemp -d -t boutique-case.XXXXXX
                OUTPUT_VARIABLE tmp OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "mktemp failed")
endif()
set(work ${tmp}/run)
file(MAKE_DIRECTORY ${work})
if(IS_DIRECTORY ${CASE}/donnee)
  file(COPY ${CASE}/donnee DESTINATION ${work})
endif()

set(input /dev/null)
if(EXISTS ${CASE}/stdin)
  set(input ${CASE}/stdin)
endif()
set(environment LC_ALL=C)
if(EXISTS ${CASE}/env)
  file(STRINGS ${CASE}/env extra)
  list(APPEND environment ${extra})
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E env ${environment} ${EXE}
                WORKING_DIRECTORY ${work}
                INPUT_FILE ${input}
                OUTPUT_FILE ${tmp}/stdout
                ERROR_FILE ${tmp}/stderr
                RESULT_VARIABLE status
                TIMEOUT 10)

set(failures "")
if(NOT status STREQUAL "0")
  string(APPEND failures "exit status: ${status}, expected 0\n")
endif()

# compare: appends to failures when the two files differ, with a unified diff
function(compare label expected actual)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${expected} ${actual}
                  RESULT_VARIABLE differ OUTPUT_QUIET ERROR_QUIET)
  if(NOT differ EQUAL 0)
    execute_process(COMMAND diff -u --label expected --label actual ${expected} ${actual}
                    OUTPUT_VARIABLE delta)
    set(failures "${failures}${label} differs:\n${delta}\n" PARENT_SCOPE)
  endif()
endfunction()

compare(stdout ${CASE}/expected.stdout ${tmp}/stdout)
compare(stderr ${CASE}/expected.stderr ${tmp}/stderr)

# The data directory must come out as it went in: same entries, same bytes.
set(before "")
set(after "")
if(IS_DIRECTORY ${CASE}/donnee)
  file(GLOB_RECURSE before LIST_DIRECTORIES true RELATIVE ${CASE}/donnee ${CASE}/donnee/*)
endif()
if(IS_DIRECTORY ${work}/donnee)
  file(GLOB_RECURSE after LIST_DIRECTORIES true RELATIVE ${work}/donnee ${work}/donnee/*)
endif()
list(SORT before)
list(SORT after)
if(NOT before STREQUAL after)
  string(APPEND failures "donnee/ entries changed: before [${before}], after [${after}]\n")
else()
  foreach(entry IN LISTS before)
    if(NOT IS_DIRECTORY ${CASE}/donnee/${entry})
      compare("donnee/${entry}" ${CASE}/donnee/${entry} ${work}/donnee/${entry})
    endif()
  endforeach()
endif()

file(REMOVE_RECURSE ${tmp})
if(failures)
  message(FATAL_ERROR "case ${CASE}:\n${failures}")
endif()
