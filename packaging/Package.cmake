# SPDX-FileCopyrightText: 2026 Sumwright team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# `cpack -G DEB` in the build folder makes sumwright_<version>_<arch>.deb. The library
# dependencies are read from the binaries by dpkg-shlibdeps (package dpkg-dev).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sumwright)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Sumwright team")
# The maintainer is the one named in the newest changelog entry.
set(CPACK_PACKAGE_CONTACT "Sumwright team <sumwright@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop calculator for mathematical expressions")
set(CPACK_PACKAGE_DESCRIPTION
  "Sumwright evaluates an expression typed in one line: arithmetic with brackets,\n"
  "powers and absolute-value bars, 136 function and constant names, 41 physical\n"
  "constants and 25 user variables that are kept between runs, in degrees or\n"
  "radians. The package also holds sumwright-eval, which runs the same Evaluate\n"
  "command from a terminal or a script.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its platform plugins at run time, so no binary links them. The X11 one comes
# with libqt6gui6, which the binaries do link, and the program prefers XWayland; the
# native Wayland plugin is only needed on a desktop without XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS hicolor-icon-theme)
# The windows' layout is measured in Liberation Sans (Arial's metrics); with another sans
# font the labels run into each other. dpkg-shlibdeps adds the library dependencies it
# finds linked; sumwright-eval loads GNU Readline itself when a session starts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, ${SW_READLINE_PACKAGE}")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS qt6-wayland)

# Everything a plain install puts in place, and the lintian overrides, which only the
# package carries.
set(CPACK_INSTALL_CMAKE_PROJECTS
  "${CMAKE_BINARY_DIR};${PROJECT_NAME};ALL;/"
  "${CMAKE_BINARY_DIR};${PROJECT_NAME};debian_package;/")
# The time of every archive member, and of the archives themselves (CPackOptions.cmake).
set(CPACK_SW_SOURCE_DATE_EPOCH ${SW_SOURCE_DATE_EPOCH})

# Only binary packages: a source package would sweep up build folders.
set(CPACK_SOURCE_GENERATOR "")
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/CPackOptions.cmake)
include(CPack)
