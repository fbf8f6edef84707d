#!/usr/bin/env python3
"""clang-tidy over the sources of a compile database, each clean result kept.

A source whose last analysis found nothing is analysed again only when
something it was analysed from has changed: its compile command, the bytes of
the source and of every header the build's dependency records list for its
object, the checks (.clang-tidy), the extra arguments or clang-tidy itself.
Sources with findings are never kept, so a finding is reported on every run.

Usage: tidy-cached.py -p BUILD_DIR [--jobs N] [--cache DIR] [--per-source]
                      [--clang-tidy PATH] [--extra-arg ARG]... REGEX
       tidy-cached.py --self-test

The dependency records are the ones Ninja keeps (`ninja -t deps`): the build
tree must have been built. A source whose object has no valid record is
analysed every time (and said so in the summary). A unity batch of the
database (a generated file of #include lines) is analysed whole, as the build
compiles it, so each header it includes is analysed once a batch rather than
once a source; its findings are named by the source (or header) they are in.
A batch only some of whose sources the regex takes, or every batch with
--per-source, is taken apart: each of its sources is analysed alone, with the
batch's command, from the batch's dependencies.

The keys name the checkout and the build tree by placeholders, as the
compiler cache does with CCACHE_BASEDIR: a clone in another folder finds the
results of this one.
"""

import argparse
import concurrent.futures
import hashlib
import io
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


def batch_sources(entry):
    """The sources of a unity batch, or None for any other source."""
    path = entry["file"]
    if "/Unity/" not in path:
        return None
    try:
        with open(path) as f:
            lines = f.read().splitlines()
    except OSError:
        return None
    sources = []
    for line in lines:
        stripped = line.strip()
        if not stripped or stripped.startswith("/*") or stripped.startswith("//"):
            continue
        match = UNITY_LINE.match(stripped)
        if not match:
            return None
        # The project's batches name their sources relative to the batch file.
        source = match.group(1)
        if not os.path.isabs(source):
            source = os.path.normpath(os.path.join(os.path.dirname(os.path.join(entry.get("directory", ""), path)),
                                                   source))
        sources.append(source)
    return sources or None


def expand_unity(entry, sources=None):
    """The entries of a unity batch's sources, or [entry] for any other source."""
    path = entry["file"]
    if sources is None:
        sources = batch_sources(entry)
    if sources is None:
        return [entry]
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


class Portable:
    """Text with the checkout's and the build tree's folders put as placeholders,
    so that a key made in one clone is the key of the same source in another."""

    def __init__(self, source_dir, build_dir):
        roots = sorted({(os.path.normpath(build_dir), "<build>"), (os.path.normpath(source_dir), "<source>")},
                       key=lambda pair: -len(pair[0]))
        # A folder counts only whole: /work/tree is not the start of /work/tree2.
        self.patterns = [(re.compile(re.escape(root) + r"(?![\w.+-])"), name) for root, name in roots]

    def __call__(self, text):
        for pattern, name in self.patterns:
            text = pattern.sub(name, text)
        return text


def key_of(entry, build_dir, deps, hasher, common, portable):
    """The cache key of one source or batch, or None when its inputs are not known."""
    obj = object_of(entry)
    inputs = deps.get(obj) if obj else None
    if inputs is None:
        return None
    h = hashlib.sha256(common.encode())
    h.update(portable(entry.get("command", " ".join(entry.get("arguments", [])))).encode())
    h.update(portable(entry["file"]).encode())
    h.update(hasher.of(entry["file"]).encode())
    for dep in sorted(inputs):
        path = dep if os.path.isabs(dep) else os.path.normpath(os.path.join(build_dir, dep))
        h.update(portable(path).encode())
        h.update(hasher.of(path).encode())
    return h.hexdigest()


DIAGNOSTIC = re.compile(r"^(/.+?):(\d+):(\d+): (warning|error|note): ")
LOOSE_FINDING = re.compile(r"(warning|error):")


def analyse(clang_tidy, database_dir, extra_args, path, batch, config):
    """Runs clang-tidy on one source or batch: (clean, output, the files with findings).

    Findings are named by the file they are in, its path made plain (a
    batch's sources are included by a path relative to the batch).  The
    diagnostics of a batch file itself, which only includes its sources (an
    #include of a .cpp file), are not findings."""
    cmd = [clang_tidy, "-p", database_dir, "-quiet"] + [f"--extra-arg={a}" for a in extra_args]
    # A batch is in the build tree, which need not be inside the checkout: it
    # takes the checkout's checks, as its sources would.
    if batch and config:
        cmd.append(f"--config-file={config}")
    proc = subprocess.run(cmd + [path], capture_output=True, text=True)
    lines = []
    files = set()
    batch_only = False
    skipping = False
    for line in (proc.stdout + proc.stderr).splitlines():
        match = DIAGNOSTIC.match(line)
        if match:
            where = os.path.normpath(match.group(1))
            line = where + line[len(match.group(1)):]
            if match.group(4) != "note":
                skipping = batch and where == path
                if skipping:
                    batch_only = True
                else:
                    files.add(where)
        elif skipping and line.startswith(("Error while processing", "Suppressed ", "Use -header-filter")):
            continue
        if not skipping:
            lines.append(line)
    output = "\n".join(lines)
    if not files:
        # clang-tidy prints "N warnings generated." for warnings it then hides;
        # a finding is a diagnostic line, or a failure with none (a crash).
        if batch:
            failed = proc.returncode != 0 and not batch_only or LOOSE_FINDING.search(output) is not None
        else:
            failed = proc.returncode != 0 or LOOSE_FINDING.search(output) is not None
        if failed:
            files.add(path)
    return not files, output, sorted(files)


def run(args):
    build_dir = os.path.abspath(args.p)
    try:
        with open(os.path.join(build_dir, "compile_commands.json")) as f:
            database = json.load(f)
    except (OSError, ValueError) as e:
        print(f"tidy: cannot read the compile database of {build_dir}: {e}", file=sys.stderr)
        return 2
    pattern = re.compile(args.regex)
    # What is analysed: a source alone, or a batch whole when the regex takes
    # every one of its sources (path -> (entry, the sources it stands for)).
    units = {}
    sources = set()
    for listed in database:
        listed = dict(listed, file=os.path.normpath(os.path.join(listed["directory"], listed["file"])))
        batch = batch_sources(listed)
        if batch is not None and not args.per_source and all(pattern.search(s) for s in batch):
            units[listed["file"]] = (listed, batch)
            sources.update(batch)
            continue
        for entry in expand_unity(listed, batch):
            if pattern.search(entry["file"]):
                units[entry["file"]] = (entry, [entry["file"]])
                sources.add(entry["file"])
    if not units:
        # A database that lists none of the project's sources (a tree not yet
        # configured, or sources compiled only in combined batches) checks nothing.
        print(f"tidy: no source of {build_dir}/compile_commands.json matches {args.regex}", file=sys.stderr)
        return 2

    source_dir = os.path.abspath(args.source_dir or os.getcwd())
    portable = Portable(source_dir, build_dir)
    common = "\0".join([tool_identity(args.clang_tidy), config_identity(source_dir)] + args.extra_arg)
    deps = read_deps(build_dir, args.ninja)
    hasher = Hasher()
    os.makedirs(args.cache, exist_ok=True)
    # clang-tidy reads each unit's command from a database that lists the
    # units themselves: the batches analysed whole, the others taken apart.
    database_dir = os.path.join(build_dir, "tidy-database")
    os.makedirs(database_dir, exist_ok=True)
    with open(os.path.join(database_dir, "compile_commands.json"), "w") as f:
        json.dump([{k: v for k, v in e.items() if k != "batch"} for e, _ in units.values()], f, indent=1)

    todo = []
    kept = 0
    unknown = 0
    for path in sorted(units):
        key = key_of(units[path][0], build_dir, deps, hasher, common, portable)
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

    config = os.path.join(source_dir, ".clang-tidy")
    config = config if os.path.isfile(config) else None
    failed = set()
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        futures = {pool.submit(analyse, args.clang_tidy, database_dir, args.extra_arg, path,
                               units[path][1] != [path], config): (path, marker)
                   for path, marker in todo}
        for future in concurrent.futures.as_completed(futures):
            path, marker = futures[future]
            clean, output, files = future.result()
            if clean:
                if marker:
                    os.makedirs(os.path.dirname(marker), exist_ok=True)
                    with open(marker, "w") as f:
                        f.write(portable(path) + "\n")
            else:
                failed.update(files)
                sys.stdout.write(output if output.endswith("\n") else output + "\n")
                sys.stdout.flush()

    prune(args.cache)
    batches = sum(1 for _, batch in units.values() if len(batch) > 1)
    print(f"tidy: {len(sources)} sources in {len(units)} units ({batches} unity batches analysed whole), "
          f"{len(todo)} units analysed ({unknown} without dependency records), "
          f"{kept} unchanged since a clean analysis, {len(failed)} files with findings")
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
        cache = os.path.join(top, "cache")
        log = os.path.join(top, "analysed.log")
        stub = os.path.join(top, "clang-tidy")
        # Like clang-tidy: it needs the file listed in the database of -p, it
        # reports a finding in the file it is given or in a file that one
        # includes (named by the path it was included by), and it warns of an
        # #include of a .cpp file in the file it is given.
        with open(stub, "w") as f:
            f.write(f"""#!{sys.executable}
import json, os, re, sys
if sys.argv[1:] == ["--version"]:
    print("stub 1")
    sys.exit(0)
path = sys.argv[-1]
if path not in [e["file"] for e in json.load(open(os.path.join(sys.argv[2], "compile_commands.json")))]:
    print(path + ": error: not in the database")
    sys.exit(3)
with open({log!r}, "a") as f:
    f.write(path + "\\n")
status = 0
def check(name, text):
    global status
    if "FINDING" in text:
        print(name + ":1:1: warning: planted [stub]")
        status = 1
text = open(path).read()
check(path, text)
for number, line in enumerate(text.splitlines(), 1):
    m = re.match(r'#include "(.+)"', line)
    if m:
        included = os.path.join(os.path.dirname(path), m.group(1))
        if included.endswith(".cpp"):
            print(f"{{path}}:{{number}}:1: warning: suspicious #include of file with '.cpp' extension [stub]")
            status = 1
        check(included, open(included).read())
sys.exit(status)
""")
        os.chmod(stub, 0o755)
        files = {
            "shared.h": "inline int Shared() { return 1; }\n",
            "a.cpp": '#include "shared.h"\nint A() { return Shared(); }\n',
            "b.cpp": "int B() { return 2; }\n",
            "bad.cpp": "int Bad() { return 3; } // FINDING\n",
            "c.cpp": '#include "shared.h"\nint C() { return Shared(); }\n',
            "d.cpp": "int D() { return 4; }\n",
            ".clang-tidy": "Checks: '-*,bugprone-*'\n",
        }

        def make_tree(root):
            src = os.path.join(root, "src")
            build = os.path.join(root, "build")
            os.makedirs(os.path.join(build, "Unity"))
            os.makedirs(src, exist_ok=True)
            for name, text in files.items():
                with open(os.path.join(src, name), "w") as f:
                    f.write(text)
            rules = ["rule cxx", f"  command = {cxx} -I{src} -MD -MF $out.d -c $in -o $out", "  deps = gcc",
                     "  depfile = $out.d", ""]
            for name in ("a", "b", "bad"):
                rules.append(f"build {name}.o: cxx {os.path.join(src, name + '.cpp')}")
            # c.cpp and d.cpp compile as one batch, as the project writes it:
            # relative to the batch file.
            unity = os.path.join(build, "Unity", "unity_0_cxx.cxx")
            with open(unity, "w") as f:
                f.write("".join(f'#include "../../src/{n}"\n' for n in ("c.cpp", "d.cpp")))
            rules.append(f"build unity_0.o: cxx {unity}")
            with open(os.path.join(build, "build.ninja"), "w") as f:
                f.write("\n".join(rules) + "\n")
            return src, build

        def build_tree(build):
            subprocess.run([ninja, "-C", build], check=True, capture_output=True)
            db = subprocess.run([ninja, "-C", build, "-t", "compdb", "cxx"], check=True, capture_output=True,
                                text=True).stdout
            with open(os.path.join(build, "compile_commands.json"), "w") as f:
                f.write(db)

        def tidy(tree, regex=None, per_source=False):
            src, build = tree
            open(log, "w").close()
            ns = argparse.Namespace(p=build, jobs=2, cache=cache, clang_tidy=stub, extra_arg=["-x"], ninja=ninja,
                                    regex=regex or re.escape(src) + "/", source_dir=src, per_source=per_source)
            saved = sys.stdout
            sys.stdout = captured = io.StringIO()
            try:
                status = run(ns)
            finally:
                sys.stdout = saved
            with open(log) as f:
                analysed = sorted(os.path.basename(line.strip()) for line in f if line.strip())
            named = sorted(line.split(src + "/", 1)[-1] for line in captured.getvalue().splitlines()
                           if line.startswith("tidy: findings in "))
            return status, analysed, named

        failures = []

        def expect(what, got, want):
            if got != want:
                failures.append(f"{what}: got {got}, want {want}")

        tree = make_tree(os.path.join(top, "first"))
        src, build = tree
        build_tree(build)
        batch = "unity_0_cxx.cxx"
        expect("a first run analyses every source, a batch whole, and fails on the finding", tidy(tree),
               (1, ["a.cpp", "b.cpp", "bad.cpp", batch], ["bad.cpp"]))
        expect("a second run analyses only the source with findings", tidy(tree), (1, ["bad.cpp"], ["bad.cpp"]))
        with open(os.path.join(src, "shared.h"), "a") as f:
            f.write("inline int More() { return 2; }\n")
        build_tree(build)
        expect("a changed header brings back the sources that include it, and their batch", tidy(tree),
               (1, ["a.cpp", "bad.cpp", batch], ["bad.cpp"]))
        with open(os.path.join(src, "bad.cpp"), "w") as f:
            f.write("int Bad() { return 3; }\n")
        build_tree(build)
        expect("a mended source passes and is kept", tidy(tree), (0, ["bad.cpp"], []))
        expect("then nothing is analysed", tidy(tree), (0, [], []))
        expect("a batch the regex takes in part is taken apart", tidy(tree, re.escape(src) + r"/(?!d\.cpp)"),
               (0, ["c.cpp"], []))
        expect("each source of a batch alone on asking (the other's result kept from the run before)",
               tidy(tree, per_source=True), (0, ["d.cpp"], []))

        # The same tree in another folder, built there: every result is found.
        files["shared.h"] += "inline int More() { return 2; }\n"
        files["bad.cpp"] = "int Bad() { return 3; }\n"
        clone = make_tree(os.path.join(top, "second"))
        build_tree(clone[1])
        expect("a copy of the checkout in another folder finds the results of the first", tidy(clone), (0, [], []))

        with open(os.path.join(src, "d.cpp"), "a") as f:
            f.write("// FINDING\n")
        build_tree(build)
        expect("a finding inside a batch is named by its source", tidy(tree), (1, [batch], ["d.cpp"]))
        with open(os.path.join(src, "d.cpp"), "w") as f:
            f.write(files["d.cpp"])
        build_tree(build)
        with open(os.path.join(src, ".clang-tidy"), "a") as f:
            f.write("WarningsAsErrors: '*'\n")
        every = ["a.cpp", "b.cpp", "bad.cpp", batch]
        expect("changed checks bring back every source", tidy(tree), (0, every, []))
        os.remove(os.path.join(build, ".ninja_deps"))
        expect("without dependency records every source is analysed", tidy(tree), (0, every, []))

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
    parser.add_argument("--source-dir", help="the checkout, where .clang-tidy is (default: the current folder)")
    parser.add_argument("--per-source", action="store_true",
                        help="analyse each source of a unity batch alone rather than the batch whole")
    parser.add_argument("regex", help="which sources, matched against their absolute paths")
    return run(parser.parse_args())


if __name__ == "__main__":
    sys.exit(main())
