# paquet-final.cmake: run by cpack after it has made a package (CPACK_POST_BUILD_SCRIPTS), before
# it copies it into the build tree, so that the package's bytes depend neither on the umask nor
# on the order in which the file system lists a folder:
#   - a .tar.gz is written again from cpack's staging folder CPACK_TEMPORARY_DIRECTORY by GNU tar
#     (BOUTIQUE_TAR), its entries sorted by name, each mode without write permission for group
#     and others, owner root, every date SOURCE_DATE_EPOCH; gzip -9n writes no name nor date;
#   - a .deb gets the mode 0644 in the header of each member of its ar archive, which cpack takes
#     from the files that it wrote under the umask (the tar archives inside have fixed modes).

# archive_triee: writes the archive fichier again from the folder dossier of the staging folder
function(archive_triee fichier dossier)
  execute_process(
    COMMAND "${BOUTIQUE_TAR}" --create --format=gnu --sort=name --mode=a+rX,u+w,go-w
            --owner=root:0 --group=root:0 "--mtime=@$ENV{SOURCE_DATE_EPOCH}"
            --directory "${CPACK_TEMPORARY_DIRECTORY}" "${dossier}"
    COMMAND "${BOUTIQUE_GZIP}" -9n
    OUTPUT_FILE "${fichier}"
    COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# membres_0644: gives each member of the ar archive fichier the mode 100644 in its header, of 60
# bytes: name (16), date (12), owner (6), group (6), mode (8), size (10), then "`\n"
function(membres_0644 fichier)
  file(SIZE "${fichier}" taille)
  file(WRITE "${CPACK_TEMPORARY_DIRECTORY}/mode" "100644  ")
  set(position 8)
  while(position LESS taille)
    file(READ "${fichier}" entete OFFSET ${position} LIMIT 60)
    string(SUBSTRING "${entete}" 48 10 longueur)
    string(STRIP "${longueur}" longueur)
    if(NOT longueur MATCHES "^[0-9]+$")
      message(FATAL_ERROR "${fichier}: no member's header at byte ${position}")
    endif()
    math(EXPR mode "${position} + 40")
    execute_process(COMMAND dd "of=${fichier}" bs=1 "seek=${mode}" conv=notrunc status=none
                    INPUT_FILE "${CPACK_TEMPORARY_DIRECTORY}/mode" COMMAND_ERROR_IS_FATAL ANY)
    # A member of odd size is followed by one byte of padding.
    math(EXPR position "${position} + 60 + ${longueur} + ${longueur} % 2")
  endwhile()
  file(REMOVE "${CPACK_TEMPORARY_DIRECTORY}/mode")
endfunction()

foreach(fichier IN LISTS CPACK_PACKAGE_FILES)
  if(fichier MATCHES "\\.tar\\.gz$")
    archive_triee("${fichier}" "${CPACK_PACKAGE_FILE_NAME}")
  elseif(fichier MATCHES "\\.deb$")
    membres_0644("${fichier}")
  endif()
endforeach()
