# documents-paquet.cmake: writes, at build time, two files of the Debian package from the files of
# the source tree, so that they never say something other than their source:
#   cmake -DQUOI=changelog -DSOURCE=CHANGELOG.md -DSORTIE=changelog -DPAQUET=boutique
#         -DVERSION=1.0.0 "-DMAINTENEUR=Nom <adresse>" -P documents-paquet.cmake
#     Debian's changelog format, from the sections "## VERSION (YYYY-MM-DD)" and their entries
#     "- text" (continued on lines indented by two blanks); the newest section must be VERSION.
#   cmake -DQUOI=copyright -DSOURCE=LICENSE -DSORTIE=copyright -DPAQUET=boutique
#         -P documents-paquet.cmake
#     the machine-readable copyright file (DEP-5) that carries the MIT licence of LICENSE.
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/dates.cmake)

# jour_rfc2822: sets var to the date "Thu, 24 Dec 2026 12:00:00 +0000" of date, "YYYY-MM-DD"
# (the hour is fixed: a release is dated by its day alone)
function(jour_rfc2822 var date)
  jours_depuis_1970(jours "${date}")
  # 1970-01-01 was a Thursday, day 4 of a week that starts on Sunday.
  math(EXPR semaine "(${jours} + 4) % 7")
  string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" date "${date}")
  set(annee ${CMAKE_MATCH_1})
  math(EXPR indice "1${CMAKE_MATCH_2} - 101")
  set(jour ${CMAKE_MATCH_3})
  set(noms_jours Sun Mon Tue Wed Thu Fri Sat)
  set(noms_mois Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET noms_jours ${semaine} nom_jour)
  list(GET noms_mois ${indice} nom_mois)
  set(${var} "${nom_jour}, ${jour} ${nom_mois} ${annee} 12:00:00 +0000" PARENT_SCOPE)
endfunction()

# changelog: writes SORTIE in Debian's changelog format from the Markdown changelog SOURCE
function(changelog)
  file(STRINGS "${SOURCE}" lignes ENCODING UTF-8)
  set(texte "")
  set(date "")
  set(premiere "")
  # fin_de_section: the signature line that closes the section being written
  macro(fin_de_section)
    if(NOT date STREQUAL "")
      jour_rfc2822(signature "${date}")
      string(APPEND texte "\n -- ${MAINTENEUR}  ${signature}\n")
    endif()
  endmacro()
  foreach(ligne IN LISTS lignes)
    if(ligne MATCHES "${TITRE_DE_VERSION}")
      fin_de_section()
      if(premiere STREQUAL "")
        set(premiere "${CMAKE_MATCH_1}")
      else()
        string(APPEND texte "\n")
      endif()
      set(date "${CMAKE_MATCH_2}")
      string(APPEND texte "${PAQUET} (${CMAKE_MATCH_1}) unstable; urgency=medium\n\n")
    elseif(date STREQUAL "")
      # The title and the lines before the first version are for readers of the source.
    elseif(ligne MATCHES "^- (.*)$")
      string(APPEND texte "  * ${CMAKE_MATCH_1}\n")
    elseif(ligne MATCHES "^  (.*)$")
      string(APPEND texte "    ${CMAKE_MATCH_1}\n")
    elseif(NOT ligne STREQUAL "")
      message(FATAL_ERROR "${SOURCE}: neither an entry nor its continuation: \"${ligne}\"")
    endif()
  endforeach()
  fin_de_section()
  if(NOT premiere STREQUAL VERSION)
    message(FATAL_ERROR "${SOURCE}: the newest version is \"${premiere}\", not ${VERSION}")
  endif()
  file(WRITE "${SORTIE}" "${texte}")
endfunction()

# copyright: writes SORTIE, the DEP-5 copyright file, from the licence text SOURCE
function(copyright)
  file(STRINGS "${SOURCE}" lignes ENCODING UTF-8)
  set(titulaires "")
  set(licence "")
  foreach(ligne IN LISTS lignes)
    if(ligne MATCHES "^Copyright \\(c\\) (.*)$")
      set(titulaires "${CMAKE_MATCH_1}")
    elseif(titulaires STREQUAL "")
      # The licence's name above its copyright line.
    elseif(ligne STREQUAL "")
      string(APPEND licence "\n .")
    else()
      string(APPEND licence "\n ${ligne}")
    endif()
  endforeach()
  if(titulaires STREQUAL "")
    message(FATAL_ERROR "${SOURCE} has no line \"Copyright (c) ...\"")
  endif()
  # The text starts after the blank line under the copyright line.
  string(REGEX REPLACE "^\n \\." "" licence "${licence}")
  # Debian names the MIT licence "Expat", after the library that made this wording known.
  file(WRITE "${SORTIE}"
       "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
       "Upstream-Name: ${PAQUET}\n"
       "\n"
       "Files: *\n"
       "Copyright: ${titulaires}\n"
       "License: Expat\n"
       "\n"
       "License: Expat${licence}\n")
endfunction()

if(QUOI STREQUAL "changelog")
  changelog()
elseif(QUOI STREQUAL "copyright")
  copyright()
else()
  message(FATAL_ERROR "QUOI must be changelog or copyright, not \"${QUOI}\"")
endif()
