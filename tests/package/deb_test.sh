#!/usr/bin/env bash
# Builds the Debian package with CPack into a temporary folder and checks its control fields and
# file list with dpkg-deb, and lintian's verdict when lintian is installed.
# usage: deb_test.sh BUILD_DIR VERSION WITH_DESKTOP(ON|OFF)
set -uo pipefail
build=$1 version=$2 with_desktop=$3
source "$(dirname "$0")/checks.sh"

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
if ! cpack --config "$build/CPackConfig.cmake" -B "$out" > "$out/cpack.log" 2>&1; then
    cat "$out/cpack.log"
    fail "cpack"
    finish
fi
deb=$out/velto_${version}_$(dpkg --print-architecture).deb
[[ -f $deb ]] || { fail "cpack wrote no $(basename "$deb")"; finish; }

# --- control fields ------------------------------------------------------------------------
field() { dpkg-deb --field "$deb" "$1"; }
expect_equal "Package" "$(field Package)" velto
expect_equal "Version" "$(field Version)" "$version"
expect_equal "Section" "$(field Section)" science
expect_equal "Architecture" "$(field Architecture)" "$(dpkg --print-architecture)"
[[ $(field Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer \"$(field Maintainer)\" is not NAME <ADDRESS>"
[[ -n $(field Description) ]] || fail "no Description"
# Dependencies: the C and C++ runtime found in the binaries by dpkg-shlibdeps, and xdg-utils.
depends=$(field Depends)
needed=(xdg-utils libc6 libstdc++6)
[[ ! -x $build/bin/VELTO7 ]] || needed+=(libqt6widgets6)
depended=$(sed 's/ *([^)]*)//g; s/, */\n/g' <<<"$depends")
for package in "${needed[@]}"; do
    grep -qxF "$package" <<<"$depended" || fail "Depends \"$depends\" lacks $package"
done

# --- file list -----------------------------------------------------------------------------
files=$(dpkg-deb --contents "$deb" | awk '{ print $6 }' | sed 's|^\./|/|')
expected=(/usr/bin/velto /usr/lib/velto/VELTO2015_DLL.so /usr/share/man/man1/velto.1.gz
          /usr/share/bash-completion/completions/velto /usr/share/velto/docs/user-guide.md
          /usr/share/doc/velto/copyright /usr/share/doc/velto/changelog.gz
          /usr/share/doc/velto/examples/closed_pile_layered_si.vt7d)
if [[ $with_desktop == ON ]]; then
    expected+=(/usr/share/applications/velto.desktop /usr/share/mime/packages/velto.xml
               /usr/share/icons/hicolor/scalable/apps/velto.svg /usr/share/icons/hicolor/48x48/apps/velto.png)
fi
[[ ! -x $build/bin/VELTO7 ]] || expected+=(/usr/bin/VELTO7)
for path in "${expected[@]}"; do
    grep -qxF "$path" <<<"$files" || fail "the package lacks $path"
done
outside=$(grep -v '^/usr/' <<<"$files" | grep -vx '/')
expect_equal "files outside /usr" "$outside" ""
expect_equal "files under /usr/local" "$(grep '^/usr/local/' <<<"$files")" ""

# --- lintian ---------------------------------------------------------------------------------
if command -v lintian > /dev/null; then
    lintian --tag-display-limit 0 "$deb" > "$out/lintian.log" 2>&1
    cat "$out/lintian.log"
    errors=$(grep '^E: ' "$out/lintian.log")
    expect_equal "lintian errors" "$errors" ""
else
    echo "lintian is not installed: package not checked by it"
fi

finish
