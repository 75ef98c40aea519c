# sources-paquet.cmake: run by cpack for the source archive (CPACK_INSTALL_SCRIPTS): copies each
# file of BOUTIQUE_SOURCES, "MODE PATH" lines that configure took from git, from BOUTIQUE_RACINE
# into the staging folder CMAKE_INSTALL_PREFIX, with the mode that git keeps (0755 for a
# program, else 0644) rather than the one that the umask gave the file (paquet-final.cmake
# fixes the folders' modes and the order).
file(STRINGS "${BOUTIQUE_SOURCES}" suivis)
foreach(suivi IN LISTS suivis)
  if(NOT suivi MATCHES "^(100644|100755) (.+)$")
    message(FATAL_ERROR "${BOUTIQUE_SOURCES}: neither a plain file nor a program: \"${suivi}\"")
  endif()
  set(droits OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  if(CMAKE_MATCH_1 STREQUAL "100755")
    list(APPEND droits OWNER_EXECUTE GROUP_EXECUTE WORLD_EXECUTE)
  endif()
  get_filename_component(dossier "${CMAKE_MATCH_2}" DIRECTORY)
  file(INSTALL "${BOUTIQUE_RACINE}/${CMAKE_MATCH_2}" DESTINATION "${CMAKE_INSTALL_PREFIX}/${dossier}"
       FILE_PERMISSIONS ${droits} MESSAGE_NEVER)
endforeach()
