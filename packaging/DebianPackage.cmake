# `make package`: a Debian package of what `cmake --install` installs,
# written under the build folder. Its dependencies are computed from the
# binaries by dpkg-shlibdeps (dpkg-dev), plus the fonts the windows use.

# The copyright file in Debian's machine-readable form, around LICENSE.
file(READ ${CMAKE_SOURCE_DIR}/LICENSE licence)
string(STRIP "${licence}" licence)
string(REGEX REPLACE "\n\n" "\n.\n" licence "${licence}")
string(REPLACE "\n" "\n " licence "${licence}")
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: mirute

Files: *
Copyright: 2026 Mirute developers
License: Expat
 ${licence}
")
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Compressed as Debian wants them: best compression, no time stamp.
function(mirute_install_gzipped source destination)
  get_filename_component(name ${source} NAME)
  set(gz ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
  add_custom_command(OUTPUT ${gz}
    COMMAND gzip -n -9 -c ${source} > ${gz}
    DEPENDS ${source})
  add_custom_target(mirute_gzip_${name} ALL DEPENDS ${gz})
  install(FILES ${gz} DESTINATION ${destination})
endfunction()

# A native package's changelog, and a manual page for each program that
# has one here.
mirute_install_gzipped(${CMAKE_CURRENT_SOURCE_DIR}/changelog ${CMAKE_INSTALL_DOCDIR})
set(man_pages)
foreach(program IN LISTS programs)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${program}.1)
    mirute_install_gzipped(${CMAKE_CURRENT_SOURCE_DIR}/${program}.1 ${CMAKE_INSTALL_MANDIR}/man1)
    list(APPEND man_pages ${CMAKE_INSTALL_MANDIR}/man1/${program}.1.gz)
  endif()
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mirute)
set(CPACK_PACKAGE_VENDOR "Mirute developers")
set(CPACK_PACKAGE_CONTACT "Mirute developers <dev@mirute.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "decimal division drill for three pupils at one screen")
set(CPACK_PACKAGE_DESCRIPTION
"A classroom drill for fifth-graders who are learning to divide decimal
numbers. Three pupils share one window, each in a row of their own with a
sign-in, a level menu, a problem board, an on-screen keypad and answer boxes.
Every answer is marked with a beep and written to the pupil's learning
record.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, fonts-ipafont-mincho, qt6-translations-l10n")
# The players the beep's sound goes through; without them it is the
# system beep.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pipewire-bin | pulseaudio-utils")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
