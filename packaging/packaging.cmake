# SPDX-License-Identifier: GPL-3.0-or-later
# Installing Tarnivel as a desktop program (cmake --install, any prefix, DESTDIR
# respected) and packing it as a .deb (cpack -G DEB): the binary, the desktop entry,
# the window module, the icon in the hicolor theme, the AppStream metadata and the man
# page.
include(GNUInstallDirs)

set(TARNIVEL_APP_ID org.tarnivel.tarnivel)
set(TARNIVEL_ICON_SIZES 16 24 32 48 64 128 256)

# The icon, drawn by tools/tarnivel_icon.cpp from the generator page.
set(TARNIVEL_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(TARNIVEL_ICON_FILES)
foreach(size ${TARNIVEL_ICON_SIZES})
  list(APPEND TARNIVEL_ICON_FILES ${TARNIVEL_ICON_DIR}/${size}x${size}/apps/${TARNIVEL_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${TARNIVEL_ICON_FILES}
  COMMAND tarnivel_icon ${TARNIVEL_ICON_DIR} ${TARNIVEL_APP_ID} ${TARNIVEL_ICON_SIZES}
  DEPENDS tarnivel_icon
  COMMENT "Drawing the icon from the generator picture")

# The man page, with the version filled in and compressed as man-db reads it.
configure_file(${CMAKE_CURRENT_LIST_DIR}/tarnivel.1.in ${CMAKE_BINARY_DIR}/packaging/tarnivel.1 @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/tarnivel.1.gz
  COMMAND gzip -9nkf ${CMAKE_BINARY_DIR}/packaging/tarnivel.1
  DEPENDS ${CMAKE_BINARY_DIR}/packaging/tarnivel.1)

add_custom_target(tarnivel_desktop_files ALL DEPENDS ${TARNIVEL_ICON_FILES} ${CMAKE_BINARY_DIR}/packaging/tarnivel.1.gz)

install(TARGETS tarnivel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The window module, where the program looks for it: ../lib/tarnivel from its folder.
install(TARGETS tarnivel_window LIBRARY DESTINATION lib/tarnivel)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${TARNIVEL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${TARNIVEL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${TARNIVEL_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${CMAKE_BINARY_DIR}/packaging/tarnivel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_PACKAGE_NAME tarnivel)
set(CPACK_PACKAGE_VENDOR "The Tarnivel team")
set(CPACK_PACKAGE_CONTACT "The Tarnivel team <team@tarnivel.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "interactive lessons on the fundamentals of alternating current")
set(CPACK_PACKAGE_DESCRIPTION
    "Tarnivel is an interactive teaching program, in German, on the fundamentals of\n"
    "alternating current: animated generators, phasors and sine curves that follow the\n"
    "keys as the learner changes voltage, current, phase, frequency, R, L and C.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://tarnivel.org/)
# The libraries the binary links (SDL2, libpng, the C and C++ runtimes), as
# dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
