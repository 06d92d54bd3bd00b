#!/usr/bin/env bash
# Installs the Debian packages of scripts/packages.txt that are missing.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

missing=()
while read -r package; do
    case "$package" in '' | '#'*) continue ;; esac
    dpkg -s "$package" 2>/dev/null | grep -q '^Status: install ok installed' || missing+=("$package")
done <"$ROOT/scripts/packages.txt"

if [ ${#missing[@]} -eq 0 ]; then
    step "packages: all present"
    exit 0
fi

step "installing: ${missing[*]}"
installing_server=false
[[ " ${missing[*]} " == *" firebird3.0-server "* ]] && installing_server=true
export DEBIAN_FRONTEND=noninteractive
as_root apt-get update -q
# Without a preseeded answer the server package picks a random SYSDBA password and keeps it in
# /etc/firebird/3.0/SYSDBA.password, where the test script reads it.
as_root apt-get install -y -q "${missing[@]}"

# The package starts its server; only the tests use it, and they start it themselves.
if $installing_server && fb_server_running; then
    as_root "$FB_INIT" stop >/dev/null
fi
