#!/usr/bin/env bash
# The test command: installs what is missing, builds everything and runs every test through
# ctest, with the Firebird server running on 127.0.0.1 for the tests that need one.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

"$ROOT/scripts/install.sh"
"$ROOT/scripts/build.sh"

server_dir=$(mktemp -d /tmp/ardentia-server-tests.XXXXXX)
started_server=false
cleanup() {
    if $started_server; then
        step "stopping the Firebird server"
        as_root "$FB_INIT" stop >/dev/null || true
    fi
    as_root rm -rf "$server_dir"
}
trap cleanup EXIT

if ! fb_server_running; then
    step "starting the Firebird server"
    as_root "$FB_INIT" start >/dev/null
    started_server=true
fi
# The server runs as user firebird: its test databases live in a folder it can write.
as_root chown firebird:firebird "$server_dir"
export ARDENTIA_FB_HOST=127.0.0.1
export ARDENTIA_FB_PORT=3050
export ARDENTIA_FB_USER=SYSDBA
ARDENTIA_FB_PASSWORD=$(as_root sh -c ". '$FB_PASSWORD_FILE' && printf %s \"\$ISC_PASSWORD\"")
export ARDENTIA_FB_PASSWORD
export ARDENTIA_FB_DIR=$server_dir
export QT_QPA_PLATFORM=offscreen

step "running the tests"
cd "$BUILD_DIR"
ctest --output-on-failure -j"$(nproc)"
