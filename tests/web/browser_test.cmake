# The browser test (tests/web), where Emscripten and Node.js are installed
# (scripts/install-dependencies --test installs them); the desktop build needs neither.
find_program(TARNIVEL_EMCMAKE emcmake)
find_program(TARNIVEL_NODE node)
if(TARNIVEL_EMCMAKE AND TARNIVEL_NODE)
  add_test(NAME browser COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/browser_test.sh $<TARGET_FILE:tarnivel>)
  set_tests_properties(browser PROPERTIES TIMEOUT 600)
else()
  message(STATUS "No Emscripten or Node.js: the browser test is left out (scripts/install-dependencies --test)")
endif()
