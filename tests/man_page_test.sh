#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnivel team
# SPDX-License-Identifier: GPL-3.0-or-later
# The man page is well-formed roff and names the same options, window keys and script
# keys as --help, and every exit status.
set -u
program=$1
page="${program%/*}/packaging/tarnivel.1"
source "${BASH_SOURCE%/*}/needs_tools.sh"
needs_tools "man page test" groff
source "${BASH_SOURCE%/*}/checks.sh"

warnings=$(groff -man -ww -z -K utf8 "$page" 2>&1)
[ -z "$warnings" ] || fail "groff: $warnings"
man=$(groff -man -Tascii -P-cbou -K utf8 "$page" 2>/dev/null)
help=$("$program" --help)

# Options, window keys, named script keys and the script's two kinds of step.
tokens() { grep -oE -- '(^|[ ,(])--?[a-z]+|Alt\+[A-Za-z]+|PrintScreen|<[A-Z][a-z0-9]*>|<(wait|shot):' | sed 's/^[ ,(]//' | sort -u; }
in_man=$(tokens <<<"$man")
in_help=$(tokens <<<"$help")
[ "$in_man" = "$in_help" ] || fail "--help and the man page differ: $(diff <(echo "$in_help") <(echo "$in_man") | grep '^[<>]' | tr '\n' ' ')"
for token in --scale --fullscreen --headless --keys --png --trace --help --version Alt+Enter Alt+G PrintScreen '<F12>' '<wait:'; do
  grep -qxF -- "$token" <<<"$in_man" || fail "the man page lacks $token"
done

statuses=$(sed -n '/^EXIT STATUS/,/^[A-Z]/p' <<<"$man" | grep -oE '^ +[0-9]+ ' | tr -d ' ' | tr '\n' ' ')
[ "$statuses" = "0 1 2 3 " ] || fail "exit statuses in the man page: '$statuses'"

finish_checks "man page"
