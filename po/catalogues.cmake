# SPDX-FileCopyrightText: 2026 The Tarnivel team
# SPDX-License-Identifier: GPL-3.0-or-later
# The message catalogues. The pages are written in German; po/LINGUAS names the other
# languages, each a GNU gettext catalogue po/LANG.po. At build time:
#   xgettext  collects the texts of the sources into po/tarnivel.pot (in the build tree)
#   msgmerge  brings each catalogue up to that template (po/LANG.merged.po beside it,
#             for translators; the source catalogue is not touched)
#   msgfmt    checks each catalogue (--check: headers, placeholders) and compiles it
# and the compiled catalogues are embedded into the program (generated/
# embedded_catalogues.cpp), so the program reads no file at run time.
find_program(XGETTEXT xgettext REQUIRED)
find_program(MSGMERGE msgmerge REQUIRED)
find_program(MSGFMT msgfmt REQUIRED)
find_program(MSGCAT msgcat REQUIRED)
find_program(MSGGREP msggrep REQUIRED)
get_filename_component(PO_DIR ${CMAKE_CURRENT_LIST_DIR} ABSOLUTE)
get_filename_component(PO_SOURCE_ROOT ${PO_DIR} DIRECTORY)

# Where the texts are: the drawing calls that take a text (keyword NAME:ARGUMENT), and
# tr() for texts built from values; in po/texts.list, files whose strings are texts
# of the page (tables of lines).
set(PO_KEYWORDS TextOut:6 printText:1 tr:1 translated:1 drawSolutionText:3 drawStatementLine:4 drawCaption:3 drawLabel:3
    drawExerciseFrame:1 exerciseHeading:1 panelText:3 calculationText:3 writeAt:5 newPage:1 prompt:1 choices:1
    keys:1 groups:1 formula:2 placedFormula:4)
file(GLOB_RECURSE PO_KEYWORD_SOURCES CONFIGURE_DEPENDS ${PO_SOURCE_ROOT}/shell/*.cpp ${PO_SOURCE_ROOT}/topics/*.cpp
     ${PO_SOURCE_ROOT}/platform/access/*.cpp)
file(STRINGS ${PO_DIR}/texts.list PO_TEXT_FILES REGEX "^[^#]")
list(TRANSFORM PO_TEXT_FILES PREPEND ${PO_SOURCE_ROOT}/)
file(STRINGS ${PO_DIR}/LINGUAS PO_LANGUAGES REGEX "^[^#]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PO_DIR}/texts.list ${PO_DIR}/LINGUAS)

# xgettext runs in the source tree and names the files from there.
list(TRANSFORM PO_KEYWORD_SOURCES REPLACE "^${PO_SOURCE_ROOT}/" "" OUTPUT_VARIABLE po_keyword_files)
list(TRANSFORM PO_TEXT_FILES REPLACE "^${PO_SOURCE_ROOT}/" "" OUTPUT_VARIABLE po_text_files)
set(PO_BUILD_DIR ${CMAKE_BINARY_DIR}/po)
set(PO_TEMPLATE ${PO_BUILD_DIR}/tarnivel.pot)
list(TRANSFORM PO_KEYWORDS PREPEND --keyword= OUTPUT_VARIABLE po_keyword_options)
add_custom_command(
  OUTPUT ${PO_TEMPLATE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PO_BUILD_DIR}
  COMMAND ${XGETTEXT} --from-code=UTF-8 --language=C++ --keyword= ${po_keyword_options} --add-location=file
          --sort-by-file --package-name=tarnivel -o ${PO_BUILD_DIR}/keywords.pot
          ${po_keyword_files}
  COMMAND ${XGETTEXT} --from-code=UTF-8 --language=C++ --extract-all --add-location=file --sort-by-file
          --package-name=tarnivel -o ${PO_BUILD_DIR}/all-strings.pot ${po_text_files}
  # Of all strings, not the draw commands and symbols ("TA120BU5", "U1") nor the lists
  # of key names ("a b c <Enter>").
  COMMAND ${MSGGREP} --invert-match --msgid -E -e "^[][A-Z0-9,;.+=/()-]*$"
          -e "^ *([^ ]|<[A-Za-z0-9:]+>)( +([^ ]|<[A-Za-z0-9:]+>))* *$" -o ${PO_BUILD_DIR}/texts.pot
          ${PO_BUILD_DIR}/all-strings.pot
  COMMAND ${MSGCAT} --use-first -o ${PO_TEMPLATE} ${PO_BUILD_DIR}/keywords.pot ${PO_BUILD_DIR}/texts.pot
  WORKING_DIRECTORY ${PO_SOURCE_ROOT}
  DEPENDS ${PO_KEYWORD_SOURCES} ${PO_TEXT_FILES} ${PO_DIR}/texts.list ${CMAKE_CURRENT_LIST_FILE}
  COMMENT "Collecting the program's texts (xgettext)"
  VERBATIM)

set(PO_MO_FILES "")
foreach(code ${PO_LANGUAGES})
  set(mo ${PO_BUILD_DIR}/${code}.mo)
  add_custom_command(
    OUTPUT ${mo} ${PO_BUILD_DIR}/${code}.merged.po
    COMMAND ${MSGMERGE} --quiet --no-fuzzy-matching -o ${PO_BUILD_DIR}/${code}.merged.po ${PO_DIR}/${code}.po
            ${PO_TEMPLATE}
    COMMAND ${MSGFMT} --check --statistics -o ${mo} ${PO_DIR}/${code}.po
    DEPENDS ${PO_DIR}/${code}.po ${PO_TEMPLATE}
    COMMENT "Checking and compiling the catalogue po/${code}.po"
    VERBATIM)
  list(APPEND PO_MO_FILES ${mo})
endforeach()

set(CATALOGUE_EMBEDDED_SOURCE ${CMAKE_BINARY_DIR}/generated/embedded_catalogues.cpp)
add_custom_command(
  OUTPUT ${CATALOGUE_EMBEDDED_SOURCE}
  COMMAND ${CMAKE_COMMAND} "-DMO_FILES=${PO_MO_FILES}" -DOUTPUT=${CATALOGUE_EMBEDDED_SOURCE}
          -P ${PO_DIR}/embed_catalogues.cmake
  DEPENDS ${PO_MO_FILES} ${PO_DIR}/embed_catalogues.cmake
  COMMENT "Embedding the catalogues"
  VERBATIM)
set(CATALOGUE_SOURCES ${CATALOGUE_EMBEDDED_SOURCE})

# `cmake --build build --target update-catalogues`: brings every po/LANG.po up to the
# sources' texts (new texts untranslated, texts gone marked obsolete).
set(po_updates "")
foreach(code ${PO_LANGUAGES})
  list(APPEND po_updates COMMAND ${MSGMERGE} --quiet --update --backup=none --no-fuzzy-matching --no-wrap
       ${PO_DIR}/${code}.po ${PO_TEMPLATE})
endforeach()
add_custom_target(update-catalogues ${po_updates} DEPENDS ${PO_TEMPLATE} COMMENT "Updating po/*.po" VERBATIM)
