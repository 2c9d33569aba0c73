# SPDX-FileCopyrightText: 2026 Sumwright team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program icon is drawn once, as SVG, beside the About box that shows it; the
# hicolor theme gets it under the application id, plus PNG renderings for desktops
# and menus that do not scale SVG icons themselves.
set(SW_ICON_SVG ${PROJECT_SOURCE_DIR}/windows/about/pictures/sumwright.svg)
set(SW_ICON_SIZES 16 24 32 48 64 128 256)

install(FILES ${SW_ICON_SVG} RENAME ${SW_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# rsvg-convert (SW_RSVG_CONVERT) is found by windows/about, which renders its pictures alike.
set(pngs)
foreach(size IN LISTS SW_ICON_SIZES)
  set(png ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}/${SW_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory icons/${size}
    COMMAND ${SW_RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${SW_ICON_SVG}
    DEPENDS ${SW_ICON_SVG}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} VERBATIM)
  list(APPEND pngs ${png})
  install(FILES ${png}
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(sw_icons ALL DEPENDS ${pngs})
