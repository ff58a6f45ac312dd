#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 csedit developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The deployed csedit.exe under Wine at the pixel densities of the users'
# screens: 96, 120, 144 and 192 dots per inch (100, 125, 150 and 200 %). The
# window is laid out for 96 and scaled once by the density, so on a screenshot
# of the maximised window every toolbar button measures 30 pixels times
# 1, 1.25, 1.5 and 2, in its place; and on a 1024x768 screen at 150 % the
# whole toolbar, "CP1251toUTF8" included, is on the screen.
#
#   csedit_dpi_under_wine_test.sh DEPLOYED-FOLDER
#
# Honours CSEDIT_WINEPREFIX (else ~/.cache/csedit/wine-prefix, made when
# missing; set back to 96 dots per inch afterwards), DISPLAY (else an Xvfb of
# its own, 1024x768) and CSEDIT_TEST_ARTIFACTS (a folder for the screenshots).
# Needs wine, xdotool, ImageMagick.
set -uo pipefail

[ $# -ge 1 ] || { echo "usage: $0 DEPLOYED-FOLDER"; exit 2; }

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)" || exit 2
root="$(cd "$here/../.." && pwd)" || exit 2
source "$here/wine_common.sh"
use_deployed_folder "$1"
limit_step=60     # seconds for the window to paint, and for Wine to stop

program=""
dpi_set=""
fail_details() { [ -s "$work/wine.log" ] && tail -n 20 "$work/wine.log"; }

open_wine_test wine.log xdotool import convert
put_back_dpi() { [ -z "$dpi_set" ] || set_wine_dpi 96; }
at_exit put_back_dpi
at_exit kill_named program
read -r screen_width screen_height < <(xdotool getdisplaygeometry)

printf 'using System;\r\n\r\nclass Hello\r\n{\r\n    static void Main()\r\n    {\r\n        Console.WriteLine("Hello");\r\n    }\r\n}\r\n' \
  >"$work/Hello.cs"
cd "$work" || fail "cannot enter $work"

# --- The layout at 96 dots per inch, from the sources -------------------------
panel_frame=2    # the toolbar panel's single border and 1-pixel bevel
panel_height=51  # the toolbar panel, frame included
button_size=30
# Left edges of the toolbar buttons, left to right, in the panel's client area.
mapfile -t button_lefts < <(grep -o '"[A-Za-z]*Button", [0-9]*, [0-9]*' "$root/src/ui/toolbar.h" |
  tr -d ',' | awk '{ print $2 }')
[ "${#button_lefts[@]}" -eq 13 ] || fail "toolbar.h does not list 13 buttons"
# reencodeButton, the text button: left and width, in the panel's own coordinates.
read -r text_left text_width < <(grep -A1 'name="reencodeButton"' "$root/src/ui/main_window.ui" |
  grep -o '<x>[0-9]*</x><y>[0-9]*</y><width>[0-9]*</width>' | sed 's/<[^>]*>/ /g' | awk '{ print $1, $3 }')
[ -n "$text_width" ] || fail "reencodeButton has no place in main_window.ui"

# --- Reading the screenshot ------------------------------------------------------
# The window is maximised, so its client area starts at the screen's left
# edge, right below the title bar, whose colour runs down from the top row.
caption_height() {
  convert "$1" -crop "1x120+$((screen_width / 2))+0" txt:- 2>/dev/null |
    awk 'NR > 1 { if (NR == 2) first = $3; else if ($3 != first) { print NR - 2; exit } }'
}
# "x-from x-to" of every run of screen columns, within the band of rows
# TOP..BOTTOM, that differ anywhere from the toolbar's background: the
# buttons, their frames from edge to edge (the gaps between them are
# background from top to bottom).
column_runs() {
  local picture="$1" top="$2" bottom="$3" background="$4"
  convert "$picture" -crop "${screen_width}x$((bottom - top + 1))+0+$top" +repage txt:- 2>/dev/null |
    awk -v bg="$background" -F'[ ,:]+' 'NR > 1 { if ($NF != bg) busy[$1] = 1; width = $1 + 1 }
      END {
        start = -1
        for (x = 0; x <= width; x++) {
          if (x < width && busy[x]) { if (start < 0) start = x }
          else if (start >= 0) { print start, x - 1; start = -1 }
        }
      }'
}
colour_at() { convert "$1" -crop "1x1+$2+$3" +repage txt:- 2>/dev/null | awk 'NR == 2 { print $NF }'; }

# Whole pixels of a length at 96 dots per inch, at the density (rounded).
scaled() { echo $((($1 * dpi + 48) / 96)); }
# True when two lengths in pixels differ by at most one (the rounding of the
# scaled positions).
near() { [ $(($1 - $2)) -le 1 ] && [ $(($2 - $1)) -le 1 ]; }

window_painted() {
  local colours
  client_top="$(caption_height "$work/screen.png")"
  [ -n "$client_top" ] || return 1
  # The toolbar's pictures hold many colours once painted.
  colours="$(convert "$work/screen.png" -crop "$(scaled 440)x$(scaled 40)+0+$((client_top + $(scaled 2)))" \
    -format %k info:- 2>/dev/null)"
  [ "${colours:-0}" -gt 40 ]
}
screenshot_painted() { import -window root "$work/screen.png" 2>/dev/null && window_painted; }
main_window() { xdotool search --onlyvisible --name '^Hello\.cs$' 2>/dev/null | head -n1; }
has_main_window() { [ -n "$(main_window)" ]; }

# --- One density ------------------------------------------------------------------
check_density() {
  dpi="$1"
  set_wine_dpi "$dpi" || fail "could not set $dpi dots per inch"
  dpi_set=1
  wine explorer "/desktop=csedit-dpi,${screen_width}x${screen_height}" "$folder/csedit.exe" Hello.cs \
    >"$work/wine.log" 2>&1 &
  program=$!
  # Away from the toolbar: a button under the mouse is drawn raised.
  xdotool mousemove "$((screen_width - 1))" "$((screen_height - 1))"
  wait_for "$limit_window" "csedit's window at $dpi dots per inch" has_main_window
  wait_for "$limit_step" "the painted toolbar at $dpi dots per inch" screenshot_painted
  sleep 1  # the last pictures and the editor
  import -window root "$work/screen.png" || fail "no screenshot at $dpi dots per inch"
  [ -n "${CSEDIT_TEST_ARTIFACTS:-}" ] && mkdir -p "$CSEDIT_TEST_ARTIFACTS" &&
    cp "$work/screen.png" "$CSEDIT_TEST_ARTIFACTS/csedit-$dpi-dpi.png"
  window_painted || fail "the window changed after it painted at $dpi dots per inch"

  # The band of the buttons, inside the panel's frame; the background right of
  # the last picture button.
  local top bottom background runs count=0 from to size expected_left
  top=$((client_top + $(scaled $panel_frame) + 1))
  bottom=$((client_top + $(scaled $((panel_height - panel_frame))) - 2))
  background="$(colour_at "$work/screen.png" "$(scaled $((panel_frame + ${button_lefts[12]} + button_size + 20)))" \
    "$((client_top + $(scaled 25)))")"
  # Inside the panel's frame, whose left and right edges are runs too.
  mapfile -t runs < <(column_runs "$work/screen.png" "$top" "$bottom" "$background" |
    awk -v from="$(scaled $panel_frame)" -v to="$((screen_width - $(scaled $panel_frame)))" '$1 >= from && $2 < to')
  size="$(scaled $button_size)"
  for run in "${runs[@]}"; do
    read -r from to <<<"$run"
    [ "$count" -lt 13 ] || break
    expected_left="$(scaled $((panel_frame + ${button_lefts[$count]})))"
    near "$from" "$expected_left" ||
      fail "at $dpi dots per inch toolbar button $((count + 1)) starts at $from, not at $expected_left (runs: ${runs[*]})"
    near "$((to - from + 1))" "$size" ||
      fail "at $dpi dots per inch toolbar button $((count + 1)) is $((to - from + 1)) pixels wide, not $size (runs: ${runs[*]})"
    count=$((count + 1))
  done
  [ "$count" -eq 13 ] || fail "at $dpi dots per inch only $count toolbar buttons were found (runs: ${runs[*]})"
  ok "$dpi dots per inch: 13 toolbar buttons of $size pixels (30 x $dpi / 96), each in its place"

  # The text button after them: wholly on the screen where it fits.
  local text_from text_to
  text_from="$(scaled "$text_left")"
  text_to=$((text_from + $(scaled "$text_width") - 1))
  if [ "$text_to" -lt "$screen_width" ]; then
    read -r from to <<<"${runs[13]:-}"
    [ -n "${to:-}" ] && near "$from" "$text_from" && near "$to" "$text_to" ||
      fail "at $dpi dots per inch CP1251toUTF8 is not at $text_from..$text_to (runs: ${runs[*]})"
    ok "$dpi dots per inch: CP1251toUTF8 at $from..$to, on the $screen_width-pixel screen"
  fi

  # Wine stops wholly before the next density: a desktop started while the
  # last one ends fails now and then.
  kill "$program" 2>/dev/null
  timeout 20 wineserver -k 2>/dev/null
  timeout "$limit_step" wineserver -w || fail "Wine did not stop within $limit_step s"
  program=""
}

for density in 96 120 144 192; do
  check_density "$density"
done
echo "passed"
