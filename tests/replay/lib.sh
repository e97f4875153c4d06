# Shared pieces of the replay scenarios, sourced by each one after it has read
# its arguments:  source "$(dirname "$0")/lib.sh"
#
# A scratch folder ($work) removed on exit; the key lines every new game starts
# with; checks of the state dump that note each failure and report them all.

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail=0

# A press lasts one frame; 14 idle frames let the next scene enter and its
# 160 ms input lock open again. From the title to the hideout with the hero
# named "あ" (up from "あ" wraps to "バ", left from "バ" to "決定").
keys_to_the_hideout() {
    cat <<'KEYS'
5 -
1 return        # title: the title menu
14 -
1 return        # title menu: start from the beginning
14 -
1 return        # name entry: "あ"
14 -
1 up            # "バ"
14 -
1 left          # "決定"
14 -
1 return        # the hideout
14 -
KEYS
}

# The same, then out of the hideout onto floor 1, cell (1, 14), facing east.
keys_into_the_castle() {
    keys_to_the_hideout
    cat <<'KEYS'
1 up            # the last row: to the castle
14 -
1 return        # floor 1, cell (1, 14), facing east
14 -
KEYS
}

# Reads the state dump the checks below look at.
read_state() { state="$(tr -d '\n' < "$1")"; }

# Notes a failure unless the state dump matches the extended regular expression.
expect() {
    local what="$1" pattern="$2"
    if ! grep -Eq -- "$pattern" <<< "$state"; then
        echo "FAIL: $what (no match for $pattern)"
        fail=1
    fi
}

# Ends the scenario: on any failure the state dump and the game's stderr are
# shown and the status is 1; otherwise the message is printed.
finish() {
    if [[ $fail -ne 0 ]]; then
        echo "--- state"; cat "$work/state.json"
        echo "--- stderr"; cat "$work/stderr.txt"
        exit 1
    fi
    echo "ok: $1"
}

# True once process $1 has its own handler for signal number $2 in place (a
# signal sent before it would be lost or kill the run): /proc says so in
# SigCgt, one bit per signal caught.
catches() {
    local mask
    mask=$(awk '/^SigCgt/ { print $2 }' "/proc/$1/status" 2> /dev/null) || return 1
    [ -n "$mask" ] && (( (16#$mask >> ($2 - 1)) & 1 ))
}

# Window scenarios press keys in a virtual display: they are skipped (status 0)
# where xvfb-run, python3 or the XTest library is missing.
skip_without_virtual_display() {
    if ! command -v xvfb-run >/dev/null || ! command -v python3 >/dev/null ||
        ! python3 -c 'import ctypes; ctypes.CDLL("libXtst.so.6")' 2>/dev/null; then
        echo "skipped: needs xvfb-run, python3 and libXtst"
        exit 0
    fi
}

# Under the sanitizers a windowed run is not checked for leaks: the X11, GL and
# D-Bus libraries that SDL loads for a window (and unloads again) keep
# allocations to the end that cannot be told apart from ours. Leaks in the
# game's own code are caught by the headless runs and the soak.
window_asan="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
