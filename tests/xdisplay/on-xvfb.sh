#!/bin/bash
# on-xvfb.sh COMMAND [ARG...]: runs COMMAND on a real X display of its own.
# Starts Xvfb on a display number the server picks itself among the free
# ones (-displayfd), local connections only, runs COMMAND there on Qt's X11
# platform (xcb), then stops the server. Exits with COMMAND's status.
set -u
scratch=$(mktemp -d)
server=""
stop() {
    if [ -n "$server" ] && kill -0 "$server" 2>/dev/null; then
        kill "$server"
        wait "$server" 2>/dev/null
    fi
    rm -rf "$scratch"
}
trap stop EXIT
trap 'exit 130' INT TERM

# The window (1340 x 736) fits this screen whole, as on a classroom monitor.
Xvfb -displayfd 3 -screen 0 1600x1000x24 -dpi 96 -nolisten tcp -nolisten unix-abstract -noreset \
    3>"$scratch/display" 2>"$scratch/xvfb.log" &
server=$!
for _ in $(seq 1 300); do
    [ -s "$scratch/display" ] && break
    if ! kill -0 "$server" 2>/dev/null; then
        echo "on-xvfb.sh: Xvfb did not start:" >&2
        cat "$scratch/xvfb.log" >&2
        exit 1
    fi
    sleep 0.1
done
if [ ! -s "$scratch/display" ]; then
    echo "on-xvfb.sh: Xvfb gave no display number within 30 s" >&2
    exit 1
fi
display=":$(head -n 1 "$scratch/display")"
echo "on-xvfb.sh: Xvfb on display $display"

# No session bus on this display (libdbus would only leak at exit), and a
# private runtime folder.
mkdir -m 700 "$scratch/runtime"
DISPLAY=$display QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled: XDG_RUNTIME_DIR="$scratch/runtime" "$@"
