#!/usr/bin/env bash
# Configures and builds (Ninja). BUILD_DIR chooses the folder, default build/app; the build uses
# every core unless CMAKE_BUILD_PARALLEL_LEVEL holds it to fewer jobs (a shared machine).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build/app}
# ccache hits across clones of the repository (CI builds in a fresh clone), also with the
# precompiled headers (the header is compiled afresh and its file is newer than the build's start).
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
# The test files name themselves relative to the clone (-fmacro-prefix-map, cmake/Tolmar.cmake):
# the map holds the clone's path but makes what is compiled the same in every clone.
export CCACHE_IGNOREOPTIONS='-fmacro-prefix-map=*'
cmake -S . -B "$BUILD_DIR" -G Ninja "$@"
# BUILD_TARGETS (space-separated) builds those targets alone.
cmake --build "$BUILD_DIR" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" ${BUILD_TARGETS:+--target $BUILD_TARGETS}
