#!/usr/bin/env python3
"""Checks that every window on the crawl's list of windows it does not open
names a road the running client really has, or says that there is none.

    scripts/check-crawl-roads.py [root]       check the list (exit 1 on a fault)
    scripts/check-crawl-roads.py --self-test  check planted false roads against
                                              the tree and expect each refused

The list is data/sample/UiScripts/crawl-unreached.txt, one window a line:

    WINDOW<TAB>ROAD<TAB>what opens it, for a person

ROAD is one of:

    button TEMPLATE PATH Class::Method
        a button at PATH of a template the client loads (a window row's, a
        hall window's "Window/..." or one the product code names), whose
        handler Class::Method is defined in the product code, by a class
        that the template holds (or the hall window of "Window/Class") and
        whose code names the button
    topic NAME FILE
        a graphics-channel topic that FILE (product code) publishes and the
        product code subscribes
    room NAME
        a topic that a room may publish (marked FromRoom in the catalogue)
        and the product code subscribes
    lobby ID FILE
        a lobby answer JsonMessageID::ID whose handler FILE registers
    story FILE TEXT
        a story of the sample data (FILE under data/sample) that holds TEXT
    scene KIND
        the window's row is made with the UI scene kind KIND, and the window
        root's scene entry loads that kind
    call Class::Method
        a function the product code defines and calls (or hands on as
        "&Class::Method", a button's handler)
    launch FLAG
        a command-line flag of the client
    none
        the client has no road; the text says why

The product code is the tree without tests, benchmarks, fuzz targets, tools,
the build, the data and the scripts.
"""
import glob
import json
import os
import re
import sys

from cpp_text import strip_comments

LIST = 'data/sample/UiScripts/crawl-unreached.txt'
ROWS = 'data/sample/Client/UiConfig.txt'
RESOURCES = 'data/sample/Resources'
SKIPPED_FOLDERS = {'tests', 'bench', 'fuzz', 'tools', 'build', 'data', 'docs', 'scripts', 'cmake', '.git'}
SOURCE_SUFFIXES = ('.h', '.hpp', '.cpp', '.cc', '.inl')
TOPICS = 'GfxLogicBridge/GfxTopics.h'
SCENE_ENTRY = 'frontend/toolkitui/QORUiRoot.cpp'
SCENE_KINDS = 'frontend/toolkitui/UIManager.h'
OPTIONS = 'app/ClientOptions.cpp'
PRESSABLE = {'UIButton', 'Button', 'UIToggle', 'Toggle', 'UIEventListener', 'CloseButton', 'CloseOnClick',
             'BoxCollider'}
TOPIC = re.compile(r'inline\s+constexpr\s+Topic<.*?>\s+(\w+)\s*\{\s*"([^"]+)"\s*,\s*"([^"]+)"\s*(,\s*FromRoom\s*)?\}', re.S)


class Tree:
    def __init__(self, root):
        self.root = root
        self.sources = {}
        for folder, dirs, files in os.walk(root):
            rel = os.path.relpath(folder, root)
            if rel == '.':
                dirs[:] = [d for d in dirs if d not in SKIPPED_FOLDERS and not d.startswith('.')]
            for name in files:
                if name.endswith(SOURCE_SUFFIXES):
                    path = os.path.join(folder, name)
                    with open(path, encoding='utf-8', errors='replace') as f:
                        self.sources[os.path.relpath(path, root)] = strip_comments(f.read())
        self.rows = {}
        with open(os.path.join(root, ROWS), encoding='utf-8') as f:
            for line in f:
                fields = line.rstrip('\n').split('\t')
                if line.startswith('#') or fields[0] == 'Id' or len(fields) < 3:
                    continue
                kinds = fields[11].split(',') if len(fields) > 11 and fields[11] else []
                self.rows.setdefault(fields[1], {'path': fields[2], 'kinds': kinds})
        self.templates = {}
        with open(os.path.join(root, TOPICS), encoding='utf-8') as f:
            declared = list(TOPIC.finditer(strip_comments(f.read())))
            self.topics = {m.group(2): m.group(1) for m in declared}
            self.room_topics = {m.group(2) for m in declared if m.group(4)}

    def template(self, name):
        if name not in self.templates:
            path = os.path.join(self.root, RESOURCES, name + '.prefab')
            try:
                with open(path, encoding='utf-8') as f:
                    self.templates[name] = json.load(f)
            except (OSError, ValueError):
                self.templates[name] = None
        return self.templates[name]

    def source(self, path):
        return self.sources.get(path)

    def uses(self, pattern):
        """(file, match) of every match of the pattern in the product code."""
        for path, text in self.sources.items():
            for match in re.finditer(pattern, text):
                yield path, match

    def statement_around(self, text, start):
        begin = max(text.rfind(';', 0, start), text.rfind('{', 0, start), text.rfind('}', 0, start)) + 1
        end = text.find(';', start)
        return text[begin:end if end >= 0 else len(text)]

    def publishes(self, path, topic):
        text = self.sources.get(path)
        name = self.topics.get(topic)
        if text is None or name is None:
            return False
        for match in re.finditer(r'\bGfxTopics::' + name + r'\b', text):
            if re.search(r'\bPublish\w*\s*\(', self.statement_around(text, match.start())):
                return True
        return False

    def subscribed(self, topic):
        name = self.topics.get(topic)
        if name is None:
            return False
        for path, match in self.uses(r'\bGfxTopics::' + name + r'\b'):
            statement = self.statement_around(self.sources[path], match.start())
            if re.search(r'\bSubscribe\w*\s*[<(]', statement):
                return True
        return False


def find_object(node, path):
    for part in path.split('/'):
        node = next((child for child in node.get('children', []) if child.get('name') == part), None)
        if node is None:
            return None
    return node


def component_types(node):
    types = {component.get('type') for component in node.get('components', [])}
    for child in node.get('children', []):
        types |= component_types(child)
    return types


def template_loaded(tree, name):
    if name.startswith('UI/Fixture/'):
        return False
    if any(row['path'] == name for row in tree.rows.values()) or name.startswith('Window/'):
        return True
    return any(True for _ in tree.uses(r'"' + re.escape(name) + r'(\.prefab)?"'))


def defined(tree, cls, method):
    return [path for path, _ in tree.uses(r'\b' + cls + r'::' + method + r'\s*\([^;{]*\)[^;{]*\{')]


def check_button(tree, window, args):
    if len(args) != 3 or '::' not in args[2]:
        return 'a button road is "button TEMPLATE PATH Class::Method"'
    name, path, handler = args
    cls, method = handler.split('::', 1)
    template = tree.template(name)
    if template is None:
        return 'no template {0} under {1}'.format(name, RESOURCES)
    if not template_loaded(tree, name):
        return 'the client never loads the template {0}'.format(name)
    button = find_object(template, path)
    if button is None:
        return 'the template {0} has no object {1}'.format(name, path)
    if not {c.get('type') for c in button.get('components', [])} & PRESSABLE:
        return '{0} of {1} is no button'.format(path, name)
    if cls not in component_types(template) and name != 'Window/' + cls:
        return 'the template {0} holds no {1}'.format(name, cls)
    files = defined(tree, cls, method)
    if not files:
        return 'the product code defines no {0}'.format(handler)
    leaf = path.split('/')[-1]
    if not any(re.search(r'"[^"\n]*\b' + re.escape(leaf) + r'"', tree.sources[f]) for f in files):
        return 'the code of {0} never names the button {1}'.format(handler, leaf)
    return None


def check_topic(tree, window, args):
    if len(args) != 2:
        return 'a topic road is "topic NAME FILE"'
    topic, path = args
    if topic not in tree.topics:
        return 'no graphics topic "{0}" in {1}'.format(topic, TOPICS)
    if tree.source(path) is None:
        return 'no product source {0}'.format(path)
    if not tree.publishes(path, topic):
        return '{0} does not publish "{1}"'.format(path, topic)
    if not tree.subscribed(topic):
        return 'nothing in the product code subscribes "{0}"'.format(topic)
    return None


def check_room(tree, window, args):
    if len(args) != 1:
        return 'a room road is "room NAME"'
    topic = args[0]
    if topic not in tree.room_topics:
        return 'the catalogue ({0}) does not mark "{1}" FromRoom, so the room handler refuses it'.format(TOPICS, topic)
    if not tree.subscribed(topic):
        return 'nothing in the product code subscribes "{0}"'.format(topic)
    return None


def check_lobby(tree, window, args):
    if len(args) != 2:
        return 'a lobby road is "lobby ID FILE"'
    message, path = args
    text = tree.source(path)
    if text is None:
        return 'no product source {0}'.format(path)
    if not re.search(r'RegisterMsgHandler\w*\s*(<[^>]*>)?\s*\(\s*JsonMessageID::' + message + r'\b', text):
        return '{0} registers no handler of JsonMessageID::{1}'.format(path, message)
    return None


def check_story(tree, window, args):
    if len(args) < 2:
        return 'a story road is "story FILE TEXT"'
    path, text = args[0], ' '.join(args[1:])
    full = os.path.join(tree.root, 'data/sample', path)
    if not os.path.isfile(full):
        return 'no sample story data/sample/{0}'.format(path)
    with open(full, encoding='utf-8') as f:
        if text not in f.read():
            return 'data/sample/{0} holds no {1}'.format(path, text)
    return None


def check_scene(tree, window, args):
    if len(args) != 1:
        return 'a scene road is "scene KIND"'
    kind = args[0]
    row = tree.rows.get(window)
    if row is None or kind not in row['kinds']:
        return 'the row of {0} is not made with the scene kind {1}'.format(window, kind)
    kinds_text = tree.source(SCENE_KINDS) or ''
    names = {value: name for name, value in re.findall(r'(\w+)\s*=\s*(\d+)\s*,', kinds_text)}
    entry = tree.source(SCENE_ENTRY) or ''
    loaded = set(re.findall(r'LoadUiInGame\s*\(\s*static_cast<std::int32_t>\s*\(\s*UISceneType::(\w+)', entry))
    if names.get(kind) not in loaded:
        return 'the scene entry ({0}) never loads the scene kind {1}'.format(SCENE_ENTRY, kind)
    return None


def check_call(tree, window, args):
    if len(args) != 1 or '::' not in args[0]:
        return 'a call road is "call Class::Method"'
    cls, method = args[0].split('::', 1)
    if not defined(tree, cls, method):
        return 'the product code defines no {0}'.format(args[0])
    definition = re.compile(r'\b' + cls + r'::' + method + r'\s*\([^;{]*\)[^;{]*\{')
    declaration = re.compile(r'^\s*(static\s+|virtual\s+)?[\w:<>,\*&]+[\s\*&]+' + method +
                             r'\s*\([^)]*\)\s*(const\s*)?(override\s*)?(;|\{)')
    # A member function handed on ("&Class::Method", a button's handler) is used too.
    if any(True for _ in tree.uses(r'&\s*\w+::' + method + r'\b')):
        return None
    for path, match in tree.uses(r'(?<![\w])' + method + r'\s*\('):
        text = tree.sources[path]
        begin = text.rfind('\n', 0, match.start()) + 1
        line = text[begin:text.find('\n', match.end())]
        if definition.match(text, max(0, match.start() - len(cls) - 2)) or declaration.match(line):
            continue
        return None
    return 'nothing in the product code calls {0}'.format(args[0])


def check_launch(tree, window, args):
    if len(args) != 1 or not args[0].startswith('--'):
        return 'a launch road is "launch --FLAG"'
    if '"' + args[0] + '"' not in (tree.source(OPTIONS) or ''):
        return 'the client has no flag {0}'.format(args[0])
    return None


def check_none(tree, window, args):
    return 'a road of none takes no arguments' if args else None


CHECKS = {'button': check_button, 'topic': check_topic, 'room': check_room, 'lobby': check_lobby,
          'story': check_story, 'scene': check_scene, 'call': check_call, 'launch': check_launch,
          'none': check_none}


def check_entry(tree, window, road):
    words = road.split()
    if not words or words[0] not in CHECKS:
        return 'no road kind of {0} starts "{1}"'.format(', '.join(sorted(CHECKS)), road)
    return CHECKS[words[0]](tree, window, words[1:])


def read_list(root):
    entries = []
    with open(os.path.join(root, LIST), encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip('\n')
            if not line or line.startswith('#'):
                continue
            fields = line.split('\t')
            if len(fields) != 3 or not all(fields):
                entries.append((number, fields[0], None, line))
                continue
            entries.append((number, fields[0], fields[1], fields[2]))
    return entries


def check(root):
    tree = Tree(root)
    faults = []
    for number, window, road, text in read_list(root):
        if road is None:
            faults.append('{0}:{1}: not "WINDOW<TAB>ROAD<TAB>text": {2}'.format(LIST, number, text))
            continue
        fault = check_entry(tree, window, road)
        if fault:
            faults.append('{0}:{1}: {2}: {3}'.format(LIST, number, window, fault))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


# Roads that the tree does not have, each of which must be refused.
PLANTED = [
    ('ExGuideDlg', 'call SkillBar::ShowExGuideDlg'),
    ('BattleTeamUI', 'scene 6'),
    ('JinBiVictoryPanel', 'scene 7'),
    ('FieldBossInfoUI', 'button UI/Battle/FightUI MiniMap MiniMapButtonEvents::OnBossClick'),
    ('ForgeHelp', 'button UI/Bag/Forge NoSuchButton ShengXingManager::Start'),
    ('ForgeHelp', 'button UI/Fixture/PlainToolkitWindow Close CloseButton::OnClick'),
    ('ForgeHelp', 'button UI/Bag/ForgeHelp Close NoSuchWindow::OnClick'),
    ('CountDownAnimation', 'topic ge_count_down_animation frontend/toolkitui/QORUiRoot.cpp'),
    ('PVPMap', 'topic ge_no_such_topic frontend/hud/BattleOverlays.cpp'),
    ('PVPMap', 'room ge_create_role'),
    ('EquipLevelUpWindow', 'lobby NoSuchAnswer Client/Lobby/LobbyHallMessages.cpp'),
    ('PVPmyHero', 'call BattleOverlays::CreateHeroPanel'),
    ('CountDownAnimation', 'topic ge_count_down_animation frontend/hud/BattleOverlays.cpp'),
    ('CountDownAnimation', 'story Public/Story/Scene_1001/Story_1001.dsl publishgfxevent("ge_no_such_topic"'),
    ('AccountLogin', 'launch --no-such-flag'),
    ('XHun', 'none because'),
    ('XHun', 'walk somewhere'),
]


def self_test(root):
    tree = Tree(root)
    failed = 0
    for window, road in PLANTED:
        fault = check_entry(tree, window, road)
        if fault:
            print('refused, as it should be: {0}: {1}: {2}'.format(window, road, fault))
        else:
            print('FAULT: the false road "{0}" of {1} passed'.format(road, window))
            failed = 1
    return failed


def main(argv):
    here = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    if len(argv) > 1 and argv[1] == '--self-test':
        return self_test(here)
    return check(argv[1] if len(argv) > 1 else here)


if __name__ == '__main__':
    sys.exit(main(sys.argv))
