#!/bin/sh
# Builds the suite under AddressSanitizer and UndefinedBehaviorSanitizer and runs
# every test. ccache is shared between clones on one machine.
set -eu
cd "$(dirname "$0")/.."
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan
