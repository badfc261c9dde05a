# Sourced by the window tests: a scratch folder $dir and a virtual X display of their
# own (DISPLAY), both cleaned up when the test ends, with the program started as $app.
dir=$(mktemp -d)
display=":$((90 + RANDOM % 500))"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >"$dir/xvfb.log" 2>&1 &
xvfb=$!
app=
cleanup() { kill "$app" "$xvfb" 2>/dev/null; wait 2>/dev/null; rm -rf "$dir"; }
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
