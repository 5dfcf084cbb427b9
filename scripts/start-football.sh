#!/usr/bin/env bash
# Installs what is missing, builds, and starts the football edition on the shipped demo data.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
# The web pages of the Online and Help menus run in Qt's web engine, whose sandbox cannot start as root.
[ "$(id -u)" -eq 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a build/bin/TolvernFootball "$@"
fi
exec build/bin/TolvernFootball "$@"
