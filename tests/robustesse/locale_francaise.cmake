# locale_francaise.cmake: whether this machine has the French locale that the cases under
# robustesse/locale/ run in; included at configure time and by locale.cmake before each case.

# locale_francaise_presente(VAR): sets VAR to ON when locale -a lists fr_FR.UTF-8 and that locale
# writes a comma as its decimal separator (known by name is not enough: without the comma a case
# shows nothing), to OFF otherwise
function(locale_francaise_presente var)
  set(${var} OFF PARENT_SCOPE)
  execute_process(COMMAND locale -a OUTPUT_VARIABLE locales RESULT_VARIABLE rc ERROR_QUIET)
  string(TOLOWER "${locales}" locales)
  if(NOT rc EQUAL 0 OR NOT locales MATCHES "(^|\n)fr_fr\\.utf-?8(\n|$)")
    return()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=fr_FR.UTF-8 locale decimal_point
                  OUTPUT_VARIABLE virgule OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(virgule STREQUAL ",")
    set(${var} ON PARENT_SCOPE)
  endif()
endfunction()
