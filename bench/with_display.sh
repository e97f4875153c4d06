#!/bin/sh
# Runs a command with a display: the one there is, or a virtual one (Xvfb),
# so that the window back end is measured too. Without either the command
# runs anyway and leaves the window out.
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run > /dev/null; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
fi
exec "$@"
