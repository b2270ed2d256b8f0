#!/usr/bin/env bash
# Runs a test program on an X server of its own (Xvfb) with openbox managing its windows:
# a window system that frames a window only after it is shown and lets it go when it is
# hidden, as on a desktop.
# Usage: under-window-manager.sh WIDTHxHEIGHT COMMAND [ARGS...]
# Exits with 77 (skipped) where Xvfb or openbox is not installed, no X server starts or
# openbox does not start managing windows.
set -u
screen=$1
shift
for tool in Xvfb openbox; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed (scripts/install-deps.sh installs it)"
    exit 77
  fi
done

home=$(mktemp -d)
xvfb_pid='' openbox_pid=''
cleanup() {
  [ -n "$openbox_pid" ] && kill "$openbox_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$home"
}
trap cleanup EXIT

# Xvfb picks a display number no other server holds and writes it once it takes
# connections; a server that cannot start closes the pipe without one.
mkfifo "$home/display"
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$home/display" \
  >"$home/xvfb.log" 2>&1 &
xvfb_pid=$!
number=''
read -r -t 30 number <"$home/display"
if [ -z "$number" ]; then
  echo "skipped: no X server could be started:"
  cat "$home/xvfb.log"
  exit 77
fi
display=":$number"

# openbox with its default settings (a private HOME: no user's configuration). It runs its
# start-up command once it manages the screen; the program starts after that, else its
# first window may be mapped before openbox manages it and never be framed. Waited for
# with a bound.
HOME=$home DISPLAY=$display openbox --sm-disable --startup "touch $home/managing" \
  >"$home/openbox.log" 2>&1 &
openbox_pid=$!
for _ in $(seq 1200); do
  [ -e "$home/managing" ] || ! kill -0 "$openbox_pid" 2>/dev/null && break
  sleep 0.05
done
if [ ! -e "$home/managing" ]; then
  echo "skipped: openbox did not start managing windows:"
  cat "$home/openbox.log"
  exit 77
fi

# The window manager's process is named to the checks that make it late (stopped a moment).
HOME=$home DISPLAY=$display QT_QPA_PLATFORM=xcb MARLOWEN_TEST_WINDOW_MANAGER=openbox \
  MARLOWEN_TEST_WINDOW_MANAGER_PID=$openbox_pid "$@"
status=$?
if [ $status -ne 0 ]; then
  echo "openbox said:"
  cat "$home/openbox.log"
fi
exit $status
