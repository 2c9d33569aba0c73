# SPDX-FileCopyrightText: 2026 Sumwright team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Compiles and links the programs as Debian hardens its own packages (dpkg-buildflags with
# hardening=+all): fortified C library calls in optimised builds, a strong stack protector,
# stack-clash and control-flow protection, position-independent executables and full RELRO
# with immediate binding. The sanitizer and fuzz builds keep their own instrumentation.
option(SW_HARDEN "Build hardened programs (ignored in sanitizer and fuzz builds)" ON)
set(SW_HARDENED OFF)
# Whether the programs must show fortified C library calls (*_chk), for the hardening
# tests: set below.
set(SW_FORTIFY_SHOWN OFF)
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
set(sw_optimised_configs Release RelWithDebInfo MinSizeRel)
set(sw_own_fortify OFF)
if(NOT "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_RELEASE} ${CMAKE_CXX_FLAGS_RELWITHDEBINFO}" MATCHES "_FORTIFY_SOURCE")
  add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
  set(sw_own_fortify ON)
endif()

# Fortification is on where _FORTIFY_SOURCE is above 0 and the last -O level is above 0
# (a Debug build, or a packager's noopt build, has it off). Only GCC turns the checks it
# can make into *_chk calls that the hardening tests can see; Clang 14 with this C
# library leaves none in our programs, so there the tests check all but fortification.
string(TOUPPER "${CMAKE_BUILD_TYPE}" sw_config)
set(sw_flags " ${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${sw_config}}")
string(REGEX MATCHALL "[ \t]-O[^ \t]*" sw_levels "${sw_flags}")
list(POP_BACK sw_levels sw_level)
string(STRIP "${sw_level}" sw_level)
if((sw_flags MATCHES "_FORTIFY_SOURCE=[1-9]" OR (sw_own_fortify AND CMAKE_BUILD_TYPE IN_LIST sw_optimised_configs))
   AND sw_level MATCHES "^-O([1-9s]|fast|z)" AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(SW_FORTIFY_SHOWN ON)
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
