#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the game against a plain Qt window (tools/plainwindow.cpp) on this
# machine and prints one table: figure, game, plain window, ratio, goal.
#
#   sh tools/measure.sh [pairs]        after tools/build.sh; default 15 pairs
#
# HERB_TRIES (15) sets the tries of each click; about 35 minutes in all.
#
# - Start-up: the time from exec to the first painted frame sent to the X
#   server, recorded inside each process by a small preload
#   (tools/measure/firstframe.c), and the peak memory (RSS, from /usr/bin/time)
#   of the same runs, each run ending 1.5 s after its first frame. Game and
#   plain window run in alternating pairs; the ratio is the median of the
#   per-pair ratios. A third program in each round, the game without its clip,
#   shows what reading the clip costs.
# - Instructions (callgrind): the start-up to the first frame, and one business
#   day with visits played by the test program (its second day).
# - Idle: the launcher in 20 s phases, in alternating pairs with the plain
#   window whose caption is a clock (as the launcher's is), the median of the
#   pairs; 84 s in the main window and with the shop open (two whole swings
#   of the title logo, 28 beats of 1.5 s each: a part of one would count its
#   swinging and its resting beats in the wrong proportion). Counted are the
#   voluntary context switches of all the game's threads (each one a wake-up)
#   and their time on the CPU (the scheduler's count), from /proc.
# - Memory after a day: the game's peak RSS once every visit of its first day
#   has been refused and the daily account is up.
# - Clicks to frames: a driver (tools/measure/game.sh) plays the game through
#   its windows with xdotool as a player does: Play and "Restart" 15 times,
#   then a whole game of thirty days that buys and sells, with the main
#   window's own windows and the practice contest 15 times each on its second
#   and third day. Each answer runs from the X event of the click (or key)
#   reaching the game to the first frame the game sends to the window that
#   answers it, both taken inside the process by the preload. The plain window
#   answers a click on its button with a second plain window, 15 times at each
#   size the game's answers had; each transition is set against the plain
#   window's median at its size.
# - After three business days and after the whole game: the main window's
#   idle wake-ups and CPU (42 s, one whole swing of the logo), and the peak memory, read on the mornings of
#   the first, fourth, eleventh and last day of the same game.
# - The clean build with tests on two cores, in a temporary folder.
# Any failed run fails the script; processes are ended by their own id.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
pairs=${1:-15}
build=$here/build
for b in herbhustle plainwindow herbtests; do
    [ -x "$build/$b" ] || { echo "measure: no $build/$b; run tools/build.sh first" >&2; exit 1; }
done
for tool in xvfb-run xdotool import valgrind cc /usr/bin/time; do
    command -v "$tool" > /dev/null || { echo "measure: needs $tool" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime" "$work/game" "$work/noclip"
cc -O2 -Wall -shared -fPIC -o "$work/firstframe.so" "$here/tools/measure/firstframe.c" -ldl -lpthread
cc -O2 -Wall -o "$work/startat" "$here/tools/measure/startat.c"
cp "$here/assets/ghv.avi" "$work/game/"
for folder in "$work/game" "$work/noclip"; do
    for i in 1 2 3 4 5 6 7 8 9 10; do printf 'XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX\r\n'; done > "$folder/dontdel.res"
done

cat > "$work/inner.sh" <<'INNER'
#!/bin/sh
set -eu
export XDG_RUNTIME_DIR="$WORK/runtime"
fail() {
    echo "measure: $*" >&2
    # What the screen showed, for the one who reads the failure.
    xdotool search --onlyvisible --name '' getwindowname %@ 2> /dev/null | sed 's/^/measure: on the screen: /' >&2 || true
    import -window root "$HERE/build/measure-failure.png" 2> /dev/null \
        && echo "measure: the screen is in build/measure-failure.png" >&2 || true
    # The figures so far are kept beside it.
    mkdir -p "$HERE/build/measure-failure"
    cp "$WORK"/answers "$WORK"/plain.answers "$WORK"/fresh.answers "$WORK"/idle.* "$WORK"/mem.* "$WORK"/pairs "$HERE/build/measure-failure/" \
        2> /dev/null || true
    exit 1
}
hwm() { sed -n 's/^VmHWM:[[:space:]]*\([0-9]*\).*/\1/p' /proc/$pid/status; }
now() { date +%s%N; }

# One start: prints "<ms to first frame> <peak kB>".
start() { # program folder
    rm -f "$WORK/frame" "$WORK/rss"
    ( cd "$2" && FIRSTFRAME_OUT="$WORK/frame" FIRSTFRAME_LINGER=1500 LD_PRELOAD="$WORK/firstframe.so" \
        /usr/bin/time -f %M -o "$WORK/rss" "$WORK/startat" "$1" > "$WORK/run.log" 2>&1 ) \
        || { cat "$WORK/run.log" >&2; fail "$1 did not end cleanly"; }
    [ -s "$WORK/frame" ] || fail "$1 painted no frame"
    echo "$(cat "$WORK/frame") $(tail -1 "$WORK/rss")"
}
# Start-up pairs, the order alternating: game, plain, game without its clip.
i=0
: > "$WORK/pairs"
while [ $i -lt "$PAIRS" ]; do
    if [ $((i % 2)) -eq 0 ]; then
        g=$(start "$GAME" "$WORK/game"); p=$(start "$PLAIN" "$WORK/game")
    else
        p=$(start "$PLAIN" "$WORK/game"); g=$(start "$GAME" "$WORK/game")
    fi
    n=$(start "$GAME" "$WORK/noclip")
    echo "$g $p $n" >> "$WORK/pairs"
    i=$((i + 1))
done

# Instructions to the first frame; and the whole start-up, to the end of
# createTheRest(): the game makes its other windows right after its first
# frame, and a day is compared with the start-up that made every window.
count() { # program folder linger-ms [callgrind option]: instructions (of the first dump)
    rm -f "$WORK"/cg.out*
    ( cd "$2" && FIRSTFRAME_LINGER=$3 LD_PRELOAD="$WORK/firstframe.so" valgrind --tool=callgrind \
        --callgrind-out-file="$WORK/cg.out" ${4:+"$4"} "$1" > "$WORK/cg.log" 2>&1 ) || true
    dump="$WORK/cg.out"
    if [ -n "${4:-}" ]; then
        dump="$WORK/cg.out.1"
        [ -s "$dump" ] || { cat "$WORK/cg.log" >&2; fail "callgrind did not dump at $4 for $1"; }
    fi
    n=$(sed -n 's/^summary: *//p; s/^totals: *//p' "$dump" | head -1)
    [ -n "$n" ] || { cat "$WORK/cg.log" >&2; fail "callgrind counted nothing for $1"; }
    echo "$n"
}
count "$GAME" "$WORK/game" 0 > "$WORK/game.ir"
count "$PLAIN" "$WORK/game" 0 > "$WORK/plain.ir"
count "$GAME" "$WORK/game" 10000 "--dump-after=createTheRest*" > "$WORK/game.whole.ir"

# The idle phases, in one game.
snapshot() { # pid: "<thread id> <voluntary context switches> <ns on the CPU>" lines
    for t in /proc/$1/task/*; do
        v=$(sed -n 's/^voluntary_ctxt_switches:[[:space:]]*//p' "$t/status" 2>/dev/null || true)
        r=$(cut -d' ' -f1 "$t/schedstat" 2>/dev/null || true)
        [ -n "$v" ] && [ -n "$r" ] && echo "${t##*/} $v $r"
    done
}
idle() { # pid seconds: "<wake-ups> <ns on the CPU>" over the phase
    # Each wake-up is a voluntary context switch of one of the game's threads;
    # only threads there at both ends count, so a helper thread that ends
    # during the phase takes nothing away from the others. The CPU time is
    # the scheduler's own count, to the nanosecond, of the same threads.
    [ -d /proc/$1 ] || fail "the game ended"
    snapshot "$1" > "$WORK/snap.before"
    sleep "$2"
    [ -d /proc/$1 ] || fail "the game ended"
    snapshot "$1" > "$WORK/snap.after"
    awk 'NR == FNR {w[$1] = $2; c[$1] = $3; next} ($1 in w) {dw += $2 - w[$1]; dc += $3 - c[$1]}
         END {print dw + 0, dc + 0}' "$WORK/snap.before" "$WORK/snap.after"
}
shown() { xdotool search --onlyvisible --name "$1" > /dev/null 2>&1; }
waitfor() { # xdotool name pattern, seconds[, "gone"]: until the window is up (or gone)
    deadline=$(($(date +%s) + $2))
    until if [ "${3:-}" = gone ]; then ! shown "$1"; else shown "$1"; fi; do
        [ "$(date +%s)" -lt $deadline ] || fail "the window '$1' was not ${3:-up} within $2 s"
        kill -0 $pid 2> /dev/null || fail "the game ended"
        sleep 0.2
    done
}
cd "$WORK/game"
launch() { # program [argument]: started with the frame recorder; sets pid, waits for its first frame
    rm -f "$WORK/frame"
    FIRSTFRAME_OUT="$WORK/frame" LD_PRELOAD="$WORK/firstframe.so" "$@" > "$WORK/idle.log" 2>&1 &
    pid=$!
    started=$(date +%s)
    trap 'kill $pid 2> /dev/null || true' EXIT
    deadline=$(($(date +%s) + 20))
    until [ -s "$WORK/frame" ]; do
        [ "$(date +%s)" -lt $deadline ] || fail "$1 painted nothing"
        sleep 0.1
    done
    sleep 5
}
# The launcher at rest, in alternating pairs with the plain window whose
# caption is a clock, as the launcher's is: this machine's cost of a wake-up
# swings from minute to minute, and only pairs compare the two fairly.
restingpair() { # "game" or "plain": one phase, "<wake-ups> <ns>"
    if [ "$1" = game ]; then launch "$GAME"; else launch "$PLAIN" --clock; fi
    idle $pid "$LAUNCHER_IDLE"
    kill $pid
    wait $pid 2> /dev/null || true
}
: > "$WORK/idle.pairs"
i=0
while [ $i -lt "$IDLE_PAIRS" ]; do
    if [ $((i % 2)) -eq 0 ]; then
        g=$(restingpair game); p=$(restingpair plain)
    else
        p=$(restingpair plain); g=$(restingpair game)
    fi
    echo "$g $p" >> "$WORK/idle.pairs"
    i=$((i + 1))
done

# One game through its main window and the shop.
launch "$GAME"
while [ $(($(date +%s) - started)) -lt 10 ]; do sleep 0.5; done
xdotool key Return                       # "PLAY" (enabled since the eighth second)
waitfor '^Playin for the first time\?$' 15
sleep 1                                  # the question has the keyboard
xdotool key Tab space                    # not the first time
waitfor '^Playin for the first time\?$' 15 gone
waitfor '^GHV 2$' 15
sleep 5
idle $pid "$IDLE" > "$WORK/idle.main"
# The plants are watered ("Water", two Tabs from "Buy"): the water bar runs
# down in real time, and dry plants would die with a box in the shop's phase.
# A new game's first day opens after a look at a panel: "Service" opened and
# closed again, then Tab past Water, Growin and History to "Begin Day".
xdotool key Tab Tab Return
sleep 0.5
xdotool key shift+Tab Return
sleep 0.5
xdotool key Return
sleep 0.5
xdotool key Tab Tab Tab Tab Return
waitfor '^Shop open!$' 15
sleep 5
idle $pid "$IDLE" > "$WORK/idle.shop"
# Every group of the day is sent away ("Sorry, I don't have what you want.",
# low in the middle of the shop window) and each box that follows is closed
# with Return, until the daily account is up.
refused=0
until shown '^Taxes\.\.\.$'; do
    [ $refused -lt 60 ] || fail "the daily account never came"
    kill -0 $pid 2> /dev/null || fail "the game ended"
    if shown '^HerbHustle$'; then
        xdotool key Return
    else
        shop=$(xdotool search --onlyvisible --name '^Shop open!$' 2> /dev/null | head -1 || true)
        if [ -n "$shop" ]; then
            eval "$(xdotool getwindowgeometry --shell "$shop")"
            xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT - 20)) click 1
            refused=$((refused + 1))
        fi
    fi
    sleep 0.4
done
hwm > "$WORK/day.kb"
echo $refused > "$WORK/day.visits"
kill $pid
wait $pid 2> /dev/null || true

# A player's clicks timed to the frames that answer them, and a whole game:
# Play and "Restart" $TRIES times, then thirty days that buy and sell, with
# the main window's own windows and the practice contest $TRIES times each
# on the second and third day. The idle figures and the peak memory are read
# in the main window on the mornings of the first, fourth and last day.
. "$HERE/tools/measure/game.sh"
LOG=$WORK/frames.log
: > "$LOG"
: > "$WORK/answers"
: > "$WORK/plain.answers"
: > "$WORK/fresh.answers"
mkdir "$WORK/whole"
cp "$WORK/game/ghv.avi" "$WORK/game/dontdel.res" "$WORK/whole/"
cd "$WORK/whole"
FIRSTFRAME_LOG="$LOG" LD_PRELOAD="$WORK/firstframe.so" "$GAME" > "$WORK/whole.log" 2>&1 &
pid=$!
trap 'kill $pid 2> /dev/null || true' EXIT
sleep 9                                  # "PLAY" is enabled from the eighth second
morningfigures() { # day
    case $1 in
    1 | 4 | 31)
        sleep 7                          # the clip that opens each day (40 frames of 125 ms) is over
        idle $pid "$GAME_IDLE" > "$WORK/idle.day$1"
        hwm > "$WORK/mem.day$1"
        ;;
    11) hwm > "$WORK/mem.day$1" ;;
    esac
}
REPEAT=$TRIES replay
HOOK=morningfigures REPEAT=$TRIES playgame full
for day in 1 4 11 31; do
    [ -s "$WORK/mem.day$day" ] || fail "the whole game gave no figures for the morning of day $day"
done
kill $pid
wait $pid 2> /dev/null || true
# The plain window answers at each size that the game's answers had.
for size in $(cut -d'|' -f3 "$WORK/answers" | sort -u); do
    REPEAT=$TRIES ANSWERS=$WORK/plain.answers plainanswers "$PLAIN" "$size"
    REPEAT=$TRIES ANSWERS=$WORK/fresh.answers plainanswers "$PLAIN" "$size" --fresh
done
INNER
chmod +x "$work/inner.sh"
# The display stays up between programs (-noreset): Xvfb would otherwise reset
# whenever its last client leaves, and refuse the next program that connects
# meanwhile (the plain window started right after the one before it ended).
HERE=$here WORK=$work PAIRS=$pairs TRIES=${HERB_TRIES:-15} GAME_IDLE=${HERB_GAME_IDLE_SECONDS:-42} IDLE=${HERB_IDLE_SECONDS:-84} IDLE_PAIRS=${HERB_IDLE_PAIRS:-5} \
    LAUNCHER_IDLE=${HERB_LAUNCHER_IDLE_SECONDS:-20} GAME=$build/herbhustle PLAIN=$build/plainwindow \
    xvfb-run -a -s "-screen 0 1280x800x24 -noreset" "$work/inner.sh"

# The plain window's memory, for the day's figure: its start-up peak.
# A business day's instructions: the test program plays a first day, then
# counts only its second.
valgrind --tool=callgrind --callgrind-out-file="$work/day.out" --toggle-collect='*measuredDay*' \
    "$build/herbtests" --gtest_filter='MeasuredDay.*' > "$work/day.log" 2>&1 \
    || { cat "$work/day.log" >&2; echo "measure: the measured day failed" >&2; exit 1; }
day_ir=$(sed -n 's/^summary: *//p; s/^totals: *//p' "$work/day.out" | head -1)

# The clean build with tests on two cores.
start=$(date +%s%N)
cmake -S "$here" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > "$work/build.log" 2>&1 \
    && cmake --build "$work/build" -j 2 >> "$work/build.log" 2>&1 \
    || { tail -20 "$work/build.log" >&2; echo "measure: the clean build failed" >&2; exit 1; }
build_s=$(( ($(date +%s%N) - start) / 1000000000 ))

median() { sort -g | awk '{a[NR]=$1} END {if (NR % 2) print a[(NR+1)/2]; else printf "%.4f\n", (a[NR/2]+a[NR/2+1])/2}'; }
col() { awk -v c="$1" '{print $c}' "$work/pairs" | median; }
ratio() { awk -v a="$1" -v b="$2" '{print $a / $b}' "$work/pairs" | median | awk '{printf "%.2f", $1}'; }
idle_secs=${HERB_IDLE_SECONDS:-84}
rate() { awk -v v="$1" -v s="$idle_secs" 'BEGIN {printf "%.2f/s", v / s}'; }
cpu() { awk -v ns="$1" -v s="$idle_secs" 'BEGIN {printf "%.2f %%", 100 * ns / 1e9 / s}'; }
launcher_secs=${HERB_LAUNCHER_IDLE_SECONDS:-20}
lrate() { awk -v c="$1" -v s="$launcher_secs" '{print $c / s}' "$work/idle.pairs" | median | awk '{printf "%.2f/s", $1}'; }
lcpu() { awk -v c="$1" -v s="$launcher_secs" '{print 100 * $c / 1e9 / s}' "$work/idle.pairs" | median \
    | awk '{printf "%.2f %%", $1}'; }
lratio() { awk -v a="$1" -v b="$2" '{print $a / $b}' "$work/idle.pairs" | median | awk '{printf "%.2fx", $1}'; }
read -r mw mc < "$work/idle.main"
read -r sw sc < "$work/idle.shop"
gir=$(cat "$work/game.ir"); pir=$(cat "$work/plain.ir"); wir=$(cat "$work/game.whole.ir")
pkb=$(col 4)
dkb=$(cat "$work/day.kb")

printf '\n%-44s %14s %14s %9s  %s\n' figure game "plain window" ratio goal
row() { printf '%-44s %14s %14s %9s  %s\n' "$@"; }
row "start-up to first frame (median of $pairs pairs)" "$(col 1) ms" "$(col 3) ms" "$(ratio 1 3)x" "<= 1.15x"
row "start-up instructions to the first frame" "$gir" "$pir" "$(awk -v a="$gir" -v b="$pir" 'BEGIN {printf "%.2fx", a / b}')" ""
row "start-up instructions, every window made" "$wir" "" "" ""
row "peak memory at start-up" "$(col 2) kB" "$pkb kB" "$(ratio 2 4)x" "<= 1.2x"
row "peak memory after a day ($(cat "$work/day.visits") visits)" "$dkb kB" "$pkb kB" \
    "$(awk -v a="$dkb" -v b="$pkb" 'BEGIN {printf "%.2fx", a / b}')" "<= 1.4x"
row "a business day's instructions / start-up" "$day_ir" "" \
    "$(awk -v a="$day_ir" -v b="$wir" 'BEGIN {printf "%.1f %%", 100 * a / b}')" "<= 15 %"
row "the clip's cost to the first frame" "$(awk '{print $1 - $5}' "$work/pairs" | median) ms" "" "" "a few ms"
# The launcher's rows are set against the plain window with a clock caption
# (the plain column), medians of their pairs.
row "idle wake-ups, launcher ($(wc -l < "$work/idle.pairs") pairs)" "$(lrate 1)" "$(lrate 3)" "$(lratio 1 3)" "<= 5/s"
row "idle wake-ups, main window" "$(rate "$mw")" "" "" "<= 3/s"
row "idle wake-ups, shop window" "$(rate "$sw")" "" "" "<= 3/s"
row "idle CPU, launcher ($(wc -l < "$work/idle.pairs") pairs)" "$(lcpu 2)" "$(lcpu 4)" "$(lratio 2 4)" "<= 0.3 %"
row "idle CPU, main window / shop window" "$(cpu "$mc") / $(cpu "$sc")" "" "" "<= 0.3 %"
row "clean build with tests, 2 cores" "$((build_s / 60)) min $((build_s % 60)) s" "" "" "<= 2 min"

# After three business days and after a whole game: the main window's idle
# figures against those of the morning right after Play, and the peak memory
# against the plain window's.
game_idle=${HERB_GAME_IDLE_SECONDS:-42}
grate() { awk -v s="$game_idle" '{printf "%.2f/s", $1 / s}' "$work/idle.day$1"; }
gcpu() { awk -v s="$game_idle" '{printf "%.2f %%", 100 * $2 / 1e9 / s}' "$work/idle.day$1"; }
gdiff() { awk -v s="$game_idle" 'NR == FNR {a = $1; next} {printf "%+.2f/s", (a - $1) / s}' \
    "$work/idle.day$1" "$work/idle.day1"; }
mem() { cat "$work/mem.day$1"; }
mratio() { awk -v a="$(mem "$1")" -v b="$pkb" 'BEGIN {printf "%.2fx", a / b}'; }
row "idle wake-ups, main window, right after Play" "$(grate 1)" "" "" "<= 1/s"
row "idle wake-ups, main window, after 3 days" "$(grate 4)" "" "$(gdiff 4)" "<= 1/s, +-0.1/s"
row "idle wake-ups, main window, after 30 days" "$(grate 31)" "" "$(gdiff 31)" "<= 1/s, +-0.1/s"
row "idle CPU, main window, Play / 3 days / 30 days" "$(gcpu 1) / $(gcpu 4) / $(gcpu 31)" "" "" ""
row "peak memory after 3 days" "$(mem 4) kB" "$pkb kB" "$(mratio 4)" "<= 1.2x"
row "peak memory after 30 days" "$(mem 31) kB" "$pkb kB" "$(mratio 31)" ""
row "peak memory, day 10 to day 30" "$(($(mem 31) - $(mem 11))) kB" "" "" "<= 1024 kB"

# Each transition: its tries, the median of the game's answers, the plain
# window's median at the size that answered most often, and their ratio; then
# the plain window's median when its second window is made anew for each
# answer (as the game's windows are, to keep their memory), and the ratio to it.
printf '\n%-62s %5s %9s %9s %9s %7s %9s %7s  %s\n' "click -> the window that answers" tries game plain size ratio "made anew" ratio goal
awk -F'|' '
    FILENAME == ARGV[1] { plain[$1] = plain[$1] " " $2; next }
    FILENAME == ARGV[2] { fresh[$1] = fresh[$1] " " $2; next }
    !($1 in tries) { order[++n] = $1 }
    { tries[$1]++; times[$1] = times[$1] " " $2; sizes[$1 SUBSEP $3]++ }
    function median(list,   v, k, i, j, t) {
        k = split(list, v, " ")
        for (i = 2; i <= k; i++) for (j = i; j > 1 && v[j - 1] + 0 > v[j] + 0; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
        return k % 2 ? v[(k + 1) / 2] : (v[k / 2] + v[k / 2 + 1]) / 2
    }
    END {
        for (i = 1; i <= n; i++) {
            name = order[i]; best = ""; most = 0
            for (key in sizes) { split(key, p, SUBSEP); if (p[1] == name && sizes[key] > most) { most = sizes[key]; best = p[2] } }
            g = median(times[name]); q = median(plain[best]); f = median(fresh[best])
            printf "%-62s %5d %6.1f ms %6.1f ms %9s %6.2fx %6.1f ms %6.2fx  <= 1.5x, <= 16 ms\n", name, tries[name], g, q, best, g / q, f, g / f
        }
    }' "$work/plain.answers" "$work/fresh.answers" "$work/answers"
