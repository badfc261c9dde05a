#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarnivel team
# SPDX-License-Identifier: GPL-3.0-or-later
# A test whose tool is missing is skipped (status 77, CTest's SKIP_RETURN_CODE) with the
# tool named; where everything should be installed (TARNIVEL_TEST_ALL=1, as scripts/test
# sets it) it fails instead. Each case runs a test with its tool hidden from PATH.
set -u
program=$1
tests=${BASH_SOURCE%/*}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
source "${BASH_SOURCE%/*}/checks.sh"

# A PATH of every program on the usual one but TOOL.
path_without() {  # tool
  local shadow="$dir/without-$1" folder
  mkdir -p "$shadow"
  for folder in /usr/local/bin /usr/bin /bin; do
    ln -s "$folder"/* "$shadow" 2>/dev/null  # the first of a name wins, as on PATH
  done
  rm -f "$shadow/$1"
  echo "$shadow"
}

# test file, the tool it needs
cases=(
  man_page_test.sh groff
  install_test.sh desktop-file-validate
  deb_package_test.sh lintian
)
for ((i = 0; i < ${#cases[@]}; i += 2)); do
  test=${cases[i]} tool=${cases[i + 1]}
  hidden=$(path_without "$tool")
  out=$(env -u TARNIVEL_TEST_ALL PATH="$hidden" bash "$tests/$test" "$program" 2>&1); status=$?
  [ "$status" -eq 77 ] && [[ "$out" == "SKIP: "*"$tool"* ]] ||
    fail "$test without $tool: status $status, '$out' (wanted a skip naming $tool)"
  out=$(TARNIVEL_TEST_ALL=1 PATH="$hidden" bash "$tests/$test" "$program" 2>&1); status=$?
  [ "$status" -eq 1 ] && [[ "$out" == "FAIL: "*"$tool"* ]] ||
    fail "$test without $tool where all is installed: status $status, '$out' (wanted a failure naming $tool)"
done

finish_checks "missing tools"
