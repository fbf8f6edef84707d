#!/usr/bin/env python3
"""Writes the table of the graphics topics that a room may publish by name:
every topic of the catalogue declared with the mark FromRoom, each with the
carrier of the room's values into the topic's declared types.

    cmake/room_topics.py <GfxTopics.h> <output .cpp>

Each entry names the catalogue's own variable, so a renamed topic does not
compile, and each is checked to carry the mark; a mark the pattern does not
read (a declaration of another shape) stops the build.
"""
import re
import sys

TOPIC = re.compile(r'inline\s+constexpr\s+Topic<.*?>\s+(\w+)\s*\{\s*"[^"]+"\s*,\s*"[^"]+"\s*,\s*FromRoom\s*\}', re.S)
MARK = re.compile(r'\bFromRoom\s*\}')


def strip_comments(text):
    return re.sub(r'//[^\n]*', '', text)


def main(catalogue, output):
    with open(catalogue, encoding='utf-8') as f:
        text = strip_comments(f.read())
    names = [m.group(1) for m in TOPIC.finditer(text)]
    marks = len(MARK.findall(text))
    if marks != len(names) or not names:
        print(f'room_topics.py: {catalogue} has {marks} FromRoom marks but {len(names)} topic declarations '
              'read with one', file=sys.stderr)
        return 1
    lines = ['// Made by cmake/room_topics.py from GfxLogicBridge/GfxTopics.h: the topics it marks FromRoom.',
             '#include "GfxLogicBridge/GfxTopics.h"',
             '#include "GfxLogicBridge/RoomTopics.h"',
             '',
             'namespace RoomTopics {',
             'namespace {',
             'constexpr RoomTopicName c_RoomTopics[] = {']
    lines += [f'    {{GfxTopics::{name}.Name(), GfxTopics::{name}.Group(), &CarryAs<GfxTopics::{name}>}},'
              for name in names]
    lines += ['};']
    lines += [f'static_assert(GfxTopics::{name}.FromRoom());' for name in names]
    lines += ['}',
              '',
              'std::span<const RoomTopicName> Publishable() { return c_RoomTopics; }',
              '}',
              '']
    content = '\n'.join(lines)
    try:
        with open(output, encoding='utf-8') as f:
            if f.read() == content:
                return 0
    except OSError:
        pass
    with open(output, 'w', encoding='utf-8') as f:
        f.write(content)
    return 0


if __name__ == '__main__':
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1], sys.argv[2]))
