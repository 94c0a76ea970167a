#!/usr/bin/env bash
# Grows the seed corpus in fuzz/corpus/<target> with what the fuzzers found.
#   fuzz/merge_corpus.sh BUILD_DIR [TARGET...]
# libFuzzer's merge keeps an input of BUILD_DIR/fuzz-corpus/<target> only when it reaches
# code the seeds do not, and only inputs of at most MAX_INPUT bytes are offered, so the
# corpus in the repository stays small.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:?usage: fuzz/merge_corpus.sh BUILD_DIR [TARGET...]}" && pwd)"
shift
targets=("$@")
max_input="${MAX_INPUT:-1024}"
[ ${#targets[@]} -eq 0 ] && targets=(scan mold_round_trip load parse decode eval)

sandbox="$(mktemp -d)"
trap 'rm -rf "$sandbox"' EXIT
for target in "${targets[@]}"; do
    found="$build/fuzz-corpus/$target"
    [ -d "$found" ] || continue
    seeds="$root/fuzz/corpus/$target"
    mkdir -p "$seeds"
    # What the seeds already reach counts as covered: the kept corpus and, for the
    # targets that read source text, the language tests, which run.sh adds as seeds.
    covered="$sandbox/$target"
    mkdir -p "$covered"
    cp "$seeds"/. "$covered"/ -r 2>/dev/null || true
    case "$target" in
        scan | mold_round_trip | load | eval)
            find "$root/tests/lang" -name '*.k' -exec cp {} "$covered"/ \; ;;
    esac
    small="$sandbox/$target-found"
    mkdir -p "$small"
    find "$found" -type f -size -"$((max_input + 1))"c -exec cp {} "$small"/ \;
    before=$(find "$covered" -type f | sort)
    (cd "$sandbox" && "$build/fuzz/fuzz_$target" -merge=1 -timeout=20 -rss_limit_mb=3072 \
        -close_fd_mask=3 "$covered" "$small" 2>"$build/fuzz-merge-$target.log")
    added=0
    for file in $(comm -13 <(echo "$before") <(find "$covered" -type f | sort)); do
        cp "$file" "$seeds"/
        added=$((added + 1))
    done
    echo "fuzz corpus: $target gains $added inputs"
done
