#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ in build-fuzz/ (clang) and runs each of them for a
# while, several at a time, then prints the executions and the crashing inputs of each.
#
#   scripts/fuzz-long.sh [--time SECONDS] [--fresh] [TARGET...]
#
#   --time SECONDS  how long each target runs (default 600)
#   --fresh         start from the committed seeds only, forgetting the corpus of earlier runs
#   TARGET          run only these targets (names as in build-fuzz/fuzz_targets.txt)
#
# The corpus each target grows is kept in build-fuzz/corpus/<target>; inputs that crash,
# hang or exhaust memory are saved in build-fuzz/artifacts/<target>/ and replayed at the
# end so their reports are shown, one per distinct fault. Exits non-zero when any target
# found one. An input worth keeping goes into fuzz/corpus/<target>/ once its fault is fixed,
# so every later run (CI included) tries it again first.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${DORVEL_FUZZ_BUILD:-$root/build-fuzz}"
jobs="$(nproc)"
seconds=600
fresh=0
targets=()

while (($#)); do
    case "$1" in
    --time)
        seconds="$2"
        shift 2
        ;;
    --fresh)
        fresh=1
        shift
        ;;
    -h | --help)
        sed -n '2,15p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'
        exit 0
        ;;
    *)
        targets+=("$1")
        shift
        ;;
    esac
done

if ! command -v clang++ >/dev/null; then
    echo "clang++ is missing: apt-get install clang libclang-rt-14-dev" >&2
    exit 1
fi

cmake -S "$root/fuzz" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DDORVEL_WERROR=ON >/dev/null
cmake --build "$build" -j"$jobs"

if ((${#targets[@]} == 0)); then
    mapfile -t targets <"$build/fuzz_targets.txt"
fi

# Leaks count as faults; a sanitizer report stops the input that caused it.
export ASAN_OPTIONS="${ASAN_OPTIONS:-halt_on_error=1:detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"

# run_target <name>: one libFuzzer process that forks a worker and carries on past crashes.
run_target() {
    local name="$1"
    local corpus="$build/corpus/$name" artifacts="$build/artifacts/$name"
    if ((fresh)); then
        rm -rf "$corpus"
    fi
    rm -rf "$artifacts"
    mkdir -p "$corpus" "$artifacts"
    "$build/bin/fuzz_$name" -fork=1 -ignore_crashes=1 -max_total_time="$seconds" -timeout=10 \
        -artifact_prefix="$artifacts/" "$corpus" "$root/fuzz/corpus/$name" \
        >"$build/fuzz_$name.log" 2>&1 || true
}

echo "Fuzzing ${#targets[@]} targets for ${seconds} s each, $jobs at a time"
for name in "${targets[@]}"; do
    while (($(jobs -rp | wc -l) >= jobs)); do
        wait -n || true
    done
    run_target "$name" &
done
wait

failed=0
printf '\n%-20s %14s %8s %8s\n' target executions crashes corpus
for name in "${targets[@]}"; do
    log="$build/fuzz_$name.log"
    runs="$(grep -oE '^#[0-9]+:' "$log" | tail -n 1 | tr -d '#:' || true)"
    crashes="$(find "$build/artifacts/$name" -type f | wc -l)"
    corpus="$(find "$build/corpus/$name" -type f | wc -l)"
    printf '%-20s %14s %8s %8s\n' "$name" "${runs:-0}" "$crashes" "$corpus"
    if ((crashes > 0)); then
        failed=1
    fi
done

# The fault an input shows: its first report line, addresses and process numbers left out.
signature_of() {
    grep -m 1 -E 'invariant broken|ERROR: |runtime error|ASSERT:' "$1" |
        sed -E 's/0x[0-9a-f]+//g; s/==[0-9]+==//g; s/ +$//' || echo "(no report)"
}

# Many inputs usually show one fault: replay a few of each target, then show one full report
# per distinct fault.
if ((failed)); then
    report="$(mktemp -d)"
    for name in "${targets[@]}"; do
        declare -A shown=()
        replayed=0
        for input in "$build/artifacts/$name"/*; do
            [[ -f "$input" ]] || continue
            ((replayed++ < 20)) || break
            "$build/bin/fuzz_$name" "$input" >"$report/out" 2>&1 || true
            signature="$(signature_of "$report/out")"
            if [[ -z "${shown[$signature]:-}" ]]; then
                shown[$signature]=1
                echo
                echo "== $name: $signature"
                echo "   input: $input"
                grep -vE '^INFO:' "$report/out" | head -n 40
            fi
        done
        unset shown
    done
    rm -rf "$report"
    exit 1
fi
