# locale.cmake: runs the case folder CASE with the binary EXE through RUN_CASE (the end-to-end
# harness), once the French locale that its env file names is known to exist. Without it the run
# would fall back to the C locale silently and prove nothing: the case then says SKIPPED, or
# fails when BOUTIQUE_LOCALE_EXIGEE is set in the environment (.ci/run sets it once .ci/setup has
# generated the locale).
include(${CMAKE_CURRENT_LIST_DIR}/locale_francaise.cmake)
locale_francaise_presente(presente)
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
