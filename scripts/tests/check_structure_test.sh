#!/usr/bin/env bash
# scripts/check-structure on a small tree of its own: a tree that keeps the rules passes,
# and each planted fault fails with the line that names it.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A tree that keeps every rule: layers, namespaces, an entry file, formatting.
make_tree() {
    rm -rf "$work/tree"
    mkdir -p "$work/tree/scripts" "$work/tree/game/rules" "$work/tree/game/shell" \
        "$work/tree/game/platform" "$work/tree/launcher/app" "$work/tree/launcher/form" \
        "$work/tree/launcher/data" "$work/tree/launcher/screens/menu" "$work/tree/tools/common"
    cd "$work/tree" || exit 1
    git init -q .
    cp "$root/scripts/check-structure" scripts/
    cp "$root/.clang-format" .
    printf '#pragma once\n\nnamespace zorban {\n\nint Rule();\n\n}  // namespace zorban\n' \
        >game/rules/rule.h
    printf '#include "rules/rule.h"\n\nint main() {\n    return zorban::Rule();\n}\n' \
        >game/shell/main.cpp
    printf '#include <SDL.h>\n\nnamespace zorban::platform {\n\nint Ticks();\n\n}  // namespace zorban::platform\n' \
        >game/platform/ticks.cpp
    printf '#pragma once\n\nnamespace miramu {\n\nint Page();\n\n}  // namespace miramu\n' \
        >launcher/app/page.h
    printf '#pragma once\n\nnamespace miramu {\n\nint Screen();\n\n}  // namespace miramu\n' \
        >launcher/screens/menu/menu.h
    printf '#pragma once\n\nnamespace tools::common {\n\nint Tone();\n\n}  // namespace tools::common\n' \
        >tools/common/tone.h
}

# name | file to plant | its text | a line the check must print ("" for a pass)
cases=(
    'clean tree||||'
    'layer upward|game/rules/up.h|#pragma once\n\n#include "shell/x.h"\n\nnamespace zorban {}\n|game/rules/up.h:3: rules may not include shell'
    'unknown folder|game/rules/odd.h|#pragma once\n\n#include "gui/x.h"\n\nnamespace zorban {}\n|which is no layer of game'
    'media header in rules|game/rules/media.cpp|#include <SDL.h>\n\nnamespace zorban {}\n|game/rules/media.cpp:1:#include <SDL.h>  (a media header'
    'no namespace|game/rules/stray.h|#pragma once\n\nint Stray();\n|game/rules/stray.h: declares nothing in namespace zorban'
    'foreign namespace|launcher/app/other.h|#pragma once\n\nnamespace platform {\nint F();\n}  // namespace platform\n|launcher/app/other.h: its code belongs in namespace miramu, not platform'
    'tools outside tools|tools/common/x.h|#pragma once\n\nnamespace zorban {\nint F();\n}  // namespace zorban\n|its code belongs in namespace tools, not zorban'
    'screen in the form|launcher/form/router.h|#pragma once\n\n#include "screens/menu/menu.h"\n\nnamespace miramu {}\n|launcher/form/router.h:3: form may not include screens/menu/menu.h'
    'widget in data|launcher/data/reader.h|#pragma once\n\n#include <QLabel>\n\nnamespace miramu {}\n|launcher/data/reader.h:3: data reads the data set without widgets, but includes <QLabel>'
    'control in data|launcher/data/faces.h|#pragma once\n\n#include "controls/image.h"\n\nnamespace miramu {}\n|launcher/data/faces.h:3: data may not include controls/image.h'
    'screen in a screen|launcher/screens/book/book.h|#pragma once\n\n#include "screens/menu/menu.h"\n\nnamespace miramu {}\n|screens may not include screens/menu/menu.h (another screen)'
    'unformatted|game/rules/ugly.h|#pragma once\nnamespace zorban {\nint   F( );\n}\n|game/rules/ugly.h: does not match .clang-format'
)

failures=0
for entry in "${cases[@]}"; do
    IFS='|' read -r name file text expected <<<"$entry"
    make_tree
    [[ -n $file ]] && mkdir -p "$(dirname "$file")" && printf "$text" >"$file"
    output=$(scripts/check-structure 2>&1)
    status=$?
    if [[ -z $expected ]]; then
        ((status == 0)) || { echo "FAIL $name: exit $status"; echo "$output"; ((++failures)); }
    elif ((status == 0)) || ! grep -qF -- "$expected" <<<"$output"; then
        echo "FAIL $name: exit $status, expected a line with: $expected"
        echo "$output"
        ((++failures))
    fi
done
((failures == 0)) && echo "check-structure: ${#cases[@]} cases passed"
exit $((failures > 0))
