# dates.cmake: the dates of CHANGELOG.md, for the configure step (the date of the packages) and
# for documents-paquet.cmake (the Debian changelog), which include it.

# The heading of a version's section: "## VERSION (YYYY-MM-DD)", the version then the date.
set(TITRE_DE_VERSION "^## ([^ ]+) \\(([^)]+)\\)$")

# jours_depuis_1970: sets var to the number of days from 1970-01-01 to date, "YYYY-MM-DD"
function(jours_depuis_1970 var date)
  if(NOT date MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "the date \"${date}\" of a version is not YYYY-MM-DD")
  endif()
  set(annee ${CMAKE_MATCH_1})
  math(EXPR mois "1${CMAKE_MATCH_2} - 100")
  math(EXPR jour "1${CMAKE_MATCH_3} - 100")
  # Howard Hinnant's days from civil: the year counted from March, so that February's leap day
  # ends it and the days before each month follow one rule.
  if(mois LESS_EQUAL 2)
    math(EXPR annee "${annee} - 1")
    math(EXPR mois "${mois} + 9")
  else()
    math(EXPR mois "${mois} - 3")
  endif()
  math(EXPR jours "${annee} * 365 + ${annee} / 4 - ${annee} / 100 + ${annee} / 400
                   + (153 * ${mois} + 2) / 5 + ${jour} - 1 - 719468")
  set(${var} ${jours} PARENT_SCOPE)
endfunction()

# date_de_la_derniere_version: sets var to the date of the newest section of the changelog
# source, the first one
function(date_de_la_derniere_version var source)
  file(STRINGS "${source}" titres ENCODING UTF-8 REGEX "${TITRE_DE_VERSION}")
  if(NOT titres)
    message(FATAL_ERROR "${source} has no heading \"## VERSION (YYYY-MM-DD)\"")
  endif()
  list(GET titres 0 titre)
  string(REGEX MATCH "${TITRE_DE_VERSION}" titre "${titre}")
  set(${var} "${CMAKE_MATCH_2}" PARENT_SCOPE)
endfunction()
