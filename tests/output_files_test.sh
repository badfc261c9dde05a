#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnivel team
# SPDX-License-Identifier: GPL-3.0-or-later
# The outputs' edge cases: a closed pipe, a recording kept until the run starts and cut
# back to whole lines on a full disk, names as long as a name can be, two outputs under
# one name, symbolic links, a folder that takes no new file, and messages that quote
# raw bytes.
set -u
program=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
source "${BASH_SOURCE%/*}/checks.sh"
cd "$dir" || exit 1

# A reader that stops early: one line of ours, status 1, the PNG still written.
# (The menu's blinking for 1000 s is far more trace than a pipe holds.)
status=$(timeout 20 "$program" --headless --keys "<wait:1000> 3" --trace - --png piped.png 2>err | head -1 >/dev/null; echo "${PIPESTATUS[0]}")
[ "$status" -eq 1 ] && [ "$(wc -l <err)" -eq 1 ] && grep -q 'standard output' err && [ -s piped.png ] ||
  fail "a closed pipe: status $status, '$(cat err)'"

# A run that cannot start keeps the recording there was.
echo "3 a" >kept.keys
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 10 "$program" --record kept.keys 2>/dev/null
[ "$(cat kept.keys)" = "3 a" ] || fail "a failed start emptied the recording: '$(cat kept.keys)'"

# A file-size limit reached in the middle of a line: the recording ends with the line
# before, and replays.
keys="3 a$(printf ' <Up> <Down>%.0s' $(seq 300))"
out=$( (ulimit -f 1; timeout 20 "$program" --headless --keys "$keys" --record cut.keys 2>&1) ); status=$?
[ "$status" -eq 1 ] && [[ "$out" == *"cut.keys"*"File too large"* ]] || fail "a full recording: status $status, '$out'"
[ "$(tail -c 1 cut.keys | od -An -tx1 | tr -d ' \n')" = 0a ] || fail "the recording ends in half a line"
timeout 20 "$program" --headless --keys "$(cat cut.keys)" || fail "the cut recording does not replay"

# Names of 250 bytes (beside which no longer temporary name would fit).
long=$(printf 'n%.0s' $(seq 246))
timeout 20 "$program" --headless --keys "3 <shot:$long.sht> a" --png "$long.png" --trace "$long.trc" --record "$long.rec" ||
  fail "long names refused"
[ -s "$long.png" ] && [ -s "$long.sht" ] && [ -s "$long.trc" ] && [ -s "$long.rec" ] || fail "long names not all written"

# Two outputs under one name are refused before the start.
for args in "--record x --png x" "--record x --trace ./x" "--trace x --png $dir/x" "--record x --keys <shot:x>" \
            "--png x --keys <shot:x>"; do
  out=$(timeout 20 "$program" --headless $args 2>&1); status=$?
  [ "$status" -eq 2 ] && [ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] && [[ "$out" == *"same file"* ]] && [ ! -e x ] ||
    fail "$args: status $status, '$out'"
done

# A dangling link names the file it points to: with another output on that name, refused.
ln -s target.txt dangling
out=$(timeout 20 "$program" --headless --record target.txt --trace dangling 2>&1); status=$?
[ "$status" -eq 2 ] && [[ "$out" == *"same file"* ]] && [ ! -e target.txt ] || fail "a dangling link: status $status, '$out'"

# A name of standard output writes standard output as "-" does: through a pipe, appended
# where the shell appends, and refused beside another output there.
timeout 20 "$program" --headless --png /dev/stdout | cat >piped-stdout.png
[ "$(head -c 4 piped-stdout.png | od -An -c | tr -d ' \n')" = 211PNG ] || fail "--png /dev/stdout into a pipe"
timeout 20 "$program" --headless --trace /proc/self/fd/1 | cat >piped-stdout.trace
grep -q '^@0 text x=70 y=0 ' piped-stdout.trace || fail "--trace /proc/self/fd/1 into a pipe"
echo first >appended
timeout 20 "$program" --headless --png /dev/stdout >>appended
[ "$(head -n 1 appended)" = first ] && [ "$(sed -n 2p appended | head -c 4 | od -An -c | tr -d ' \n')" = 211PNG ] ||
  fail "--png /dev/stdout >>FILE does not append"
for args in "--png /dev/stdout --trace -" "--record /dev/stdout --describe" "--trace /dev/stdout --keys <shot:/proc/self/fd/1>"; do
  out=$(timeout 20 "$program" --headless $args 2>&1 >stdout-shared); status=$?
  [ "$status" -eq 2 ] && [[ "$out" == *"standard output"* ]] && [ ! -s stdout-shared ] || fail "$args: status $status, '$out'"
done

# A symbolic link is followed: its target gets the output, the link stays a link.
for option in --png --trace --record; do
  echo old >"target$option"; ln -s "target$option" "link$option"
  timeout 20 "$program" --headless --keys "3 a" "$option" "link$option" || fail "$option through a link"
  [ -L "link$option" ] && ! grep -qx old "target$option" || fail "$option through a link: the target kept its old contents"
done

# An existing file in a folder that takes no new file is written in place (by a user the
# folder's permissions bind: root passes them).
mkdir locked
echo old >locked/existing.png
as_user=()
user_program=$program
if [ "$(id -u)" -eq 0 ]; then
  chown 65534 locked/existing.png; chmod 755 "$dir"
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  # A copy that user can reach (the build may lie in root's own folder).
  user_program=$dir/tarnivel
  cp "$program" "$user_program"; chmod 755 "$user_program"
fi
chmod 555 locked
"${as_user[@]}" timeout 20 "$user_program" --headless --keys "<shot:locked/existing.png> 3" 2>err ||
  fail "a file in a locked folder: $(cat err)"
[ "$(head -c 4 locked/existing.png | od -An -c | tr -d ' \n')" = 211PNG ] || fail "a file in a locked folder was not written"
# Written in place, a file holds its old contents or the whole new ones: over a file-size
# limit it keeps what it held (one line, status 1).
for option in --png --trace; do
  chmod 755 locked; printf 'old\n' >locked/old; [ ${#as_user[@]} -eq 0 ] || chown 65534 locked/old; chmod 555 locked
  out=$( (ulimit -f 4; "${as_user[@]}" timeout 20 "$user_program" --headless --keys "3 a" "$option" locked/old 2>&1) ); status=$?
  [ "$status" -eq 1 ] && [ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] && [ "$(cat locked/old)" = old ] ||
    fail "$option in place over a size limit: status $status, '$out', the file holds $(head -c 20 locked/old | od -An -c)"
done
# Two hard links of one file there are one file, refused before the start.
chmod 755 locked; ln -f locked/old locked/other; chmod 555 locked
out=$("${as_user[@]}" timeout 20 "$user_program" --headless --png locked/old --trace locked/other 2>&1); status=$?
[ "$status" -eq 2 ] && [[ "$out" == *"same file"* ]] && [ "$(cat locked/old)" = old ] || fail "hard links: status $status, '$out'"
chmod 755 locked

# Messages quote raw bytes escaped: no escape sequence reaches the terminal.
for script in $'\x1b[2J' $'<\x1b]0;t\a>' $'\xc0\xb3'; do
  out=$(timeout 20 "$program" --headless --keys "$script" 2>&1); status=$?
  [ "$status" -eq 2 ] && [[ "$out" == *'\x'* ]] && ! printf '%s' "$out" | grep -q $'[\x01-\x1f\x7f]' ||
    fail "script $(printf '%q' "$script"): status $status, $(printf '%q' "$out")"
done
out=$(timeout 20 "$program" $'--\x1b[31m' 2>&1)
[[ "$out" == *'\x1B[31m'* ]] || fail "an option's raw bytes: $(printf '%q' "$out")"

# A recording that cannot be written names the reason.
out=$(timeout 20 "$program" --headless --keys "3 a" --record /dev/full 2>&1)
[[ "$out" == *"No space left on device"* ]] || fail "a full recording names no reason: '$out'"

finish_checks "output files"
