#!/usr/bin/env bash
# Serves the browser build (build-web/site/, made by scripts/build-web.sh) on 127.0.0.1 for
# trying it: ./scripts/serve-web.sh [PORT] (default 8080).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ ! -f "$root/build-web/site/index.html" ]; then
  echo "serve-web: no site yet; run ./scripts/build-web.sh first" >&2
  exit 1
fi
exec node "$root/platform/web/serve.mjs" "$root/build-web/site" "${1:-8080}"
