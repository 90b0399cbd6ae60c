#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors, and runs every test
# with CTest.
#   bash scripts/test.sh              in ./build
#   bash scripts/test.sh --sanitize   with AddressSanitizer and
#                                     UndefinedBehaviorSanitizer, in ./build-sanitize
#   bash scripts/test.sh --quick      leaves out the tests labelled slow
#                                     (the whole library, LibreOffice)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

options=(-DPLUMOVITA_WARNINGS_AS_ERRORS=ON)
selection=()
build="${PLUMOVITA_BUILD_DIR:-$root/build}"
for argument in "$@"; do
  case "$argument" in
    --sanitize)
      options+=(-DPLUMOVITA_SANITIZE=ON)
      build="${PLUMOVITA_BUILD_DIR:-$root/build-sanitize}"
      # Any finding stops the test that made it.
      export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_stack_use_after_return=1}"
      export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
      ;;
    --quick)
      selection=(-LE slow)
      ;;
    *)
      echo "Option inconnue « $argument » (--sanitize et --quick sont reconnues)." >&2
      exit 2
      ;;
  esac
done

bash "$root/scripts/setup.sh"
PLUMOVITA_BUILD_DIR="$build" bash "$root/scripts/build.sh" "${options[@]}"
cd "$build"
export QT_QPA_PLATFORM=offscreen
exec ctest --output-on-failure -j"$(nproc)" "${selection[@]}"
