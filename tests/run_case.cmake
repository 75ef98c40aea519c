# run_case.cmake: runs one end-to-end case, the folder CASE, and checks all that it expects.
#   cmake -DCASE=<folder> -DEXE=<boutique> [-DVERIFIER=<boutique-verifier>] [-DROW=<row>]
#         -P run_case.cmake
#
# A case is a folder tests/cases/<area>/<case>/ holding:
#   stdin            what is typed (absent: empty input)
#   stdin.d/<row>    in place of stdin: a table of inputs that must all give the same expected
#                    results; each row is its own CTest test, e2e.<area>.<case>.<row>, run with
#                    -DROW=<row>
#   expected.stdout  standard output, byte for byte. A line that is exactly @@<name>@@ (with its
#                    line end) stands for the bytes of tests/fragments/<name>: choix-interface
#                    (the three lines of the interface choice, before its prompt),
#                    menu-responsable and menu-client (a menu box from its first rule to its
#                    last; the blank line that opens the box ends the line before the marker).
#                    Everything else is literal.
#   expected.stderr  standard error, byte for byte; absent: nothing may be written there
#   args             optional: the program's arguments, one a line (no empty one, no ';')
#   status           optional: the expected exit status (absent: 0)
#   programme        optional: the program run, boutique or boutique-verifier; absent, the
#                    area's default, the file programme beside the case's folder
#                    (tests/cases/<area>/programme), or else boutique
#   donnee/          the data files, copied into a fresh working directory; or instead
#   donnee.partagee  a file holding the name of a shared data folder tests/donnees/<name>/,
#                    copied as donnee/ (neither: the working directory has no donnee/)
#   env              optional: VAR=value lines added to the environment (LC_ALL=C is set first)
#   avant.sh         optional: run with bash in the fresh working directory, after donnee/ is
#                    copied and before the program, for what git cannot keep: modes (a data file
#                    of mode 0640), symbolic links (a dangling one too); it must end with 0
#   apres.sh         optional: run with bash in the working directory after the program; it
#                    checks what a comparison of bytes cannot see (modes, links) and must end
#                    with 0, its output being shown when it does not
#   expected.donnee/ optional, for a run that changes the data: donnee/ as it must be after the
#                    run, entry for entry and byte for byte (a link compared by the bytes of its
#                    target; a .orig backup is one more entry)
# avant.sh and apres.sh get the case's folder in the variable CAS, and the programs in BOUTIQUE
# and BOUTIQUE_VERIFIER (empty when this build has no checker). The run must end with the
# expected status and leave donnee/ exactly as expected.donnee/ holds it, or without
# expected.donnee/ exactly as it was: the same entries, the same bytes. Nothing else may be in
# the folder.
#
# A failure prints each difference as a unified diff in which tabs show as ^I and each line end
# as $ (as cat -A marks them; UTF-8 is left as it is), then keeps the case's folder, whose path
# it prints: run/ is the working directory, stdout and stderr what the program wrote.

get_filename_component(tests_dir ${CMAKE_CURRENT_LIST_FILE} DIRECTORY)

# fail: stops the case with a message about the case itself (not about the program's run),
# printed as it stands
function(fail text)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "case ${CASE}: ${text}")
  message(FATAL_ERROR "case ${CASE} is not well formed (above)")
endfunction()

# first_line_of: the first line of the file path, without blanks around; sets var
function(first_line_of path var)
  file(STRINGS ${path} lines LIMIT_COUNT 1)
  string(STRIP "${lines}" line)
  set(${var} "${line}" PARENT_SCOPE)
endfunction()

# first_line: the first line of the case's file name, without blanks around; sets var
function(first_line name var)
  first_line_of(${CASE}/${name} line)
  set(${var} "${line}" PARENT_SCOPE)
endfunction()

# ---- What the case holds.
if(NOT IS_DIRECTORY "${CASE}")
  fail("no such folder")
endif()
file(GLOB entries RELATIVE ${CASE} ${CASE}/*)
foreach(entry IN LISTS entries)
  if(NOT entry MATCHES "^(stdin|stdin\\.d|expected\\.stdout|expected\\.stderr|args|status|programme|donnee|donnee\\.partagee|env|avant\\.sh|apres\\.sh|expected\\.donnee)$")
    fail("unknown entry '${entry}' (see the list at the top of tests/run_case.cmake)")
  endif()
endforeach()
if(NOT EXISTS ${CASE}/expected.stdout)
  fail("no expected.stdout")
endif()
if(EXISTS ${CASE}/stdin AND IS_DIRECTORY ${CASE}/stdin.d)
  fail("both stdin and stdin.d/")
endif()

set(input /dev/null)
if(IS_DIRECTORY ${CASE}/stdin.d)
  if("${ROW}" STREQUAL "" OR NOT EXISTS ${CASE}/stdin.d/${ROW})
    fail("stdin.d/ needs a row that exists (ROW='${ROW}')")
  endif()
  set(input ${CASE}/stdin.d/${ROW})
elseif(EXISTS ${CASE}/stdin)
  set(input ${CASE}/stdin)
endif()

# Paths given relative to where cmake runs, not to the case's working directory.
foreach(binary EXE VERIFIER)
  if(NOT "${${binary}}" STREQUAL "")
    get_filename_component(${binary} "${${binary}}" ABSOLUTE)
  endif()
endforeach()
set(program "${EXE}")
# The case's own programme, or else its area's default beside its folder.
get_filename_component(area ${CASE} DIRECTORY)
set(programme "")
if(EXISTS ${CASE}/programme)
  set(programme ${CASE}/programme)
elseif(EXISTS ${area}/programme AND NOT IS_DIRECTORY ${area}/programme)
  set(programme ${area}/programme)
endif()
if(programme)
  first_line_of(${programme} name)
  if(name STREQUAL "boutique-verifier")
    if("${VERIFIER}" STREQUAL "")
      fail("programme boutique-verifier, which this build does not have")
    endif()
    set(program "${VERIFIER}")
  elseif(NOT name STREQUAL "boutique")
    fail("unknown programme '${name}' (boutique or boutique-verifier)")
  endif()
endif()
if("${program}" STREQUAL "")
  fail("no program to run (EXE is not set)")
endif()

set(arguments "")
if(EXISTS ${CASE}/args)
  file(READ ${CASE}/args text)
  if(text MATCHES ";")
    fail("args: an argument cannot hold ';'")
  endif()
  file(STRINGS ${CASE}/args arguments)
endif()

set(expected_status 0)
if(EXISTS ${CASE}/status)
  first_line(status expected_status)
  if(NOT expected_status MATCHES "^[0-9]+$")
    fail("status '${expected_status}' is not a number")
  endif()
endif()

set(data "")
if(IS_DIRECTORY ${CASE}/donnee AND EXISTS ${CASE}/donnee.partagee)
  fail("both donnee/ and donnee.partagee")
elseif(IS_DIRECTORY ${CASE}/donnee)
  set(data ${CASE}/donnee)
elseif(EXISTS ${CASE}/donnee.partagee)
  first_line(donnee.partagee name)
  set(data ${tests_dir}/donnees/${name})
  if(name STREQUAL "" OR NOT IS_DIRECTORY ${data})
    fail("donnee.partagee names '${name}', which is not a folder of tests/donnees/")
  endif()
endif()

set(environment LC_ALL=C)
if(EXISTS ${CASE}/env)
  file(STRINGS ${CASE}/env extra)
  list(APPEND environment ${extra})
endif()

# ---- The expected standard output, fragments expanded line by line.
set(expanded "")
set(composed OFF)
file(READ ${CASE}/expected.stdout text)
if(text MATCHES "@@")
  set(composed ON)
  while(NOT text STREQUAL "")
    string(FIND "${text}" "\n" line_end)
    if(line_end EQUAL -1)
      set(line "${text}")
      set(text "")
      set(newline "")
    else()
      string(SUBSTRING "${text}" 0 ${line_end} line)
      math(EXPR line_end "${line_end} + 1")
      string(SUBSTRING "${text}" ${line_end} -1 text)
      set(newline "\n")
    endif()
    if(line MATCHES "^@@([A-Za-z0-9_-]+)@@$")
      if(NOT EXISTS ${tests_dir}/fragments/${CMAKE_MATCH_1})
        fail("expected.stdout names the fragment '${CMAKE_MATCH_1}', not in tests/fragments/")
      endif()
      file(READ ${tests_dir}/fragments/${CMAKE_MATCH_1} fragment)
      string(APPEND expanded "${fragment}")
    else()
      string(APPEND expanded "${line}${newline}")
    endif()
  endwhile()
endif()

# ---- A fresh working directory, with its own copy of the data.
execute_process(COMMAND mktemp -d -t boutique-case.XXXXXX
                OUTPUT_VARIABLE tmp OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  fail("mktemp failed")
endif()
set(work ${tmp}/run)
file(MAKE_DIRECTORY ${work})
if(data)
  file(MAKE_DIRECTORY ${work}/donnee)
  file(GLOB content LIST_DIRECTORIES true ${data}/*)
  if(content)
    file(COPY ${content} DESTINATION ${work}/donnee)
  endif()
endif()
if(EXISTS ${CASE}/avant.sh)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env CAS=${CASE} BOUTIQUE=${EXE}
                          BOUTIQUE_VERIFIER=${VERIFIER} bash ${CASE}/avant.sh
                  WORKING_DIRECTORY ${work} OUTPUT_VARIABLE output ERROR_VARIABLE output
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    file(REMOVE_RECURSE ${tmp})
    fail("avant.sh ended with ${rc}: ${output}")
  endif()
endif()
set(expected_stdout ${CASE}/expected.stdout)
if(composed)
  set(expected_stdout ${tmp}/expected.stdout)
  file(WRITE ${expected_stdout} "${expanded}")
endif()

set(expected_stderr /dev/null)
if(EXISTS ${CASE}/expected.stderr)
  set(expected_stderr ${CASE}/expected.stderr)
endif()

# ---- The run.
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${environment} ${program} ${arguments}
                WORKING_DIRECTORY ${work}
                INPUT_FILE ${input}
                OUTPUT_FILE ${tmp}/stdout
                ERROR_FILE ${tmp}/stderr
                RESULT_VARIABLE status
                TIMEOUT 10)

set(failures "")
if(NOT status STREQUAL expected_status)
  string(APPEND failures "exit status: ${status}, expected ${expected_status}\n")
endif()

set(differences "")
# compare: notes the label when the two files differ; their diff is printed at the end
function(compare label expected actual)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${expected} ${actual}
                  RESULT_VARIABLE differ OUTPUT_QUIET ERROR_QUIET)
  if(NOT differ EQUAL 0)
    set(failures "${failures}${label} differs\n" PARENT_SCOPE)
    set(differences ${differences} "${label}|${expected}|${actual}" PARENT_SCOPE)
  endif()
endfunction()

compare(stdout ${expected_stdout} ${tmp}/stdout)
compare(stderr ${expected_stderr} ${tmp}/stderr)

if(EXISTS ${CASE}/apres.sh)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env CAS=${CASE} BOUTIQUE=${EXE}
                          BOUTIQUE_VERIFIER=${VERIFIER} bash ${CASE}/apres.sh
                  WORKING_DIRECTORY ${work} OUTPUT_VARIABLE output ERROR_VARIABLE output
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    string(APPEND failures "apres.sh ended with ${rc}:\n${output}")
  endif()
endif()

# The data directory must come out as expected.donnee/ holds it, or else as it went in: same
# entries, same bytes.
if(IS_DIRECTORY ${CASE}/expected.donnee)
  set(data ${CASE}/expected.donnee)
endif()
set(before "")
set(after "")
if(data)
  file(GLOB_RECURSE before LIST_DIRECTORIES true RELATIVE ${data} ${data}/*)
endif()
if(IS_DIRECTORY ${work}/donnee)
  file(GLOB_RECURSE after LIST_DIRECTORIES true RELATIVE ${work}/donnee ${work}/donnee/*)
endif()
list(SORT before)
list(SORT after)
if(NOT before STREQUAL after)
  string(APPEND failures "donnee/ entries changed: expected [${before}], after the run [${after}]\n")
else()
  foreach(entry IN LISTS before)
    if(NOT IS_DIRECTORY ${data}/${entry})
      compare("donnee/${entry}" ${data}/${entry} ${work}/donnee/${entry})
    endif()
  endforeach()
endif()

if(NOT failures)
  file(REMOVE_RECURSE ${tmp})
  return()
endif()

# Printed as they are, through a child's standard output: a CMake message would reflow them.
set(title "${CASE}")
if(NOT "${ROW}" STREQUAL "")
  string(APPEND title " row ${ROW}")
endif()
file(WRITE ${tmp}/failures "FAIL ${title}:\n${failures}its folder is kept: ${tmp}\n")
execute_process(COMMAND cat ${tmp}/failures)
foreach(difference IN LISTS differences)
  string(REPLACE "|" ";" difference "${difference}")
  execute_process(COMMAND bash ${tests_dir}/difference.sh ${difference})
endforeach()
message(FATAL_ERROR "case ${title} failed (above)")
