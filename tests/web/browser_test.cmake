# SPDX-FileCopyrightText: 2026 The Tarnivel team
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser tests (tests/web). The site is built once, by the fixture browser_site, for
# every test of the list. Where Emscripten, Node.js, Chromium or playwright-core is
# missing, the tests are skipped with the tool named (scripts/install-dependencies --test
# installs them); the desktop build needs none of them.
add_test(NAME browser_site COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/browser_test.sh --build-site)
set_tests_properties(browser_site PROPERTIES FIXTURES_SETUP browser_site TIMEOUT 600 SKIP_RETURN_CODE 77 LABELS browser)
# Each test: its CTest name and its file in tests/web.
set(TARNIVEL_BROWSER_TESTS
  browser browser_test.mjs
  access access_test.mjs
  browser_layout layout_test.mjs
  browser_offline offline_test.mjs
  browser_links links_test.mjs
  browser_language language_test.mjs
  browser_pointer pointer_test.mjs
)
while(TARNIVEL_BROWSER_TESTS)
  list(POP_FRONT TARNIVEL_BROWSER_TESTS name file)
  add_test(NAME ${name} COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/browser_test.sh $<TARGET_FILE:tarnivel> ${file})
  set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED browser_site TIMEOUT 600 SKIP_RETURN_CODE 77 LABELS browser)
endwhile()
