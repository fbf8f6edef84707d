#!/usr/bin/env bash
# Runs clang-tidy (the checks in .clang-tidy) over the project's own sources,
# with the dev preset's compile commands (the tree must be built: the build's
# dependency records say what each source was analysed from).  Non-zero on any
# finding.
# Usage: scripts/tidy.sh [file-regex]   (default: every library, app and tool)
# Environment: CMAKE_BUILD_PARALLEL_LEVEL (files at once, default every core).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
if [[ ! -f build/dev/compile_commands.json ]]; then
  scripts/setup.sh dev --no-build
  cmake --preset dev >/dev/null
fi
folders='Platform|Common|GfxLogicBridge|GameObjects|SkillSystem|ImpactSystem|SpatialSystem|AiSystem|ScriptableData|StorySystem|SceneLogic|GfxModule|ClientProtoBuf|ProtobufSerializer|Client|frontend|app|tools'
# The test peers' network side (tools/peerkit) is left out: its Boost.Asio
# coroutines need the coroutine support that this clang-tidy's front end
# lacks with libstdc++.  So is the lobby peer, whose nested records with
# member initialisers in optionals this front end rejects.
regex="${1:-^$root/(?!tools/(peerkit|lobbypeer)/)($folders)/}"
# The dev preset checks the standard library's indexing, which makes the
# parser's tables (built at compile time) take more evaluation steps than
# clang's default allows; GCC, which builds them, has no such bound.
# The unity batches the build compiles are analysed whole, each header once a
# batch; a finding is named by the source or header it is in.  A source (or
# batch) found clean is analysed again only once it, a header it includes,
# its compile command, the checks or clang-tidy change (the results are kept
# beside the compiler cache, TIDY_CACHE_DIR to put them elsewhere, keyed by
# paths relative to the checkout, so that a clone elsewhere finds them).
exec python3 scripts/tidy-cached.py -p build/dev -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" \
  ${TIDY_CACHE_DIR:+--cache "$TIDY_CACHE_DIR"} --extra-arg=-fconstexpr-steps=16000000 "$regex"
