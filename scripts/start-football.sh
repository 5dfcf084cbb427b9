#!/usr/bin/env bash
# Installs what is missing, builds, and starts the football edition on the shipped demo data.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a build/bin/TolvernFootball "$@"
fi
exec build/bin/TolvernFootball "$@"
