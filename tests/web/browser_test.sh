#!/usr/bin/env bash
# The browser build in headless Chromium: builds the site if needed (scripts/web
# --build-only) and runs browser_test.mjs against it, with the pictures of the headless
# program given as the first argument.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
[ -x /usr/bin/chromium ] || { echo "browser test needs Debian's chromium (scripts/install-dependencies --test)"; exit 1; }
[ -d "$here/node_modules/playwright-core" ] ||
  { echo "browser test needs playwright-core in tests/web (scripts/install-dependencies --test)"; exit 1; }
log=$(mktemp)
trap 'rm -f "$log"' EXIT
"$root/scripts/web" --build-only >"$log" 2>&1 || { cat "$log"; echo "FAIL: the site does not build"; exit 1; }
cd "$here"
node browser_test.mjs "$root/build/web" "$program"
