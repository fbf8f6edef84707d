#!/usr/bin/env python3
"""Checks that no battle code seeds a random generator from a clock or from
the machine, so that one --seed gives one battle.

    scripts/check-battle-randomness.py [root]       check the tree (exit 1 on a fault)
    scripts/check-battle-randomness.py --self-test  plant faults in a scratch tree
                                                    and expect each one refused

A battle's random draws come from the seeded generators of
Common/Foundation/Helper (Helper::Random), or from a generator of its own
started from one of their draws.  The battle's folders are those that run a
battle: the characters, skills, impacts, AI, spatial system, scene logics,
stories, the graphics side of battles and the client world.  A fault is a
line that makes a random device or seeds a generator (its construction, a
seed call, srand) from a clock reading (steady_clock, system_clock,
high_resolution_clock, time(), clock()), or calls rand().  Reading a clock
for time is fine; only randomness is checked.
"""
import os
import re
import shutil
import sys
import tempfile

BATTLE_FOLDERS = ('GameObjects', 'SkillSystem', 'ImpactSystem', 'AiSystem', 'SpatialSystem', 'SceneLogic',
                  'StorySystem', 'GfxModule', 'Client/World', 'Client/Story', 'Client/Views')
SOURCE_SUFFIXES = ('.h', '.hpp', '.cpp', '.cc', '.inl')
CLOCK = r'(?:steady_clock|system_clock|high_resolution_clock|\btime\s*\(|\bclock\s*\(|GetTickCount|Milliseconds\s*\()'
GENERATOR = r'(?:mt19937(?:_64)?|minstd_rand0?|default_random_engine|ranlux\w*|knuth_b|seed_seq)'
CLOCK_READ = re.compile(CLOCK)
SEEDING = re.compile(GENERATOR + r'\s*\w*\s*[({]|\.seed\s*\(')
CLOCK_REACH = 3
FAULTS = [
    ('a random device', re.compile(r'\brandom_device\b')),
    ('rand()', re.compile(r'(?:\bstd::|(?<![\w:.]))s?rand\s*\(')),
    ('a generator seeded from a clock', re.compile(GENERATOR + r'[^;]*' + CLOCK)),
    ('a seed taken from a clock', re.compile(r'\.seed\s*\([^;]*' + CLOCK)),
]


def strip_comments(text):
    text = re.sub(r'/\*.*?\*/', lambda m: '\n' * m.group(0).count('\n'), text, flags=re.S)
    text = re.sub(r'//[^\n]*', '', text)
    # Preprocessor lines end no statement; they are no part of one either.
    return re.sub(r'(?m)^[ \t]*#[^\n]*', '', text)


def faults_in(root):
    found = []
    for folder in BATTLE_FOLDERS:
        base = os.path.join(root, folder)
        for dirpath, _, files in os.walk(base):
            for name in sorted(files):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.join(dirpath, name)
                with open(path, encoding='utf-8', errors='replace') as f:
                    text = strip_comments(f.read())
                # A statement may span lines: join each one up to its ';' or '{'.
                listed = list(statements(text))
                for index, (number, statement) in enumerate(listed):
                    for what, pattern in FAULTS:
                        if pattern.search(statement):
                            found.append('%s:%d: %s' % (os.path.relpath(path, root), number, what))
                    # A clock read kept in a variable that seeds a generator a few statements on.
                    if CLOCK_READ.search(statement) and any(
                            SEEDING.search(later) for _, later in listed[index + 1:index + 1 + CLOCK_REACH]):
                        found.append('%s:%d: a clock reading that seeds a generator' %
                                     (os.path.relpath(path, root), number))
    return found


def statements(text):
    start_line = None
    line = 1
    current = ''
    for ch in text:
        current += ch
        if start_line is None and not ch.isspace():
            start_line = line
        if ch == '\n':
            line += 1
        if ch in ';{}':
            yield start_line or line, ' '.join(current.split())
            current = ''
            start_line = None
    if current.strip():
        yield start_line, ' '.join(current.split())


def self_test():
    planted = {
        'GameObjects/Clock.cpp': 'std::mt19937 g(\n    std::chrono::steady_clock::now().time_since_epoch().count());\n',
        'AiSystem/Device.cpp': 'std::mt19937 g{std::random_device{}()};\n',
        'Client/World/Rand.cpp': 'int r = std::rand() % 6;\n',
        'GfxModule/Seed.cpp': 'void f(std::mt19937& g) { g.seed(time(nullptr)); }\n',
        'SkillSystem/Kept.cpp': ('const auto now = std::chrono::steady_clock::now().time_since_epoch().count();\n'
                                 'std::seed_seq seq{static_cast<unsigned>(now)};\n'),
    }
    clean = {
        'GameObjects/Fine.cpp': ('// std::random_device would not replay\n'
                                 'std::mt19937 g(static_cast<unsigned>(Helper::Random::Next(1000)));\n'
                                 'auto now = std::chrono::steady_clock::now();\n'
                                 'int operand = 3;\n'),
        'tests/Elsewhere.cpp': 'std::mt19937 g{std::random_device{}()};\n',
    }
    scratch = tempfile.mkdtemp()
    try:
        for files in (planted, clean):
            for rel, text in files.items():
                path = os.path.join(scratch, rel)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, 'w') as f:
                    f.write(text)
        found = faults_in(scratch)
        ok = True
        for rel in planted:
            if not any(entry.startswith(rel + ':') for entry in found):
                print('self-test: the planted fault in %s was not refused' % rel)
                ok = False
        for rel in clean:
            if any(entry.startswith(rel + ':') for entry in found):
                print('self-test: %s was refused but is fine' % rel)
                ok = False
        return 0 if ok else 1
    finally:
        shutil.rmtree(scratch)


def main(argv):
    if len(argv) > 1 and argv[1] == '--self-test':
        return self_test()
    root = argv[1] if len(argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    found = faults_in(root)
    for entry in found:
        print(entry)
    if found:
        print('%d random sources that a seed does not fix; draw from Helper::Random instead' % len(found))
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
