# Shared set-up of scripts/test and scripts/run: installs the Debian packages
# the build needs when any is missing, and configures and builds one tree.
# Sourced, not run.

QUORRIN_PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libwxgtk3.2-dev libcairo2-dev libpango1.0-dev libxerces-c-dev libsqlite3-dev zlib1g-dev
  libboost-dev libboost-graph-dev libexpat1-dev libgmp-dev libflint-dev libgif-dev libagg-dev
  libpng-dev libjpeg-dev libtiff-dev xvfb xauth texlive-latex-base fonts-dejavu-core unzip
  gettext wx-common poppler-utils xclip
  # The consumers that compile and run generated code in the export tests.
  gcc g++ openjdk-17-jdk-headless mono-mcs mono-runtime nodejs
  # The algebra system and the Basic interpreter that re-read generated
  # Maxima procedures and Visual Basic and VBA functions in the export tests.
  maxima libreoffice-core
  # The browser that loads exported pages with their support script.
  chromium
  # The EPS tests' renderer and the metrics of the fonts it renders with,
  # which the build puts beside the program; the locale sources from which
  # they compile a language that writes decimal commas.
  ghostscript fonts-urw-base35 locales
  # The decoder that reads the exported images, animations and the
  # clipboard's pictures back.
  python3-pil
  # The HTTP client of the online services with its TLS, the digests of
  # update files, the trust store, and the tests' HTTPS server.
  libcurl4-openssl-dev libssl-dev openssl ca-certificates
  # The writer of enhanced metafiles, and the independent readers of the
  # exported metafiles and SVG files.
  libuemf-dev emf2svg librsvg2-bin
  # The outside drag benchmark watches what the X server draws (it moves
  # the pointer through the test extension below).
  libx11-dev libxdamage-dev
  # The linker that links the large test programs fast.
  lld
  # The symbolic engine the algebra benchmark measures ours against; linked by
  # that benchmark only, never by the program.
  libginac-dev
  # The X server's test extension, through which the tests click as another
  # input device while the program's thread waits on the network.
  libxtst-dev
)

quorrin_install_packages() {
  local missing=()
  local package
  for package in "${QUORRIN_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$package")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  echo "Installing missing packages: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
  fi
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# quorrin_phase <name>: prints how long the phase that ends now took, so that
# a run's log shows where its time went.
quorrin_phase_start=$SECONDS
quorrin_phase() {
  echo "== $1 took $((SECONDS - quorrin_phase_start)) s"
  quorrin_phase_start=$SECONDS
}

# quorrin_build <build folder> <cmake arguments...> [-- <build arguments...>]
quorrin_build() {
  local folder="$1"
  shift
  local configure=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do
    configure+=("$1")
    shift
  done
  [ $# -gt 0 ] && shift
  cmake -S . -B "$folder" -G Ninja "${configure[@]}"
  quorrin_phase configure
  cmake --build "$folder" -j "$(nproc)" "$@"
  quorrin_phase build
}
