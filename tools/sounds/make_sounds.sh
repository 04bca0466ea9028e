#!/usr/bin/env bash
# Regenerates every sound of the game from scratch into assets/:
#   effects and music: synthesised by synth.py (standard-library Python), encoded by sox;
#   voice lines: spoken by espeak-ng, then trimmed, shaped and levelled by sox.
# Needs python3, sox (with Ogg Vorbis) and espeak-ng (all in scripts/setup).
# The audio is the same on every run (sox -R: repeatable dither); the Ogg container's stream
# serial number is not, so the files' bytes differ while their decoded samples do not.
#
# Usage: tools/sounds/make_sounds.sh [ASSETS_DIR]   (default: the repository's assets/)
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
assets="$(realpath -m "${1:-$here/../../assets}")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Vorbis quality: 4 is transparent for these simple sounds and keeps the files small.
quality=4

mkdir -p "$assets/Sounds/Voice" "$assets/BGM" "$assets/SE"

encode() {  # encode NAME OUT.ogg: synthesise NAME and store it as Ogg Vorbis
  python3 "$here/synth.py" "$1" "$work/$1.wav"
  sox -R "$work/$1.wav" -C "$quality" "$2"
}

encode Button "$assets/Sounds/Button.ogg"
encode Quorbelin "$assets/Sounds/Quorbelin.ogg"
encode FDBtn "$assets/Sounds/FDBtn.ogg"
encode Win "$assets/Sounds/Win.ogg"
encode Lost "$assets/Sounds/Lost.ogg"
encode CommonButton "$assets/SE/common_button.ogg"
encode Home "$assets/BGM/Home.ogg"

# Voice lines: a bright female voice, cheerful pitch, then
#   trim the synthesiser's leading and trailing silence, cut rumble, lift presence,
#   even out the level, add a short room, peak at -3 dBFS, fade both ends to silence.
voice() {  # voice NAME "Text"
  espeak-ng -v en-us+f3 -s 155 -p 72 -w "$work/$1.wav" "$2"
  sox -R "$work/$1.wav" -r 22050 -c 1 "$work/$1-shaped.wav" \
    silence 1 0.005 0.5% reverse silence 1 0.005 0.5% reverse \
    highpass 100 equalizer 2800 1.2q 3 \
    compand 0.005,0.12 6:-50,-50,-30,-16,0,-6 -3 \
    pad 0.01 0.3 reverb 18 50 35 100 0 0 gain -n -3
  # The fade needs the trimmed length, so it runs on the shaped file.
  sox -R "$work/$1-shaped.wav" -C "$quality" "$assets/Sounds/Voice/$1.ogg" fade h 0.01 -0 0.12
}

voice Great "Great!"
voice Awesome "Awesome!"
voice NiceJump "Nice jump!"
voice Perfect "Perfect!"
voice Amazing "Amazing!"
voice Wow "Wow!"

echo "sounds written under $assets"
