# SPDX-FileCopyrightText: 2026 The Tarnivel team
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the shell tests that make several checks and report each one that fails:
#   fail WHAT...          says what failed and counts it
#   finish_checks NAME    ends the test: "NAME: all checks passed" and status 0 if
#                         nothing failed, status 1 otherwise
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

finish_checks() {  # name
  [ "$failures" -eq 0 ] && echo "$1: all checks passed"
  exit $((failures > 0))
}
