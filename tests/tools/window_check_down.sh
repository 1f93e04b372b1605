#!/usr/bin/env bash
# `window-check down` signals only the processes it started. A state folder left from a
# crash names pids the system may since have given to other processes: those are told
# as stale and their files removed, and the processes live on. A pid file whose process
# is still the one noted at its start is stopped as before.
#   window_check_down.sh TOOL WORK_FOLDER
set -uo pipefail
tool=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# Start time and command line, as a process's identity is noted.
identity() {
  local fields
  read -r -a fields <<<"$(sed 's/.*) //' "/proc/$1/stat")"
  printf '%s %s\n' "${fields[19]}" "$(tr '\0' ' ' <"/proc/$1/cmdline")"
}

sleep 300 &
bystander=$!
sleep 300 &
ours=$!
trap 'kill $bystander $ours 2>/dev/null' EXIT

# The same unrelated process under every name, each way a file can be stale: no identity
# noted (a state folder from before identities were noted), another start time, another
# command line.
state=$work/stale
mkdir -p "$state"
for name in game wm xvfb; do echo "$bystander" >"$state/$name.pid"; done
echo "12345 $(identity "$bystander" | cut -d ' ' -f 2-)" >"$state/wm.id"
echo "$(identity "$bystander" | cut -d ' ' -f 1) Xvfb :99 -screen 0 1024x768x24 -nolisten tcp " >"$state/xvfb.id"
echo ":99" >"$state/display"
echo 0 >"$state/game.rc"  # as a game that ended by itself leaves it
WINDOW_CHECK_STATE=$state WINDOW_CHECK_CLOSE_WAIT=1 bash "$tool" down >"$work/stale.out" 2>&1
kill -0 "$bystander" 2>/dev/null || fail "down signalled an unrelated process its stale pid files named"
for name in game wm xvfb; do
  [ ! -e "$state/$name.pid" ] || fail "the stale $name.pid was left behind"
  grep -q "$name.pid is stale: process $bystander is not the $name this tool started; removed, not signalled" \
    "$work/stale.out" || fail "the stale $name.pid was not told"
done

# A game pid file that still names the process noted at its start: stopped (it has no
# window to close here).
state=$work/live
mkdir -p "$state"
echo "$ours" >"$state/game.pid"
identity "$ours" >"$state/game.id"
WINDOW_CHECK_STATE=$state WINDOW_CHECK_CLOSE_WAIT=1 bash "$tool" down >"$work/live.out" 2>&1
for _ in $(seq 50); do kill -0 "$ours" 2>/dev/null || break; sleep 0.1; done
kill -0 "$ours" 2>/dev/null && fail "down left the game it started running"
grep -q "stale" "$work/live.out" && fail "a live game's pid file was told as stale"

[ "$failures" -eq 0 ] || { cat "$work/stale.out" "$work/live.out"; exit 1; }
echo "window-check down: stale pid files told and left unsignalled; its own game stopped"
