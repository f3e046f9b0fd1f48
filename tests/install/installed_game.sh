#!/usr/bin/env bash
# Installs the build into a fresh prefix, starts the installed game from another folder with no
# --assets and checks it plays from its own share/maca, saves under the XDG data folder it is
# given, and ships a desktop entry, metainfo and icons that the desktop's validators accept.
# Usage: installed_game.sh BUILD_DIR APP_ID VERSION
set -euo pipefail
build="$1"; id="$2"; version="$3"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "installed_game: $*" >&2; exit 1; }

prefix="$tmp/prefix"
cmake --install "$build" --prefix "$prefix" > "$tmp/install.log" || { cat "$tmp/install.log"; fail "cmake --install failed"; }

for f in bin/maca share/maca/project.json share/maca/art/icon.svg \
         "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
         "share/icons/hicolor/scalable/apps/$id.svg" share/doc/maca/copyright share/doc/maca/libraries.md; do
  [ -s "$prefix/$f" ] || fail "$f was not installed"
done
for px in 16 22 24 32 48 64 128 256 512; do
  png="$prefix/share/icons/hicolor/${px}x${px}/apps/$id.png"
  [ -s "$png" ] || fail "no ${px}x${px} icon"
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  size="$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')"
  [ "$size" = "${px}x${px}" ] || fail "the ${px}x${px} icon is $size"
done

# The installed game, from elsewhere: no source tree, no build folder, no --assets.
mkdir -p "$tmp/elsewhere" "$tmp/data" "$tmp/home"
cat > "$tmp/look.maca" <<'SCRIPT'
launch
wait 0.5
expect scene glavna
expect active MackaCela
tap DugmeKuhinja
wait 0.5
SCRIPT
(cd "$tmp/elsewhere" && env -u DISPLAY HOME="$tmp/home" XDG_DATA_HOME="$tmp/data" ALSOFT_DRIVERS=null \
   "$prefix/bin/maca" --headless --verbose --script ../look.maca) > "$tmp/out.log" 2> "$tmp/err.log" \
   || { tail -20 "$tmp/err.log"; fail "the installed game's script failed"; }
grep -qF "maca: assets in $prefix/share/maca" "$tmp/err.log" \
   || { grep -F "assets in" "$tmp/err.log" >&2; fail "the installed game did not play from $prefix/share/maca"; }
[ -s "$tmp/data/maca/maca.db" ] || fail "no save under the given XDG data folder"
[ -z "$(ls -A "$tmp/home")" ] || fail "the game wrote into HOME although XDG_DATA_HOME was given"
[ -z "$(ls -A "$tmp/elsewhere")" ] || fail "the game wrote into its working folder"

"$prefix/bin/maca" --version | head -1 | grep -qx "maca $version" || fail "--version does not say maca $version"

desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" > "$tmp/as.log" 2>&1 \
   || { cat "$tmp/as.log"; fail "appstreamcli validate"; }
grep -qx "StartupWMClass=Maca" "$prefix/share/applications/$id.desktop" || fail "the entry's window class"
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || fail "the entry's icon"
echo "installed_game: ok"
