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

# The library order, lowest first.  A path belongs to the longest prefix that
# matches it; Common/ holds three libraries.
ORDER = [
    'Platform',
    'Common/Foundation',
    'Common/Shapes',
    'Common',
    'GfxLogicBridge',
    'SpatialSystem',
    'GameObjects',
    'SkillSystem',
    'ImpactSystem',
    'AiSystem',
    'ScriptableData',
    'StorySystem',
    'SceneLogic',
    'GfxModule',
    'ClientProtoBuf',
    'ProtobufSerializer',
    'Client',
    'frontend',
    'app',
]
SOURCE_SUFFIXES = ('.h', '.hpp', '.cpp', '.cc', '.inl')
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)


def layer_of(path):
    """The index in ORDER of the folder a root-relative path lies in, or None."""
    best = None
    for index, folder in enumerate(ORDER):
        if path == folder or path.startswith(folder + '/'):
            if best is None or len(folder) > len(ORDER[best]):
                best = index
    return best


def check(root):
    faults = []
    for folder in ORDER:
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
                own = layer_of(rel)
                if ORDER[own] != folder:
                    continue  # walked again under its own, longer folder
                with open(full, encoding='utf-8', errors='replace') as f:
                    text = f.read()
                for match in INCLUDE.finditer(text):
                    target = match.group(1)
                    other = layer_of(target)
                    if other is not None and other > own:
                        line = text.count('\n', 0, match.start()) + 1
                        faults.append(f'{rel}:{line}: {ORDER[own]} includes "{target}" '
                                      f'of {ORDER[other]}, which comes after it')
    return faults


def self_test():
    with tempfile.TemporaryDirectory() as root:
        def write(rel, text):
            path = os.path.join(root, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, 'w', encoding='utf-8') as f:
                f.write(text)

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
