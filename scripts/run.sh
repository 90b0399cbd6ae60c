#!/usr/bin/env bash
# Installs what is missing, builds, and runs PlumoVita.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh"
# Until the main window exists, the program shows the demonstration letter.
exec "$root/build/cli/plumovita-cli" --exemple "$@"
