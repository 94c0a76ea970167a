#!/usr/bin/env bash
# Grows the seed corpus in fuzz/corpus/<target> with what the fuzzers found.
#   fuzz/merge_corpus.sh BUILD_DIR [TARGET...]
# libFuzzer's merge keeps an input of BUILD_DIR/fuzz-corpus/<target> only when it reaches
# code the seeds do not, so the corpus in the repository stays small.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:?usage: fuzz/merge_corpus.sh BUILD_DIR [TARGET...]}" && pwd)"
shift
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(scan mold_round_trip load parse decode eval)

sandbox="$(mktemp -d)"
trap 'rm -rf "$sandbox"' EXIT
for target in "${targets[@]}"; do
    found="$build/fuzz-corpus/$target"
    [ -d "$found" ] || continue
    seeds="$root/fuzz/corpus/$target"
    mkdir -p "$seeds"
    before=$(find "$seeds" -type f | wc -l)
    (cd "$sandbox" && "$build/fuzz/fuzz_$target" -merge=1 -timeout=20 -rss_limit_mb=3072 \
        -close_fd_mask=3 "$seeds" "$found" 2>"$build/fuzz-merge-$target.log")
    after=$(find "$seeds" -type f | wc -l)
    echo "fuzz corpus: $target $before -> $after inputs"
done
