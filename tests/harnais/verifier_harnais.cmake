# verifier_harnais.cmake: the harness of the end-to-end cases, checked on cases made to fail.
# Runs the case CAS through RUN_CASE with the binary EXE (and no boutique-verifier); the run must
# fail, and its output must hold each line of the file ATTENDU, as it stands. A folder that the
# failing case kept must exist, with the working directory in it; it is removed afterwards. A
# case that fails before the run keeps none.
#   cmake -DCAS=<folder> -DATTENDU=<file> -DEXE=<boutique> -DRUN_CASE=<run_case.cmake>
#         -P verifier_harnais.cmake
execute_process(COMMAND ${CMAKE_COMMAND} -DEXE=${EXE} -DCASE=${CAS} -P ${RUN_CASE}
                OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie RESULT_VARIABLE rc)
set(fautes "")
if(rc EQUAL 0)
  string(APPEND fautes "the case passed\n")
endif()
file(STRINGS ${ATTENDU} lignes)
foreach(ligne IN LISTS lignes)
  string(FIND "${sortie}" "${ligne}" position)
  if(position EQUAL -1)
    string(APPEND fautes "missing from the output: ${ligne}\n")
  endif()
endforeach()
if(sortie MATCHES "its folder is kept: ([^\n]+)")
  set(dossier "${CMAKE_MATCH_1}")
  if(NOT IS_DIRECTORY "${dossier}/run")
    string(APPEND fautes "the folder kept, ${dossier}, has no run/\n")
  endif()
  if(dossier MATCHES "boutique-case\\.")
    file(REMOVE_RECURSE "${dossier}")
  endif()
endif()
if(fautes)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${sortie}")
  message(FATAL_ERROR "harness check ${CAS}:\n${fautes}")
endif()
