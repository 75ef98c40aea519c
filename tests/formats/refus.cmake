# refus.cmake: compiles the case CAS of refus.cpp alone. With RAISON, a regular expression, the
# compilation must fail and its messages match RAISON, so that a case refused for another reason
# fails; without, it must compile.
#   cmake -DCOMPILATEUR=<c++> -DSOURCES=<src> -DCAS=<case> [-DRAISON=<regex>] -P refus.cmake
get_filename_component(dossier ${CMAKE_CURRENT_LIST_FILE} DIRECTORY)
execute_process(COMMAND ${COMPILATEUR} -std=c++20 -fsyntax-only -Wall -Wextra -Wpedantic -Werror
                        -I${SOURCES} -D${CAS} ${dossier}/refus.cpp
                RESULT_VARIABLE statut OUTPUT_VARIABLE messages ERROR_VARIABLE messages)
if("${RAISON}" STREQUAL "")
  if(NOT statut EQUAL 0)
    message(FATAL_ERROR "case ${CAS} does not compile:\n${messages}")
  endif()
elseif(statut EQUAL 0)
  message(FATAL_ERROR "case ${CAS} compiles: it should be refused (${RAISON})")
elseif(NOT messages MATCHES "${RAISON}")
  message(FATAL_ERROR "case ${CAS} does not compile, but not for its reason (${RAISON}):\n${messages}")
endif()
