# version.cmake: the project's version, given by CMakeLists.txt, is also written by hand in the
# files below. Each must name a version at least once, and every version that follows the
# program's name there ("boutique 1.0.0", "boutique_1.0.0_amd64.deb", "boutique\-verifier
# (boutique) 1.0.0"...) must be VERSION.
#   cmake -DVERSION=<x.y.z> -DRACINE=<source folder> -P version.cmake
set(fichiers
    doc/en/boutique.1.in # the .TH lines of the manual pages, English
    doc/en/boutique-verifier.1.in # and French, and what --version prints
    doc/fr/boutique.1.in
    doc/fr/boutique-verifier.1.in
    README.md # the packages' file names
    tests/cases/verifier/version/expected.stdout # --version, in full
    tests/cases/verifier/version-abregee/expected.stdout) # and through a prefix
set(motif "boutique(\\\\?-verifier)?( \\(boutique\\))?[ _-][0-9]+(\\.[0-9]+)+")
set(fautes "")
foreach(fichier IN LISTS fichiers)
  file(READ ${RACINE}/${fichier} reste)
  set(ligne 1)
  set(vues 0)
  while(reste MATCHES "${motif}")
    set(ecrite "${CMAKE_MATCH_0}")
    # The line of the match: the line ends before it, counted.
    string(FIND "${reste}" "${ecrite}" position)
    string(SUBSTRING "${reste}" 0 ${position} avant)
    string(REGEX MATCHALL "\n" fins "${avant}")
    list(LENGTH fins nombre)
    math(EXPR ligne "${ligne} + ${nombre}")
    math(EXPR vues "${vues} + 1")
    string(REGEX REPLACE "^.*[ _-]" "" numeros "${ecrite}")
    if(NOT numeros STREQUAL VERSION)
      string(APPEND fautes "${fichier}:${ligne}: \"${ecrite}\", where the project is ${VERSION}\n")
    endif()
    string(LENGTH "${ecrite}" longueur)
    math(EXPR position "${position} + ${longueur}")
    string(SUBSTRING "${reste}" ${position} -1 reste)
  endwhile()
  if(vues EQUAL 0)
    string(APPEND fautes "${fichier}: no version after the program's name\n")
  endif()
endforeach()
if(fautes)
  message(FATAL_ERROR "the version written by hand differs from PROJECT_VERSION:\n${fautes}")
endif()
