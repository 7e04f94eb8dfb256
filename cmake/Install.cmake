# SPDX-FileCopyrightText: 2026 The KORVANE developers
# SPDX-License-Identifier: MIT

# What `cmake --install` puts in place: the program, in games/ as Debian's
# policy wants of a game (/usr/games and /usr/local/games are in Debian's
# PATH), its manual pages in section 6 (English, and French), its desktop
# entry, its icon in the hicolor theme (the SVG, and PNGs rendered from it at
# build time), its AppStream metainfo, and in its doc folder the Debian
# changelog and a machine-readable copyright file. `cpack -G DEB` packages the
# same files for /usr.

include(GNUInstallDirs)

set(KORVANE_ID org.korvane.Korvane) # IdentifiantBureau in src/windows/ecranqt.cpp

# Folders as Debian has them, whatever the builder's umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                                GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The program links no library of ours: it needs no run path.
set_target_properties(korvane PROPERTIES INSTALL_RPATH "")
install(TARGETS korvane RUNTIME DESTINATION games)
install(FILES ${PROJECT_SOURCE_DIR}/data/${KORVANE_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/${KORVANE_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Compressed as Debian wants them: at most, with no name or time in the header.
set(korvane_documents)
function(korvane_gzip source gz destination)
  add_custom_command(
    OUTPUT ${gz}
    COMMAND sh -c "gzip -9nc \"$0\" > \"$1\"" ${source} ${gz}
    DEPENDS ${source}
    VERBATIM)
  install(FILES ${gz} DESTINATION ${destination})
  set(korvane_documents ${korvane_documents} ${gz} PARENT_SCOPE)
endfunction()
foreach(langue en fr)
  configure_file(${PROJECT_SOURCE_DIR}/data/man/korvane.${langue}.6.in
                 ${PROJECT_BINARY_DIR}/man/${langue}/korvane.6 @ONLY)
endforeach()
korvane_gzip(${PROJECT_BINARY_DIR}/man/en/korvane.6 ${PROJECT_BINARY_DIR}/man/en/korvane.6.gz
             ${CMAKE_INSTALL_MANDIR}/man6)
korvane_gzip(${PROJECT_BINARY_DIR}/man/fr/korvane.6 ${PROJECT_BINARY_DIR}/man/fr/korvane.6.gz
             ${CMAKE_INSTALL_MANDIR}/fr/man6)
korvane_gzip(${PROJECT_SOURCE_DIR}/data/changelog ${PROJECT_BINARY_DIR}/changelog.gz
             ${CMAKE_INSTALL_DOCDIR})
add_custom_target(documents ALL DEPENDS ${korvane_documents})

# The copyright file: the notice and the permission text of LICENSE, in the
# machine-readable format (an indented paragraph, a blank line as " .").
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)\n" notice "${licence}")
set(KORVANE_COPYRIGHT "${CMAKE_MATCH_1}")
string(FIND "${licence}" "${notice}" debut)
string(LENGTH "${notice}" longueur)
math(EXPR debut "${debut} + ${longueur}")
string(SUBSTRING "${licence}" ${debut} -1 licence)
string(STRIP "${licence}" licence)
string(REPLACE "\n\n" "\n.\n" licence "${licence}")
string(REPLACE "\n" "\n " KORVANE_LICENCE " ${licence}")
configure_file(${PROJECT_SOURCE_DIR}/data/copyright.in ${PROJECT_BINARY_DIR}/copyright @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The icon: the drawing itself as the scalable one, and each fixed size
# rendered by render-pictures, so that no converter is needed.
set(korvane_icone_svg ${PROJECT_SOURCE_DIR}/resources/pictures/icone.svg)
install(FILES ${korvane_icone_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${KORVANE_ID}.svg)
set(korvane_icones)
foreach(cote 16 32 48 64 128 256)
  set(png ${PROJECT_BINARY_DIR}/icones/${cote}x${cote}/${KORVANE_ID}.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icones/${cote}x${cote}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:render-pictures> --icone ${cote} ${png}
    DEPENDS render-pictures ${korvane_icone_svg}
    COMMENT "Rendering the ${cote}x${cote} icon"
    VERBATIM)
  list(APPEND korvane_icones ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${cote}x${cote}/apps)
endforeach()
add_custom_target(icones ALL DEPENDS ${korvane_icones})

# The Debian package: its dependencies on libraries come from dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME korvane)
set(CPACK_PACKAGE_VENDOR "The KORVANE developers")
# The project's address, as in data/changelog.
set(CPACK_PACKAGE_CONTACT "L'équipe KORVANE <equipe@korvane.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "point-and-click escape game, in French and English")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "You are trapped in a two-level building and must find the way out.\n"
       "KORVANE was first made for Windows 3.x; this is the same game rebuilt\n"
       "with Qt 6, every picture drawn anew. It plays in French, or in English\n"
       "on a desktop in English; it can be played with the mouse or with the\n"
       "keyboard alone.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not a library, so dpkg-shlibdeps cannot see it: the question window's serif,
# metric-compatible with the one the layout was made for. (The SVG rendering is
# libQt6Svg itself and the X11 platform plugin ships with libqt6gui6: both are
# found by dpkg-shlibdeps.)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
# Qt's Wayland client, a plugin too: without it, on a Wayland desktop the
# game runs through Xwayland, or not at all where the desktop has none (sway
# without Xwayland). Recommended, not required: X11 desktops need it not.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
# Reproducible: every time in the package is that of the last commit, unless
# the builder gives SOURCE_DATE_EPOCH itself; read when cpack runs.
configure_file(${PROJECT_SOURCE_DIR}/cmake/CPackDate.cmake.in ${PROJECT_BINARY_DIR}/CPackDate.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackDate.cmake)
include(CPack)
