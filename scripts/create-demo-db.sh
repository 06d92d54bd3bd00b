#!/usr/bin/env bash
# Creates the demo database data/ardentia.fdb (embedded engine) unless it exists.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

if [ -e "$DEMO_DB" ]; then
    step "demo database: $DEMO_DB exists"
    exit 0
fi
step "creating demo database $DEMO_DB"
mkdir -p "$DATA_DIR"
# Built under another name and moved into place, so a failure leaves no half-made database.
partial="$DATA_DIR/ardentia.partial.fdb"
rm -f "$partial"
trap 'rm -f "$partial"' EXIT
sql_path() { printf "'%s'" "${1//\'/\'\'}"; }
isql-fb -b -q -user SYSDBA -ch UTF8 <<SQL
CREATE DATABASE $(sql_path "$partial") USER 'SYSDBA' PAGE_SIZE 8192 DEFAULT CHARACTER SET UTF8;
INPUT $(sql_path "$ROOT/db/schema.sql");
INPUT $(sql_path "$ROOT/db/demo-data.sql");
COMMIT;
SQL
mv "$partial" "$DEMO_DB"
