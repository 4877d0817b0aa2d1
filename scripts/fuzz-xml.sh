# Shared part of scripts/fuzz-xml-reader, scripts/fuzz-xml-plain-text, scripts/fuzz-xml-tree and
# scripts/fuzz-mathml. Sourced, not run.
#
# quorrin_fuzz <target> <name> <seconds> [dictionary]
#
# Builds the libFuzzer target with clang, the address and undefined-behaviour
# sanitizers, into build/fuzz, and runs it for the given number of seconds
# from the seed corpus fuzz/corpus-<name> and the inputs in
# fuzz/regressions/<name>. Inputs that find new paths are kept in
# build/fuzz/corpus-<name>. An input that crashes, exhausts memory or takes
# longer than 10 seconds is written to build/fuzz/artifacts-<name> and the
# script exits non-zero; copy it to fuzz/regressions/<name> once mended, where
# the library's tests replay it. Installs clang when it is missing.
source scripts/setup.sh

quorrin_fuzz() {
  local target="$1" name="$2" seconds="$3" dictionary="${4:-}"
  QUORRIN_PACKAGES+=(clang)
  quorrin_install_packages

  CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUORRIN_FUZZ=ON -DQUORRIN_TESTS=OFF -DQUORRIN_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
  cmake --build build/fuzz --target "$target" -j "$(nproc)"

  mkdir -p "build/fuzz/corpus-$name" "build/fuzz/artifacts-$name"
  local options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048
                 -artifact_prefix="build/fuzz/artifacts-$name/")
  [ -n "$dictionary" ] && options+=(-dict="$dictionary")
  "build/fuzz/fuzz/$target" "${options[@]}" \
    "build/fuzz/corpus-$name" "fuzz/corpus-$name" "fuzz/regressions/$name"
}
