#!/usr/bin/env bash
# expect.sh CODE PATTERN COMMAND...: passes when COMMAND exits with CODE and its output
# (stdout and stderr) matches the extended regular expression PATTERN.
code=$1 pattern=$2
shift 2
output=$("$@" 2>&1)
status=$?
echo "$output"
[ "$status" = "$code" ] || { echo "expected exit $code, got $status"; exit 1; }
grep -qE -- "$pattern" <<<"$output" || { echo "output does not match: $pattern"; exit 1; }
