#!/usr/bin/env bash
# Measures the screen saver beside XScreenSaver's deco and a minimal Qt floor on private Xvfb servers; prints one table.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
    cat <<'EOF'
usage: scripts/bench.sh [--quick] [--rounds N] [--long[=SECONDS]] [--raw FILE]
  --quick          one round, measured 3..13 s after start, qzr-sim over 10 virtual hours
  --rounds N       rounds of every measurement, interleaved (default 3, measured 10..60 s after start)
  --long[=S]       also keep qzr, deco and the floor running S seconds (default 3600), all at once,
                   each on its own Xvfb, and report their memory at the end
  --raw FILE       keep every single measurement there (one line each)
Run as root on Debian 12: installs what is missing (also xscreensaver-data and libxdamage-dev) and builds.
EOF
}

rounds=3 from=10 to=60 simUntil=360000000 long=0 raw=""
while (($#)); do
    case "$1" in
    --quick) rounds=1 from=3 to=13 simUntil=36000000 ;;
    --rounds) rounds="$2"; shift ;;
    --long) long=3600 ;;
    --long=*) long="${1#--long=}" ;;
    --raw) raw="$2"; shift ;;
    -h | --help) usage; exit 0 ;;
    *) usage >&2; exit 2 ;;
    esac
    shift
done

install_bench_deps() {
    scripts/install-deps.sh
    local missing=()
    for p in xscreensaver-data libxdamage-dev; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if ((${#missing[@]})); then
        echo "Installing for the benchmark: ${missing[*]}" >&2
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
    fi
}

install_bench_deps
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ninja -C build -j2 qzr qzr-sim qzr-floor qzr-probe >/dev/null

qzr=build/qt/qzr sim=build/tools/qzr-sim/qzr-sim floor=build/tools/qzr-floor/qzr-floor probe=build/tools/qzr-probe/qzr-probe
deco=/usr/libexec/xscreensaver/deco
work=$(mktemp -d /tmp/qzr-bench.XXXXXX)
results="$work/results"
: >"$results"
servers=()
cleanup() {
    for pid in "${servers[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Starts an Xvfb of SIZE on a free display (Xvfb picks it) and sets DISPLAY; its pid is the last of `servers`.
start_xvfb() {
    local size=$1 fdfile="$work/display.$RANDOM"
    exec {fd}>"$fdfile"
    Xvfb -displayfd "$fd" -screen 0 "${size}x24" -nolisten tcp -noreset >/dev/null 2>&1 &
    servers+=($!)
    exec {fd}>&-
    for _ in $(seq 100); do [[ -s "$fdfile" ]] && break; sleep 0.1; done
    DISPLAY=":$(head -1 "$fdfile")"
    export DISPLAY
}

stop_xvfb() {
    local pid=${servers[-1]}
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    unset 'servers[-1]'
}

# A fresh settings folder for one run of qzr: show-like reveals with lifelines, no counters from earlier runs.
fresh_config() {
    local dir
    dir=$(mktemp -d "$work/config.XXXXXX")
    printf '[Settings]\nOption=3\nLifelines=1\n' >"$dir/Parvenko.ini"
    echo "$dir"
}

command_of() {
    case "$1" in
    qzr) echo "$qzr /s" ;;
    deco) echo "$deco -root" ;;
    floor) echo "$floor" ;;
    qzr-preview) echo "$qzr /p {window}" ;;
    floor-preview) echo "$floor /p {window}" ;;
    esac
}

# Runs one program under the probe and appends its figures, tagged, to the results.
measure() {
    local tag=$1 name=$2 start=$3 end=$4 embed=() line
    [[ $name == *-preview ]] && embed=(--embed 152x112)
    # shellcheck disable=SC2046
    if line=$(XDG_CONFIG_HOME=$(fresh_config) "$probe" --from "$start" --to "$end" "${embed[@]}" -- \
        $(command_of "$name") 2>>"$work/programs.log"); then
        echo "$tag prog=${name%-preview} $line" >>"$results"
    else
        echo "bench: $name at $tag failed (see the probe's message above)" >&2
    fi
}

# Rotates a list by N places, so that every program takes every place in the order over the rounds.
rotate() {
    local n=$1
    shift
    local list=("$@")
    n=$((n % ${#list[@]}))
    echo "${list[@]:n}" "${list[@]:0:n}"
}

measure_sim() {
    local round=$1 times
    times=$({ TIMEFORMAT='%R %U %S'; time "$sim" --until "$simUntil" --set Option=3 --set Lifelines=1 >/dev/null; } 2>&1)
    read -r real user system <<<"$times"
    echo "scene=sim prog=qzr-sim round=$round real_s=$real cpu_s=$(awk "BEGIN{print $user+$system}")" >>"$results"
}

# The number of games in the simulated span, counted once from a trace (tracing slows the timed runs).
count_sim_games() {
    "$sim" --until "$simUntil" --set Option=3 --set Lifelines=1 --trace | awk -F= '/settings.GameStarted=/{n=$2} END{print n+0}'
}

run_rounds() {
    local round size name
    for round in $(seq "$rounds"); do
        for size in 1920x1080 3840x2160; do
            start_xvfb "$size"
            for name in $(rotate "$round" qzr deco floor); do
                echo "round $round/$rounds, $size: $name" >&2
                measure "scene=$size round=$round" "$name" "$from" "$to"
            done
            if [[ $size == 1920x1080 ]]; then
                for name in $(rotate "$round" qzr-preview floor-preview); do
                    echo "round $round/$rounds, preview 152x112: ${name%-preview}" >&2
                    measure "scene=preview round=$round" "$name" "$from" "$to"
                done
            fi
            stop_xvfb
        done
        echo "round $round/$rounds: qzr-sim" >&2
        measure_sim "$round"
    done
}

# Every program for the whole span at once, each alone on its own server: only memory is read from these runs.
run_long() {
    local size name pids=()
    echo "long run: ${long} s, six programs at once" >&2
    for size in 1920x1080 3840x2160; do
        for name in qzr deco floor; do
            start_xvfb "$size"
            measure "scene=$size round=long" "$name" 10 "$long" & # it keeps this server's DISPLAY
            pids+=($!)
        done
    done
    wait "${pids[@]}"
}

run_rounds
if ((long > 0)); then run_long; fi
games=$(count_sim_games)
[[ -n $raw ]] && cp "$results" "$raw"

echo
echo "QZR Screen Saver benchmark, $(date +%F), $(nproc) cores, ${rounds} round(s), steady state ${from}..${to} s after start"
echo
awk -v games="$games" -v simhours="$(awk "BEGIN{print $simUntil/3600000}")" -v long="$long" -f scripts/bench_table.awk "$results"
