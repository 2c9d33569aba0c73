# SPDX-FileCopyrightText: 2026 Sumwright team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Read by cpack when it runs. Without dpkg-shlibdeps CPack would quietly leave out the
# library dependencies, giving a package that installs and then cannot start.
if(CPACK_GENERATOR STREQUAL "DEB")
  find_program(SW_SHLIBDEPS dpkg-shlibdeps)
  if(NOT SW_SHLIBDEPS)
    message(FATAL_ERROR "dpkg-shlibdeps not found: install dpkg-dev to build the Debian package")
  endif()
endif()
