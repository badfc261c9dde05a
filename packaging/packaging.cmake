# SPDX-FileCopyrightText: 2026 The Tarnivel team
# SPDX-License-Identifier: GPL-3.0-or-later
# Installing Tarnivel as a desktop program (cmake --install, any prefix, DESTDIR
# respected) and packing it as a .deb (cpack -G DEB): the binary, the window module, the
# desktop entry, the icon in the hicolor theme, the AppStream metadata, the man page,
# and in the documentation folder the copyright file, the changelog and the licence of
# the cell font. The version and its date come from the project (CMakeLists.txt).
set(TARNIVEL_APP_ID org.tarnivel.tarnivel)
set(TARNIVEL_ICON_SIZES 16 24 32 48 64 128 256)
set(TARNIVEL_PACKAGING_DIR ${CMAKE_BINARY_DIR}/packaging)

# The icon, drawn at each size by tools/tarnivel_icon.cpp.
set(TARNIVEL_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(TARNIVEL_ICON_FILES)
foreach(size ${TARNIVEL_ICON_SIZES})
  list(APPEND TARNIVEL_ICON_FILES ${TARNIVEL_ICON_DIR}/${size}x${size}/apps/${TARNIVEL_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${TARNIVEL_ICON_FILES}
  COMMAND tarnivel_icon ${TARNIVEL_ICON_DIR} ${TARNIVEL_APP_ID} ${TARNIVEL_ICON_SIZES}
  DEPENDS tarnivel_icon
  COMMENT "Drawing the icon")

# The release date as the changelog writes it (RFC 2822).
execute_process(COMMAND date -u -R -d "${TARNIVEL_RELEASE_DATE}"
                OUTPUT_VARIABLE TARNIVEL_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)

# The cell font's licence, as a licence paragraph of the copyright file: each line
# indented by one blank, an empty line written as " .".
file(READ ${CMAKE_SOURCE_DIR}/platform/text/fonts/OFL-Terminus.txt TARNIVEL_OFL_TEXT)
string(REGEX REPLACE "[ \t]+\n" "\n" TARNIVEL_OFL_TEXT "${TARNIVEL_OFL_TEXT}")
string(STRIP "${TARNIVEL_OFL_TEXT}" TARNIVEL_OFL_TEXT)
string(REPLACE "\n\n" "\n.\n" TARNIVEL_OFL_TEXT "${TARNIVEL_OFL_TEXT}")
string(REPLACE "\n\n" "\n.\n" TARNIVEL_OFL_TEXT "${TARNIVEL_OFL_TEXT}")
string(REPLACE "\n" "\n " TARNIVEL_OFL_TEXT " ${TARNIVEL_OFL_TEXT}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/text/fonts/OFL-Terminus.txt)

foreach(template tarnivel.1 ${TARNIVEL_APP_ID}.metainfo.xml copyright changelog)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/${template}.in ${TARNIVEL_PACKAGING_DIR}/${template} @ONLY)
endforeach()
# The man page and the changelog compressed as man-db and Debian read them.
set(TARNIVEL_COMPRESSED)
foreach(file tarnivel.1 changelog)
  add_custom_command(OUTPUT ${TARNIVEL_PACKAGING_DIR}/${file}.gz
    COMMAND gzip -9nkf ${TARNIVEL_PACKAGING_DIR}/${file}
    DEPENDS ${TARNIVEL_PACKAGING_DIR}/${file})
  list(APPEND TARNIVEL_COMPRESSED ${TARNIVEL_PACKAGING_DIR}/${file}.gz)
endforeach()

add_custom_target(tarnivel_desktop_files ALL DEPENDS ${TARNIVEL_ICON_FILES} ${TARNIVEL_COMPRESSED})

install(TARGETS tarnivel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS tarnivel_window LIBRARY DESTINATION ${TARNIVEL_WINDOW_MODULE_DIR})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${TARNIVEL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TARNIVEL_PACKAGING_DIR}/${TARNIVEL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${TARNIVEL_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${TARNIVEL_PACKAGING_DIR}/tarnivel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/tarnivel.lintian-overrides RENAME tarnivel
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides)
install(FILES ${TARNIVEL_PACKAGING_DIR}/copyright ${TARNIVEL_PACKAGING_DIR}/changelog.gz
              ${CMAKE_SOURCE_DIR}/platform/text/fonts/OFL-Terminus.txt
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME tarnivel)
set(CPACK_PACKAGE_VENDOR "The Tarnivel team")
set(CPACK_PACKAGE_CONTACT "The Tarnivel team <team@tarnivel.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "interactive lessons on the fundamentals of alternating current")
# Lines of at most 80 characters, as Debian's tools show them.
set(CPACK_PACKAGE_DESCRIPTION
    "Tarnivel is an interactive teaching program, in German, on the fundamentals\n"
    "of alternating current: animated generators, phasors and sine curves that\n"
    "follow the keys as the learner changes voltage, current, phase, frequency,\n"
    "R, L and C.")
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
