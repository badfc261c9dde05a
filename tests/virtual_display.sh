# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the window tests: a virtual X display (1024 x 768) of their own, a scratch
# folder $dir, and a clean-up at exit that ends the program under test ($app) and the
# display. Usage: start_virtual_display [more tools the test needs...]
source "${BASH_SOURCE%/*}/needs_tools.sh"
start_virtual_display() {
  local tool
  for tool in Xvfb xdotool "$@"; do
    needs_tools "window test" "$tool"
  done
  dir=$(mktemp -d)
  local display=":$((90 + RANDOM % 500))"
  Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >"$dir/xvfb.log" 2>&1 &
  xvfb=$!
  app=
  trap 'kill $app $xvfb 2>/dev/null; wait 2>/dev/null; rm -rf "$dir"' EXIT
  export DISPLAY=$display SDL_AUDIODRIVER=dummy
  for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
}
