# SPDX-FileCopyrightText: 2026 Sumwright team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The release history is the Debian changelog; its newest entry must name the project
# version, and its date is the release date: SW_RELEASE_DATE (YYYY-MM-DD) for the
# AppStream metadata and the manual pages, and SW_SOURCE_DATE_EPOCH, the time stamp that
# every time the build would otherwise record takes, so that one commit always builds the
# same bytes. A SOURCE_DATE_EPOCH in the environment, as a package build sets it, wins.
set(SW_CHANGELOG ${PROJECT_SOURCE_DIR}/packaging/debian/changelog)
file(STRINGS ${SW_CHANGELOG} sw_changelog_head LIMIT_COUNT 1)
if(NOT sw_changelog_head MATCHES "^sumwright \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/debian/changelog begins with '${sw_changelog_head}', "
                      "not with an entry for version ${PROJECT_VERSION}")
endif()
file(STRINGS ${SW_CHANGELOG} sw_changelog_trailer REGEX "^ -- " LIMIT_COUNT 1)
if(NOT sw_changelog_trailer MATCHES
   ", ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ([0-9][0-9]):([0-9][0-9]):([0-9][0-9]) ([+-])([0-9][0-9])([0-9][0-9])$")
  message(FATAL_ERROR "no date in the newest entry of packaging/debian/changelog: '${sw_changelog_trailer}'")
endif()
set(sw_day ${CMAKE_MATCH_1})
set(sw_year ${CMAKE_MATCH_3})
set(sw_seconds_of_day "${CMAKE_MATCH_4} * 3600 + ${CMAKE_MATCH_5} * 60 + ${CMAKE_MATCH_6}")
set(sw_offset "${CMAKE_MATCH_7}(${CMAKE_MATCH_8} * 3600 + ${CMAKE_MATCH_9} * 60)")
set(sw_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND sw_months ${CMAKE_MATCH_2} sw_month)
if(sw_month LESS 0)
  message(FATAL_ERROR "no month in the newest entry of packaging/debian/changelog: '${sw_changelog_trailer}'")
endif()
math(EXPR sw_month "${sw_month} + 1")

# Days since 1970-01-01 of a date in the proleptic Gregorian calendar, counted in years
# that begin on 1 March, so that the leap day is the last day of its year.
set(sw_y ${sw_year})
if(sw_month LESS_EQUAL 2)
  math(EXPR sw_y "${sw_year} - 1")
endif()
math(EXPR sw_era "${sw_y} / 400")
math(EXPR sw_year_of_era "${sw_y} - ${sw_era} * 400")
math(EXPR sw_day_of_year "(153 * ((${sw_month} + 9) % 12) + 2) / 5 + ${sw_day} - 1")
math(EXPR sw_days "${sw_era} * 146097 + ${sw_year_of_era} * 365 + ${sw_year_of_era} / 4 - ${sw_year_of_era} / 100 + ${sw_day_of_year} - 719468")
math(EXPR sw_changelog_epoch "${sw_days} * 86400 + ${sw_seconds_of_day} - ${sw_offset}")

if("$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
  set(SW_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
  set(SW_SOURCE_DATE_EPOCH ${sw_changelog_epoch})
endif()

if(sw_month LESS 10)
  string(PREPEND sw_month 0)
endif()
if(sw_day LESS 10)
  string(PREPEND sw_day 0)
endif()
set(SW_RELEASE_DATE ${sw_year}-${sw_month}-${sw_day})

# rcc records each packed file's modification time in the program, and the pictures and
# translations it packs are made by the build, so it would record the time of the build;
# every command the build runs gets the release time instead.
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
  "\"${CMAKE_COMMAND}\" -E env SOURCE_DATE_EPOCH=${SW_SOURCE_DATE_EPOCH}")
