#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnivel team
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line: bad options and scripts give one line naming the fault and status 2;
# a headless run writes its PNG and trace and exits 0.
set -u
program=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
source "${BASH_SOURCE%/*}/checks.sh"

expect_error() {  # expected-fragment, arguments...
  local fragment=$1; shift
  local out status
  out=$(timeout 20 "$program" "$@" 2>&1 >/dev/null); status=$?
  if [ "$status" -ne 2 ] || [ "$(printf '%s\n' "$out" | wc -l)" -ne 1 ] || [[ "$out" != *"$fragment"* ]]; then
    fail "$* -> status $status, message '$out' (wanted '$fragment')"
  fi
}

expect_error "--bogus" --bogus
expect_error "--scale" --scale 0
expect_error "--scale" --scale two
expect_error "--png" --headless --png
expect_error "<Nope>" --headless --keys "1 <Nope>"
expect_error "<wait:soon>" --headless --keys "<wait:soon>"
expect_error "extra" --headless extra
expect_error "$dir/no-such-folder/keys.txt" --headless --record "$dir/no-such-folder/keys.txt"

# A recording that cannot be written to the end says so in one line (status 1).
out=$(timeout 20 "$program" --headless --keys "3 a" --record /dev/full 2>&1); status=$?
[ "$status" -eq 1 ] && [ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] && [[ "$out" == *"/dev/full"* ]] ||
  fail "a failed recording write -> status $status, '$out'"
expect_error "<wait:2592001>" --headless --keys "3 <wait:2592001>"
expect_error "'--keys' given more than once" --headless --keys 1 --keys 2
expect_error "'--png' given more than once" --headless --png "$dir/a.png" --png="$dir/b.png"
expect_error "'--headless' given more than once" --headless --headless

# --describe: a line per change, as a screen reader should say it (the menu's choices
# first, then the second choice, the page, and each key's change).
described=$(timeout 20 "$program" --headless --describe --keys "3 a x <wait:0.5> <Down> <wait:0.5> <Up>" | tail -n 4)
wanted=$'a: Amplitude - Frequenz - Phasenlage. b: Scheitelwert - Effektivwert - Spitze-Spitze-Wert. c: Frequenz - Periodendauer - Wellenlänge. Auswahl: Buchstabe der Wahl, Eingabetaste: zurück zum Menü.\nWechselstromkenngrößen: Amplitude - Frequenz - Periodendauer - Phase. Die Tasten ändern U1.\nU1 gleich 99 Volt\nU1 gleich 100 Volt'
[ "$described" = "$wanted" ] || fail "--describe wrote '$described'"

"$program" --help | grep -q -- "--headless" || fail "--help"
# --help fits a terminal of 80 columns (ASCII only, so bytes are columns).
wide=$("$program" --help | LC_ALL=C grep -n -e '.\{80\}' -e '[^ -~]')
[ -z "$wide" ] || fail "--help lines wider than 79 columns or not ASCII: $wide"
"$program" --version | grep -Eq '^tarnivel [0-9]' || fail "--version"

if ! timeout 20 "$program" --headless --png "$dir/menu.png" --trace "$dir/trace.txt"; then
  fail "headless run"
fi
[ -s "$dir/menu.png" ] || fail "no PNG written"
grep -q '^@0 text x=70 y=0 font=34 ' "$dir/trace.txt" || fail "trace lacks the title"
[ "$(ls "$dir")" = "$(printf 'menu.png\ntrace.txt')" ] || fail "files left beside the output: $(ls "$dir")"

# A long wait at a blinking prompt passes at once (without a trace, whole blink turns are
# skipped): a shot after it shows the blink in the same phase as a traced run, which
# steps every tick.
for wait in 100000.3 1000.1 1000.2; do
  for keys in "<wait:$wait> <shot:$dir/skipped.png>" "f <wait:$wait> <shot:$dir/skipped.png>"; do
    timeout 20 "$program" --headless --keys "$keys" && cp "$dir/skipped.png" "$dir/fast.png" &&
      timeout 60 "$program" --headless --keys "${keys//skipped/stepped}" --trace /dev/null &&
      cmp -s "$dir/fast.png" "$dir/stepped.png" ||
      fail "$keys: skipped and stepped blink turns differ"
  done
done

# Output that cannot be written whole (a full device; a file-size limit of 4 KiB with
# the program ignores SIGXFSZ) ends with one line naming it and status 1, and leaves no partial file:
# a file of that name keeps what it held, and no temporary file stays beside it.
expect_output_failure() {  # how, fragment, arguments...
  local how=$1 fragment=$2; shift 2
  local out status limited="$dir/limited"
  rm -rf "$limited"; mkdir "$limited"; echo old >"$limited/out"
  if [ "$how" = full ]; then
    out=$(timeout 20 "$program" "$@" 2>&1 >/dev/full); status=$?
  else
    out=$( (ulimit -f 4; timeout 20 "$program" "$@" 2>&1 >"$limited/stdout") ); status=$?
    rm -f "$limited/stdout"
  fi
  if [ "$status" -ne 1 ] || [ "$(printf '%s\n' "$out" | wc -l)" -ne 1 ] || [[ "$out" != *"$fragment"* ]] ||
    [ "$(cat "$limited/out")" != old ] || [ "$(ls "$limited")" != out ]; then
    fail "$how: $* -> status $status, message '$out', folder: $(ls "$limited")"
  fi
}
limited="$dir/limited"
expect_output_failure full "'/dev/full'" --headless --png /dev/full
expect_output_failure full "'/dev/full'" --headless --keys "<shot:/dev/full> 3 a"
expect_output_failure full "'/dev/full'" --headless --trace /dev/full
expect_output_failure full "standard output" --headless --trace -
expect_output_failure full "standard output" --help
expect_output_failure limit "'$limited/out'" --headless --png "$limited/out"
expect_output_failure limit "'$limited/out'" --headless --keys "<shot:$limited/out> 3 a"
expect_output_failure limit "'$limited/out'" --headless --keys "3 a" --trace "$limited/out"
expect_output_failure limit "standard output" --headless --keys "3 a" --trace -

# --keys-file: a script longer than one argument may be (10 MB) plays, from a file or
# from standard input; a file that cannot be read, or both ways at once, are refused.
{ printf '3 a '; yes '<wait:0>' | head -n 1165100 | tr '\n' ' '; printf '<Up>'; } >"$dir/long.keys"
timeout 60 "$program" --headless --keys "3 a <Up>" --png "$dir/short.png" &&
  timeout 60 "$program" --headless --keys-file "$dir/long.keys" --png "$dir/long.png" &&
  timeout 60 "$program" --headless --keys-file - --png "$dir/stdin.png" <"$dir/long.keys" &&
  cmp -s "$dir/short.png" "$dir/long.png" && cmp -s "$dir/short.png" "$dir/stdin.png" ||
  { echo "FAIL: a 10 MB --keys-file does not play"; failures=$((failures + 1)); }
rm -f "$dir"/long.keys "$dir"/*.png
expect_error "$dir/no.keys" --headless --keys-file "$dir/no.keys"
expect_error "'--keys' and '--keys-file'" --headless --keys 3 --keys-file -
expect_error "'--help' given more than once" -h --help
# A bad output name is refused at the start, whichever output it is.
expect_error "File name too long" --headless --png "$dir/p.png" --trace "$dir/$(printf 'n%.0s' $(seq 256))"
[ ! -e "$dir/p.png" ] || { echo "FAIL: a run with a bad trace name wrote its PNG"; failures=$((failures + 1)); rm -f "$dir/p.png"; }
# A loop of symbolic links is refused and stays a link.
ln -s loop "$dir/loop"
for option in --png --trace --record; do
  timeout 20 "$program" --headless "$option" "$dir/loop" 2>/dev/null && { echo "FAIL: $option into a loop of links"; failures=$((failures + 1)); }
  [ -L "$dir/loop" ] || { echo "FAIL: $option replaced a loop of links"; failures=$((failures + 1)); ln -sf loop "$dir/loop"; }
done
rm -f "$dir/loop"
# A stop signal while a FIFO waits for its reader ends the run as documented: status 0.
mkfifo "$dir/fifo"
for option in --trace --record; do
  timeout 20 "$program" --headless "$option" "$dir/fifo" --png "$dir/fifo.png" 2>"$dir/err" &
  app=$!
  sleep 0.5; kill -TERM "$app"; wait "$app"; status=$?
  [ "$status" -eq 0 ] && [ ! -s "$dir/err" ] && [ -s "$dir/fifo.png" ] ||
    { echo "FAIL: SIGTERM at a FIFO for $option: status $status, $(cat "$dir/err")"; failures=$((failures + 1)); }
  rm -f "$dir/fifo.png"
done
rm -f "$dir/fifo" "$dir/err"
# What a run killed outright left beside an output is gone at the next run there.
mkdir "$dir/staged"; stale=$dir/staged/.tarnivel-4194304-abcdefgh; : >"$stale"
timeout 20 "$program" --headless --png "$dir/staged/p.png"
[ ! -e "$stale" ] || { echo "FAIL: a killed run's staging file stays"; failures=$((failures + 1)); }
rm -rf "$dir/staged"
# A recording whose folder is deleted during the run says so: status 1.
mkdir "$dir/gone"
timeout 20 "$program" --headless --keys "3 <wait:2500000> a" --trace /dev/null --record "$dir/gone/r" 2>"$dir/err" &
app=$!
sleep 0.5; rm -rf "$dir/gone"; kill -TERM "$app"; wait "$app"; status=$?
[ "$status" -eq 1 ] && [ "$(wc -l <"$dir/err")" -eq 1 ] && grep -q "gone/r" "$dir/err" ||
  { echo "FAIL: a deleted recording: status $status, $(cat "$dir/err")"; failures=$((failures + 1)); }
rm -f "$dir/err"

if env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 10 "$program" 2>"$dir/err"; then
  fail "started without a display"
fi
grep -q -- "--headless" "$dir/err" || fail "no-display message lacks --headless: $(cat "$dir/err")"
# Without XDG_RUNTIME_DIR as well: still the one line, no word from a display library.
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR timeout 10 "$program" 2>"$dir/err"
[ "$(wc -l <"$dir/err")" -eq 1 ] || fail "no display, no XDG_RUNTIME_DIR: $(cat "$dir/err")"

finish_checks "command line"
