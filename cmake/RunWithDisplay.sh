#!/bin/sh
# RunWithDisplay.sh <program> [<arguments>...]
#
# Runs a test program that uses the toolkit's GUI classes: on the X display in
# DISPLAY when one is set (scripts/test starts one), otherwise on a private
# virtual display that lives as long as the program. Xvfb picks a free display
# number itself and writes it once it accepts clients, so programs started
# side by side each get their own.
if [ -n "${DISPLAY:-}" ]; then
  exec "$@"
fi
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null; rm -f "$display_file"' EXIT
tries=0
# A loaded machine can take many seconds to start the server.
while [ ! -s "$display_file" ] && [ "$tries" -lt 600 ]; do
  sleep 0.1
  tries=$((tries + 1))
done
if [ ! -s "$display_file" ]; then
  echo "RunWithDisplay.sh: the virtual X display did not start within 60 s" >&2
  exit 1
fi
DISPLAY=":$(head -n 1 "$display_file")" "$@"
