#!/usr/bin/env bash
# real_window.sh GAME [OUT_DIR]: plays the real window on a virtual X display with a window manager, through real mouse
# and key events, and checks what the game saved. It exits 77 (skipped) when the display cannot be started.
set -euo pipefail

game=$(realpath "$1")
out=$(realpath -m "${2:-$(mktemp -d /tmp/kelvario-window.XXXXXX)}")
rm -rf "$out"
mkdir -p "$out/data"
data=$out/data
readonly width=540 height=960

skip() {
    echo "Window.real skipped: $*"
    exit 77
}
for tool in Xvfb openbox xdotool wmctrl xclock xwd convert compare sqlite3; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/install_packages.sh installs it)"
done

pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
}
trap cleanup EXIT

failures=0
check() {
    local what=$1
    shift
    if "$@"; then
        echo "ok: $what"
    else
        echo "FAILED: $what"
        failures=$((failures + 1))
    fi
}
fail() {
    echo "FAILED: $*"
    exit 1
}

# Polls a command for at most SECONDS.
wait_for() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.2
    done
}

preference() {
    sqlite3 -readonly "$data/preferences.db" "SELECT value FROM preferences WHERE key = '$1'" 2>/dev/null || true
}
preference_is_above() {
    local value
    value=$(preference "$1")
    [[ -n $value ]] && awk -v value="$value" -v least="$2" 'BEGIN { exit !(value > least) }'
}
preference_is() { [[ $(preference "$1") == "$2" ]]; }

# The display picks a free number itself.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$out/display" >"$out/xvfb.log" 2>&1 &
pids+=($!)
wait_for 10 test -s "$out/display" || skip "Xvfb does not start here ($(tail -n 1 "$out/xvfb.log"))"
DISPLAY=:$(cat "$out/display")
export DISPLAY
openbox --sm-disable >"$out/openbox.log" 2>&1 &
pids+=($!)
wait_for 10 wmctrl -m >/dev/null 2>&1 || fail "the window manager does not start"

# A second window, to take the focus away.
xclock -geometry 100x100+1100+900 >/dev/null 2>&1 &
pids+=($!)
find_clock() { clock=$(xdotool search --onlyvisible --class xclock 2>/dev/null | head -n 1) && [[ -n $clock ]]; }
wait_for 10 find_clock || fail "the second window does not open"

# The data folder is fresh, so the game starts with its intro.
export TZ=UTC SDL_AUDIODRIVER=dummy
"$game" --data-dir "$data" --service off --size "${width}x$height" >"$out/game.log" 2>&1 &
game_pid=$!
pids+=("$game_pid")
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$game_pid/stat"; }

find_window() { window=$(xdotool search --onlyvisible --name '^Kelvario$' 2>/dev/null | head -n 1) && [[ -n $window ]]; }
wait_for 30 find_window || fail "no window appeared"
echo "window $window on display $DISPLAY"

shot() { xwd -silent -id "$window" | convert xwd:- "$out/$1.png"; }
point() { xdotool mousemove --window "$window" "$1" "$2"; }
click() {
    point "$1" "$2"
    xdotool click 1
    sleep "${3:-1}"
}
# Presses, moves in steps and lets go, as a finger does.
drag() {
    local x=$1 y=$2 dy=$3 step
    point "$x" "$y"
    xdotool mousedown 1
    for step in 1 2 3 4 5 6 7 8 9 10; do
        sleep 0.03
        point "$x" $((y + dy * step / 10))
    done
    sleep 0.3
    xdotool mouseup 1
    sleep 1
}
# Whether the list's rows moved; the purse above them changes all the time.
readonly list_area=420x530+60+310
differs() {
    local changed
    changed=$(compare -metric AE -fuzz 2% "$out/$1.png[$list_area]" "$out/$2.png[$list_area]" null: 2>&1 || true)
    [[ $changed -gt 5000 ]]
}

# Past the intro, which ends with the hint to hold.
wait_for 60 preference_is UserGameData.WatchedFirstVideo 1 || fail "the intro never ended"
sleep 3
shot studio

# Holding the studio counts as a hold. Another window taking the focus ends the hold at once, and the game stores
# when it lost the player, which also flushes the save.
point 270 560
xdotool mousedown 1
sleep 3
xdotool windowfocus "$clock"
check "losing the focus stored the background stamp" wait_for 10 preference_is_above UserGameData.UserBackgroundTimeStamp 0
check "holding the studio counted" preference_is_above UserGameData.UserHoldCount 0
check "the hold lasted its seconds" preference_is_above UserGameData.UserTaskInfo2Progress 2
held=$(preference UserGameData.UserTaskInfo2Progress)
sleep 2
xdotool mouseup 1
check "no hold went on without the focus" awk -v now="$(preference UserGameData.UserTaskInfo2Progress)" -v held="$held" \
    'BEGIN { exit !(now - held < 0.5) }'
xdotool windowactivate "$window"

# The first tab opens the upgrades. A drag that starts on a buy button (the first is cheap enough by now) leaves it and
# buys nothing, as the press ends off the button; one that starts on a row scrolls the list, and so does the wheel.
upgrades=$(preference UserGameData.UserUpgradeInfo1)
click 50 915 1.5
shot upgrades
drag 420 415 300
drag 200 750 -400
shot upgrades_dragged
check "a drag scrolls the upgrade list" differs upgrades upgrades_dragged
point 200 600
xdotool click --repeat 6 --delay 50 4
sleep 1
shot upgrades_wheeled
check "the wheel scrolls the upgrade list" differs upgrades_dragged upgrades_wheeled
click 473 271

# A name typed with real keys replaces the old one and is saved.
click 410 33
shot settings
click 424 352 1.5
click 400 282
xdotool key --delay 20 --repeat 24 BackSpace
xdotool type --delay 60 "Window Tester"
xdotool key Return
sleep 1
shot profile_named
click 268 754

# A resized window keeps the picture's shape, with bars beside it.
xdotool windowsize "$window" 900 700
sleep 1.5
shot resized
read -r shot_width shot_height < <(identify -format '%w %h\n' "$out/resized.png")
read -r picture_width picture_height picture_x < <(convert "$out/resized.png" -fuzz 3% -trim -format '%w %h %X\n' info:)
echo "resized to ${shot_width}x$shot_height, the picture ${picture_width}x$picture_height at x $picture_x"
check "the window took its new size" test "${shot_width}x$shot_height" = 900x700
check "the picture fills the height, keeps its shape and stands in the middle" awk -v w="$picture_width" \
    -v h="$picture_height" -v x="$picture_x" 'BEGIN { exit !(h == 700 && w > 390 && w < 398 && x > 250 && x < 256) }'
xdotool windowsize "$window" "$width" "$height"
sleep 1

# Minimised, the game stores when it left, and runs no frames and no timers until it is restored.
xdotool windowminimize "$window"
sleep 1
before=$(cpu_ticks)
sleep 10
minimised=$(($(cpu_ticks) - before))
echo "minimised: $minimised ticks of CPU in 10 s"
check "a minimised game uses next to no CPU" test "$minimised" -lt 25
check "minimising stored the background stamp" preference_is_above UserGameData.UserBackgroundTimeStamp 0
check "the typed name is saved" preference_is UserGameData.UserName "Window Tester"
xdotool windowactivate "$window"
sleep 1
before=$(cpu_ticks)
sleep 2
restored=$(($(cpu_ticks) - before))
echo "restored: $restored ticks of CPU in 2 s"
check "a restored game draws again" test "$restored" -gt 10
shot restored

# Closing through the window manager quits cleanly, with the save whole.
ended_within() {
    local pid=$1 seconds=$2
    wait_for "$seconds" eval "! kill -0 $pid 2>/dev/null"
}
save_is_whole() { [[ $(sqlite3 -readonly "$data/preferences.db" 'PRAGMA integrity_check') == ok ]]; }
wmctrl -i -c "$window"
ended_within "$game_pid" 15 || fail "closing the window did not end the game"
status=0
wait "$game_pid" || status=$?
check "closing the window exits with 0 (it gave $status)" test "$status" -eq 0
check "the save is whole" save_is_whole
check "the save kept the name and the hold" eval 'preference_is UserGameData.UserName "Window Tester" &&
    preference_is_above UserGameData.UserHoldCount 0'
check "the drag that started on a buy button bought nothing" preference_is UserGameData.UserUpgradeInfo1 "$upgrades"
check "the log holds no error" eval "! grep -q '\[error\]' '$data/kelvario.log'"

# A terminate or an interrupt ends the game as closing does.
launches=1
for signal in TERM INT; do
    "$game" --data-dir "$data" --service off --size "${width}x$height" >>"$out/game.log" 2>&1 &
    game_pid=$!
    pids+=("$game_pid")
    launches=$((launches + 1))
    wait_for 30 find_window || fail "no window appeared again"
    wait_for 30 preference_is UserLog.LaunchTimes "$launches" || fail "the launch was not counted"
    sleep 2
    kill -"$signal" "$game_pid"
    ended_within "$game_pid" 15 || fail "SIG$signal did not end the game"
    status=0
    wait "$game_pid" || status=$?
    check "SIG$signal exits with 0 (it gave $status)" test "$status" -eq 0
    check "the save is whole after SIG$signal" save_is_whole
    check "SIG$signal stored the background stamp" preference_is_above UserGameData.UserBackgroundTimeStamp 0
done

echo "$failures failed; screenshots in $out"
((failures == 0))
