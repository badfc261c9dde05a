#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnivel team
# SPDX-License-Identifier: GPL-3.0-or-later
# A browser test in Chromium: runs TEST.mjs (default browser_test.mjs) against the built
# site build/web, with the pictures of the headless program given as the first argument,
# on a virtual X display for the browsers with a window.
#   browser_test.sh TARNIVEL_BINARY [TEST.mjs]   the test
#   browser_test.sh --build-site                 builds the site (scripts/web --build-only)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
source "$root/tests/needs_tools.sh"
if [ "$1" = "--build-site" ]; then
  needs_tools "browser tests' site" emcmake node
  log=$(mktemp)
  trap 'rm -f "$log"' EXIT
  "$root/scripts/web" --build-only >"$log" 2>&1 || { cat "$log"; echo "FAIL: the site does not build"; exit 1; }
  exit 0
fi
program=$1
test=${2:-browser_test.mjs}
needs_tools "browser test" emcmake /usr/bin/chromium xvfb-run xauth xdotool node
[ -d "$here/node_modules/playwright-core" ] || skip_test "the browser test needs playwright-core in tests/web, not installed here"
cd "$here"
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" node "$test" "$root/build/web" "$program"
