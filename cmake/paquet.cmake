# paquet.cmake: the install and the packages (.deb and .tar.gz): both programs, their French
# manual pages compressed, the sample data, and for the shop a short French page, the licence as
# a machine-readable copyright file and the changelog that Debian's tools read.
include(GNUInstallDirs)

set(CPACK_PACKAGE_CONTACT "Équipe de la boutique <boutique@example.org>")

# ---- Files made at build time, each from its source in the tree: the manual pages and the
# changelog compressed as Debian wants them (gzip -9n: no name nor date in the header, so that
# the same sources give the same bytes), the copyright file from LICENSE.
find_program(BOUTIQUE_GZIP gzip REQUIRED)
set(documents_paquet ${CMAKE_BINARY_DIR}/paquet)
set(pages_compressees "")
foreach(page boutique.1 boutique-verifier.1)
  add_custom_command(
    OUTPUT ${documents_paquet}/${page}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/doc/${page} ${documents_paquet}/${page}
    COMMAND ${BOUTIQUE_GZIP} -9nf ${documents_paquet}/${page}
    DEPENDS ${CMAKE_SOURCE_DIR}/doc/${page}
    COMMENT "Compressing the manual page ${page}"
    VERBATIM)
  list(APPEND pages_compressees ${documents_paquet}/${page}.gz)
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
  DEPENDS ${pages_compressees} ${documents_paquet}/changelog.gz ${documents_paquet}/copyright)

# ---- The install. The French pages also go under man1/ itself, so that man finds them
# whatever the language.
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
install(FILES ${pages_compressees} DESTINATION ${CMAKE_INSTALL_MANDIR}/fr/man1)
install(FILES ${pages_compressees} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES donnee/articles.txt donnee/client.txt
        DESTINATION ${CMAKE_INSTALL_DATADIR}/boutique/donnee)
install(FILES LISEZMOI ${documents_paquet}/copyright ${documents_paquet}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES paquet/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME ${PROJECT_NAME})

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
include(CPack)
