#!/usr/bin/env python3
"""The code's structure as ARCHITECTURE.md draws it, checked from the files themselves.

  check_structure.py layers ROOT        no file of Classes/ or engine/ includes a folder above its own
  check_structure.py scenes ROOT        no scene includes another scene (they ask by name)
  check_structure.py folders ROOT       ARCHITECTURE.md names every folder

Each failure is one line naming the file and line, and the status is 1.
"""
import os
import re
import subprocess
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def tracked_files(root):
    out = subprocess.run(['git', '-C', root, 'ls-files', '-z', '--cached', '--others', '--exclude-standard'],
                         check=True, capture_output=True).stdout.decode()
    return [f for f in out.split('\0') if f and os.path.isfile(os.path.join(root, f))]


def layer_table(root, function):
    """{layer: set of layers it links to, directly} from the CMakeLists' `function(name deps...)` lines."""
    text = open(os.path.join(root, 'CMakeLists.txt')).read()
    prefix = {'engine_layer': 'engine_', 'game_layer': 'game_'}[function]
    table = {}
    for name, deps in re.findall(r'^' + function + r'\((\w+)([^)]*)\)', text, re.M):
        table[name] = {d[len(prefix):] for d in deps.split() if d.startswith(prefix)}
    return table


def closure(table):
    def below(name, seen):
        for d in table[name]:
            if d not in seen:
                seen.add(d)
                below(d, seen)
        return seen
    return {name: below(name, set()) for name in table}


def includes(root, path):
    with open(os.path.join(root, path), errors='replace') as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if m:
                yield number, line.strip(), m.group(1)


def resolve(root, path, spec, tree):
    """The repository path an include names, or None when it names nothing of `tree`."""
    here = os.path.normpath(os.path.join(os.path.dirname(path), spec))
    if os.path.isfile(os.path.join(root, here)):
        return here
    candidate = os.path.normpath(os.path.join(tree, spec)) if tree == 'Classes' else os.path.normpath(spec)
    return candidate if os.path.isfile(os.path.join(root, candidate)) else None


def check_layers(root):
    problems = []
    files = tracked_files(root)
    for tree, function in (('engine', 'engine_layer'), ('Classes', 'game_layer')):
        allowed = closure(layer_table(root, function))
        for path in files:
            parts = path.split('/')
            if parts[0] != tree or len(parts) < 3 or not path.endswith(('.h', '.cpp')):
                continue
            own = parts[1]
            if own not in allowed:
                problems.append(f'{path}: folder {tree}/{own} is no layer of CMakeLists.txt')
                continue
            for number, line, spec in includes(root, path):
                target = resolve(root, path, spec, tree)
                if target is None or target.split('/')[0] != tree:
                    continue
                layer = target.split('/')[1]
                if layer != own and layer not in allowed[own]:
                    may = ', '.join(sorted(allowed[own])) or 'nothing else'
                    problems.append(f'{path}:{number}: {line}: {tree}/{own} does not link {tree}/{layer} '
                                    f'(it may include {may})')
    return problems


def check_scenes(root):
    table = open(os.path.join(root, 'Classes/shell/SceneTable.cpp')).read()
    scenes = set(re.findall(r'&(\w+)::scene\b', table))
    headers = {}
    for path in tracked_files(root):
        name = os.path.basename(path)
        if path.startswith('Classes/') and name.endswith('.h') and name[:-2] in scenes:
            headers[path] = name[:-2]
    missing = scenes - set(headers.values())
    problems = [f'Classes/shell/SceneTable.cpp: the scene {s} has no header in Classes/' for s in sorted(missing)]
    for path in tracked_files(root):
        if not path.startswith('Classes/') or path.startswith('Classes/shell/') or not path.endswith(('.h', '.cpp')):
            continue
        own = os.path.splitext(os.path.basename(path))[0]
        for number, line, spec in includes(root, path):
            target = resolve(root, path, spec, 'Classes')
            if target in headers and headers[target] != own:
                problems.append(f'{path}:{number}: {line}: a scene is asked for by name (SceneNames.h), '
                                f'not included')
    return problems


ROOTS = ['engine', 'Classes', 'art', 'host', 'web', 'bench', 'tests', 'fuzz']


def check_folders(root):
    text = open(os.path.join(root, 'ARCHITECTURE.md')).read()
    named = set(re.findall(r'`([\w./-]+?)/?`', text))
    whole = {n[:-4] for n in named if n.endswith('/...')}
    folders = set()
    for path in tracked_files(root):
        parts = path.split('/')[:-1]
        if parts and parts[0] in ROOTS:
            for i in range(1, len(parts) + 1):
                folders.add('/'.join(parts[:i]))
    problems = []
    for folder in sorted(folders):
        if folder in named or any(folder == w or folder.startswith(w + '/') for w in whole):
            continue
        problems.append(f'ARCHITECTURE.md: names no folder `{folder}/` (one line: what lives there)')
    return problems


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ('layers', 'scenes', 'folders'):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    check = {'layers': check_layers, 'scenes': check_scenes, 'folders': check_folders}[sys.argv[1]]
    problems = check(sys.argv[2])
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
