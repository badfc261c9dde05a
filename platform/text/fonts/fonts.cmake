# SPDX-FileCopyrightText: 2026 The Tarnivel team
# SPDX-License-Identifier: GPL-3.0-or-later
# The fonts are BDF text files beside this script. At build time they are embedded
# into the program as byte arrays (generated/embedded_fonts.cpp), so the program
# reads no file at run time; platform/text/bdf.cpp parses them when a font is first used.
file(GLOB FONT_BDF_FILES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.bdf)
set(FONT_EMBEDDED_SOURCE ${CMAKE_BINARY_DIR}/generated/embedded_fonts.cpp)
add_custom_command(
  OUTPUT ${FONT_EMBEDDED_SOURCE}
  COMMAND ${CMAKE_COMMAND} -DFONT_DIR=${CMAKE_CURRENT_LIST_DIR} -DOUTPUT=${FONT_EMBEDDED_SOURCE}
          -P ${CMAKE_CURRENT_LIST_DIR}/embed_fonts.cmake
  DEPENDS ${FONT_BDF_FILES} ${CMAKE_CURRENT_LIST_DIR}/embed_fonts.cmake
  COMMENT "Embedding the BDF fonts"
  VERBATIM)
set(FONT_SOURCES ${FONT_EMBEDDED_SOURCE})
