#!/bin/sh
# Measures the game against a plain Qt window built in the same tree, under Xvfb:
# time from process start to the first window shown, peak memory, and the CPU
# the idle game uses. Run after tools/build.sh:  sh tools/measure.sh [runs]
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-7}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
cat > "$work/inner.sh" <<'INNER'
#!/bin/sh
set -eu
export XDG_RUNTIME_DIR="$RUNTIME"
# Milliseconds from the start of the process to its window appearing.
shown() { # binary title
    start=$(date +%s%N)
    "$1" >/dev/null 2>&1 &
    pid=$!
    polls=0
    until xdotool search --onlyvisible --name "$2" >/dev/null 2>&1; do
        polls=$((polls + 1))
        [ $polls -lt 2000 ] || { echo "no window $2" >&2; exit 1; }
    done
    end=$(date +%s%N)
    kill $pid; wait $pid 2>/dev/null || true
    echo $(( (end - start) / 1000000 ))
}
# Peak resident memory in kB, two seconds after start; the process is ended by its own id.
peak() { # binary
    "$1" >/dev/null 2>&1 &
    pid=$!
    sleep 2
    awk '/^VmHWM:/ {print $2}' /proc/$pid/status
    kill $pid; wait $pid 2>/dev/null || true
}
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
cd "$WORK/game"
for i in $(seq "$RUNS"); do shown "$GAME" '^tGHV$'; done | median > "$WORK/game.ms"
for i in $(seq "$RUNS"); do shown "$PLAIN" '^plain$'; done | median > "$WORK/plain.ms"
for i in 1 2 3; do peak "$GAME"; done | median > "$WORK/game.kb"
for i in 1 2 3; do peak "$PLAIN"; done | median > "$WORK/plain.kb"
# CPU while idle: 30 s at the launcher, then 30 s in the main window.
"$GAME" >/dev/null 2>&1 &
pid=$!
sleep 10
t0=$(awk '{print $14 + $15}' /proc/$pid/stat); sleep 30; t1=$(awk '{print $14 + $15}' /proc/$pid/stat)
xdotool key Return; sleep 2; xdotool key Tab space; sleep 3
t2=$(awk '{print $14 + $15}' /proc/$pid/stat); sleep 30; t3=$(awk '{print $14 + $15}' /proc/$pid/stat)
kill $pid
echo "$((t1 - t0)) $((t3 - t2))" > "$WORK/idle.ticks"
INNER
chmod +x "$work/inner.sh"
mkdir "$work/game"
WORK=$work RUNTIME=$work/runtime RUNS=$runs GAME=$here/build/herbhustle PLAIN=$here/build/plainwindow \
    xvfb-run -a -s "-screen 0 1280x800x24" "$work/inner.sh"
hz=$(getconf CLK_TCK)
gm=$(cat "$work/game.ms"); pm=$(cat "$work/plain.ms"); gk=$(cat "$work/game.kb"); pk=$(cat "$work/plain.kb")
read -r launcher main < "$work/idle.ticks"
echo "start-up to first window (median of $runs): game $gm ms, plain window $pm ms, ratio $(echo "scale=2; $gm / $pm" | bc)"
echo "peak memory: game $gk kB, plain window $pk kB, ratio $(echo "scale=2; $gk / $pk" | bc)"
echo "idle CPU over 30 s: launcher $(echo "scale=2; 100 * $launcher / $hz / 30" | bc) %, main window $(echo "scale=2; 100 * $main / $hz / 30" | bc) %"
