#!/usr/bin/env bash
# The cat on the desktop, in a real X display with a window manager: with the on-screen-cat box
# ticked she appears (shaped to her outline) when the game's window is minimised, a click on her
# brings the game back; with no window manager she stays away and says so once.
# Usage: desktop_cat.sh MACA ASSETS
set -uo pipefail
MACA="$1"
ASSETS="$2"
for tool in xvfb-run openbox xdotool xwininfo; do
  command -v "$tool" >/dev/null || { echo "desktop_cat: $tool is missing (scripts/setup-deps.sh installs it)"; exit 1; }
done
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export ALSOFT_DRIVERS=null

cat > "$WORK/tick.maca" <<'S'
launch
wait 0.2
store int KeepOnScreen 1
close
S
"$MACA" --headless --assets "$ASSETS" --store "$WORK/maca.db" --fresh-store --script "$WORK/tick.maca" >/dev/null || exit 1

cat > "$WORK/inside.sh" <<EOF2
#!/usr/bin/env bash
set -u
fail() { echo "desktop_cat: \$*"; kill \$GAME 2>/dev/null; exit 1; }
if [ "\$1" = wm ]; then openbox >/dev/null 2>&1 & sleep 1; fi
"$MACA" --assets "$ASSETS" --store "$WORK/maca.db" >"$WORK/game.log" 2>&1 &
GAME=\$!
for i in \$(seq 150); do G=\$(xdotool search --classname '^maca\$' 2>/dev/null | head -1); [ -n "\$G" ] && break; sleep 0.2; done
[ -n "\$G" ] || fail "the game's window never came"
sleep 1
if [ "\$1" = nowm ]; then
  sleep 1
  kill \$GAME; wait \$GAME 2>/dev/null
  grep -q "no window manager" "$WORK/game.log" || fail "no line about the missing window manager: \$(cat $WORK/game.log)"
  [ "\$(grep -c 'the cat on the desktop' "$WORK/game.log")" = 1 ] || fail "more than one line"
  exit 0
fi
[ -z "\$(xdotool search --onlyvisible --classname '^maca-desktop-cat\$' 2>/dev/null)" ] || fail "she is out while the game is shown"
xdotool windowminimize "\$G"
for i in \$(seq 75); do C=\$(xdotool search --onlyvisible --classname '^maca-desktop-cat\$' 2>/dev/null | head -1); [ -n "\$C" ] && break; sleep 0.2; done
[ -n "\$C" ] || fail "she did not come out when the game was minimised"
xwininfo -id "\$C" -shape | grep -q "Window shape extents" || fail "her window is not shaped"
eval \$(xdotool getwindowgeometry --shell "\$C")
xdotool mousemove \$((X + WIDTH / 2)) \$((Y + HEIGHT / 2)) click 1
for i in \$(seq 75); do
  xprop -id "\$G" WM_STATE | grep -q "Normal" && break; sleep 0.2
done
xprop -id "\$G" WM_STATE | grep -q "Normal" || fail "a click on her did not bring the game back"
[ -z "\$(xdotool search --onlyvisible --classname '^maca-desktop-cat\$' 2>/dev/null)" ] || fail "she stayed out after the click"
kill \$GAME; wait \$GAME 2>/dev/null
exit 0
EOF2
chmod +x "$WORK/inside.sh"
# A busy machine may fail to bring a virtual display up: each run gets three tries.
run() {
  for try in 1 2 3; do
    xvfb-run -a -s "-screen 0 1280x1024x24" "$WORK/inside.sh" "$1" && return 0
    sleep 2
  done
  return 1
}
run wm || exit 1
run nowm || exit 1
echo "desktop_cat: she comes out, is shaped, brings the game back, and stays away without a window manager"
