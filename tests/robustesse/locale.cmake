# locale.cmake: runs the case folder CASE with the binary EXE through RUN_CASE (the end-to-end
# harness), once the French locale that its env file names is known to exist. Without it the run
# would fall back to the C locale silently and prove nothing: the case then says SKIPPED, or
# fails when BOUTIQUE_LOCALE_EXIGEE is set in the environment (.ci/run sets it once .ci/setup has
# generated the locale).
execute_process(COMMAND locale -a OUTPUT_VARIABLE locales RESULT_VARIABLE rc)
string(TOLOWER "${locales}" locales)
set(presente OFF)
if(rc EQUAL 0 AND locales MATCHES "(^|\n)fr_fr\\.utf-?8(\n|$)")
  # Known by name is not enough: it must really use a comma, or the case shows nothing.
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=fr_FR.UTF-8 locale decimal_point
                  OUTPUT_VARIABLE virgule OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(virgule STREQUAL ",")
    set(presente ON)
  endif()
endif()
if(NOT presente)
  if("$ENV{BOUTIQUE_LOCALE_EXIGEE}" STREQUAL "")
    message("SKIPPED: the locale fr_FR.UTF-8 is not installed (locale -a); "
            "generate it (.ci/setup, as root) to run this case")
    return()
  endif()
  message(FATAL_ERROR "the locale fr_FR.UTF-8 is not installed (locale -a), "
                      "or does not use a comma as decimal separator")
endif()
include(${RUN_CASE})
