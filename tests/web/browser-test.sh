#!/usr/bin/env bash
# ctest's steps of the browser test:
#   browser-test.sh page SOURCE_DIR ASSET_DIR           build the test page into build/web-test
#   browser-test.sh tour SOURCE_DIR DESKTOP_BINARY OUT  play the tour there and on the desktop
#   browser-test.sh gate SOURCE_DIR                     the page's parental gate
#   browser-test.sh lost-context SOURCE_DIR OUT         lose the page's context mid-play, twice over
# Exit status 77 (ctest's skipped) where emscripten, node, Chromium or the test's node modules
# (which ./game test installs) are missing.
set -euo pipefail
step=$1
root=$2
modules="$root/build/web-node/node_modules"

skip() {
  echo "browser test skipped: $1"
  exit 77
}
command -v em++ >/dev/null 2>&1 || skip "no em++ (Debian's emscripten)"
command -v node >/dev/null 2>&1 || skip "no node"
chromium=${GGP_CHROMIUM:-$(command -v chromium-headless-shell || command -v chromium || true)}
[ -n "$chromium" ] || skip "no Chromium on PATH (Debian's chromium-headless-shell, or GGP_CHROMIUM)"
[ -d "$modules/puppeteer-core" ] || skip "no puppeteer-core in $modules (./game test installs it)"

cd "$root"
case "$step" in
  page)
    # The page bundles this build's assets, so that a test run makes no other build's.
    export NODE_PATH=/usr/share/nodejs
    cmake --preset web-test -DGGP_WEB_ASSETS="$3" >/dev/null
    log=build/cmake-web-test/build.log
    if ! cmake --build --preset web-test >"$log" 2>&1; then
      cat "$log"
      exit 1
    fi
    echo "the test page is in build/web-test"
    ;;
  tour)
    exec node tests/web/browser-tour.js --page build/web-test --desktop "$3" --script tests/web/tour.txt \
      --tablet tests/web/tablet.txt --out "$4" --modules "$modules" --chromium "$chromium"
    ;;
  gate)
    exec node tests/web/browser-gate.js --page build/web-test --modules "$modules" --chromium "$chromium"
    ;;
  lost-context)
    exec node tests/web/lost-context.js --page build/web-test --script tests/web/lost-context.txt --out "$3" \
      --modules "$modules" --chromium "$chromium"
    ;;
  *)
    echo "browser-test.sh page|tour|gate|lost-context ..." >&2
    exit 2
    ;;
esac
