#!/usr/bin/env bash
# The run command: installs what is missing, builds, prepares the demo database and
# config.ini, and starts the application.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

"$ROOT/scripts/install.sh"
"$ROOT/scripts/build.sh" Ardentia
"$ROOT/scripts/create-demo-db.sh"
"$ROOT/scripts/write-config.sh"
step "starting $APP"
exec "$APP"
