#!/usr/bin/env bash
# Runs torvex on every PLA benchmark file, checks each result with `torvex --verify` and compares
# terms and time with the reference figures.
#
#   bench/torvex/run.sh PATH/TO/torvex DATA [--no-exact] [FILTER]
#
# DATA is the benchmark set: a folder with the PLA files and reference.tsv (the team keeps it
# beside the repository as pla-bench/).
#
# One line per file: name, inputs, outputs, our terms and literals, seconds, terms minus the
# reference's terms, our time over the reference's time, verification; then the same for --exact
# (files with at most 16 inputs, 60 s limit). Totals at the end. Seconds are the processor time
# torvex reports with --stats (read, minimise, write), without the process start.
set -u
usage() {
    echo "usage: $0 PATH/TO/torvex DATA [--no-exact] [FILTER]" >&2
    echo "  DATA: the benchmark folder with the PLA files and reference.tsv (pla-bench/)" >&2
    exit 2
}
[ $# -ge 2 ] || usage
TORVEX=$1
DATA=$2
shift 2
[ -x "$TORVEX" ] || { echo "$0: $TORVEX is not an executable" >&2; usage; }
[ -f "$DATA/reference.tsv" ] || { echo "$0: $DATA has no reference.tsv" >&2; usage; }
EXACT=1
if [ "${1:-}" = "--no-exact" ]; then EXACT=0; shift; fi
FILTER=${1:-}
REF=$DATA/reference.tsv
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

now() { date +%s.%N; }

run_one() {  # file mode(heur|exact) -> prints "terms literals seconds status"
    local f=$1 mode=$2 out=$WORK/out.pla opt=() t0 t1 rc stats
    [ "$mode" = exact ] && opt=(--exact)
    rm -f "$out"
    t0=$(now)
    stats=$(timeout 60 "$TORVEX" "${opt[@]}" --stats "$f" "$out" 2>&1 >/dev/null)
    rc=$?
    t1=$(now)
    local secs
    secs=$(echo "$t1 - $t0" | bc -l)
    if [ $rc -ne 0 ]; then
        if [ $rc -eq 124 ]; then echo "- - $secs timeout"; else echo "- - $secs error($rc)"; fi
        return
    fi
    local terms lits
    # The program's own processor time (reading, minimising, writing): free of the shell's
    # start-up noise and of other work on a shared machine.
    secs=$(echo "$stats" | awk '{for(i=1;i<=NF;i++) if($i=="cpu") print $(i+1)}')
    terms=$(echo "$stats" | awk '{for(i=1;i<=NF;i++) if($i=="terms") print $(i+1)}')
    lits=$(echo "$stats" | awk '{for(i=1;i<=NF;i++) if($i=="literals") print $(i+1)}')
    local ok=ok
    "$TORVEX" --verify "$f" "$out" >/dev/null 2>"$WORK/verr" || ok="WRONG:$(head -c 120 "$WORK/verr")"
    echo "$terms $lits $secs $ok"
}

printf "%-24s %4s %4s | %6s %7s %8s %6s %8s %s\n" file in out terms lits seconds dterm tratio check
tot_terms=0; tot_ref=0; tot_time=0; tot_reftime=0; wrong=0; losses=""; wins=0
ex_terms=0; ex_ref=0; ex_time=0; ex_reftime=0; ex_losses=""
while IFS=$'\t' read -r name nin nout type iterms rterms rlits rsecs xterms xsecs; do
    [ "$name" = name ] && continue
    [ -n "$FILTER" ] && [[ "$name" != *$FILTER* ]] && continue
    f=$DATA/$name
    [ -f "$f" ] || continue
    read -r terms lits secs ok <<<"$(run_one "$f" heur)"
    dterm=-; tratio=-
    if [[ "$rterms" =~ ^[0-9]+$ ]] && [[ "$terms" =~ ^[0-9]+$ ]]; then
        dterm=$((terms - rterms))
        tot_terms=$((tot_terms + terms)); tot_ref=$((tot_ref + rterms))
        tot_time=$(echo "$tot_time + $secs" | bc -l); tot_reftime=$(echo "$tot_reftime + $rsecs" | bc -l)
        tratio=$(printf "%.2f" "$(echo "$secs / $rsecs" | bc -l)")
        [ $dterm -gt 0 ] && losses="$losses $name(+$dterm)"
        [ $dterm -lt 0 ] && wins=$((wins + 1))
    fi
    [ "$ok" = ok ] || wrong=$((wrong + 1))
    printf "%-24s %4s %4s | %6s %7s %8.3f %6s %8s %s\n" "$name" "$nin" "$nout" "$terms" "$lits" "$secs" "$dterm" "$tratio" "$ok"
    if [ $EXACT = 1 ] && [ "$nin" -le 16 ]; then
        read -r terms lits secs ok <<<"$(run_one "$f" exact)"
        dterm=-; tratio=-
        if [[ "$xterms" =~ ^[0-9]+$ ]] && [[ "$terms" =~ ^[0-9]+$ ]]; then
            dterm=$((terms - xterms))
            ex_terms=$((ex_terms + terms)); ex_ref=$((ex_ref + xterms))
            ex_time=$(echo "$ex_time + $secs" | bc -l); ex_reftime=$(echo "$ex_reftime + $xsecs" | bc -l)
            tratio=$(printf "%.2f" "$(echo "$secs / $xsecs" | bc -l)")
            [ $dterm -ne 0 ] && ex_losses="$ex_losses $name($dterm)"
        fi
        [ "$ok" = ok ] || [ "$ok" = "" ] || wrong=$((wrong + 1))
        printf "%-24s %4s %4s | %6s %7s %8.3f %6s %8s %s\n" "  --exact" "" "" "$terms" "$lits" "$secs" "$dterm" "$tratio" "$ok"
    fi
done < "$REF"
echo
printf "heuristic: terms %d (reference %d, difference %+d), seconds %.3f (reference %.3f)\n" \
    $tot_terms $tot_ref $((tot_terms - tot_ref)) "$tot_time" "$tot_reftime"
echo "heuristic files with more terms than the reference:${losses:- none}; with fewer: $wins"
if [ $EXACT = 1 ]; then
    printf "exact (files the reference solved): terms %d (reference %d), seconds %.3f (reference %.3f)\n" \
        $ex_terms $ex_ref "$ex_time" "$ex_reftime"
    echo "exact files differing from the reference minimum:${ex_losses:- none}"
fi
echo "results failing verification: $wrong"
