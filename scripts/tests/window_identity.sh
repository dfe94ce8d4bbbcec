#!/usr/bin/env bash
# Run on an X display without a window manager (xvfb-run): each program's window carries an
# icon from the moment it is shown, and the window class its desktop entry names
# (StartupWMClass), so that a dock shows the entry's icon for it and groups them; the game,
# started full screen, covers the display.
#   window_identity.sh USR    (USR: an installed or unpacked /usr)
set -uo pipefail
usr=$1
failed=0
screen=$(xwininfo -root | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
for program in zorban miramu; do
  entry="$usr/share/applications/org.zorban.$program.desktop"
  class=$(sed -n 's/^StartupWMClass=//p' "$entry")
  if [[ -z $class ]]; then
    echo "$entry: no StartupWMClass"
    failed=1
    continue
  fi
  "$usr/bin/$program" </dev/null >/dev/null 2>&1 &
  pid=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --classname "^$class\$" | head -1)
  if [[ -z $window ]]; then
    echo "$program: no window of class $class"
    failed=1
  # Read whole before looking: a grep that stops at the first line would cut xprop off in the
  # middle of the icon, and pipefail would count its broken pipe as a missing icon.
  elif [[ $(xprop -id "$window" _NET_WM_ICON) != *'_NET_WM_ICON(CARDINAL) = '* ]]; then
    echo "$program: its window carries no icon"
    failed=1
  else
    echo "$program: window class $class, with its icon"
  fi
  if [[ $program == zorban && -n $window ]]; then
    sleep 2  # the window goes full screen once its renderer is there
    place=$(xwininfo -id "$window" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
      /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x "," y " " w "x" h }')
    if [[ $place != "0,0 $screen" ]]; then
      echo "zorban: full screen at start-up covers $place, not 0,0 $screen"
      failed=1
    fi
  fi
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
done
exit $failed
