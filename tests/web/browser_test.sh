#!/usr/bin/env bash
# The browser build in Chromium: builds the site if needed (scripts/web --build-only)
# and runs browser_test.mjs against it, with the pictures of the headless program given
# as the first argument, on a virtual X display for the one browser with a window.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
for tool in /usr/bin/chromium xvfb-run xdotool node; do
  command -v "$tool" >/dev/null || { echo "browser test needs $tool (scripts/install-dependencies --test)"; exit 1; }
done
[ -d "$here/node_modules/playwright-core" ] ||
  { echo "browser test needs playwright-core in tests/web (scripts/install-dependencies --test)"; exit 1; }
log=$(mktemp)
trap 'rm -f "$log"' EXIT
"$root/scripts/web" --build-only >"$log" 2>&1 || { cat "$log"; echo "FAIL: the site does not build"; exit 1; }
cd "$here"
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" node browser_test.mjs "$root/build/web" "$program"
