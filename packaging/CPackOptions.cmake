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

# One commit makes the same package whenever it is built: the files and the archives in
# it carry the release time, not the time of packing, unless a SOURCE_DATE_EPOCH is given.
if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
  set(ENV{SOURCE_DATE_EPOCH} ${CPACK_SW_SOURCE_DATE_EPOCH})
endif()
