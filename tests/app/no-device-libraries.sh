#!/usr/bin/env bash
# no-device-libraries.sh GAME ARGS...: passes when the game runs (exit 0) without ever loading
# the libraries it opens on first use (the sound mixer, text, fonts and pictures), as the
# system's loader reports them (LD_DEBUG=files).
libs=$(LD_DEBUG=files "$@" 2>&1 >/dev/null) || { echo "$libs" | tail -20; echo "the run failed"; exit 1; }
if loaded=$(grep -oE "file=lib(SDL2_mixer|SDL2_ttf|SDL2_image|fontconfig)[^ ]*" <<<"$libs"); then
  echo "loaded although nothing used them:"; echo "$loaded" | sort -u; exit 1
fi
echo "none of the libraries opened on first use was loaded"
