#!/usr/bin/env bash
# Runs a game on the desktop backend (SDL's offscreen video, dummy audio) for SECONDS once it
# is up, then closes it as the desktop does on SIGTERM, and fails unless it ends by itself,
# with status 0 and no sanitizer report. Under ThreadSanitizer this is where a race between
# a game's thread and its sound threads, or in the backend beneath them, shows. A witness
# thread reads the device clock beside the game (HH_CLOCK_WITNESS), so that a clock that is
# not safe to read from any thread fails here whether or not the game's own threads read it.
#   desktop_run.sh PROGRAM SECONDS FOLDER   (FOLDER: the run's data folder, made afresh)
set -u
program=$1 seconds=$2 folder=$3
log=$folder.log
rm -rf "$folder" "$log" && mkdir -p "$folder" || exit 1

HH_CLOCK_WITNESS=1 SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$program" --data-dir "$folder" --log "$log" &
pid=$!

# Waits up to $1 tenths of a second for the game to end; true when it has.
ended_within() {
  for _ in $(seq "$1"); do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.1
  done
  ! kill -0 "$pid" 2>/dev/null
}
fail() {
  echo "desktop_run: $(basename "$program"): $*" >&2
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  exit 1
}

# SDL turns a SIGTERM into the desktop's close once it catches the signal, from the start
# of its video on the way to the game's window; a SIGTERM before that would kill the game
# rather than close it (the run log, say, is made earlier). So the game is up when the
# kernel lists SIGTERM (15, bit 14) among the signals it catches; the sanitizers catch
# others but not that one. A slow start (a loaded machine, the sanitizers) is waited for.
catches_sigterm() {
  local mask
  mask=$(sed -n 's/^SigCgt:[[:space:]]*//p' "/proc/$pid/status" 2>/dev/null)
  [ -n "$mask" ] && (( (16#$mask >> 14) & 1 ))
}
for _ in $(seq 600); do
  catches_sigterm && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
catches_sigterm || { kill -0 "$pid" 2>/dev/null && fail "not up within 60 s"; }
sleep "$seconds"
kill -TERM "$pid" 2>/dev/null
ended_within 300 || fail "still running 30 s after SIGTERM"
wait "$pid"
status=$?
[ "$status" -eq 0 ] || fail "ended with status $status"
echo "$(basename "$program"): ran ${seconds} s and closed, status 0"
