# SPDX-FileCopyrightText: 2026 Sumwright team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Compiles and links the programs as Debian hardens its own packages (dpkg-buildflags with
# hardening=+all): fortified C library calls in optimised builds, a strong stack protector,
# stack-clash and control-flow protection, position-independent executables and full RELRO
# with immediate binding. The sanitizer and fuzz builds keep their own instrumentation.
option(SW_HARDEN "Build hardened programs (ignored in sanitizer and fuzz builds)" ON)
set(SW_HARDENED OFF)
if(NOT SW_HARDEN OR SW_SANITIZE OR SW_FUZZ)
  return()
endif()
set(SW_HARDENED ON)

include(CheckCXXCompilerFlag)
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# _FORTIFY_SOURCE works only with optimisation. A level that a packager passes in the
# compiler flags is left alone rather than redefined.
if(NOT "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_RELEASE} ${CMAKE_CXX_FLAGS_RELWITHDEBINFO}" MATCHES "_FORTIFY_SOURCE")
  add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
endif()
# Each flag only where the compiler and the target know it (-fcf-protection is x86 only).
foreach(flag -fstack-protector-strong -fstack-clash-protection -fcf-protection)
  string(MAKE_C_IDENTIFIER "SW_CXX_HAS${flag}" known)
  check_cxx_compiler_flag(${flag} ${known})
  if(${known})
    add_compile_options(${flag})
  endif()
endforeach()
add_link_options(LINKER:-z,relro LINKER:-z,now)
