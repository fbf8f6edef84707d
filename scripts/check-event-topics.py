#!/usr/bin/env python3
"""Checks that every event topic of the catalogues has both a publisher and a
subscriber in the tree, unless it is listed as waiting for a window.

    scripts/check-event-topics.py [root]       check the tree (exit 1 on a fault)
    scripts/check-event-topics.py --self-test  plant faults in a scratch tree
                                               and expect each one refused

The catalogues are GfxLogicBridge/GfxTopics.h and LogicTopics.h.  A use is a
catalogue name (GfxTopics::GeShowDialog) in a statement that calls a Publish...
or a Subscribe... function.  Story scripts under data/ publish by name
(publishgfxevent / publishlogicevent).  Tests, benchmarks, fuzz targets and
tools are not part of the tree checked.

The list of topics that wait for a window of the front end is
tests/GfxLogicBridge/topics-awaiting-windows.txt, one topic a line:

    <gfx|logic> <group> <name> <unpublished|unsubscribed>

A topic used on one side only must be listed with the side it misses; a listed
topic that now has both sides must leave the list.
"""
import os
import re
import shutil
import sys
import tempfile

from cpp_text import strip_comments

CATALOGUES = {'gfx': ('GfxLogicBridge/GfxTopics.h', 'GfxTopics'),
              'logic': ('GfxLogicBridge/LogicTopics.h', 'LogicTopics')}
WAITING_LIST = 'tests/GfxLogicBridge/topics-awaiting-windows.txt'
SKIPPED_FOLDERS = {'tests', 'bench', 'fuzz', 'tools', 'build', 'data', 'docs', 'scripts', 'cmake', '.git'}
SOURCE_SUFFIXES = ('.h', '.hpp', '.cpp', '.cc', '.inl')
TOPIC = re.compile(r'inline\s+constexpr\s+Topic<.*?>\s+(\w+)\s*\{\s*"([^"]+)"\s*,\s*"([^"]+)"\s*(?:,\s*\w+\s*)?\}', re.S)
USE = re.compile(r'\b(GfxTopics|LogicTopics)::(\w+)')
SUBSCRIBE_CALL = re.compile(r'\bSubscribe\w*\s*[<(]|\bsubscribe\s*\(')
PUBLISH_CALL = re.compile(r'\bPublish\w*\s*\(')
SCRIPT_PUBLISH = re.compile(r'\bpublish(gfx|logic)event\s*\(\s*"([^"]+)"\s*,\s*"([^"]+)"')
STATES = ('unpublished', 'unsubscribed')


def read_catalogues(root):
    topics = {}
    for channel, (path, namespace) in CATALOGUES.items():
        with open(os.path.join(root, path), encoding='utf-8') as f:
            for match in TOPIC.finditer(strip_comments(f.read())):
                topics[(namespace, match.group(1))] = (channel, match.group(3), match.group(2))
    return topics


def statement_around(text, start, end):
    """The statement holding text[start:end]: back to the last ';' or block
    brace, forward to the next ';'."""
    i = start - 1
    while i >= 0:
        c = text[i]
        if c == ';':
            break
        if c in '{}':
            rest = text[i + 1:text.find('\n', i) if text.find('\n', i) >= 0 else len(text)]
            if not rest.strip():
                break
        i -= 1
    j = text.find(';', end)
    return text[i + 1:start], text[end:j if j >= 0 else len(text)]


def role_of(prefix, suffix):
    for part in (prefix, suffix):
        if SUBSCRIBE_CALL.search(part):
            return 'subscribed'
        if PUBLISH_CALL.search(part):
            return 'published'
    return None


def role_of_variable(text, start, end):
    """A topic kept in a variable (`topic = &GfxTopics::A;`) and handed to a
    Publish or Subscribe call a few lines on."""
    assigned = re.search(r'(\w+)\s*=\s*&?\s*$', text[max(0, start - 80):start])
    if not assigned:
        return None
    later = re.search(r'\b(Publish\w*|Subscribe)\s*\(\s*\*?' + assigned.group(1) + r'\b', text[end:end + 3000])
    if not later:
        return None
    return 'subscribed' if later.group(1) == 'Subscribe' else 'published'


def source_files(root):
    for folder, dirs, files in os.walk(root):
        rel = os.path.relpath(folder, root)
        if rel == '.':
            dirs[:] = [d for d in dirs if d not in SKIPPED_FOLDERS and not d.startswith('build')]
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.normpath(os.path.join(rel, name)).replace(os.sep, '/')


def scan(root, topics):
    uses = {}
    faults = []
    def note(key, role, where):
        uses.setdefault(key, {}).setdefault(role, where)

    for path in source_files(root):
        if path in (p for p, _ in CATALOGUES.values()):
            continue
        with open(os.path.join(root, path), encoding='utf-8', errors='replace') as f:
            text = strip_comments(f.read())
        for match in USE.finditer(text):
            line = text.count('\n', 0, match.start()) + 1
            key = topics.get((match.group(1), match.group(2)))
            if key is None:
                faults.append(f'{path}:{line}: {match.group(0)} is not in the catalogue')
                continue
            role = role_of(*statement_around(text, match.start(), match.end()))
            if role is None:
                role = role_of_variable(text, match.start(), match.end())
            if role is None:
                faults.append(f'{path}:{line}: {match.group(0)} is used outside a Publish or Subscribe call')
                continue
            note(key, role, f'{path}:{line}')
    data = os.path.join(root, 'data')
    for folder, _, files in os.walk(data):
        for name in sorted(files):
            path = os.path.join(folder, name)
            try:
                with open(path, encoding='utf-8') as f:
                    text = f.read()
            except (UnicodeDecodeError, OSError):
                continue
            for match in SCRIPT_PUBLISH.finditer(text):
                key = (match.group(1), match.group(3), match.group(2))
                note(key, 'published', os.path.relpath(path, root))
    return uses, faults


def read_waiting(root):
    waiting = {}
    faults = []
    with open(os.path.join(root, WAITING_LIST), encoding='utf-8') as f:
        for number, raw in enumerate(f, 1):
            line = raw.split('#', 1)[0].strip()
            if not line:
                continue
            parts = line.split()
            if len(parts) != 4 or parts[0] not in CATALOGUES or parts[3] not in STATES:
                faults.append(f'{WAITING_LIST}:{number}: expected "<gfx|logic> <group> <name> <{"|".join(STATES)}>"')
                continue
            key = (parts[0], parts[1], parts[2])
            if key in waiting:
                faults.append(f'{WAITING_LIST}:{number}: {parts[0]} {parts[1]} {parts[2]} is listed twice')
            waiting[key] = parts[3]
    return waiting, faults


def check(root, quiet=False):
    topics = read_catalogues(root)
    uses, faults = scan(root, topics)
    waiting, list_faults = read_waiting(root)
    faults += list_faults
    for key in sorted(set(topics.values()) | set(uses)):
        channel, group, name = key
        sides = uses.get(key, {})
        label = f'{channel} {group} {name}'
        if key not in set(topics.values()):
            faults.append(f'{label}: published by a story script but not in the catalogue')
            continue
        if not sides:
            faults.append(f'{label}: in the catalogue but neither published nor subscribed')
            continue
        missing = None
        if 'published' not in sides:
            missing = 'unpublished'
        elif 'subscribed' not in sides:
            missing = 'unsubscribed'
        listed = waiting.get(key)
        where = next(iter(sides.values()))
        if missing and listed != missing:
            side = 'subscribed' if missing == 'unpublished' else 'published'
            faults.append(f'{label}: {side} ({where}) but {missing}; list it as "{label} {missing}" '
                          f'in {WAITING_LIST} if it waits for a window')
        elif not missing and listed:
            faults.append(f'{label}: listed as {listed} in {WAITING_LIST}, but it is now published and '
                          f'subscribed; remove it from the list')
    for key, state in sorted(waiting.items()):
        if key not in set(topics.values()):
            faults.append(f'{" ".join(key)}: listed in {WAITING_LIST} but not in the catalogue')
    if not quiet:
        for fault in faults:
            print('event topics:', fault)
    return 1 if faults else 0


def self_test():
    """Writes a small catalogue, list and source into a scratch tree and plants
    one fault at a time."""
    failures = 0
    scratch = tempfile.mkdtemp(prefix='event-topics-')
    try:
        os.makedirs(os.path.join(scratch, 'GfxLogicBridge'))
        os.makedirs(os.path.join(scratch, 'tests/GfxLogicBridge'))
        os.makedirs(os.path.join(scratch, 'Client/World'))
        with open(os.path.join(scratch, 'GfxLogicBridge/GfxTopics.h'), 'w') as f:
            f.write('inline constexpr Topic<int> GeA{"ge_a", "ui"};\n'
                    'inline constexpr Topic<> GeB{"ge_b", "ui", FromRoom};\n')
        with open(os.path.join(scratch, 'GfxLogicBridge/LogicTopics.h'), 'w') as f:
            f.write('inline constexpr Topic<> GeC{"ge_c", "lobby"};\n')
        good = ('void F() {\n    GfxSystem::PublishGfxEvent(GfxTopics::GeA, 1);\n'
                '    channel.Subscribe(GfxTopics::GeA, [](int) {});\n'
                '    GfxSystem::PublishGfxEvent(GfxTopics::GeB);\n'
                '    LogicSystem::PublishLogicEvent(LogicTopics::GeC);\n}\n')
        cases = [
            ('the tree as it is', good, 'gfx ui ge_b unsubscribed\nlogic lobby ge_c unsubscribed\n', 0),
            ('a one-sided topic not listed', good, 'gfx ui ge_b unsubscribed\n', 1),
            ('a listed topic that no longer waits', good,
             'gfx ui ge_a unsubscribed\ngfx ui ge_b unsubscribed\nlogic lobby ge_c unsubscribed\n', 1),
            ('a topic listed with the wrong side', good,
             'gfx ui ge_b unpublished\nlogic lobby ge_c unsubscribed\n', 1),
            ('a name not in the catalogue', good + 'void G() { GfxSystem::PublishGfxEvent(GfxTopics::GeZ); }\n',
             'gfx ui ge_b unsubscribed\nlogic lobby ge_c unsubscribed\n', 1),
            ('a topic outside a call', good + 'const auto* t = &GfxTopics::GeB;\n',
             'gfx ui ge_b unsubscribed\nlogic lobby ge_c unsubscribed\n', 1),
            ('a topic kept in a variable, then published',
             good.replace('    GfxSystem::PublishGfxEvent(GfxTopics::GeA, 1);\n',
                          '    const GfxTopic<int>* t = nullptr;\n    t = &GfxTopics::GeA;\n'
                          '    GfxSystem::PublishGfxEvent(*t, 1);\n'),
             'gfx ui ge_b unsubscribed\nlogic lobby ge_c unsubscribed\n', 0),
        ]
        for title, source, listed, expected in cases:
            with open(os.path.join(scratch, 'Client/World/Uses.cpp'), 'w') as f:
                f.write(source)
            with open(os.path.join(scratch, WAITING_LIST), 'w') as f:
                f.write(listed)
            result = check(scratch, quiet=True)
            if result != expected:
                print(f'self-test: {title}: expected {expected}, got {result}')
                failures += 1
    finally:
        shutil.rmtree(scratch)
    print('self-test:', 'failed' if failures else 'passed')
    return 1 if failures else 0


if __name__ == '__main__':
    if len(sys.argv) > 1 and sys.argv[1] == '--self-test':
        sys.exit(self_test())
    sys.exit(check(sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
