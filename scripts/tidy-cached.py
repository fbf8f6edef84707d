#!/usr/bin/env python3
"""clang-tidy over the sources of a compile database, each clean result kept.

A source whose last analysis found nothing is analysed again only when
something it was analysed from has changed: its compile command, the bytes of
the source and of every header the build's dependency records list for its
object, the checks (.clang-tidy), the extra arguments or clang-tidy itself.
Sources with findings are never kept, so a finding is reported on every run.

Usage: tidy-cached.py -p BUILD_DIR [--jobs N] [--cache DIR]
                      [--clang-tidy PATH] [--extra-arg ARG]... REGEX
       tidy-cached.py --self-test

The dependency records are the ones Ninja keeps (`ninja -t deps`): the build
tree must have been built. A source whose object has no valid record is
analysed every time (and said so in the summary). A unity batch of the
database (a generated file of #include lines) stands for its sources: each is
analysed alone, with the batch's command, from the batch's dependencies.
"""

import argparse
import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import time

# Entries not used for this long are dropped at the end of a run.
STALE_AFTER_SECONDS = 30 * 24 * 3600


def default_cache():
    base = os.environ.get("CCACHE_DIR") or os.path.join(
        os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache"), "ccache")
    return os.path.join(base, "tidy")


def read_deps(build_dir, ninja):
    """Object path (relative to the build dir) -> list of its inputs, from Ninja's log."""
    try:
        out = subprocess.run([ninja, "-C", build_dir, "-t", "deps"], check=True, capture_output=True,
                             text=True).stdout
    except (OSError, subprocess.CalledProcessError) as e:
        print(f"tidy: no dependency records from {ninja} in {build_dir}: {e}", file=sys.stderr)
        return {}
    deps = {}
    current = None
    for line in out.splitlines():
        if not line:
            current = None
        elif not line.startswith(" "):
            target, _, rest = line.partition(": #deps")
            # A STALE record names inputs of an older build of the object.
            current = [] if rest.rstrip().endswith("(VALID)") else None
            if current is not None:
                deps[target] = current
        elif current is not None:
            current.append(line.strip())
    return deps


UNITY_LINE = re.compile(r'^#include "([^"]+)"\s*$')


def expand_unity(entry):
    """The entries of a unity batch's sources, or [entry] for any other source."""
    path = entry["file"]
    if "/Unity/" not in path:
        return [entry]
    try:
        with open(path) as f:
            lines = f.read().splitlines()
    except OSError:
        return [entry]
    sources = []
    for line in lines:
        stripped = line.strip()
        if not stripped or stripped.startswith("/*") or stripped.startswith("//"):
            continue
        match = UNITY_LINE.match(stripped)
        if not match:
            return [entry]
        # The project's batches name their sources relative to the batch file.
        source = match.group(1)
        if not os.path.isabs(source):
            source = os.path.normpath(os.path.join(os.path.dirname(os.path.join(entry.get("directory", ""), path)),
                                                   source))
        sources.append(source)
    expanded = []
    for source in sources:
        item = dict(entry, file=source, batch=path)
        if "arguments" in item:
            item["arguments"] = [source if a == path else a for a in item["arguments"]]
        else:
            item["command"] = " ".join(shlex.quote(source) if a == path else shlex.quote(a)
                                       for a in shlex.split(item["command"]))
        expanded.append(item)
    return expanded


def object_of(entry):
    args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    for i, arg in enumerate(args):
        if arg == "-o" and i + 1 < len(args):
            return args[i + 1]
        if arg.startswith("-o") and len(arg) > 2:
            return arg[2:]
    return None


class Hasher:
    """Content hashes of files, each file read once a run."""

    def __init__(self):
        self.memo = {}

    def of(self, path):
        digest = self.memo.get(path)
        if digest is None:
            try:
                with open(path, "rb") as f:
                    digest = hashlib.sha256(f.read()).hexdigest()
            except OSError:
                digest = "missing"
            self.memo[path] = digest
        return digest


def tool_identity(clang_tidy):
    try:
        version = subprocess.run([clang_tidy, "--version"], capture_output=True, text=True).stdout
    except OSError as e:
        sys.exit(f"tidy: cannot run {clang_tidy}: {e}")
    resolved = shutil.which(clang_tidy) or clang_tidy
    return version + resolved


def config_identity(source_dir):
    # clang-tidy reads the nearest .clang-tidy above each file; the project keeps one at its root.
    path = os.path.join(source_dir, ".clang-tidy")
    try:
        with open(path, "rb") as f:
            return hashlib.sha256(f.read()).hexdigest()
    except OSError:
        return "none"


def key_of(entry, build_dir, deps, hasher, common):
    """The cache key of one source, or None when its inputs are not known."""
    obj = object_of(entry)
    inputs = deps.get(obj) if obj else None
    if inputs is None:
        return None
    h = hashlib.sha256(common.encode())
    h.update(entry.get("command", " ".join(entry.get("arguments", []))).encode())
    h.update(entry["file"].encode())
    h.update(hasher.of(entry["file"]).encode())
    for dep in sorted(inputs):
        path = dep if os.path.isabs(dep) else os.path.normpath(os.path.join(build_dir, dep))
        h.update(path.encode())
        h.update(hasher.of(path).encode())
    return h.hexdigest()


def analyse(clang_tidy, database_dir, extra_args, path):
    cmd = [clang_tidy, "-p", database_dir, "-quiet"] + [f"--extra-arg={a}" for a in extra_args] + [path]
    proc = subprocess.run(cmd, capture_output=True, text=True)
    output = proc.stdout + proc.stderr
    # clang-tidy prints "N warnings generated." for warnings it then hides; a
    # finding is a diagnostic line.
    findings = re.search(r"(warning|error):", output) is not None
    return proc.returncode == 0 and not findings, output


def run(args):
    build_dir = os.path.abspath(args.p)
    try:
        with open(os.path.join(build_dir, "compile_commands.json")) as f:
            database = json.load(f)
    except (OSError, ValueError) as e:
        print(f"tidy: cannot read the compile database of {build_dir}: {e}", file=sys.stderr)
        return 2
    pattern = re.compile(args.regex)
    entries = {}
    for listed in database:
        listed = dict(listed, file=os.path.normpath(os.path.join(listed["directory"], listed["file"])))
        for entry in expand_unity(listed):
            if pattern.search(entry["file"]):
                entries[entry["file"]] = entry
    if not entries:
        # A database that lists none of the project's sources (a tree not yet
        # configured, or sources compiled only in combined batches) checks nothing.
        print(f"tidy: no source of {build_dir}/compile_commands.json matches {args.regex}", file=sys.stderr)
        return 2

    source_dir = args.source_dir or os.getcwd()
    common = "\0".join([tool_identity(args.clang_tidy), config_identity(source_dir)] + args.extra_arg)
    deps = read_deps(build_dir, args.ninja)
    hasher = Hasher()
    os.makedirs(args.cache, exist_ok=True)
    # clang-tidy reads each source's command from a database that lists the
    # sources themselves, batches taken apart.
    database_dir = os.path.join(build_dir, "tidy-database")
    os.makedirs(database_dir, exist_ok=True)
    with open(os.path.join(database_dir, "compile_commands.json"), "w") as f:
        json.dump([{k: v for k, v in e.items() if k != "batch"} for e in entries.values()], f, indent=1)

    todo = []
    kept = 0
    unknown = 0
    for path in sorted(entries):
        key = key_of(entries[path], build_dir, deps, hasher, common)
        if key is None:
            unknown += 1
            todo.append((path, None))
            continue
        marker = os.path.join(args.cache, key[:2], key)
        if os.path.exists(marker):
            os.utime(marker)
            kept += 1
        else:
            todo.append((path, marker))

    failed = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        futures = {pool.submit(analyse, args.clang_tidy, database_dir, args.extra_arg, path): (path, marker)
                   for path, marker in todo}
        for future in concurrent.futures.as_completed(futures):
            path, marker = futures[future]
            clean, output = future.result()
            if clean:
                if marker:
                    os.makedirs(os.path.dirname(marker), exist_ok=True)
                    with open(marker, "w") as f:
                        f.write(path + "\n")
            else:
                failed.append(path)
                sys.stdout.write(output if output.endswith("\n") else output + "\n")
                sys.stdout.flush()

    prune(args.cache)
    print(f"tidy: {len(entries)} sources, {len(todo)} analysed ({unknown} without dependency records), "
          f"{kept} unchanged since a clean analysis, {len(failed)} with findings")
    for path in sorted(failed):
        print(f"tidy: findings in {path}")
    return 1 if failed else 0


def prune(cache):
    now = time.time()
    for folder, _, files in os.walk(cache):
        for name in files:
            path = os.path.join(folder, name)
            try:
                if now - os.stat(path).st_mtime > STALE_AFTER_SECONDS:
                    os.remove(path)
            except OSError:
                pass


def self_test():
    """A tiny Ninja project with a stand-in clang-tidy that logs what it analyses."""
    ninja = shutil.which("ninja")
    cxx = shutil.which("c++") or shutil.which("g++")
    if not ninja or not cxx:
        print("self-test: needs ninja and a C++ compiler", file=sys.stderr)
        return 1
    with tempfile.TemporaryDirectory() as top:
        src = os.path.join(top, "src")
        build = os.path.join(top, "build")
        cache = os.path.join(top, "cache")
        os.makedirs(src)
        os.makedirs(build)
        files = {
            "shared.h": "inline int Shared() { return 1; }\n",
            "a.cpp": '#include "shared.h"\nint A() { return Shared(); }\n',
            "b.cpp": "int B() { return 2; }\n",
            "bad.cpp": "int Bad() { return 3; } // FINDING\n",
            "c.cpp": '#include "shared.h"\nint C() { return Shared(); }\n',
            "d.cpp": "int D() { return 4; }\n",
        }
        for name, text in files.items():
            with open(os.path.join(src, name), "w") as f:
                f.write(text)
        with open(os.path.join(src, ".clang-tidy"), "w") as f:
            f.write("Checks: '-*,bugprone-*'\n")
        log = os.path.join(top, "analysed.log")
        stub = os.path.join(top, "clang-tidy")
        with open(stub, "w") as f:
            f.write("#!/bin/sh\n"
                    'if [ "$1" = --version ]; then echo stub 1; exit 0; fi\n'
                    'for last; do :; done\n'
                    # like clang-tidy, it needs the source listed in the database of -p
                    'grep -q "\\"file\\": \\"$last\\"" "$2/compile_commands.json" || '
                    '{ echo "$last: error: not in the database"; exit 3; }\n'
                    f'echo "$last" >> {shlex.quote(log)}\n'
                    'if grep -q FINDING "$last"; then echo "$last:1:1: warning: planted [stub]"; exit 1; fi\n')
        os.chmod(stub, 0o755)
        rules = ["rule cxx", f"  command = {cxx} -MD -MF $out.d -c $in -o $out", "  deps = gcc",
                 "  depfile = $out.d", ""]
        for name in ("a", "b", "bad"):
            rules.append(f"build {name}.o: cxx {os.path.join(src, name + '.cpp')}")
        # c.cpp and d.cpp compile as one batch, as CMake writes it.
        os.makedirs(os.path.join(build, "Unity"))
        unity = os.path.join(build, "Unity", "unity_0_cxx.cxx")
        with open(unity, "w") as f:
            f.write("/* generated by CMake */\n\n" + "".join(
                f'#include "{os.path.join(src, n)}"\n\n' for n in ("c.cpp", "d.cpp")))
        rules.append(f"build unity_0.o: cxx {unity}")
        with open(os.path.join(build, "build.ninja"), "w") as f:
            f.write("\n".join(rules) + "\n")

        def build_tree():
            subprocess.run([ninja, "-C", build], check=True, capture_output=True)
            db = subprocess.run([ninja, "-C", build, "-t", "compdb", "cxx"], check=True, capture_output=True,
                                text=True).stdout
            with open(os.path.join(build, "compile_commands.json"), "w") as f:
                f.write(db)

        def tidy():
            open(log, "w").close()
            ns = argparse.Namespace(p=build, jobs=2, cache=cache, clang_tidy=stub, extra_arg=["-x"], ninja=ninja,
                                    regex=re.escape(src) + "/", source_dir=src)
            with open(os.devnull, "w") as quiet:
                saved = sys.stdout
                sys.stdout = quiet
                try:
                    status = run(ns)
                finally:
                    sys.stdout = saved
            with open(log) as f:
                return status, sorted(os.path.basename(line.strip()) for line in f if line.strip())

        failures = []

        def expect(what, got, want):
            if got != want:
                failures.append(f"{what}: got {got}, want {want}")

        build_tree()
        expect("a first run analyses every source, a batch's one by one, and fails on the finding", tidy(),
               (1, ["a.cpp", "b.cpp", "bad.cpp", "c.cpp", "d.cpp"]))
        expect("a second run analyses only the source with findings", tidy(), (1, ["bad.cpp"]))
        with open(os.path.join(src, "shared.h"), "a") as f:
            f.write("inline int More() { return 2; }\n")
        build_tree()
        expect("a changed header brings back the sources that include it, with their batch", tidy(),
               (1, ["a.cpp", "bad.cpp", "c.cpp", "d.cpp"]))
        with open(os.path.join(src, "bad.cpp"), "w") as f:
            f.write("int Bad() { return 3; }\n")
        build_tree()
        expect("a mended source passes and is kept", tidy(), (0, ["bad.cpp"]))
        expect("then nothing is analysed", tidy(), (0, []))
        with open(os.path.join(src, ".clang-tidy"), "a") as f:
            f.write("WarningsAsErrors: '*'\n")
        every = ["a.cpp", "b.cpp", "bad.cpp", "c.cpp", "d.cpp"]
        expect("changed checks bring back every source", tidy(), (0, every))
        os.remove(os.path.join(build, ".ninja_deps"))
        expect("without dependency records every source is analysed", tidy(), (0, every))

        for failure in failures:
            print("self-test: " + failure, file=sys.stderr)
        if failures:
            return 1
        print("self-test: passed")
        return 0


def main():
    if sys.argv[1:] == ["--self-test"]:
        return self_test()
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("-p", required=True, help="build tree with compile_commands.json and Ninja's records")
    parser.add_argument("-j", "--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--cache", default=default_cache())
    parser.add_argument("--clang-tidy", default="clang-tidy")
    parser.add_argument("--ninja", default="ninja")
    parser.add_argument("--extra-arg", action="append", default=[])
    parser.add_argument("--source-dir", help="where .clang-tidy is (default: the current folder)")
    parser.add_argument("regex", help="which sources, matched against their absolute paths")
    return run(parser.parse_args())


if __name__ == "__main__":
    sys.exit(main())
