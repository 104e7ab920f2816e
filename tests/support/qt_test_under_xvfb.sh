#!/usr/bin/env bash
# Runs a Qt widget test on the X11 platform instead of offscreen, for what only a real window system
# has (the selection clipboard, window activation by a window manager): a private Xvfb display of
# 1280 by 1024 with openbox managing it. Exits with the test's status; the display is ended either
# way.
#
#   qt_test_under_xvfb.sh TEST [ARGUMENT...]
set -euo pipefail
export LC_ALL=C.UTF-8

source "$(dirname "$0")/xvfb.sh"
start_display 1280x1024 openbox
export QT_QPA_PLATFORM=xcb

status=0
"$@" || status=$?
exit "$status"
