# Sourced by .ci/run: a compiler cache kept outside the clone, between runs. Every build of a run
# is the same on a cold cache (ccache compiles and stores) as on a warm one; it only skips the
# compiles of files, flags and headers already seen. Paths are hashed relative to the clone, so
# a new clone elsewhere hits as well. VEYRUN_CCACHE_DIR=none builds without it.
if [ "${VEYRUN_CCACHE_DIR:-}" != none ] && command -v ccache >/dev/null; then
  export CCACHE_DIR=${VEYRUN_CCACHE_DIR:-$HOME/.cache/veyrun/ccache}
  export CCACHE_BASEDIR=$PWD
  export CCACHE_NOHASHDIR=1
  # The precompiled headers: their defines and time macros are the compiles' own; a fresh clone's
  # files are all new, which would otherwise send every compile through the preprocessor.
  export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
  export CCACHE_MAXSIZE=${VEYRUN_CCACHE_SIZE:-40G}
  export CMAKE_CXX_COMPILER_LAUNCHER=ccache CMAKE_C_COMPILER_LAUNCHER=ccache
  ccache --zero-stats >/dev/null
fi
