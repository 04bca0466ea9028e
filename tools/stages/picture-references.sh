#!/usr/bin/env bash
# Takes again the committed pictures of the offscreen stage picture test
# (tests/content/stages/pictures), from the current build: run it after a change that is
# meant to change how stages look (the character, a layout, the renderer), then look at them.
#   tools/stages/picture-references.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
cmake --build "$build" --target test_content_stages
QUORBELIN_RETAKE_PICTURES=1 "$build/tests/content/stages/test_content_stages" \
  --gtest_filter='Stages/StagePicture.*'
ls -l tests/content/stages/pictures/*.png
