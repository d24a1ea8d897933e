#!/usr/bin/env bash
# Installs VELTO into a temporary DESTDIR and uses the installed tree as a workstation does:
# the programs from its bin folder with LD_LIBRARY_PATH unset on an installed example, the manual
# page, bash completion, desktop entry, project file type and icons.
# usage: install_tree_test.sh BUILD_DIR VERSION WITH_DESKTOP(ON|OFF)
set -uo pipefail
build=$1 version=$2 with_desktop=$3
source "$(dirname "$0")/checks.sh"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
if ! DESTDIR=$root cmake --install "$build" --prefix /usr > "$root/install.log"; then
    cat "$root/install.log"
    fail "cmake --install"
    finish
fi
prefix=$root/usr
unset LD_LIBRARY_PATH
export PATH=$prefix/bin:/usr/bin:/bin

examples=share/doc/velto/examples
expect_files "$prefix" bin/velto lib/velto/VELTO2015_DLL.so \
    share/velto/docs/user-guide.md share/velto/docs/technical-manual.md \
    $examples/pipe_sand_over_clay_english.vt7d $examples/pipe_sand_over_clay_english.cpt \
    share/man/man1/velto.1.gz share/bash-completion/completions/velto \
    share/doc/velto/copyright share/doc/velto/changelog.gz
[[ ! -x $build/bin/VELTO7 ]] || expect_files "$prefix" bin/VELTO7
# The programs look for libraries only in fixed places: every RUNPATH entry of the built and
# the installed programs is absolute or relative to the program ($ORIGIN), none empty (the
# current directory).
for program in "$build"/bin/velto "$build"/bin/VELTO7 "$prefix"/bin/*; do
    [[ -x $program ]] || continue
    runpath=$(readelf -d "$program" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]$/\1/p')
    [[ -n $runpath ]] || continue
    IFS=: read -r -a entries <<<"$runpath:"
    for entry in "${entries[@]}"; do
        if [[ $entry != /* && $entry != '$ORIGIN'* ]]; then
            fail "$program: RUNPATH \"$runpath\" has the entry \"$entry\""
            break
        fi
    done
done
leftovers=$(find "$prefix/$examples" -name '*.vt7o' -o -name '*.vt7p' -o -name '*.gwi')
expect_equal "run results among the installed examples" "$leftovers" ""

# --- the installed velto -------------------------------------------------------------------
expect_equal "velto --version" "$(velto --version)" "velto $version"
example=$prefix/$examples/pipe_sand_over_clay_english
if ! velto run "$example.vt7d" > "$root/run.log" 2>&1; then
    cat "$root/run.log"
    fail "the installed velto run"
fi
[[ -s $example.vt7o && -s $example.vt7p ]] || fail "the installed run wrote no report or plot data file"

# The same example run by the program of the build tree gives the same plot data file.
mkdir "$root/from_build"
cp "$example.vt7d" "$example.cpt" "$root/from_build/"
"$build/bin/velto" run "$root/from_build/pipe_sand_over_clay_english.vt7d" > /dev/null 2>&1 ||
    fail "the build tree's velto run"
cmp -s "$example.vt7p" "$root/from_build/pipe_sand_over_clay_english.vt7p" ||
    fail "installed and build-tree runs wrote different plot data files"

# --- the installed VELTO7 ------------------------------------------------------------------
# Started offscreen on the installed example, with its settings in the temporary folder, it
# opens the project and keeps running until it is ended.
if [[ -x $prefix/bin/VELTO7 ]]; then
    XDG_CONFIG_HOME=$root/config QT_QPA_PLATFORM=offscreen VELTO7 "$example.vt7d" > "$root/velto7.log" 2>&1 &
    program=$!
    sleep 3
    if kill -0 "$program" 2> /dev/null; then
        kill "$program"
        wait "$program"
    else
        wait "$program"
        fail "the installed VELTO7 ended at its start with status $?: $(cat "$root/velto7.log")"
    fi
fi

# --- manual pages --------------------------------------------------------------------------
# Rendered as man does, with roff warnings switched on: a warning is a fault of the page.
[[ ! -x $build/bin/VELTO7 ]] || expect_files "$prefix" share/man/man1/VELTO7.1.gz
for page in "$prefix"/share/man/man1/*.1.gz; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 > /dev/null)
    expect_equal "roff warnings of $(basename "$page")" "$warnings" ""
done
# velto's page holds the usage and options of every command that velto --help lists.
page=$prefix/share/man/man1/velto.1.gz
LC_ALL=C MANWIDTH=200 man -l -P cat "$page" > "$root/velto.txt" 2>&1
commands=$(velto --help | awk '/^commands:/ { listed = 1; next } listed && /^  [a-z]/ { print $1 } listed && /^$/ { exit }')
[[ -n $commands ]] || fail "velto --help lists no commands"
for command in $commands; do
    usage=$(velto "$command" --help | sed -n 's/^usage: //p')
    grep -qF -- "$usage" "$root/velto.txt" || fail "the manual page lacks \"$usage\""
done
grep -qF -- "--jobs N" "$root/velto.txt" || fail "the manual page lacks the --jobs option of velto run"

# --- bash completion -----------------------------------------------------------------------
# complete WORDS...: what the completion offers for the last word.
complete_words() {
    bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _velto; printf "%s\n" "${COMPREPLY[@]}" | sort' \
        completion "$prefix/share/bash-completion/completions/velto" "$@" 2>/dev/null | tr '\n' ' '
}
expect_equal "completion of the command word" "$(complete_words velto '')" \
    "$(printf '%s\n' $commands --help --version | sort | tr '\n' ' ')"
expect_equal "completion of run's options" "$(complete_words velto run --)" "--help --jobs "
mkdir -p "$root/completion/folder"
touch "$root/completion/pile.vt7d" "$root/completion/pile.cpt" "$root/completion/notes.txt"
expect_equal "completion of run's project files" "$(cd "$root/completion" && complete_words velto run '')" \
    "folder pile.vt7d "

# --- desktop integration -------------------------------------------------------------------
if [[ $with_desktop == ON ]]; then
    expect_files "$prefix" share/applications/velto.desktop share/mime/packages/velto.xml \
        share/icons/hicolor/scalable/apps/velto.svg
    for size in 16 22 24 32 48 64 128 256; do
        icon=$prefix/share/icons/hicolor/${size}x${size}/apps/velto.png
        # A PNG stores its width and height as 32-bit big-endian numbers at bytes 16 to 23.
        dimensions=$(od -An -tu1 -j16 -N8 "$icon" 2>/dev/null | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }')
        expect_equal "size of $icon" "$dimensions" "${size}x${size}"
    done
    if command -v desktop-file-validate > /dev/null; then
        result=$(desktop-file-validate "$prefix/share/applications/velto.desktop" 2>&1)
        expect_equal "desktop-file-validate" "$result" ""
    else
        echo "desktop-file-validate is not installed: desktop entry not validated"
    fi
    # The shared MIME database built from the installed type knows .vt7d projects.
    if command -v update-mime-database > /dev/null; then
        update-mime-database "$prefix/share/mime" > "$root/mime.log" 2>&1 || fail "update-mime-database: $(cat "$root/mime.log")"
        grep -q ':application/x-velto-project:\*\.vt7d$' "$prefix/share/mime/globs2" ||
            fail "the MIME database does not map *.vt7d to application/x-velto-project"
    fi
fi

finish
