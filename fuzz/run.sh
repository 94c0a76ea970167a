#!/usr/bin/env bash
# Runs the fuzz targets one after another, each for a while (make fuzz).
#   fuzz/run.sh BUILD_DIR [SECONDS_PER_TARGET] [TARGET...]
# Each target keeps its corpus in BUILD_DIR/fuzz-corpus/<target>, so later runs start
# where earlier ones stopped; it is seeded from fuzz/corpus/<target> and, for targets
# that read source text, from the language tests. A crashing input is written to
# BUILD_DIR/fuzz-artifacts/; rerun the target on that file to reproduce it.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:?usage: fuzz/run.sh BUILD_DIR [SECONDS] [TARGET...]}" && pwd)"
seconds="${2:-60}"
shift $(( $# < 2 ? $# : 2 ))
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(scan mold_round_trip load parse decode eval draw)

# The targets run in an empty directory: `do` of a file name stays armed in the sandbox.
sandbox="$(mktemp -d)"
trap 'rm -rf "$sandbox"' EXIT
mkdir -p "$build/fuzz-artifacts"

failed=()
for target in "${targets[@]}"; do
    corpus="$build/fuzz-corpus/$target"
    mkdir -p "$corpus"
    seeds=()
    [ -d "$root/fuzz/corpus/$target" ] && seeds+=("$root/fuzz/corpus/$target")
    case "$target" in
        scan | mold_round_trip | load | eval) seeds+=("$root/tests/lang") ;;
        draw) seeds+=("$root/tests/lang/images") ;;
    esac
    echo "fuzz: $target for ${seconds}s"
    # -close_fd_mask=3 silences what scripts print; crash reports still reach stderr.
    if ! (cd "$sandbox" && "$build/fuzz/fuzz_$target" "$corpus" "${seeds[@]}" \
        -max_total_time="$seconds" -timeout=20 -rss_limit_mb=3072 -close_fd_mask=3 \
        -dict="$root/fuzz/kelpo.dict" -print_final_stats=1 \
        -artifact_prefix="$build/fuzz-artifacts/$target-" 2>"$build/fuzz-$target.log"); then
        failed+=("$target")
        grep -a -m1 -A20 -E "ERROR|deadly|first mold|scans back" "$build/fuzz-$target.log" || true
    fi
    grep -a -E "stat::number_of_executed_units|^Done|DONE" "$build/fuzz-$target.log" | tail -1 || true
done

if [ ${#failed[@]} -ne 0 ]; then
    echo "fuzz: findings in ${failed[*]}; inputs in $build/fuzz-artifacts/, logs in $build/fuzz-*.log"
    exit 1
fi
echo "fuzz: no findings"
