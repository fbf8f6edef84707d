#!/usr/bin/env python3
"""Compiles a source of typed topic uses once per case and expects case 0 to
compile and every other case to fail with its diagnostic.

    scripts/check-topic-mismatch.py COMPILER ROOT SOURCE

The cases are the source's "// CASE <n>: <diagnostic>" lines; case <n> is
compiled with -DTOPIC_CASE=<n>, syntax only.
"""
import concurrent.futures
import re
import subprocess
import sys

CASE = re.compile(r'^// CASE (\d+): (.+)$', re.MULTILINE)


def compile_case(compiler, root, source, case):
    command = [compiler, '-std=c++20', '-fsyntax-only', '-Wall', '-Wextra', f'-I{root}', f'-DTOPIC_CASE={case}', source]
    result = subprocess.run(command, capture_output=True, text=True)
    return result.returncode, result.stderr


def main():
    compiler, root, source = sys.argv[1:4]
    with open(source, encoding='utf-8') as f:
        cases = [(int(n), text.strip()) for n, text in CASE.findall(f.read())]
    if not cases:
        print(f'{source}: no "// CASE <n>: <diagnostic>" lines')
        return 1
    failures = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=3) as pool:
        runs = {case: pool.submit(compile_case, compiler, root, source, case) for case in [0] + [n for n, _ in cases]}
        code, errors = runs[0].result()
        if code != 0:
            print('case 0 (the right types) does not compile:\n' + errors)
            failures += 1
        for case, expected in cases:
            code, errors = runs[case].result()
            if code == 0:
                print(f'case {case} compiles, but must not ({expected})')
                failures += 1
            elif expected not in errors:
                print(f'case {case} fails, but not with "{expected}":\n{errors[:3000]}')
                failures += 1
            else:
                print(f'case {case}: refused ({expected})')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
