# paquet.cmake: the install and the packages (.deb and .tar.gz): both programs, their manual
# pages compressed, English and French, the checker's bash completion, the sample data, and for
# the shop a short French page, the licence as a machine-readable copyright file and the
# changelog that Debian's tools read; in the .deb alone, lintian's overrides. Then the source
# archive, the files that git tracks.
include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/dates.cmake)

set(CPACK_PACKAGE_CONTACT "Équipe de la boutique <${BOUTIQUE_BOGUES}>")

# ---- The date of the pages and of every file in the packages (reproducible-builds.org's
# SOURCE_DATE_EPOCH): the caller's when configure is given one, else 00:00 UTC of the newest
# version's day in CHANGELOG.md. Two builds of one commit then give the same bytes.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/CHANGELOG.md)
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(BOUTIQUE_EPOQUE "$ENV{SOURCE_DATE_EPOCH}")
  if(NOT BOUTIQUE_EPOQUE MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH is \"${BOUTIQUE_EPOQUE}\", not a number of seconds")
  endif()
  # string(TIMESTAMP) gives the time of SOURCE_DATE_EPOCH when it is set, never the clock's.
  string(TIMESTAMP BOUTIQUE_DATE "%Y-%m-%d" UTC)
else()
  date_de_la_derniere_version(BOUTIQUE_DATE ${CMAKE_SOURCE_DIR}/CHANGELOG.md)
  jours_depuis_1970(jours "${BOUTIQUE_DATE}")
  math(EXPR BOUTIQUE_EPOQUE "${jours} * 86400")
endif()

# ---- Files made at build time, each from its source in the tree: the manual pages, given
# their date and the address for faults, and the changelog, compressed as Debian wants them
# (gzip -9n: no name nor date in the header, so that the same sources give the same bytes);
# the copyright file from LICENSE.
find_program(BOUTIQUE_GZIP gzip REQUIRED)
# GNU tar writes the .tar.gz archives again, sorted (paquet-final.cmake).
find_program(BOUTIQUE_TAR tar REQUIRED)
set(documents_paquet ${CMAKE_BINARY_DIR}/paquet)
set(pages_compressees_en "")
set(pages_compressees_fr "")
foreach(langue en fr)
  foreach(page boutique.1 boutique-verifier.1)
    set(ecrite ${documents_paquet}/${langue}/${page})
    configure_file(${CMAKE_SOURCE_DIR}/doc/${langue}/${page}.in ${ecrite} @ONLY)
    add_custom_command(
      OUTPUT ${ecrite}.gz
      COMMAND ${BOUTIQUE_GZIP} -9nkf ${ecrite}
      DEPENDS ${ecrite}
      COMMENT "Compressing the manual page ${langue}/${page}"
      VERBATIM)
    list(APPEND pages_compressees_${langue} ${ecrite}.gz)
  endforeach()
endforeach()
set(script_documents ${CMAKE_SOURCE_DIR}/cmake/documents-paquet.cmake)
add_custom_command(
  OUTPUT ${documents_paquet}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -DQUOI=changelog -DSOURCE=${CMAKE_SOURCE_DIR}/CHANGELOG.md
          -DSORTIE=${documents_paquet}/changelog -DPAQUET=${PROJECT_NAME}
          -DVERSION=${PROJECT_VERSION} -DMAINTENEUR=${CPACK_PACKAGE_CONTACT}
          -P ${script_documents}
  COMMAND ${BOUTIQUE_GZIP} -9nf ${documents_paquet}/changelog
  DEPENDS ${CMAKE_SOURCE_DIR}/CHANGELOG.md ${script_documents}
          ${CMAKE_CURRENT_LIST_DIR}/dates.cmake
  COMMENT "Writing the Debian changelog from CHANGELOG.md"
  VERBATIM)
add_custom_command(
  OUTPUT ${documents_paquet}/copyright
  COMMAND ${CMAKE_COMMAND} -DQUOI=copyright -DSOURCE=${CMAKE_SOURCE_DIR}/LICENSE
          -DSORTIE=${documents_paquet}/copyright -DPAQUET=${PROJECT_NAME}
          -P ${script_documents}
  DEPENDS ${CMAKE_SOURCE_DIR}/LICENSE ${script_documents}
  COMMENT "Writing the copyright file from LICENSE"
  VERBATIM)
add_custom_target(documents_paquet ALL
  DEPENDS ${pages_compressees_en} ${pages_compressees_fr} ${documents_paquet}/changelog.gz
          ${documents_paquet}/copyright)

# ---- The install: README.md lists what it writes. Every mode is the build's, whatever the
# umask of whoever installs or packs: files 0644 and programs 0755 (install()'s own), and every
# folder that the install or cpack makes, usr/ and the archive's top folder included, 0755.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(TARGETS boutique boutique-verifier RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Without the compiler's version string that the C runtime's objects carry (.comment), as
# Debian's own packages are stripped; the strip of CPack keeps it.
if(CMAKE_OBJCOPY)
  install(CODE "
    foreach(programme boutique boutique-verifier)
      execute_process(
        COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${programme}\"
        COMMAND_ERROR_IS_FATAL ANY)
    endforeach()")
endif()
# The English pages where man looks under LANG=C and any language without its own pages, the
# French ones for French.
install(FILES ${pages_compressees_en} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${pages_compressees_fr} DESTINATION ${CMAKE_INSTALL_MANDIR}/fr/man1)
# The checker's bash completion, where bash-completion looks for that of a command of this name.
install(FILES paquet/boutique-verifier.bash-completion
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME boutique-verifier)
install(FILES donnee/articles.txt donnee/client.txt
        DESTINATION ${CMAKE_INSTALL_DATADIR}/boutique/donnee)
install(FILES LISEZMOI ${documents_paquet}/copyright ${documents_paquet}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
# lintian's overrides speak of the .deb alone: a component of their own, which no plain install
# takes and that only the .deb is made with (CPackProjet.cmake).
install(FILES paquet/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME ${PROJECT_NAME}
        COMPONENT lintian EXCLUDE_FROM_ALL)

# ---- The packages. Debian's control file is read in English: its description is the one text
# for users that is not in French.
set(CPACK_GENERATOR DEB TGZ)
set(CPACK_PACKAGE_VENDOR "boutique")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "console till of a small shop, in French, and a checker of its data files")
# Wrapped at 80 columns, the blank that the control file puts before each line included.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "boutique is a console program, in French, for a small shop whose clients\n"
       "take their purchases away in their own vehicle. The manager lists and\n"
       "searches the catalogue and the clients, deletes or modifies an article; a\n"
       "client fills a cart whose every line must fit the vehicle by itself and\n"
       "earns a kitty of a tenth of its price. Nothing is saved.\n"
       "\n"
       "boutique-verifier reads the two data files as the program reads them and\n"
       "reports, by file, line and column, what the program will not read; with\n"
       "--corriger it first mends what is certain, keeping the original.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The dependencies on shared libraries (libc6, libstdc++6...) are read from the binaries.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# The tarball's name says the processor it runs on: boutique-1.0.0-Linux-x86_64.tar.gz.
set(CPACK_SYSTEM_NAME ${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR})
# Everything cpack writes, its working folder _CPack_Packages/ included, goes into the build
# tree, wherever cpack is run from.
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})

# ---- The source archive, boutique-VERSION.tar.gz (cpack's source configuration, the package
# preset "source"): the tracked files and no other, under the folder boutique-VERSION/, from the
# list that git gives at configure time, written with each file's mode there into
# sources-suivies.txt; configure runs again when git's index changes.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION})
# Nothing copied from the source folder as it is: sources-paquet.cmake copies the list.
set(CPACK_SOURCE_INSTALLED_DIRECTORIES "")
set(BOUTIQUE_SOURCES ${CMAKE_BINARY_DIR}/sources-suivies.txt)
file(REMOVE ${BOUTIQUE_SOURCES})
find_package(Git QUIET)
# The source folder must be the top of a work tree: git then gives its place there as empty.
set(statut 1)
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --show-prefix
                  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                  OUTPUT_VARIABLE place RESULT_VARIABLE statut ERROR_QUIET
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT place STREQUAL "")
    set(statut 1)
  endif()
endif()
if(statut EQUAL 0)
  execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --git-path index
                  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                  OUTPUT_VARIABLE index OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  get_filename_component(index "${index}" ABSOLUTE BASE_DIR ${CMAKE_SOURCE_DIR})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${index})
  execute_process(COMMAND ${GIT_EXECUTABLE} -c core.quotePath=false ls-files --stage
                  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                  OUTPUT_VARIABLE suivis COMMAND_ERROR_IS_FATAL ANY)
  # "MODE OBJECT STAGE<tab>PATH" a line: the mode and the path are kept.
  string(REGEX REPLACE "([0-9]+) [0-9a-f]+ [0-9]+\t" "\\1 " suivis "${suivis}")
  file(WRITE ${BOUTIQUE_SOURCES} "${suivis}")
else()
  message(STATUS "${CMAKE_SOURCE_DIR} is not the top of a git work tree: without the list of "
                 "the tracked files, cpack's source configuration (package preset source) "
                 "cannot make ${CPACK_SOURCE_PACKAGE_FILE_NAME}.tar.gz")
endif()

# What differs by generator, and the date of the files, read by cpack for each package.
configure_file(${CMAKE_CURRENT_LIST_DIR}/CPackProjet.cmake.in ${CMAKE_BINARY_DIR}/CPackProjet.cmake
               @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/CPackProjet.cmake)
include(CPack)
