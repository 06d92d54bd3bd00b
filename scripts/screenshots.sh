#!/usr/bin/env bash
# Screenshots of the application on the demo database, taken on a virtual X display:
#   screenshots/login.png      the login window over the empty main window
#   screenshots/principal.png  the main window after logging in with the demo password
#   screenshots/arquivo.png    the file dialog of the import window, in the user's language
#   screenshots/importar.png   the import window after the demo NF-e was chosen
#   screenshots/centro-custo.png  the cost-centre selection window with two levels chosen
# Installs what it needs, builds the application and prepares the demo database like run.sh.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

OUT_DIR=$ROOT/screenshots
PASSWORD=demo

# A virtual X server, a small window manager (title bars, the maximised main window), a screen
# grabber and a keyboard driver.
missing=()
for tool in Xvfb:xvfb openbox:openbox import:imagemagick xdotool:xdotool; do
    command -v "${tool%%:*}" >/dev/null || missing+=("${tool#*:}")
done
# The condensed face that stands in for the windows' Tahoma.
dpkg -s fonts-dejavu-extra >/dev/null 2>&1 || missing+=(fonts-dejavu-extra)
if [ ${#missing[@]} -gt 0 ]; then
    step "installing: ${missing[*]}"
    as_root apt-get update -q
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
fi

"$ROOT/scripts/install.sh"
"$ROOT/scripts/build.sh" Ardentia
"$ROOT/scripts/create-demo-db.sh"
"$ROOT/scripts/write-config.sh"

pids=()
cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
    wait 2>/dev/null || true
}
trap cleanup EXIT

# The first free display number.
display=90
while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do display=$((display + 1)); done
export DISPLAY=:$display
step "virtual display $DISPLAY"
Xvfb "$DISPLAY" -screen 0 1440x900x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

# Waits until a window with this title exists (or, with "gone", no longer does); 30 s at most.
wait_window() {
    for _ in $(seq 300); do
        if xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; then
            [ "${2:-}" != gone ] && return 0
        else
            [ "${2:-}" = gone ] && return 0
        fi
        sleep 0.1
    done
    echo "timed out waiting for the window \"$1\"${2:+ to close}" >&2
    return 1
}

mkdir -p "$OUT_DIR"
step "starting $APP"
QT_QPA_PLATFORM=xcb "$APP" >"$OUT_DIR/app.log" 2>&1 &
pids+=($!)

wait_window "Acesso ao sistema"
sleep 1
import -window root "$OUT_DIR/login.png"
step "wrote $OUT_DIR/login.png"

xdotool type --delay 50 "$PASSWORD"
xdotool key Return
wait_window "Acesso ao sistema" gone
sleep 1
import -window root "$OUT_DIR/principal.png"
step "wrote $OUT_DIR/principal.png"

# Clicks at x, y inside the window with this title (its client area).
click_in() {
    local window
    window=$(xdotool search --onlyvisible --name "$1" | head -1)
    xdotool mousemove --window "$window" "$2" "$3" click 1
}

# "&Importar XML", then "&Selecionar Arquivo" with the demo NF-e typed into the file dialog.
xdotool key alt+i
wait_window "de XML"
sleep 1
click_in "de XML" 726 103
wait_window "Selecione a NFE"
sleep 1
import -window root "$OUT_DIR/arquivo.png"
step "wrote $OUT_DIR/arquivo.png"
xdotool type --delay 20 "$APP_DIR/demo-nfe.xml"
xdotool key Return
wait_window "Selecione a NFE" gone
sleep 1
# An account: the lookup's list, its first entry.
click_in "de XML" 346 155
sleep 1
xdotool key Down Return
sleep 1
import -window root "$OUT_DIR/importar.png"
step "wrote $OUT_DIR/importar.png"

# "&Selecionar Centro de Custo", then the add button twice: the first centre of level 1, then the
# first of level 2.
click_in "de XML" 844 257
wait_window "Escolha do Centro"
sleep 1
for _ in 1 2; do
    click_in "Escolha do Centro" 702 190
    sleep 1
done
import -window root "$OUT_DIR/centro-custo.png"
step "wrote $OUT_DIR/centro-custo.png"

# Escape closes the selection window, "&Sair" the import window; "&Sair" ends the run.
xdotool key Escape
wait_window "Escolha do Centro" gone
click_in "de XML" 906 30
wait_window "de XML" gone
sleep 1
xdotool key alt+s
for _ in $(seq 50); do kill -0 "${pids[2]}" 2>/dev/null || break; sleep 0.1; done
