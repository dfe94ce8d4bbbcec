#!/usr/bin/env bash
# With nowhere to show a window the game refuses at once, in one line, rather than running
# unseen; --headless still runs there.
#   no_display_test.sh GAME ROOT    (ROOT holds the demo data in data/)
set -uo pipefail
game=$1 root=$2
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
failed=0

# arguments | expected exit code | expected error lines
while IFS='|' read -r arguments expected lines; do
  # shellcheck disable=SC2086  # the arguments are words
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 60 "$game" $arguments \
    </dev/null >/dev/null 2>"$errors"
  status=$?
  if [[ $status -ne $expected || $(wc -l <"$errors") -ne $lines ]]; then
    echo "zorban $arguments: exit $status (expected $expected), stderr:"
    cat "$errors"
    failed=1
  fi
  if [[ $lines -eq 1 ]] && ! grep -q 'no display' "$errors"; then
    echo "zorban $arguments: the refusal does not say that there is no display"
    failed=1
  fi
done <<TABLE
--root $root|1|1
--root $root --windowed|1|1
--root $root --headless --frames 2|0|0
TABLE
exit $failed
