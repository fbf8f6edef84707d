#!/usr/bin/env python3
"""Checks that each library folder includes only itself and the folders before
it in the library order, so that header-only code cannot reach upward where
the linker would not notice.

    scripts/check-include-order.py [root]      check the tree (exit 1 on a fault)
    scripts/check-include-order.py --self-test plant an upward include of each
                                               kind (a library, an engine
                                               facility, a window folder) in a
                                               scratch tree and expect the
                                               check to refuse each

Tests, benchmarks, fuzz targets and tools may include any folder.
"""
import os
import re
import sys
import tempfile

# The order is the top-level CMakeLists.txt's CLIENT_LIBRARY_FOLDERS, lowest
# first, then app/.  An entry is a folder, or folders joined by "|" that form
# one layer (they may include each other).  Entries nest: Platform/Engine/Core
# is a layer of its own inside Platform, and a path belongs to the longest
# entry that holds it.  A folder of the list that does not exist yet is
# checked as soon as it appears.
FOLDER_LIST = re.compile(r'set\(\s*CLIENT_LIBRARY_FOLDERS\s+([^)]*)\)')


def read_order(root):
    """The layers, lowest first: a list of lists of folders."""
    with open(os.path.join(root, 'CMakeLists.txt'), encoding='utf-8') as f:
        text = re.sub(r'#[^\n]*', '', f.read())
    match = FOLDER_LIST.search(text)
    if not match:
        raise SystemExit('include order: no CLIENT_LIBRARY_FOLDERS in CMakeLists.txt')
    return [entry.split('|') for entry in match.group(1).split()] + [['app']]


SOURCE_SUFFIXES = ('.h', '.hpp', '.cpp', '.cc', '.inl')
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)


def folder_of(folders, path):
    """The longest folder of the list that holds a root-relative path, or None."""
    best = None
    for folder in folders:
        if path == folder or path.startswith(folder + '/'):
            if best is None or len(folder) > len(best):
                best = folder
    return best


def check(root):
    order = read_order(root)
    layer = {folder: index for index, folders in enumerate(order) for folder in folders}
    faults = []
    for folder in layer:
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
                if folder_of(layer, rel) != folder:
                    continue  # walked again under its own, longer folder
                with open(full, encoding='utf-8', errors='replace') as f:
                    text = f.read()
                for match in INCLUDE.finditer(text):
                    target = match.group(1)
                    other = folder_of(layer, target)
                    if other is not None and layer[other] > layer[folder]:
                        line = text.count('\n', 0, match.start()) + 1
                        faults.append(f'{rel}:{line}: {folder} includes "{target}" '
                                      f'of {other}, which comes after it')
    return faults


def self_test():
    with tempfile.TemporaryDirectory() as root:
        def write(rel, text):
            path = os.path.join(root, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, 'w', encoding='utf-8') as f:
                f.write(text)

        write('CMakeLists.txt', 'set(CLIENT_LIBRARY_FOLDERS\n  Platform/Engine/Math\n  Platform/Engine/Core\n'
              '  Platform/Engine/Rendering\n  Platform/Engine\n  Platform\n  Common/Foundation\n  Common\n'
              '  Client/World|Client/Views\n  Client/Lobby\n  Client\n'
              '  frontend/Interfaces\n  frontend/windows\n  frontend/hallui\n  frontend/bag\n  frontend/mecha\n  frontend\n)'
              '  # Client/Lobby\n')
        planted = {
            # a library below another includes it
            'Client/World/World.cpp': '#include "Client/Lobby/Lobby.h"  // comment\n',
            'Common/Foundation/Log.h': '#include <vector>\n#include "Common/DataTable/Table.h"\n',
            # an engine facility includes a later facility, and the facade above them
            'Platform/Engine/Core/World.cpp': '#include "Platform/Engine/Core/Time.h"\n'
                                              '#include "Platform/Engine/Rendering/Camera.h"\n',
            'Platform/Engine/Math/Vector.h': '#include "Platform/Engine/Engine.h"\n',
            # a window folder includes a later one, and start-up's side above them
            'frontend/hallui/Hall.cpp': '#include "frontend/windows/Window.h"\n#include "frontend/mecha/Walk.h"\n',
            'frontend/windows/Window.h': '#include "frontend/GameLogic.h"\n',
            # the window kit includes a window folder above it
            'frontend/windows/ItemIcons.cpp': '#include "frontend/Interfaces/IBag.h"\n'
                                              '#include "frontend/bag/Pokey.h"\n',
        }
        for rel, text in planted.items():
            write(rel, text)
        # none of these is upward
        write('Platform/Engine/Rendering/Camera.h', '#include "Platform/Engine/Core/Time.h"\n')
        write('Platform/Engine/Engine.h', '#include "Platform/Engine/Rendering/Camera.h"\n')
        write('Platform/Ui/Button.h', '#include "Platform/Engine/Engine.h"\n')
        write('Common/DataTable/Table.h', '#include "Common/Foundation/Log.h"\n#include "Platform/Ui/Button.h"\n')
        write('Client/Views/View.h', '#include "Client/World/World.h"\n')
        write('Client/World/World.h', '#include "Client/Views/View.h"\n')  # one layer
        write('Client/Lobby/Lobby.h', '#include "Client/World/World.h"\n')
        write('frontend/mecha/Walk.h', '#include "frontend/hallui/Hall.h"\n')
        write('frontend/bag/Pokey.h', '#include "frontend/windows/Window.h"\n#include "frontend/Interfaces/IBag.h"\n')
        write('frontend/GameLogic.h', '#include "frontend/mecha/Walk.h"\n#include "Client/Lobby/Lobby.h"\n')
        write('tests/Common/T.cpp', '#include "frontend/GameLogic.h"\n')  # tests may include anything
        faults = check(root)
        expected = {'Client/World/World.cpp:1', 'Common/Foundation/Log.h:2', 'Platform/Engine/Core/World.cpp:2',
                    'Platform/Engine/Math/Vector.h:1', 'frontend/hallui/Hall.cpp:2', 'frontend/windows/Window.h:1',
                    'frontend/windows/ItemIcons.cpp:2'}
        found = {f.split(': ')[0] for f in faults}
        if found != expected:
            print('self-test failed: expected faults at', sorted(expected), 'got', faults)
            return 1
        print(f'self-test passed: the {len(expected)} planted upward includes refused '
              '(libraries, engine facilities, window folders), nothing else')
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
