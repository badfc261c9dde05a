#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A browser test in Chromium: runs TEST.mjs (default browser_test.mjs) against the built
# site build/web, with the pictures of the headless program given as the first argument,
# on a virtual X display for the browsers with a window.
#   browser_test.sh TARNIVEL_BINARY [TEST.mjs]   the test
#   browser_test.sh --build-site                 builds the site (scripts/web --build-only)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
if [ "$1" = "--build-site" ]; then
  log=$(mktemp)
  trap 'rm -f "$log"' EXIT
  "$root/scripts/web" --build-only >"$log" 2>&1 || { cat "$log"; echo "FAIL: the site does not build"; exit 1; }
  exit 0
fi
program=$1
test=${2:-browser_test.mjs}
for tool in /usr/bin/chromium xvfb-run xdotool node; do
  command -v "$tool" >/dev/null || { echo "browser test needs $tool (scripts/install-dependencies --test)"; exit 1; }
done
[ -d "$here/node_modules/playwright-core" ] ||
  { echo "browser test needs playwright-core in tests/web (scripts/install-dependencies --test)"; exit 1; }
cd "$here"
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" node "$test" "$root/build/web" "$program"
