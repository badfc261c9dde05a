# SPDX-FileCopyrightText: 2026 The Tarnivel team
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the shell tests whose checks call programs beside the build's own.
#   needs_tools WHAT TOOL...   a missing tool skips the test (status 77, CTest's
#                              SKIP_RETURN_CODE) with the tool named, so that a minimal
#                              build root reports what it lacks instead of a failure.
# scripts/test installs every tool and sets TARNIVEL_TEST_ALL=1: there a missing tool
# fails the test (status 1), so that no test is left out unseen.
skip_status=77

skip_test() {  # reason
  if [ "${TARNIVEL_TEST_ALL:-}" = 1 ]; then
    echo "FAIL: $1 (scripts/install-dependencies --test installs the tests' tools)"
    exit 1
  fi
  echo "SKIP: $1 (scripts/install-dependencies --test installs the tests' tools)"
  exit $skip_status
}

needs_tools() {  # what-the-test-is, tools...
  local what=$1 tool missing=()
  shift
  for tool in "$@"; do
    command -v "$tool" >/dev/null || missing+=("$tool")
  done
  [ ${#missing[@]} -eq 0 ] || skip_test "the $what needs ${missing[*]}, not installed here"
}
