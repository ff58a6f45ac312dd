#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 csedit developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The deployed csedit.exe under Wine, driven as a Russian learner drives it:
# started as `csedit.exe Привет.cs` in the file's folder "Проект Привет" (a
# blank and Cyrillic in its name), typed into with real key presses, its
# toolbar buttons clicked with the mouse. What it did is judged by the bytes
# on disk and by what the started programs recorded. Wine runs as the
# tree's Windows stage sets it: a Russian Windows (tools/wine-env.sh).
#
# No .NET Framework runs here: a stand-in compiler (fake_csc.cpp) is put at
# the path of csc.exe inside the Wine prefix. It records its command line and
# working directory and writes a Привет.exe that records that it ran.
#
#   csedit_under_wine_test.sh DEPLOYED-FOLDER [STAND-IN-CSC.exe]
#
# Without a built stand-in it is built here with mingw-w64. Honours
# CSEDIT_WINEPREFIX (else ~/.cache/csedit/wine-prefix, made when missing) and
# DISPLAY (else an Xvfb of its own). Needs wine, xdotool, ImageMagick.
set -uo pipefail

[ $# -ge 1 ] || { echo "usage: $0 DEPLOYED-FOLDER [STAND-IN-CSC.exe]"; exit 2; }

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)" || exit 2
root="$(cd "$here/../.." && pwd)" || exit 2
source "$here/wine_common.sh"
use_deployed_folder "$1"
stand_in="${2:+$(realpath "$2")}"
limit_step=60     # seconds for what one click or key press brings about

name="Привет"  # the file's stem
source_file="$name.cs"
program_file="$name.exe"
ran_file="$name-ran.txt"  # what the compiled program (the stand-in) records
program=""
compiler_folder="$WINEPREFIX/drive_c/windows/Microsoft.NET/Framework64/v4.0.30319"
compiler="$compiler_folder/csc.exe"
record="$compiler_folder/csc-calls.txt"
compile_errors="$compiler_folder/csc-fail.txt"  # makes the stand-in fail
fail_details() {
  [ -s "$work/wine.log" ] && tail -n 20 "$work/wine.log"
  # A picture of the screen at the failure, into a folder the caller names.
  if [ -n "${CSEDIT_TEST_ARTIFACTS:-}" ] && mkdir -p "$CSEDIT_TEST_ARTIFACTS"; then
    import -window root "$CSEDIT_TEST_ARTIFACTS/csedit-under-wine-failure.png" 2>/dev/null
  fi
}

open_wine_test wine.log winepath xdotool import
source_folder="$work/Проект Привет"  # a blank and Cyrillic in the folder's name
mkdir -p "$source_folder"
put_back_compiler() {
  rm -f "$compiler" "$record" "$compile_errors"
  [ -f "$work/csc.exe.before" ] && mv "$work/csc.exe.before" "$compiler"
}
at_exit put_back_compiler
at_exit kill_named program

if [ -z "$stand_in" ]; then
  stand_in="$work/fake_csc.exe"
  x86_64-w64-mingw32-g++ -std=c++20 -O2 -static -s -I "$root/src" -o "$stand_in" "$here/fake_csc.cpp" ||
    fail "the stand-in compiler did not build"
fi
mkdir -p "$compiler_folder"
[ -f "$compiler" ] && mv "$compiler" "$work/csc.exe.before"
cp "$stand_in" "$compiler"
rm -f "$record"

# --- Start: csedit.exe Привет.cs in the file's folder ----------------------
# LF breaks and no break at the end: saving must write CR LF after every line.
printf 'using System;\n\nclass Hello\n{\n    static void Main()\n    {\n        Console.WriteLine("Hello");\n    }\n}' \
  >"$source_folder/$source_file"
cd "$source_folder" || fail "cannot enter $source_folder"
windows_folder="$(winepath -w "$source_folder" 2>/dev/null)"
read -r screen_width screen_height < <(xdotool getdisplaygeometry)
# In a Wine desktop Wine manages the windows as Windows does (the window
# starts maximised, with Wine's own title bar): the server runs no window manager.
wine explorer "/desktop=csedit-test,${screen_width}x${screen_height}" "$folder/csedit.exe" "$source_file" \
  >"$work/wine.log" 2>&1 &
program=$!

main_window() { xdotool search --onlyvisible --name "^$name\\.cs\$" 2>/dev/null | head -n1; }
has_main_window() { [ -n "$(main_window)" ]; }
wait_for "$limit_window" "csedit's window titled $source_file" has_main_window
title="$(xdotool getwindowname "$(main_window)")"
[ "$title" = "$source_file" ] || fail "the title is \"$title\", not the name as typed, \"$source_file\""
ok "csedit.exe $source_file shows the window \"$title\""

# --- Where things are on the screen -----------------------------------------
# The window is maximised, so its client area starts at the screen's left
# edge, right below the title bar, whose colour runs down from the top row.
caption_height() {
  import -window root -crop "1x80+$((screen_width / 2))+0" txt:- 2>/dev/null |
    awk 'NR > 1 { if (NR == 2) first = $3; else if ($3 != first) { print NR - 2; exit } }'
}
panel_border=2  # the toolbar panel's single border and 1-pixel bevel
button_size=30
# The middle of a toolbar button, from its place in the toolbar table.
button_point() {
  local place
  place="$(grep -o "\"$1\", [0-9]*, [0-9]*" "$root/src/ui/toolbar.h" | tr -d ',' | awk '{ print $2, $3 }')"
  [ -n "$place" ] || fail "$1 is not in the toolbar table"
  read -r left top <<<"$place"
  echo "$((panel_border + left + button_size / 2)) $((client_top + panel_border + top + button_size / 2))"
}
# Console windows open at the screen's top left, over the toolbar, and a
# console's window may map a moment after its program has ended: a click
# waits until no window but those of the start has been seen for a second.
visible_windows() { xdotool search --onlyvisible --name '' 2>/dev/null | sort; }
only_first_windows() { [ "$(visible_windows)" = "$first_windows" ]; }
only_first_windows_for_a_second() { holds 1 only_first_windows; }
# The middle of the text button reencodeButton, from the window's layout (its place
# there is in the panel's own coordinates, frame included).
text_button_point() {
  local x y width height
  read -r x y width height < <(grep -A1 'name="reencodeButton"' "$root/src/ui/main_window.ui" |
    grep -o '<x>[0-9]*</x><y>[0-9]*</y><width>[0-9]*</width><height>[0-9]*</height>' | sed 's/<[^>]*>/ /g')
  [ -n "$height" ] || fail "reencodeButton has no place in main_window.ui"
  echo "$((x + width / 2)) $((client_top + y + height / 2))"
}
click() {
  local x y
  wait_for "$limit_step" "the close of every console window before a click on $1" only_first_windows_for_a_second
  if [ "$1" = reencodeButton ]; then
    read -r x y < <(text_button_point)
  else
    read -r x y < <(button_point "$1")
  fi
  xdotool mousemove "$x" "$y" click 1
}
# The toolbar pictures are painted: the first button holds many colours.
toolbar_painted() {
  local colours
  colours="$(import -window root -crop "${button_size}x${button_size}+$panel_border+$((client_top + panel_border))" \
    -format %k info:- 2>/dev/null)"
  [ "${colours:-0}" -gt 8 ]
}
# The title bar and the toolbar are painted a moment after the window maps.
window_painted() {
  client_top="$(caption_height)"
  [ -n "$client_top" ] && toolbar_painted
}
wait_for "$limit_step" "the title bar and the toolbar's pictures" window_painted
first_windows="$(visible_windows)"

# --- Typing and saving --------------------------------------------------------
has_bytes() { [ -f "$1" ] && cmp -s "$1" "$2"; }
xdotool mousemove "$((screen_width / 2))" "$((screen_height / 2))" click 1
xdotool key ctrl+End  # EditorBottom in the key table
xdotool key Return
xdotool type --delay 20 '// typed   '  # the editor keeps typed trailing blanks out of its lines
xdotool key Return
# Completion from key_c#.ini beside csedit.exe: without it the list is only "using".
xdotool type --delay 20 'Console.WriteL'
xdotool key ctrl+space
xdotool key Return
click saveButton
printf 'using System;\r\n\r\nclass Hello\r\n{\r\n    static void Main()\r\n    {\r\n        Console.WriteLine("Hello");\r\n    }\r\n}\r\n// typed\r\nConsole.WriteLine\r\n' \
  >"$work/expected.cs"
wait_for "$limit_step" "$source_file saved with CR LF, the typed line and the completed word" \
  has_bytes "$source_file" "$work/expected.cs"
ok "typing, completion from key_c#.ini beside csedit.exe and saving wrote $(stat -c %s "$source_file") bytes, CR LF after every line"

# --- Re-encoding --------------------------------------------------------------
# The file as an older editor on a Russian Windows wrote it, in Windows-1251:
# the button reads it again as such, and a save writes it in UTF-8.
printf '// Привет, мир\r\n' >>"$work/expected.cs"
iconv -f UTF-8 -t CP1251 "$work/expected.cs" >"$source_file"
click reencodeButton
click saveButton
wait_for "$limit_step" "$source_file re-read as Windows-1251 and saved as UTF-8" has_bytes "$source_file" "$work/expected.cs"
ok "CP1251toUTF8 re-read the Windows-1251 file, and saving wrote it in UTF-8"

# --- The build-and-run scripts ------------------------------------------------
# compile_run.bat as a user of the editor gets it, line by line; $1 is the
# compile target, $2 the file's stem. cmd reads it in the console's code page
# (866): the lines it acts on are in that code page, the REM lines it skips
# keep their UTF-8.
expected_script() {
  local line
  for line in 'echo off' '' \
    'REM /target:winexe Создание программы Windows.' \
    'REM /target:library Создание библиотеки кодов.' \
    'REM /target:exe Создание EXE-файла.' ''; do
    printf '%s\r\n' "$line"
  done
  for line in "set mainclass=$2.cs" \
    'set path="C:\Windows\Microsoft.NET\Framework64\v4.0.30319";%path%' '' \
    'echo ------------------------compiling program----------- ' 'echo. ' \
    "csc -target:$1  *.cs" 'echo. ' \
    'echo ------------------------run program--------------' 'echo. ' \
    "$2.exe" 'echo. ' \
    'echo ------------------------end program--------------' 'echo. ' 'pause'; do
    printf '%s\r\n' "$line" | iconv -f UTF-8 -t CP866
  done
}
# The table's bytes for an ASCII name: the REM lines are all that is not ASCII.
expected_script exe Hello >"$work/hello.bat"
[ "$(stat -c %s "$work/hello.bat")" -eq 546 ] || fail "the expected script for Hello.cs is not 546 bytes"
has_line() { [ -f "$1" ] && grep -qxF -- "$2" <(tr -d '\r' <"$1"); }
script_console() { xdotool search --onlyvisible --name 'compile_run\.bat$' 2>/dev/null | head -n1; }
has_script_console() { [ -n "$(script_console)" ]; }
no_script_console() { [ -z "$(script_console)" ]; }

# One script button: the file's bytes, then what the started script did.
check_script_button() {
  local button="$1" target="$2" size="$3"
  rm -f compile_run.bat "$ran_file" "$record"
  click "$button"
  expected_script "$target" "$name" >"$work/expected.bat"
  [ "$(stat -c %s "$work/expected.bat")" -eq "$size" ] || fail "the expected script is not $size bytes"
  wait_for "$limit_step" "compile_run.bat of $size bytes from $button" has_bytes compile_run.bat "$work/expected.bat"
  ok "$button wrote compile_run.bat byte for byte ($size bytes, csc -target:$target)"
  wait_for "$limit_step" "the stand-in compiler started by the script of $button" \
    has_line "$record" "command line: csc -target:$target  *.cs"
  has_line "$record" "working directory: $windows_folder" || fail "the script's compiler ran elsewhere: $(cat "$record")"
  wait_for "$limit_step" "$program_file run by the script of $button" has_line "$ran_file" "command line: $program_file"
  # The script and the program share the script's console.
  has_line "$ran_file" "console processes: 2" || fail "the program did not run in the script's console: $(cat "$ran_file")"
  ok "$button: cmd found csc through the script's path, compiled in the file's folder and ran $program_file"
  # The script waits at "pause" in its console window, which has the focus.
  wait_for "$limit_step" "the console window of the script" has_script_console
  xdotool windowfocus "$(script_console)" 2>/dev/null
  xdotool key space
  wait_for "$limit_step" "the end of the script after a key press at its pause" no_script_console
  ok "$button: the script's console waited at pause and closed after a key"
}
# One byte a Russian letter: 548 and 551 bytes for Привет, 546 and 549 for Hello.
check_script_button consoleScriptButton exe 548

# The same file run by Wine's command interpreter, its output read back.
timeout "$limit_step" wine cmd /c compile_run.bat </dev/null >"$work/script.out" 2>&1 ||
  fail "cmd /c compile_run.bat failed or did not end within $limit_step s: $(cat "$work/script.out")"
for line in "stand-in csc: wrote $program_file" "Hello from the compiled program" \
  "------------------------end program--------------"; do
  has_line "$work/script.out" "$line" || fail "the script's output lacks \"$line\": $(cat "$work/script.out")"
done
ok "cmd /c compile_run.bat runs through the compiler to the program's output"

check_script_button windowScriptButton winexe 551

# --- The compile button ---------------------------------------------------------
# The command line as the status bar shows it: every separator doubled.
compile_line='C:\\Windows\\Microsoft.NET\\Framework64\\v4.0.30319\\csc.exe -target:exe *.cs'
[ "${#compile_line}" -eq 77 ] || fail "the expected compile line is not 77 characters"
no_console_of_compiler() { [ -z "$(xdotool search --onlyvisible --name 'cmd\.exe$' 2>/dev/null)" ]; }
rm -f "$program_file" "$record"
click compileConsoleButton
wait_for "$limit_step" "the stand-in compiler started by compileConsoleButton" test -s "$record"
wait_for "$limit_step" "$program_file from the compile of compileConsoleButton" test -f "$program_file"
has_line "$record" "command line: $compile_line" ||
  fail "the compiler got another command line than the 77 characters: $(cat "$record")"
has_line "$record" "working directory: $windows_folder" || fail "the compiler ran elsewhere: $(cat "$record")"
# A compile that succeeded closes its console window by itself.
wait_for "$limit_step" "the close of the compiler's console after a success" no_console_of_compiler
ok "compileConsoleButton started csc.exe through its doubled separators with exactly the 77-character line, in the file's folder"

# --- The run buttons ----------------------------------------------------------------
check_run() {
  local button="$1"
  rm -f "$ran_file"
  click "$button"
  wait_for "$limit_step" "$program_file started by $button" has_line "$ran_file" "command line: $program_file"
  has_line "$ran_file" "working directory: $windows_folder" || fail "$program_file ran elsewhere: $(cat "$ran_file")"
  has_line "$ran_file" "console processes: 1" ||
    fail "$program_file of $button did not get a console of its own: $(cat "$ran_file")"
  ok "$button started $program_file in a new console of its own"
}
check_run runConsoleButton
check_run runWindowButton

# Compile, then run: the compiler first, then the program it wrote.
rm -f "$program_file" "$ran_file" "$record"
click compileThenRunButton
wait_for "$limit_step" "$program_file started after the compile of compileThenRunButton" \
  has_line "$ran_file" "command line: $program_file"
has_line "$record" "command line: $compile_line" || fail "compileThenRunButton ran no compile before the program: $(cat "$record")"
ok "compileThenRunButton compiled, then started $program_file"

# A compile with errors: its console stays open with the messages until a
# key is pressed, and the program left from the last compile is not started.
# The stand-in prints a Russian csc message in the console's code page (866)
# about "Hello" on line 3 ("class Hello"), column 7: the editor underlines it.
error_line='Привет.cs(3,7): error CS0246: Не удалось найти тип или имя пространства имен "Hello"'
printf '%s\r\n' "$error_line" | iconv -f UTF-8 -t CP866 >"$compile_errors"
# The points of the screen in the underline's red (220,0,0, blended at its edges).
red_points() {
  import -window root -depth 8 txt:- 2>/dev/null |
    awk -F'[,:() ]+' 'NR > 1 && $3 >= 150 && $4 <= 90 && $5 <= 90 { print $1, $2 }' | sort
}
# The red points, into FILE once two looks in a row give the same: a
# button's picture fades into and out of its hover state for a moment, and a
# look in the middle of that would count its pixels as new.
#   settled_red_points FILE
red_points_unchanged() {
  red_points >"$1.next"
  cmp -s "$1.next" "$1" && return 0
  mv "$1.next" "$1"
  return 1
}
settled_red_points() { : >"$1"; wait_for "$limit_step" "a still screen" red_points_unchanged "$1"; }
settled_red_points "$work/red-before.txt"
rm -f "$ran_file" "$record"
click compileThenRunButton
wait_for "$limit_step" "the failing compile of compileThenRunButton" test -s "$record"
compiler_console() { xdotool search --onlyvisible --name 'cmd\.exe$' 2>/dev/null | head -n1; }
has_compiler_console() { [ -n "$(compiler_console)" ]; }
console_stays_for_a_second() { holds 1 has_compiler_console; }
wait_for "$limit_step" "the compiler's console kept open after the failure" console_stays_for_a_second
xdotool windowfocus "$(compiler_console)" 2>/dev/null
xdotool key space
wait_for "$limit_step" "the close of the compiler's console after a key" no_console_of_compiler
wait_for "$limit_step" "a quiet screen after the failed compile" only_first_windows_for_a_second
[ ! -e "$ran_file" ] || fail "compileThenRunButton started the old $program_file after a failed compile"
rm -f "$compile_errors"
ok "a failed compile kept its console open until a key, and compileThenRunButton then started nothing"

# The message is underlined: new red points in one thin band, a word wide.
underline_shown() {
  settled_red_points "$work/red-now.txt"
  comm -13 "$work/red-before.txt" "$work/red-now.txt" >"$work/red-new.txt"
  [ "$(wc -l <"$work/red-new.txt")" -ge 5 ]
}
wait_for "$limit_step" "the underline of the compiler's message" underline_shown
read -r left right top bottom < <(awk 'NR == 1 { l = r = $1; t = b = $2 }
  { if ($1 < l) l = $1; if ($1 > r) r = $1; if ($2 < t) t = $2; if ($2 > b) b = $2 }
  END { print l, r, t, b }' "$work/red-new.txt")
[ $((bottom - top)) -le 6 ] && [ $((right - left)) -ge 15 ] ||
  fail "the new red points are not one underline under a word: x $left-$right, y $top-$bottom"
# Resting the mouse on it shows the message in a tool tip, a window of its own.
before_tip="$(visible_windows)"
has_tool_tip() { [ "$(visible_windows)" != "$before_tip" ]; }
xdotool mousemove $(((left + right) / 2)) "$((top - 3))"
wait_for "$limit_step" "the tool tip on the underline" has_tool_tip
xdotool mousemove 5 "$((screen_height - 5))"
wait_for "$limit_step" "the tool tip's close" only_first_windows_for_a_second
ok "csc's Russian message in code page 866 underlined its word ($((right - left + 1)) px wide), with a tool tip"

# --- A name the console's code page cannot hold -------------------------------
# "é" has no place in code page 866, so no batch file could name the program:
# the script button says so in the error dialog, and saves and writes nothing.
kill "$program" 2>/dev/null
timeout 20 wineserver -k 2>/dev/null
timeout "$limit_step" wineserver -w || fail "Wine did not stop within $limit_step s"
other_file="Café.cs"
printf 'class Cafe {}' >"$other_file"  # no line break at the end: a save would add one
cp "$other_file" "$work/other.cs"
rm -f compile_run.bat
wine explorer "/desktop=csedit-test,${screen_width}x${screen_height}" "$folder/csedit.exe" "$other_file" \
  >>"$work/wine.log" 2>&1 &
program=$!
has_other_window() { [ -n "$(xdotool search --onlyvisible --name '^Café\.cs$' 2>/dev/null)" ]; }
wait_for "$limit_window" "csedit's window titled $other_file" has_other_window
wait_for "$limit_step" "the title bar and the toolbar's pictures of $other_file" window_painted
first_windows="$(visible_windows)"
click consoleScriptButton
# Its title is the program's name.
error_dialog() { xdotool search --onlyvisible --name '^csedit$' 2>/dev/null | head -n1; }
has_error_dialog() { [ -n "$(error_dialog)" ]; }
no_error_dialog() { [ -z "$(error_dialog)" ]; }
wait_for "$limit_step" "the error dialog about $other_file" has_error_dialog
[ ! -e compile_run.bat ] || fail "consoleScriptButton wrote a compile_run.bat for $other_file"
cmp -s "$other_file" "$work/other.cs" || fail "consoleScriptButton saved $other_file before refusing it"
xdotool windowfocus "$(error_dialog)" 2>/dev/null
xdotool key Return
wait_for "$limit_step" "the close of the error dialog after Enter" no_error_dialog
ok "consoleScriptButton refused $other_file in the error dialog and wrote nothing"
echo "passed"
