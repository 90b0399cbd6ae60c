#!/usr/bin/env bash
# Configures and builds PlumoVita (Release with debug info).
#   bash scripts/build.sh [CMake options...]
# The build folder is ./build, or $PLUMOVITA_BUILD_DIR when set. Options such as
# -DPLUMOVITA_WARNINGS_AS_ERRORS=ON are handed to CMake's configure step.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${PLUMOVITA_BUILD_DIR:-$root/build}"

# CMake's progress lines are kept quiet; its errors and warnings always show,
# and on failure its whole output is shown as well.
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
if ! cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >"$log"; then
  cat "$log" >&2
  echo "La configuration par CMake a échoué (voir les messages ci-dessus)." >&2
  exit 1
fi
cmake --build "$build" -j"$(nproc)"
