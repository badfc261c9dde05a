# SPDX-FileCopyrightText: 2026 The Tarnivel team
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the window tests: a virtual X display (1024 x 768, or $virtual_screen) of their own, a scratch
# folder $dir, and a clean-up at exit that ends the program under test ($app) and the
# display. Usage: start_virtual_display [more tools the test needs...]; program_window
# gives the window of the program under test.
source "${BASH_SOURCE%/*}/needs_tools.sh"
start_virtual_display() {
  local tool
  for tool in Xvfb xdotool "$@"; do
    needs_tools "window test" "$tool"
  done
  dir=$(mktemp -d)
  # The server picks a free display number itself, so that tests running at once never meet.
  Xvfb -displayfd 3 -screen 0 "${virtual_screen:-1024x768}x24" -nolisten tcp 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$dir/display" ] && break; sleep 0.05; done
  local display=":$(head -n 1 "$dir/display")"
  app=
  trap 'kill $app $xvfb 2>/dev/null; wait 2>/dev/null; rm -rf "$dir"' EXIT
  export DISPLAY=$display SDL_AUDIODRIVER=dummy
  for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
}

# The program's window once it is there ("" after 10 s without one).
program_window() { timeout 10 xdotool search --sync --classname '^tarnivel$' | head -n 1; }
