#!/usr/bin/env bash
# Runs a command with the services the tests need: a private PulseAudio server whose default sink
# is a null sink, a second null sink of the sound tests' own (they record its monitor, so no other
# test's sound gets into their recordings), an Xvfb display for the real-window test, and a D-Bus
# session bus with the accessibility bus on it, as a desktop has for its screen reader. All are
# started here and stopped when the command ends. The tests run in no language of the desktop's:
# each that wants one sets it.
set -uo pipefail
work=$(mktemp -d /tmp/scrubbix-test.XXXXXX)
cleanup() {
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null
  [ -n "${keeper_pids:-}" ] && kill $keeper_pids 2>/dev/null
  [ -n "${pulse_pid:-}" ] && kill "$pulse_pid" 2>/dev/null
  [ -n "${a11y_pid:-}" ] && kill "$a11y_pid" 2>/dev/null
  [ -n "${dbus_pid:-}" ] && kill "$dbus_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR=$work/run HOME=$work/home
mkdir -p "$XDG_RUNTIME_DIR" "$HOME" && chmod 700 "$XDG_RUNTIME_DIR"
# The session bus first: the sound server registers on it, and a server finding another run's
# bus would take that run's server for its own and not start. It writes its address once it
# listens; the accessibility bus launcher registers on it and starts the registry the screen
# reader's library talks to.
dbus-daemon --session --nofork --nopidfile --print-address=5 5>"$work/dbus" >"$work/dbus.log" 2>&1 &
dbus_pid=$!
address=""
for _ in $(seq 100); do
  address=$(head -n 1 "$work/dbus" 2>/dev/null)
  [ -n "$address" ] && break
  kill -0 "$dbus_pid" 2>/dev/null || break
  sleep 0.1
done
if [ -n "$address" ]; then
  export DBUS_SESSION_BUS_ADDRESS=$address
  launcher=/usr/libexec/at-spi-bus-launcher
  if [ -x "$launcher" ]; then
    "$launcher" --launch-immediately >"$work/a11y.log" 2>&1 &
    a11y_pid=$!
    for _ in $(seq 50); do
      dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 && break
      sleep 0.1
    done
  fi
else
  echo "warning: no D-Bus session bus" >&2
fi
export PULSE_SERVER=unix:$work/pulse.sock
pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --use-pid-file=no \
  --system=no --disable-shm=yes --high-priority=yes --realtime=yes \
  -L "module-native-protocol-unix socket=$work/pulse.sock auth-anonymous=1" \
  -L "module-null-sink sink_name=scrubbix_test rate=44100 channels=1" \
  -L "module-null-sink sink_name=scrubbix_sound_test rate=44100 channels=1" \
  -L "module-always-sink" >"$work/pulse.log" 2>&1 &
pulse_pid=$!
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
if pactl set-default-sink scrubbix_test >/dev/null 2>&1; then
  # An idle null sink renders 2 s ahead, so the first client would wait that long for data. One
  # low-latency listener per sink for the whole run keeps them brisk; wait once for that to start.
  keeper_pids=""
  for sink in scrubbix_test scrubbix_sound_test; do
    parec --latency-msec=10 -d $sink.monitor >/dev/null 2>&1 &
    keeper_pids="$keeper_pids $!"
  done
  warmups=""
  for sink in scrubbix_test scrubbix_sound_test; do
    timeout 5 sh -c "parec --latency-msec=10 -d $sink.monitor 2>/dev/null | head -c 2 >/dev/null" &
    warmups="$warmups $!"
  done
  wait $warmups
else
  echo "warning: no PulseAudio test server" >&2
fi

# Xvfb picks a free display number itself and writes it once it listens: a number chosen here
# from the sockets present could be taken by another run starting at the same moment. -noreset:
# the tests' short-lived clients (xdotool) would otherwise reset the server each time the last
# one leaves, and a program connecting during a reset fails; desktops always have a client.
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
display=""
for _ in $(seq 100); do
  n=$(head -n 1 "$work/display" 2>/dev/null)
  [ -n "$n" ] && { display=:$n; break; }
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.1
done
[ -n "$display" ] || { echo "warning: no Xvfb test display" >&2; cat "$work/xvfb.log" >&2; }
export SCRUBBIX_XVFB_DISPLAY=$display
export QT_QPA_PLATFORM=offscreen

unset LANGUAGE LC_ALL LC_MESSAGES LANG

"$@"
