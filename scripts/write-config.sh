#!/usr/bin/env bash
# Writes config.ini beside the executable, pointing at the demo database, unless one exists.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

config="$APP_DIR/config.ini"
if [ -e "$config" ]; then
    step "configuration: $config exists"
    exit 0
fi
step "writing $config"
# An empty host opens the database with the embedded engine, which checks no password.
cat >"$config" <<INI
[Servidor]
host=
porta=0
database=$DEMO_DB
user=SYSDBA
password=
INI
