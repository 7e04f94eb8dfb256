# SPDX-FileCopyrightText: 2026 The KORVANE developers
# SPDX-License-Identifier: MIT

# What `cmake --install` puts in place: the program, its desktop entry, its
# icon in the hicolor theme (the SVG, and PNGs rendered from it at build time)
# and its AppStream metainfo. `cpack -G DEB` packages the same files for /usr.

include(GNUInstallDirs)

set(KORVANE_ID org.korvane.Korvane) # IdentifiantBureau in src/windows/ecranqt.cpp

# The program links no library of ours: it needs no run path.
set_target_properties(korvane PROPERTIES INSTALL_RPATH "")
install(TARGETS korvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/data/${KORVANE_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/${KORVANE_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)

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
set(CPACK_PACKAGE_CONTACT "The KORVANE developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "point-and-click escape game, in French")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "You are held in a building of two levels and must find the way out.\n"
       "KORVANE was first made for Windows 3.x; this is the same game rebuilt\n"
       "with Qt 6, every picture drawn anew. Its texts are in French; it can be\n"
       "played with the mouse or with the keyboard alone.")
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
include(CPack)
