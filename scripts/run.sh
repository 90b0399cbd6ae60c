#!/usr/bin/env bash
# Installs what is missing, builds, and opens PlumoVita's window.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh"
exec "$root/build/app/plumovita"
