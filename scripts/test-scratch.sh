# Sourced by the scripts that run tests (scripts/test.sh, scripts/run-shuffled.sh,
# .ci/run): the run's temporary folders, every test's among them, go in one
# parent folder, TMPDIR for the rest of the run, removed with what was left in
# it when the script exits (a killed or crashed test leaves its folder
# behind).  The parents of earlier runs whose script is gone (killed beyond
# its exit trap) are removed first.  A script that runs inside another's run
# keeps that run's parent.
if [[ -z "${CLIENT_TEST_SCRATCH_OWNER:-}" ]]; then
  client_scratch_base="${TMPDIR:-/tmp}"
  python3 "$(dirname "${BASH_SOURCE[0]}")/test-scratch.py" sweep "$client_scratch_base" "client-tests-" || true
  TMPDIR="$(mktemp -d "$client_scratch_base/client-tests-$$-XXXXXX")" || exit 1
  export TMPDIR
  export CLIENT_TEST_SCRATCH_OWNER=$$
  client_scratch_folder="$TMPDIR"
  trap 'rm -rf "$client_scratch_folder"' EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
fi
