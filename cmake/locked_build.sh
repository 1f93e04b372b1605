#!/usr/bin/env bash
# Builds one preset's tree of this clone (build/PRESET), one build of it at a time: two
# ./play at once, or a ./play beside a test build that takes its generated assets from the
# same tree, would otherwise each rebuild what the other is building. The second one says
# that it waits, and then finds the work done.
#   cmake/locked_build.sh [--configure] PRESET [cmake --build options...]
# --configure runs `cmake --preset PRESET` first (./play does, so that a changed preset
# counts); without it the tree is configured only when it has never been.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
configure=0
if [ "${1:-}" = --configure ]; then
  configure=1
  shift
fi
preset=${1:?usage: cmake/locked_build.sh [--configure] PRESET [cmake --build options...]}
shift
mkdir -p build
exec 9>"build/$preset.lock"
if ! flock -n 9; then
  echo "Another build of build/$preset in this clone is running: waiting for it to finish..." >&2
  flock 9
fi
if [ "$configure" = 1 ] || [ ! -f "build/$preset/build.ninja" ]; then
  cmake --preset "$preset" >/dev/null
fi
cmake --build --preset "$preset" "$@"
