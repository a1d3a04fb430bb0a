#!/usr/bin/env bash
# Runs torvex on every PLA benchmark file, checks each result with `torvex --verify` and compares
# terms and processor time with the reference figures, or with a reference program run alongside.
#
#   bench/torvex/run.sh [OPTIONS] PATH/TO/torvex DATA [FILTER]
#
# DATA is the benchmark set: a folder with the PLA files, reference.tsv (heuristic figures) and
# reference-exact.tsv (exact figures; the team keeps it beside the repository as pla-bench/).
# FILTER keeps the files whose name contains it.
#
# Options:
#   --no-exact          the heuristic only
#   --exact-only        --exact only
#   --exact-all         --exact also on the files reference-exact.tsv has no figure for
#   --runs N            runs of each program per file, the least processor time kept (default 3)
#   --cpu N             the processor the runs are pinned to (default 1)
#   --ref PATH          a reference minimiser run alongside: it reads the PLA file named by its
#                       last argument and writes its cover, as a PLA, on standard output
#   --ref-exact ARGS    the arguments (one word) that select the reference's exact mode
#
# One line per file and mode: name, inputs, outputs, our terms, the reference's terms, the
# difference, our processor time, the reference's, their ratio, then the check (and for --exact
# whether the result is proven minimum). Totals at the end.
#
# Times: without --ref, torvex's own processor time (--stats: read, minimise, write) against the
# times of the .tsv files; with --ref, the processor time of each whole process,
# the two programs taking turns file by file. Every run is pinned to one processor and niced.
set -u
usage() {
    echo "usage: $0 [--no-exact|--exact-only] [--exact-all] [--runs N] [--cpu N] [--ref PATH [--ref-exact ARGS]] PATH/TO/torvex DATA [FILTER]" >&2
    exit 2
}
HEUR=1 EXACT=1 EXACT_ALL=0 RUNS=3 CPU=1 REFBIN="" REFEXACT=""
while [ $# -gt 0 ]; do
    case "$1" in
    --no-exact) EXACT=0 ;;
    --exact-only) HEUR=0 ;;
    --exact-all) EXACT_ALL=1 ;;
    --runs) RUNS=$2; shift ;;
    --cpu) CPU=$2; shift ;;
    --ref) REFBIN=$2; shift ;;
    --ref-exact) REFEXACT=$2; shift ;;
    -*) usage ;;
    *) break ;;
    esac
    shift
done
[ $# -ge 2 ] || usage
TORVEX=$1
DATA=$2
FILTER=${3:-}
[ -x "$TORVEX" ] || { echo "$0: $TORVEX is not an executable" >&2; usage; }
[ -f "$DATA/reference.tsv" ] || { echo "$0: $DATA has no reference.tsv" >&2; usage; }
[ -z "$REFBIN" ] || [ -x "$REFBIN" ] || { echo "$0: $REFBIN is not an executable" >&2; usage; }
REF=$DATA/reference.tsv
REFX=$DATA/reference-exact.tsv
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
PIN=(nice taskset -c "$CPU")
# The processor time of a command and its children, to the millisecond, as "TIME user system" on
# standard error after the command's own.
TIMEFORMAT='TIME %3U %3S'
timed() {
    time "$@"
}
LIMIT=60

declare -A XREF
if [ -f "$REFX" ]; then
    while IFS=$'\t' read -r name cubes _; do
        [[ "$cubes" =~ ^[0-9]+$ ]] && XREF[$name]=$cubes
    done <"$REFX"
fi

min() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "" || b + 0 < a + 0) print b; else print a }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b + 0 > 0 && a != "-") printf "%.2f", a / b; else print "-" }'; }

# One torvex run: sets T_TERMS, T_CPU (--stats, or the whole process with --ref), T_PROVEN, T_RC.
run_torvex() {  # file mode(heur|exact) out
    local opt=() stats
    [ "$2" = exact ] && opt=(--exact)
    rm -f "$3"
    stats=$( { timed timeout $LIMIT "${PIN[@]}" "$TORVEX" "${opt[@]}" --stats "$1" "$3" </dev/null; } 2>&1 >/dev/null)
    T_RC=$?
    T_TERMS=$(echo "$stats" | awk '{for(i=1;i<=NF;i++) if($i=="terms") print $(i+1)}')
    if [ -n "$REFBIN" ]; then
        T_CPU=$(echo "$stats" | awk '$1=="TIME"{print $2+$3}')
    else
        T_CPU=$(echo "$stats" | awk '{for(i=1;i<=NF;i++) if($i=="cpu") print $(i+1)}')
    fi
    T_PROVEN=$(echo "$stats" | grep -q "not proven" && echo no || echo yes)
}

# One reference run: sets R_TERMS and R_CPU (empty when it failed).
run_ref() {  # file mode
    local args=() t
    [ "$2" = exact ] && args=($REFEXACT)
    t=$( { timed timeout $LIMIT "${PIN[@]}" "$REFBIN" "${args[@]}" "$1" </dev/null >"$WORK/ref.pla"; } 2>&1)
    if [ $? -ne 0 ]; then R_TERMS=""; R_CPU=""; return; fi
    R_CPU=$(echo "$t" | awk '$1=="TIME"{print $2+$3}')
    R_TERMS=$(grep -c '^[-01~2]' "$WORK/ref.pla")
}

printf "%-24s %4s %4s | %6s %6s %6s | %8s %8s %6s | %s\n" file in out terms ref dterm seconds ref tratio check
declare -A SUM
for k in h_terms h_ref h_time h_ttime h_tref x_terms x_ref x_time x_ttime x_tref; do SUM[$k]=0; done
wrong=0; h_losses=""; h_wins=0; x_losses=""; x_wins=0; x_unproven=""; x_files=0

# Runs one mode on one file and prints its line. Reference terms and time come from the .tsv
# figures unless a reference program is given.
one() {  # name file nin nout mode refterms reftime
    local name=$1 f=$2 mode=$5 rterms=$6 rtime=$7 best="" rbest="" rt="" terms="" proven=yes rc=0 out=$WORK/out.pla
    for ((i = 0; i < RUNS; i++)); do
        run_torvex "$f" "$mode" "$WORK/try.pla"
        rc=$T_RC
        [ $rc -eq 0 ] || break
        if [ -z "$best" ] || awk -v a="$T_CPU" -v b="$best" 'BEGIN{exit !(a<b)}'; then
            best=$T_CPU
            cp "$WORK/try.pla" "$out"
        fi
        terms=$T_TERMS
        proven=$T_PROVEN
        if [ -n "$REFBIN" ] && { [ "$mode" = heur ] || [ -n "$REFEXACT" ]; }; then
            run_ref "$f" "$mode"
            [ -n "$R_CPU" ] && rbest=$(min "$rbest" "$R_CPU") && rt=$R_TERMS
        fi
    done
    if [ -n "$REFBIN" ] && { [ "$mode" = heur ] || [ -n "$REFEXACT" ]; }; then
        rterms=${rt:--}
        rtime=${rbest:--}
    fi
    local check=ok
    if [ $rc -ne 0 ]; then
        check=$([ $rc -eq 124 ] && echo timeout || echo "error($rc)")
        terms=-; best=-
    elif ! "$TORVEX" --verify "$f" "$out" >/dev/null 2>"$WORK/verr"; then
        check="WRONG:$(head -c 100 "$WORK/verr")"
    fi
    [ "$check" = ok ] || wrong=$((wrong + 1))
    [ "$mode" = exact ] && [ "$check" = ok ] && [ "$proven" = no ] && check="ok, not proven minimum"
    local dterm=- tr
    tr=$(ratio "$best" "$rtime")
    local p=h
    [ "$mode" = exact ] && p=x
    if [[ "$rterms" =~ ^[0-9]+$ ]] && [[ "$terms" =~ ^[0-9]+$ ]]; then
        dterm=$((terms - rterms))
        SUM[${p}_terms]=$((SUM[${p}_terms] + terms))
        SUM[${p}_ref]=$((SUM[${p}_ref] + rterms))
        SUM[${p}_time]=$(awk -v a="${SUM[${p}_time]}" -v b="$best" 'BEGIN{print a+b}')
        if [ "$tr" != - ]; then
            SUM[${p}_ttime]=$(awk -v a="${SUM[${p}_ttime]}" -v b="$best" 'BEGIN{print a+b}')
            SUM[${p}_tref]=$(awk -v a="${SUM[${p}_tref]}" -v b="$rtime" 'BEGIN{print a+b}')
        fi
        if [ $dterm -gt 0 ]; then
            if [ $p = h ]; then h_losses="$h_losses $name(+$dterm)"; else x_losses="$x_losses $name(+$dterm)"; fi
        fi
        if [ $dterm -lt 0 ]; then
            if [ $p = h ]; then h_wins=$((h_wins + 1)); else x_wins=$((x_wins + 1)); fi
        fi
        if [ $p = x ]; then
            x_files=$((x_files + 1))
            [ "$proven" = no ] && x_unproven="$x_unproven $name"
        fi
    fi
    local label=$name
    [ "$mode" = exact ] && [ $HEUR = 1 ] && label="  --exact"
    printf "%-24s %4s %4s | %6s %6s %6s | %8s %8s %6s | %s\n" "$label" "$3" "$4" "$terms" "$rterms" "$dterm" \
        "$best" "$rtime" "$tr" "$check"
}

while IFS=$'\t' read -r name nin nout type iterms rterms rlits rsecs xterms xsecs; do
    [ "$name" = name ] && continue
    [ -n "$FILTER" ] && [[ "$name" != *$FILTER* ]] && continue
    f=$DATA/$name
    [ -f "$f" ] || continue
    [ $HEUR = 1 ] && one "$name" "$f" "$nin" "$nout" heur "$rterms" "$rsecs"
    if [ $EXACT = 1 ] && { [ -n "${XREF[$name]:-}" ] || [ $EXACT_ALL = 1 ]; }; then
        xt=-
        [[ "$xsecs" =~ ^[0-9.]+$ ]] && xt=$xsecs
        one "$name" "$f" "$nin" "$nout" exact "${XREF[$name]:--}" "$xt"
    fi
done <"$REF"
echo
how="figures of the .tsv files"
[ -n "$REFBIN" ] && how="the reference program, run alongside"
if [ $HEUR = 1 ]; then
    printf "heuristic: terms %d (reference %d, difference %+d); seconds %.3f (reference %.3f, ratio %s)\n" \
        "${SUM[h_terms]}" "${SUM[h_ref]}" $((SUM[h_terms] - SUM[h_ref])) "${SUM[h_ttime]}" "${SUM[h_tref]}" \
        "$(ratio "${SUM[h_ttime]}" "${SUM[h_tref]}")"
    echo "heuristic files with more terms than the reference:${h_losses:- none}; with fewer: $h_wins"
fi
if [ $EXACT = 1 ]; then
    printf "exact (%d files with a reference figure): terms %d (reference %d, difference %+d); seconds %.3f in all\n" \
        $x_files "${SUM[x_terms]}" "${SUM[x_ref]}" $((SUM[x_terms] - SUM[x_ref])) "${SUM[x_time]}"
    printf "exact, files with a reference time: seconds %.3f (reference %.3f, ratio %s)\n" "${SUM[x_ttime]}" \
        "${SUM[x_tref]}" "$(ratio "${SUM[x_ttime]}" "${SUM[x_tref]}")"
    echo "exact files with more terms than the reference:${x_losses:- none}; with fewer: $x_wins"
    echo "exact files not proven minimum:${x_unproven:- none}"
fi
echo "reference: $how"
echo "results failing verification or not ending: $wrong"
