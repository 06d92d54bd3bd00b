# Shared settings of the set-up scripts; sourced, never run.
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD_DIR=${ARDENTIA_BUILD_DIR:-$ROOT/build}
APP_DIR=$BUILD_DIR/app
APP=$APP_DIR/Ardentia
DATA_DIR=$ROOT/data
DEMO_DB=$DATA_DIR/ardentia.fdb
FB_INIT=/etc/init.d/firebird3.0
FB_PASSWORD_FILE=/etc/firebird/3.0/SYSDBA.password

step() { printf '== %s\n' "$*" >&2; }

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

fb_server_running() {
    [ -x "$FB_INIT" ] && as_root "$FB_INIT" status >/dev/null 2>&1
}
