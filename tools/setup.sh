# Sourced by ./run, ./test and .ci/run, from the project's root.

install_packages() {
    local package missing=()
    for package in $(grep -v '^#' packages.txt); do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing Debian packages: ${missing[*]}" >&2
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    # Waits its turn when another install is under way.
    local wait=(-o DPkg::Lock::Timeout=600)
    "${as_root[@]}" apt-get "${wait[@]}" update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "${wait[@]}" install -y -qq --no-install-recommends \
        "${missing[@]}" >&2
}

# How many compilers and tests run at once; JOBS=2 ./test leaves the machine to others.
jobs() { echo "${JOBS:-$(nproc)}"; }

# build PRESET [TARGET]: prints nothing when there is nothing to build, so that what follows stands alone.
build() {
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build --preset "$1" --parallel "$(jobs)" ${2:+--target "$2"} | without_idle_lines >&2
    return "${PIPESTATUS[0]}"
}

# Passes the build's lines on as they come, but for the check of the source folders and ninja's word that there
# was nothing to do.
without_idle_lines() {
    grep --line-buffered -v -x -e '\[[0-9]*/[0-9]*\] Re-checking globbed directories\.\.\.' -e 'ninja: no work to do\.' ||
        true
}
