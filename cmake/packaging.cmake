# Installing the program, and packaging it: a Debian package, or a ZIP for Windows.

if(WIN32)
  # A Windows folder as it is handed out: the program, the README, the
  # licence and the examples side by side.
  install(TARGETS life RUNTIME DESTINATION .)
  install(FILES README.md LICENSE DESTINATION .)
  install(DIRECTORY examples/ DESTINATION examples)
else()
  # A plain install puts the program in PREFIX/bin; the Debian package moves
  # it to /usr/games (see doc/package_staging.cmake).
  include(GNUInstallDirs)
  install(TARGETS life RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES doc/life.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  install(FILES doc/copyright doc/changelog DESTINATION ${CMAKE_INSTALL_DOCDIR})
  install(DIRECTORY examples/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)
endif()

set(CPACK_PACKAGE_NAME life)
set(CPACK_PACKAGE_VENDOR "The life developers")
set(LIFE_MAINTAINER "The life developers <life@example.org>" CACHE STRING
  "The Debian package's maintainer")
set(CPACK_PACKAGE_CONTACT "${LIFE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Conway's Game of Life on a small bounded board, at a text console")
# Debian shows the description as written: lines of at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION "Sets up a board by keyboard, from a board file (the program's own format,
RLE, plaintext, Life 1.05 or Life 1.06), from a built-in pattern or at
random, then plays it a generation at a time, restarts it or animates it.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
if(WIN32)
  # cpack -G ZIP: life-VERSION-win64.zip, its files at the top of one folder.
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME life-${PROJECT_VERSION}-win64)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
endif()
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libgcc-s1, libstdc++6")
endif()
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/doc/package_staging.cmake)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_SOURCE_DIR}/doc/package_config.cmake)
set(CPACK_LIFE_SOURCE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
include(CPack)
