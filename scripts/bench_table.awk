# Turns the benchmark's measurements (key=value lines) into one Markdown table: min/median/max and ratios of medians.
# Variables: games (games in the simulated span), simhours (its virtual hours), long (seconds of the long run, 0 if none).

function add(key, v) { values[key] = (key in values) ? values[key] " " v : v }

{
    delete f
    for (i = 1; i <= NF; i++) { split($i, kv, "="); f[kv[1]] = kv[2] }
    scene = f["scene"]; prog = f["prog"]
    if (scene == "sim") {
        add(scene SUBSEP prog SUBSEP "games", games / f["cpu_s"])
        add(scene SUBSEP prog SUBSEP "hours", simhours / f["cpu_s"])
        next
    }
    if (f["round"] == "long") {
        add(scene SUBSEP prog SUBSEP "rss_long", f["rss_kb"] / 1024)
        add(scene SUBSEP prog SUBSEP "hwm_long", f["hwm_kb"] / 1024)
        next
    }
    add(scene SUBSEP prog SUBSEP "cpu", f["cpu_pct"])
    add(scene SUBSEP prog SUBSEP "wake", f["switches_s"])
    add(scene SUBSEP prog SUBSEP "voluntary", f["voluntary_s"])
    add(scene SUBSEP prog SUBSEP "hwm", f["hwm_kb"] / 1024)
    add(scene SUBSEP prog SUBSEP "damaged", f["damaged_px_s"])
    add(scene SUBSEP prog SUBSEP "changed", f["changed_px_s"])
    if (f["changed_px_s"] > 0) add(scene SUBSEP prog SUBSEP "overdraw", f["damaged_px_s"] / f["changed_px_s"])
    if (f["frame_ms"] >= 0) add(scene SUBSEP prog SUBSEP "frame", f["frame_ms"])
}

# Sorts the numbers of a list into s[1..n] and returns n.
function sorted(list, s,    n, i, j, t) {
    n = split(list, s, " ")
    for (i = 2; i <= n; i++) {
        t = s[i] + 0
        for (j = i - 1; j >= 1 && s[j] + 0 > t; j--) s[j + 1] = s[j]
        s[j + 1] = t
    }
    return n
}

function median(key,    s, n) {
    n = sorted(values[key], s)
    return n % 2 ? s[(n + 1) / 2] : (s[n / 2] + s[n / 2 + 1]) / 2
}

function num(v) {
    if (v >= 100) return sprintf("%.0f", v)
    if (v >= 10) return sprintf("%.1f", v)
    return sprintf("%.2f", v)
}

function stats(key,    s, n) {
    if (!(key in values)) return "–"
    n = sorted(values[key], s)
    if (n == 1) return num(s[1])
    return num(s[1]) " / " num(median(key)) " / " num(s[n])
}

function ratio(key, other) {
    if (!(key in values) || !(other in values) || median(other) == 0) return "–"
    return sprintf("%.2f", median(key) / median(other))
}

function row(scene, metric, label,    q) {
    q = scene SUBSEP "qzr" SUBSEP metric
    if (!(q in values)) return
    printf "| %s | %s | %s | %s | %s | %s | %s |\n", scene, label, stats(q), stats(scene SUBSEP "deco" SUBSEP metric),
        stats(scene SUBSEP "floor" SUBSEP metric), ratio(q, scene SUBSEP "deco" SUBSEP metric),
        ratio(q, scene SUBSEP "floor" SUBSEP metric)
}

END {
    print "| Screen | Measure (cells: min / median / max) | qzr | deco | floor | qzr ÷ deco | qzr ÷ floor |"
    print "|---|---|---|---|---|---|---|"
    split("1920x1080 3840x2160 preview", scenes, " ")
    for (i = 1; i <= 3; i++) {
        sc = scenes[i]
        row(sc, "cpu", "CPU % of a core")
        row(sc, "wake", "wakeups/s (context switches)")
        row(sc, "voluntary", "… of which voluntary (sleeps)")
        row(sc, "hwm", "peak RSS, MB")
        row(sc, "damaged", "repainted pixels/s")
        row(sc, "changed", "changed pixels/s")
        row(sc, "overdraw", "repainted ÷ changed")
        row(sc, "frame", "first frame, ms")
        if (long > 0) {
            row(sc, "rss_long", "RSS after " long " s, MB")
            row(sc, "hwm_long", "peak RSS over " long " s, MB")
        }
    }
    printf "| qzr-sim | games per CPU second (%d games in %g virtual hours) | %s | | | | |\n", games, simhours,
        stats("sim" SUBSEP "qzr-sim" SUBSEP "games")
    printf "| qzr-sim | virtual hours per CPU second | %s | | | | |\n", stats("sim" SUBSEP "qzr-sim" SUBSEP "hours")
}
