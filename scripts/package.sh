#!/usr/bin/env bash
# Builds the Debian package build-deb/marquill_VERSION-1_ARCH.deb from the tree as it stands
# (uncommitted changes too, build folders left out) and checks it with lintian.
#   scripts/package.sh        build and check
#   scripts/package.sh test   also unpack it into a throwaway root, check its files and start the
#                             unpacked editor on Qt's offscreen platform; skipped, saying why, where
#                             the dpkg tools cannot be had (CI runs this)
# Installs the packaging tools and build dependencies it lacks (apt-get; sudo when not root); where
# it cannot, it says which are missing and how to install them. The tests are not built: run
# scripts/test.sh for them. DEB_BUILD_OPTIONS=parallel=N sets the build's jobs (all cores by default).
set -euo pipefail
cd "$(dirname "$0")/.."
top=$PWD
out=$top/build-deb

fail() { echo "package.sh: $*" >&2; exit 1; }
# Tools that cannot be had fail a package build but skip the test.
unavailable() {
  [ "${1:-}" = test ] && { echo "package.sh: skipped: $2"; exit 0; }
  fail "$2"
}
mode=${1:-}
case $mode in
  "" | test) ;;
  *) echo "usage: scripts/package.sh [test]" >&2; exit 2 ;;
esac

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
# Installs the named packages, or says which are missing and how to install them.
install_or_explain() {
  local what=$1; shift
  if command -v apt-get >/dev/null && { [ ${#sudo_cmd[@]} -eq 0 ] || command -v sudo >/dev/null; } &&
     "${sudo_cmd[@]}" apt-get update && DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y \
       --no-install-recommends "$@"; then
    return 0
  fi
  unavailable "$mode" "missing $what: $*; install them with: sudo apt-get install $*"
}

command -v dpkg-query >/dev/null || unavailable "$mode" "this needs a Debian system with dpkg and apt"
tools=(dpkg-dev debhelper lintian)
missing=()
for p in "${tools[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] || install_or_explain "packaging tools" "${missing[@]}"

# debian/changelog must name the version CMakeLists.txt sets, the one place it is set.
version=$(sed -n 's/^project(Marquill VERSION \([^ )]*\).*/\1/p' CMakeLists.txt)
[ -n "$version" ] || fail "no project VERSION in CMakeLists.txt"
packaged=$(dpkg-parsechangelog -l debian/changelog -S Version)
[ "${packaged%-*}" = "$version" ] ||
  fail "debian/changelog has version $packaged but CMakeLists.txt has $version: add a changelog entry for $version-1"

# The build dependencies, less those only the tests need.
if ! unmet=$(dpkg-checkbuilddeps -Pnocheck 2>&1); then
  needed=$(sed -n 's/.*Unmet build dependencies: //p' <<<"$unmet" | sed 's/([^)]*)//g; s/<[^>]*>//g; s/|/ /g')
  [ -n "$needed" ] || fail "$unmet"
  # shellcheck disable=SC2086 # one word a package
  install_or_explain "build dependencies" $needed
fi

arch=$(dpkg-architecture -q DEB_HOST_ARCH)
deb=$out/marquill_${packaged}_${arch}.deb
rm -rf "$out"
source_dir=$out/marquill-$version
mkdir -p "$source_dir"
if git -C "$top" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git -C "$top" ls-files -z --cached --others --exclude-standard |
    (cd "$top" && xargs -0 sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh) |
    tar -C "$top" --null -T - -cf - | tar -C "$source_dir" -xf -
else
  tar -C "$top" --exclude='./build*' --exclude=./.git --exclude='./obj-*' -cf - . | tar -C "$source_dir" -xf -
fi

options="nocheck ${DEB_BUILD_OPTIONS:-}"
[[ $options == *parallel=* ]] || options+=" parallel=$(nproc)"
(cd "$source_dir" && DEB_BUILD_OPTIONS=$options dpkg-buildpackage -b -us -uc -Pnocheck)
[ -f "$deb" ] || fail "dpkg-buildpackage made no $deb"
rm -rf "$source_dir"

lintian --fail-on error,warning --info "$out"/marquill_"${packaged}"_"${arch}".changes
echo "package.sh: $deb built; lintian reports no error and no warning"

[ "$mode" = test ] || exit 0

# The package unpacked into a throwaway root: its files in place, the programs run from there.
root=$out/root
home=$out/home
dpkg -x "$deb" "$root"
mkdir -p "$home"
for f in usr/bin/marquill usr/bin/pagesnip usr/bin/marquill-relay \
         usr/share/applications/org.example.marquill.desktop \
         usr/share/icons/hicolor/scalable/apps/marquill.svg usr/share/icons/hicolor/48x48/apps/marquill.png \
         usr/share/metainfo/org.example.marquill.metainfo.xml \
         usr/share/man/man1/marquill.1.gz usr/share/man/man1/pagesnip.1.gz usr/share/man/man1/marquill-relay.1.gz \
         usr/share/marquill/help/marquill.html usr/share/marquill/template/initial.htm \
         usr/share/doc/marquill/copyright; do
  [ -f "$root/$f" ] || fail "the package lacks /$f"
done
desktop-file-validate "$root/usr/share/applications/org.example.marquill.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.example.marquill.metainfo.xml"
# Every library the programs need is one the package depends on, so apt can install them all.
apt-get install --simulate "$deb" >/dev/null || fail "apt cannot install $deb on this machine"

run() { env -i HOME="$home" PATH=/usr/bin:/bin QT_QPA_PLATFORM=offscreen "$@"; }
[ "$(run "$root/usr/bin/marquill" --version)" = "marquill $version" ] || fail "the unpacked marquill --version is wrong"
[ "$(run "$root/usr/bin/pagesnip" --version)" = "pagesnip $version" ] || fail "the unpacked pagesnip --version is wrong"
printf '<P>packaged</P>\n' >"$home/page.htm"
# The editor's window stays up until it is stopped; an editor that exits at once has failed.
status=0
(cd "$home" && run timeout 3 "$root/usr/bin/marquill" page.htm) || status=$?
[ "$status" -eq 124 ] || fail "the unpacked editor exited with status $status instead of showing its window"
[ -d "$home/.config/marquill" ] || fail "the unpacked editor made no settings folder under ~/.config"
[ ! -e "$root/usr/bin/marquill.ini" ] || fail "the unpacked editor keeps its settings in /usr/bin"
echo "package.sh: the unpacked package's files are in place and its editor starts"
