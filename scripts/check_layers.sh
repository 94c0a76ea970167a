#!/usr/bin/env bash
# Fails when an include runs up the layers. Each folder may include its own headers and
# those of the folders below it; ports and graphics sit side by side and do not include
# each other. tests/, fuzz/ and bench/ may include anything.
#   core <- text <- eval <- natives <- ports, graphics <- view <- host
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A level=([core]=0 [text]=1 [eval]=2 [natives]=3 [ports]=4 [graphics]=4 [view]=5 [host]=6)

status=0
for folder in "${!level[@]}"; do
    for file in "$folder"/*.h "$folder"/*.cpp; do
        [ -e "$file" ] || continue
        while IFS=: read -r line target; do
            [ "$target" = "$folder" ] && continue
            below=${level[$target]:-}
            if [ -z "$below" ] || [ "$below" -ge "${level[$folder]}" ]; then
                echo "$file:$line: includes $target/, which is not below $folder/"
                status=1
            fi
        done < <(grep -n -o '^#include "[a-z_]*/' "$file" | sed 's|:#include "|:|; s|/$||')
    done
done
exit $status
