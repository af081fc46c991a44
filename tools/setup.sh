# What ./play and ./check share. Sourced, with the project as the working directory.

game_packages=(
  g++ cmake ninja-build pkgconf
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libpugixml-dev
  libgles-dev libegl1 libgl1-mesa-dri
)
mapfile -t -O "${#game_packages[@]}" game_packages < <(grep -Ev '^(#|$)' tools/assets/packages.txt)

# Installs those of the given Debian packages that are not there yet.
install_missing() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian, so please see to these packages yourself: $*"
    return
  fi
  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Abbrev}' "$package" 2>/dev/null) == *[ih]i\ * ]] || missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0
  echo "Installing: ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  [[ ${missing[*]} != *:arm64* ]] || "${as_root[@]}" dpkg --add-architecture arm64
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}
