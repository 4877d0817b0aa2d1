#!/bin/sh
# RunWithOwnDisplay.sh <program> [<arguments>...]
#
# Runs a test program that drives the display's one pointer and keyboard
# (wxUIActionSimulator) on a private virtual display of its own, whatever
# DISPLAY says: on a shared display the test programs CTest runs side by side
# would move each other's pointer and cover each other's windows.
unset DISPLAY
exec "$(dirname "$0")/RunWithDisplay.sh" "$@"
