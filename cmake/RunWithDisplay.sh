#!/bin/sh
# RunWithDisplay.sh <program> [<arguments>...]
#
# Runs a test program that uses the toolkit's GUI classes: on the X display in
# DISPLAY when one is set (scripts/test starts one), otherwise on a private
# virtual display that lives as long as the program.
if [ -n "${DISPLAY:-}" ]; then
  exec "$@"
fi
exec xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" "$@"
