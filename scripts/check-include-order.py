#!/usr/bin/env python3
"""Checks that each library folder includes only itself and the folders before
it in the library order, so that header-only code cannot reach upward where
the linker would not notice.

    scripts/check-include-order.py [root]      check the tree (exit 1 on a fault)
    scripts/check-include-order.py --self-test plant an upward include in a
                                               scratch tree and expect the check
                                               to refuse it

Tests, benchmarks, fuzz targets and tools may include any folder.
"""
import os
import re
import sys
import tempfile

# The library order is the top-level CMakeLists.txt's CLIENT_LIBRARY_FOLDERS,
# lowest first, then app/.  Common/ holds three libraries (Common/CMakeLists.txt):
# the foundation, then the shapes, then the data tables.  A path belongs to the
# longest folder that matches it.
COMMON_LIBRARIES = ['Common/Foundation', 'Common/Shapes', 'Common']
FOLDER_LIST = re.compile(r'set\(\s*CLIENT_LIBRARY_FOLDERS\s+([^)]*)\)')


def read_order(root):
    with open(os.path.join(root, 'CMakeLists.txt'), encoding='utf-8') as f:
        match = FOLDER_LIST.search(f.read())
    if not match:
        raise SystemExit('include order: no CLIENT_LIBRARY_FOLDERS in CMakeLists.txt')
    order = []
    for folder in match.group(1).split():
        order.extend(COMMON_LIBRARIES if folder == 'Common' else [folder])
    return order + ['app']


SOURCE_SUFFIXES = ('.h', '.hpp', '.cpp', '.cc', '.inl')
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)


def layer_of(order, path):
    """The index in order of the folder a root-relative path lies in, or None."""
    best = None
    for index, folder in enumerate(order):
        if path == folder or path.startswith(folder + '/'):
            if best is None or len(folder) > len(order[best]):
                best = index
    return best


def check(root):
    order = read_order(root)
    faults = []
    for folder in order:
        base = os.path.join(root, folder)
        if not os.path.isdir(base):
            continue
        for dirpath, dirnames, filenames in os.walk(base):
            dirnames.sort()
            for name in sorted(filenames):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                full = os.path.join(dirpath, name)
                rel = os.path.relpath(full, root).replace(os.sep, '/')
                own = layer_of(order, rel)
                if order[own] != folder:
                    continue  # walked again under its own, longer folder
                with open(full, encoding='utf-8', errors='replace') as f:
                    text = f.read()
                for match in INCLUDE.finditer(text):
                    target = match.group(1)
                    other = layer_of(order, target)
                    if other is not None and other > own:
                        line = text.count('\n', 0, match.start()) + 1
                        faults.append(f'{rel}:{line}: {order[own]} includes "{target}" '
                                      f'of {order[other]}, which comes after it')
    return faults


def self_test():
    with tempfile.TemporaryDirectory() as root:
        def write(rel, text):
            path = os.path.join(root, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, 'w', encoding='utf-8') as f:
                f.write(text)

        write('CMakeLists.txt', 'set(CLIENT_LIBRARY_FOLDERS\n  Platform\n  Common\n  Client\n  frontend\n)\n')
        write('Common/Foundation/Log.h', '#pragma once\n#include "Platform/Engine/Core/Time.h"\n')
        write('Common/DataTable/Table.h', '#include "Common/Foundation/Log.h"\n#include "Common/Shapes/Line.h"\n')
        write('Client/World.cpp', '#include "frontend/Root.h"  // comment\n')  # planted
        write('frontend/Root.h', '#include "Client/World.h"\n')
        write('Common/Shapes/Line.h', '#include <vector>\n#include "Common/DataTable/Table.h"\n')  # planted
        write('tests/Common/T.cpp', '#include "frontend/Root.h"\n')  # tests may include anything
        faults = check(root)
        expected = {'Client/World.cpp:1', 'Common/Shapes/Line.h:2'}
        found = {f.split(': ')[0] for f in faults}
        if found != expected:
            print('self-test failed: expected faults at', sorted(expected), 'got', faults)
            return 1
        print('self-test passed: both planted upward includes refused, nothing else')
        return 0


def main(argv):
    if len(argv) > 1 and argv[1] == '--self-test':
        return self_test()
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
    faults = check(root)
    for fault in faults:
        print(fault)
    if faults:
        print(f'include order: {len(faults)} upward include(s)')
        return 1
    print('include order: every folder includes only itself and the folders before it')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
