#!/usr/bin/env bash
# Installs the build into a temporary prefix and plays from there: the installed game must find its
# own content (a fault planted in the installed settings has to be the one it reports), and its
# desktop entry and icon must be in place.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/stuntbike share/applications/stuntbike.desktop share/icons/hicolor/scalable/apps/stuntbike.svg \
            share/stuntbike/content/build.json; do
  [[ -e "$prefix/$file" ]] || { echo "not installed: $file"; exit 1; }
done
grep -qx 'Exec=stuntbike' "$prefix/share/applications/stuntbike.desktop"
cd "$prefix"
env -u STUNTBIKE_CONTENT HOME="$prefix/home" XDG_CONFIG_HOME= XDG_DATA_HOME= XDG_CACHE_HOME= \
  bin/stuntbike --headless --level 1 --until 1 --report - | grep -q '"scene": "GamePlayScene"'
echo '{"debugLog": 3}' > share/stuntbike/content/settings.json
set +e
said=$(env -u STUNTBIKE_CONTENT HOME="$prefix/home" bin/stuntbike --headless --level 1 --until 1 2>&1)
status=$?
set -e
[[ $status -eq 2 && "$said" == *"$prefix/share/stuntbike/content/settings.json"* ]] || {
  echo "the installed game did not read its own content (status $status): $said"; exit 1; }
[[ -f "$prefix/home/.local/share/stuntbike/prefs.sqlite" ]] || { echo "no progress in the home's data folder"; exit 1; }
echo "installed layout runs from $prefix"
