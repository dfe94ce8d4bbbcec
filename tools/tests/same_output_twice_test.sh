#!/usr/bin/env bash
# A generator's output is a pure function of its code: it runs twice, into two fresh
# folders, and every file of the two must be byte-identical (and none missing).
#   same_output_twice_test.sh PROGRAM [ARGUMENTS AFTER THE FOLDER...]
set -uo pipefail
program=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for run in first second; do
  "$program" "$work/$run" "$@" || { echo "$(basename "$program") failed in its $run run"; exit 1; }
done
if [[ -z $(find "$work/first" -type f) ]]; then
  echo "$(basename "$program") wrote no files"
  exit 1
fi
diff -r -q "$work/first" "$work/second" || {
  echo "two runs of $(basename "$program") wrote different files (listed above)"
  exit 1
}
echo "$(find "$work/first" -type f | wc -l) files, byte-identical in both runs"
