# Sourced by the build scripts: `phase NAME COMMAND...` runs the command and prints its wall time
# as "phase: NAME: S s" (also when it fails, before the script stops on its status).
phase() {
  local name=$1
  shift
  local started=$SECONDS status=0
  "$@" || status=$?
  echo "phase: $name: $((SECONDS - started)) s" >&2
  return "$status"
}
