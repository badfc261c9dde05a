#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnivel team
# SPDX-License-Identifier: GPL-3.0-or-later
# The window as a desktop program, under a virtual X display with real key events: the
# window carries the program's icon and its title names the page; Alt+G and PrintScreen
# save the page (the pixels of --png) as tarnivel-NNN.png in the XDG pictures folder and
# never reach the page; with no sound device and an unwritable pictures folder, each
# gives one line and the program goes on.
set -u
program=$1
source "$(dirname "$0")/virtual_display.sh"
start_virtual_display /usr/bin/import /usr/bin/convert /usr/bin/compare xprop
export LC_ALL=C.UTF-8
source "${BASH_SOURCE%/*}/checks.sh"

# start NAME PICTURES_DIR [ENV...]: the window with its own home and pictures folder.
start() {
  local name=$1 pictures=$2; shift 2
  mkdir -p "$dir/$name/home/.config"
  printf 'XDG_PICTURES_DIR="%s"\n' "$pictures" >"$dir/$name/home/.config/user-dirs.dirs"
  env -u XDG_CONFIG_HOME HOME="$dir/$name/home" "$@" \
    "$program" --scale 1 --trace "$dir/$name/trace.txt" 2>"$dir/$name/err.txt" &
  app=$!
  wid=$(program_window)
  [ -n "$wid" ] || { fail "no window appeared: $(cat "$dir/$name/err.txt")"; exit 1; }
  xdotool windowfocus --sync "$wid"
  # Keys are pressed once the menu stands in the window (a busy machine may take a while).
  for _ in $(seq 100); do
    /usr/bin/import -window "$wid" "$dir/shown.png" 2>/dev/null &&
      /usr/bin/convert "$dir/shown.png" "${mask[@]}" "$dir/shown-masked.png" &&
      [ "$(/usr/bin/compare -metric AE "$dir/shown-masked.png" "$dir/menu-masked.png" null: 2>&1)" = 0 ] && break
    sleep 0.2
  done
  sleep 0.5
}
press() { xdotool key --window "$wid" "$1"; sleep 1; }
expect_title() {
  local title
  title=$(xdotool getwindowname "$wid")
  [ "$title" = "$1" ] || fail "window title '$title', wanted '$1'"
}
# The program ends on SIGTERM with status 0.
stop() {
  kill -TERM "$app"
  wait "$app" || fail "$1: SIGTERM ended the program with status $?"
  app=
}

"$program" --headless --png "$dir/menu.png" || { echo "FAIL: headless run"; exit 1; }
# The prompt cell at row 10, column 72 blinks: it differs by when the key came.
mask=(-fill black -draw "rectangle 568,144 575,159")
/usr/bin/convert "$dir/menu.png" "${mask[@]}" "$dir/menu-masked.png"

start saving '$HOME/Bilder' SDL_AUDIODRIVER=dummy
expect_title "Tarnivel – Hauptmenü"
icon=$(xprop -id "$wid" _NET_WM_ICON | head -c 200)
[[ "$icon" == "_NET_WM_ICON(CARDINAL) = "*"Icon (64 x 64)"* ]] || fail "the window has no 64 x 64 icon: $icon"
press alt+g
press Print
pictures="$dir/saving/home/Bilder"
for n in 001 002; do
  picture="$pictures/tarnivel-$n.png"
  if [ ! -f "$picture" ]; then fail "no $picture ($(ls "$pictures" 2>&1))"; continue; fi
  /usr/bin/convert "$picture" "${mask[@]}" "$dir/saved-masked.png"
  differing=$(/usr/bin/compare -metric AE "$dir/saved-masked.png" "$dir/menu-masked.png" null: 2>&1)
  [ "$differing" = "0" ] || fail "tarnivel-$n.png differs from the --png picture in $differing pixels"
done
press f
expect_title "Tarnivel – Farbauswahl"
stop saving
[ "$(grep -c ' key ' "$dir/saving/trace.txt")" -eq 1 ] || fail "keys other than f reached the page: $(grep ' key ' "$dir/saving/trace.txt")"
[ -s "$dir/saving/err.txt" ] && fail "saving wrote to standard error: $(cat "$dir/saving/err.txt")"

# No sound card for ALSA, and a file where the pictures folder should be made.
mkdir -p "$dir/failing/home" && touch "$dir/failing/home/datei"
start failing '$HOME/datei/Bilder' SDL_AUDIODRIVER=alsa ALSA_CARD=tarnivel-keine
err="$dir/failing/err.txt"
[ "$(wc -l <"$err")" -eq 1 ] && grep -q '^tarnivel: no sound' "$err" || fail "no sound device: wanted one line, got: $(cat "$err")"
press alt+g
[ "$(wc -l <"$err")" -eq 2 ] && tail -n 1 "$err" | grep -q '^tarnivel: cannot save the page: ' ||
  fail "unwritable pictures folder: wanted one more line, got: $(cat "$err")"
press f
expect_title "Tarnivel – Farbauswahl"
stop failing

finish_checks "desktop window"
