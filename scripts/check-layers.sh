#!/usr/bin/env bash
# Fails when a file under src/ includes a layer that comes after its own: the house rule that a
# layer uses only those below and before it, so each library links on its own.
#
#   scripts/check-layers.sh [SRC_DIR]     checks SRC_DIR (default: the repository's src/)
#   scripts/check-layers.sh --self-test   shows that a planted upward include fails
#
# The order, bottom first. Folders on one line are siblings: neither may include the other.
# A folder named whole (battle, ui) is one layer whose subfolders are topics that may include
# each other freely. A folder missing here fails the check until it is given its place. A name
# ending in "/" (framework/) is the files directly in that folder, not its subfolders.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

read -r -d '' ORDER <<'EOF' || true
platform/engine
platform/store platform/native platform/net platform/ui platform/assets platform/lua
base
core
framework/assets
framework/lua
framework/pathfinding
framework/tools
framework/prefab
framework/audio
framework/ui
framework/pools framework/widgets
framework/effects
framework/anim
framework/native
framework/panels
framework/
tables
models
battle
battle/view
ui
account
ui/main
exploration
scenes
features
tutorial
EOF

check() {
  local src=$1
  [ -d "$src" ] || { echo "check-layers: no folder $src" >&2; return 2; }
  (cd "$src" && grep -rnoE --include='*.h' --include='*.cpp' '^#include "[^"]+"' . || true) |
    awk -v order="$ORDER" '
      BEGIN {
        n = split(order, lines, "\n")
        for (i = 1; i <= n; i++) {
          m = split(lines[i], units, " ")
          for (j = 1; j <= m; j++) rank[units[j]] = i
        }
      }
      # The longest listed prefix of a path under src/: its layer.
      function unit(path,    parts, k, p) {
        k = split(path, parts, "/")
        if (k == 2 && ((parts[1] "/") in rank)) return parts[1] "/"
        if (k >= 2 && ((parts[1] "/" parts[2]) in rank)) return parts[1] "/" parts[2]
        if (parts[1] in rank) return parts[1]
        return ""
      }
      {
        file = $0; sub(/^\.\//, "", file); sub(/:.*/, "", file)
        line = $0; sub(/^[^:]*:/, "", line); lineno = line; sub(/:.*/, "", lineno)
        inc = line; sub(/^[^"]*"/, "", inc); sub(/".*/, "", inc)
        from = unit(file)
        if (from == "") { missing[file] = 1; next }
        if (inc !~ /\//) next            # a sibling header next to the file
        to = unit(inc)
        if (to == "" || to == from) next  # not ours (a library) or the same layer
        if (rank[to] > rank[from] || (rank[to] == rank[from])) {
          printf "%s:%s: %s (%s) includes %s (%s), which comes %s it\n", file, lineno, file, from, inc, to,
                 rank[to] == rank[from] ? "beside" : "after"
          bad++
        }
      }
      END {
        for (f in missing) { printf "%s: its folder has no place in the layer order of scripts/check-layers.sh\n", f; bad++ }
        if (bad) { printf "check-layers: %d include(s) break the layer order\n", bad; exit 1 }
      }'
}

self_test() {
  local tmp
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' RETURN
  mkdir -p "$tmp/base" "$tmp/core" "$tmp/framework/tools" "$tmp/framework/assets" "$tmp/platform/net" \
    "$tmp/platform/store" "$tmp/battle/core" "$tmp/battle/fighter" "$tmp/elsewhere" \
    "$tmp/framework/tools/text" "$tmp/tables/hero" "$tmp/models/hero"
  printf '#include "base/A.h"\n#include <vector>\n#include "Sibling.h"\n' > "$tmp/core/Fine.cpp"
  printf '#include "battle/core/B.h"\n' > "$tmp/battle/fighter/Topic.cpp"
  printf '#include "framework/assets/C.h"\n' > "$tmp/framework/tools/Later.cpp"
  # A feature subfolder ranks as its layer: it may include earlier layers' subfolders and its own.
  printf '#include "framework/assets/C.h"\n' > "$tmp/framework/tools/text/Deeper.cpp"
  printf '#include "tables/hero/D.h"\n#include "models/MessageReads.h"\n' > "$tmp/models/hero/Feature.cpp"
  check "$tmp" > /dev/null || { echo "self-test: a clean tree was refused" >&2; return 1; }
  local planted=(
    "base/Up.h:#include \"core/DataPool.h\""
    "framework/assets/Up.cpp:#include \"framework/tools/text/AITool.h\""
    "platform/net/Up.cpp:#include \"platform/store/PrefsStore.h\""
    "elsewhere/New.cpp:#include \"base/A.h\""
    "tables/hero/Up.cpp:#include \"models/hero/HeroModel.h\""
  )
  for plant in "${planted[@]}"; do
    local file=${plant%%:*} text=${plant#*:}
    printf '%s\n' "$text" > "$tmp/$file"
    if check "$tmp" > /dev/null; then
      echo "self-test: $file with '$text' passed the check" >&2
      return 1
    fi
    rm "$tmp/$file"
  done
  echo "check-layers self-test: planted upward includes fail"
}

if [ "${1:-}" = "--self-test" ]; then
  self_test
else
  check "${1:-$root/src}"
  echo "check-layers: the layer order holds"
fi
