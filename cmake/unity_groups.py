#!/usr/bin/env python3
"""Splits a test program's sources into unity batches that do not collide.

A unity batch compiles several sources as one translation unit, so two files
that both define a helper of the same name in an anonymous namespace (or a
static one, a macro, a fixture class) no longer compile together.  This reads
the names each file declares at namespace scope (the code is not indented
inside namespaces, so they start in the first column) and puts files into
batches of at most N that share none of them.  A file whose names clash with
every open batch opens a new one.  The reading is deliberately loose: a name
it takes for a declaration by mistake only keeps two files apart.  The test
headers a file includes (found beside it or under the tests folder) add their
names too; two files that include the same header do not clash over it.

Usage: unity_groups.py <batch size> <group prefix> <source>...
Prints one line per batched source: "<group>\t<source>".  A batch of one is
not printed (that file compiles on its own).
"""

import os
import re
import sys

SKIP = re.compile(r"^(\s|$|//|/\*|\*|}|\{|\)|#(?!define)|namespace\b|template\b|using namespace\b|extern\b|public:|private:|protected:)")
USING_DIRECTIVE = re.compile(r"^using\s+namespace\s+([\w:]+)\s*;")
DEFINE = re.compile(r"^#define\s+(\w+)")
TEST_MACRO = re.compile(r"^(TEST\w*|TYPED_TEST\w*)\s*\(\s*(\w+)\s*,\s*(\w+)")
OTHER_MACRO = re.compile(r"^([A-Z][A-Z0-9_]*)\s*\(\s*(\w+)")
TYPE = re.compile(r"^(?:(?:inline|static|constexpr|const|typedef)\s+)*(?:struct|class|union|enum(?:\s+class|\s+struct)?)\s+(?:\[\[[^\]]*\]\]\s*)?(\w+)")
ALIAS = re.compile(r"^using\s+(\w+)\s*=")
LAST_NAME = re.compile(r"((?:\w+::)*~?\w+)\s*$")


def declared_names(path):
    """The names a file declares at namespace scope, and the namespaces it
    opens there with a using-directive (std's aside)."""
    names = set()
    opened = set()
    try:
        with open(path, encoding="utf-8", errors="replace") as source:
            lines = source.readlines()
    except OSError:
        return None, None
    for line in lines:
        match = USING_DIRECTIVE.match(line)
        if match:
            if not re.match(r"^(::)?std\b", match.group(1)):
                opened.add(match.group(1))
            continue
        if SKIP.match(line):
            continue
        match = DEFINE.match(line)
        if match:
            names.add(match.group(1))
            continue
        match = TEST_MACRO.match(line)
        if match:
            names.add(match.group(2) + "." + match.group(3))
            continue
        match = TYPE.match(line)
        if match:
            names.add(match.group(1))
            continue
        match = ALIAS.match(line)
        if match:
            names.add(match.group(1))
            continue
        match = OTHER_MACRO.match(line)
        if match:
            names.add(match.group(2))
            continue
        head = re.split(r"[(=\[{;]", line, maxsplit=1)[0]
        if head == line:
            continue
        # Template arguments hold no declared name.
        while re.search(r"<[^<>]*>", head):
            head = re.sub(r"<[^<>]*>", "", head)
        match = LAST_NAME.search(head.strip())
        if match and match.group(1) not in ("return", "else", "operator"):
            names.add(match.group(1))
        elif "operator" in head:
            names.add(head.strip())
    return names, frozenset(opened)


INCLUDE = re.compile(r'^#include\s+"([^"]+)"')


def names_with_origins(path, tests_root, seen=None):
    """Every name the file and the test headers it includes declare, each with
    the file that declares it, and the namespaces the file opens."""
    names, opened = declared_names(path)
    if names is None:
        return None, None
    origins = {(name, path) for name in names}
    seen = set() if seen is None else seen
    seen.add(path)
    with open(path, encoding="utf-8", errors="replace") as source:
        includes = [m.group(1) for m in map(INCLUDE.match, source) if m]
    for include in includes:
        for base in (os.path.dirname(path), tests_root):
            header = os.path.normpath(os.path.join(base, include))
            if os.path.isfile(header):
                break
        else:
            continue
        if header in seen or not header.startswith(tests_root + os.sep):
            continue
        header_origins, header_opened = names_with_origins(header, tests_root, seen)
        if header_origins is not None:
            origins |= header_origins
            opened |= header_opened
    return origins, frozenset(opened)


def clashes(batch_origins, origins):
    return any(name in batch_origins and batch_origins[name] != {origin} for name, origin in origins)


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    size = int(argv[1])
    prefix = argv[2]
    # A using-directive stays in force for the files after it in a batch, where
    # its names could clash with theirs: files share a batch only with files
    # that open the same namespaces.
    batches = []  # [opened, {name: {origin}}, files]
    for path in argv[3:]:
        marker = os.sep + "tests" + os.sep
        tests_root = path[: path.rfind(marker) + len(marker) - 1] if marker in path else os.path.dirname(path)
        origins, opened = names_with_origins(path, tests_root)
        if origins is None or size < 2:
            continue
        for batch in batches:
            if len(batch[2]) < size and batch[0] == opened and not clashes(batch[1], origins):
                break
        else:
            batch = [opened, {}, []]
            batches.append(batch)
        for name, origin in origins:
            batch[1].setdefault(name, set()).add(origin)
        batch[2].append(path)
    for index, (_, _, files) in enumerate(batches):
        if len(files) < 2:
            continue
        for path in files:
            print(f"{prefix}{index}\t{path}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
