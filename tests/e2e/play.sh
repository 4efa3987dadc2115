#!/usr/bin/env bash
# Installs the game under a fresh prefix and plays that copy in a real window, with real clicks and keys.
# It waits on what the screen and the store show, never on the clock, so a busy machine only slows it.
# Usage: play.sh BUILD-FOLDER
set -euo pipefail

work=$(mktemp -d)
build=$(realpath "$1")
program="$work/any prefix/bin/kessvale"
installed="$work/any prefix/share/kessvale"
store=$work/data/Quorlin/Kessvale/Quorlin.Kessvale.json
game=
trap 'kill -KILL $game 2>/dev/null || true; kill ${xvfb:-} 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $*" >&2
    xwd -root -silent | convert xwd:- "$build/e2e-failure.png" && echo "See $build/e2e-failure.png" >&2
    exit 1
}

# await COMMAND...: until it succeeds.
await() {
    local deadline=$((SECONDS + 60))
    until "$@"; do
        ((SECONDS < deadline)) || fail "timed out waiting for: $*"
        sleep 0.1
    done
}

# shows COLOUR WxH+X+Y: some pixel of that area has the colour.
shows() {
    [[ $(xwd -root -silent | convert xwd:- -crop "$2" -alpha off -fuzz 1% \
        -fill black +opaque "#$1" -fill white -opaque "#$1" -format '%[fx:maxima]' info:) == 1 ]]
}

dialog_shown() { shows F3F4F5 1x1+300+500; }
list_shown() { shows E9EBED 1x1+10+600 && shows CDD1D5 1x1+140+230; }
board_shown() { shows DDE8C6 1x1+10+1070; }
menu_down() { shows A4ABB3 1x1+1568+305; }
# Once the page is at rest: its Resume Game button's lower rim is in place.
page_shown() { shows 2F6F9F 1x1+834+1059; }
stored() { jq --exit-status "$1" "$store" >/dev/null 2>&1; }
gone() { ! kill -0 "$game" 2>/dev/null; }

click() { xdotool mousemove "$1" "$2" click 1; }

start() {
    # A script's background jobs ignore SIGINT, and under nohup SIGHUP too.
    env --default-signal=INT,HUP "$program" &
    game=$!
    await board_shown
    xdotool search --sync --onlyvisible --name '^Kessvale$' windowfocus --sync
}

await_exit() {
    await gone
    wait "$game" || fail "the game exited with status $?"
}

choose_from_menu() {
    click 1560 30
    await menu_down
    click "$1" 120
    await page_shown
}

# The game runs only in short steps between looks, so no train can slip by while a screenshot is taken.
step_shows() {
    kill -CONT "$game"
    sleep 0.2
    kill -STOP "$game"
    shows "$@"
}

# In level 1: throws the switch when a train of that colour is on the line that leads to it.
switch_for() {
    await step_shows "$1" 40x500+816+340
    click 836 942
    kill -CONT "$game"
}

# refuses WORDS COMMAND...: it fails with one line on stderr, which holds the words.
refuses() {
    local status=0
    timeout 60 "${@:2}" 2>"$work/stderr" || status=$?
    [[ $status == 1 && $(wc -l <"$work/stderr") == 1 && $(<"$work/stderr") == *"$1"* ]] ||
        fail "expected one line with '$1' and status 1, got $status and: $(<"$work/stderr")"
}

cmake --install "$build" --prefix "$work/any prefix" >/dev/null
# Some other program's folder, which the game must not take for its own.
mkdir -p "$work/any prefix/bin/data/"{assets,fonts}
cd /
Xvfb -displayfd 3 -screen 0 1668x1080x24 -noreset 3>"$work/display" 2>/dev/null &
xvfb=$!
await test -s "$work/display"

# Stands in for the system's opener, and stays open as a browser would.
mkdir "$work/bin"
printf '#!/bin/sh\necho "$1" >"%s/link"\nwhile [ -d "%s" ]; do sleep 1; done\n' "$work" "$work" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"

unset WAYLAND_DISPLAY SDL_VIDEODRIVER LC_ALL LC_MESSAGES LANGUAGE
DISPLAY=:$(<"$work/display")
export DISPLAY XDG_DATA_HOME=$work/data LANG=C PATH=$work/bin:$PATH
export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
# D-Bus, which SDL connects to, never frees its own buffers.
echo leak:libdbus >"$work/leaks"
export LSAN_OPTIONS=suppressions=$work/leaks:print_suppressions=0

echo "The desktop entry, the icon and the font's licence are installed"
grep -qxF "Exec=\"$program\"" "$work/any prefix/share/applications/kessvale.desktop" || fail "no desktop entry"
test -s "$work/any prefix/share/icons/hicolor/256x256/apps/kessvale.png" || fail "no icon"
grep -q "Apache License" "$installed/fonts/Roboto-LICENSE.txt" || fail "no licence for the font"

echo "First run: close How to Play, and win level 1 past its hint"
start
await dialog_shown
click 834 730
await list_shown
click 140 130
await dialog_shown
click 834 650
switch_for 2680E0
switch_for DC3A3A
await stored '.levelsWon[1] and .lang == 1'

echo "Lose level 2"
await dialog_shown
click 834 434
await board_shown
await dialog_shown
# The buttons take no press in the first moments after a loss. Once the list is back, this spot is a gap in it.
home_screen() { click 950 680 && list_shown; }
await home_screen

echo "Open a link, and switch to Spanish"
choose_from_menu 1158
click 834 680
await grep -qs '^mailto:.*?subject=Support%20for%20Kessvale' "$work/link"
xdotool key Escape
await list_shown
choose_from_menu 510
click 834 650
click 834 1010
await list_shown

echo "A second copy refuses to run"
refuses "already running" "$program"

echo "Quit with Back"
xdotool key Escape key Escape
await_exit
stored '.lang == 2 and .lastLevel == 2 and ([.levelsWon[] | select(.)] | length) == 1' || fail "wrong record"

echo "Second run: the win and the language are back"
start
await list_shown
shows "$(convert "$installed/assets/y60.png" -alpha off -format '%[hex:p{120,40}]' info:)" 120x116+80+52 ||
    fail "level 1 has no badge"
choose_from_menu 510
shows 2F6F9F 1x1+722+650 || fail "Español is not selected"

echo "SIGTERM saves"
click 834 510
await shows 2F6F9F 1x1+722+510
kill -TERM "$game"
await_exit
stored '.lang == 1 and .levelsWon[1]' || fail "the exit did not save"

echo "A fresh store takes the locale's language, and SIGINT and SIGHUP save it"
for signal in INT HUP; do
    rm "$store"
    LANG=es_MX.UTF-8 start
    kill -$signal "$game"
    await_exit
    stored '.lang == 2' || fail "the locale was not followed, or SIG$signal did not save"
done

echo "No display, and no font"
refuses "cannot open a display" env -u XDG_RUNTIME_DIR -u DISPLAY "$program"
rm "$installed/fonts/Roboto-Bold.ttf"
refuses "cannot load the font" "$program"
