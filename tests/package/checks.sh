# Shared by the package tests: a failure is counted and reported, the test goes on, and
# finish() turns the count into the exit status.
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# expect_equal WHAT ACTUAL EXPECTED
expect_equal() {
    [[ $2 == "$3" ]] || fail "$1: got \"$2\", expected \"$3\""
}

# expect_files ROOT PATH...: every path exists below ROOT.
expect_files() {
    local root=$1 path
    shift
    for path in "$@"; do
        [[ -e $root/$path ]] || fail "$path is missing"
    done
}

finish() {
    if ((failures > 0)); then
        echo "$failures check(s) failed"
        exit 1
    fi
    echo "all checks passed"
}
