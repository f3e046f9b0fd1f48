#!/usr/bin/env bash
# `maca --help` names every option the README's command-line section shows, and --help and
# --version answer with exit code 0 on stdout.
# Usage: help_lists_options.sh MACA README
set -euo pipefail
maca="$1"; readme="$2"
help="$("$maca" --help)"
# The options in the README's "Command line" block, up to the next heading.
options="$(awk '/^## Command line/{on=1; next} /^## /{on=0} on' "$readme" | grep -oE -- '--[a-z][a-z-]*' | sort -u)"
[ -n "$options" ] || { echo "help_lists_options: no options found in $readme" >&2; exit 1; }
missing=0
for o in $options; do
  grep -qE -- "(^|[^a-z-])$o([^a-z-]|$)" <<<"$help" || { echo "maca --help does not mention $o" >&2; missing=1; }
done
"$maca" --version | grep -qE '^maca [0-9]+\.[0-9]+\.[0-9]+$' || { echo "maca --version: no 'maca X.Y.Z' line" >&2; missing=1; }
if "$maca" --no-such-option > /dev/null 2>&1; then echo "an unknown option was accepted" >&2; missing=1; fi
exit $missing
