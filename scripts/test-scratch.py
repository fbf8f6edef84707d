#!/usr/bin/env python3
"""One scratch folder per test run, for every test's temporary folders.

The tests make their temporary folders under TMPDIR (the standard library's
temp_directory_path, Python's tempfile); a test that is killed or crashes
leaves its folder behind.  A run gives its tests one parent folder in TMPDIR
and removes it, with whatever was left in it, when the run ends.

  test-scratch.py open FOLDER [PID]   makes FOLDER and records the run PID
                                      (default: the caller's parent, the
                                      ctest process for a fixture test)
  test-scratch.py close FOLDER [PID]  forgets the run PID; removes FOLDER
                                      once no run that is still alive uses it
  test-scratch.py sweep BASE PREFIX   removes BASE/PREFIX<pid>-* folders of
                                      runs whose process is gone
  test-scratch.py --self-test

CTest opens and closes the tree's scratch folder as a fixture around every
test (tests/CMakeLists.txt); the scripts give a whole run its own parent
(scripts/test-scratch.sh).  Several runs may share one folder: it goes with
the last of them, and a run killed before its close is forgotten by the next.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile


def alive(pid):
    # /proc rather than kill(pid, 0), which fails for another user's process.
    return pid.isdigit() and os.path.isdir(f"/proc/{pid}")


def runs_folder(folder):
    return os.path.join(folder, ".runs")


def open_scratch(folder, pid):
    os.makedirs(runs_folder(folder), exist_ok=True)
    open(os.path.join(runs_folder(folder), pid), "w").close()
    return 0


def close_scratch(folder, pid):
    runs = runs_folder(folder)
    try:
        os.remove(os.path.join(runs, pid))
    except FileNotFoundError:
        pass
    try:
        others = [name for name in os.listdir(runs) if alive(name)]
    except FileNotFoundError:
        others = []
    if not others:
        shutil.rmtree(folder, ignore_errors=True)
    return 0


def sweep(base, prefix):
    pattern = re.compile(re.escape(prefix) + r"(\d+)-")
    try:
        names = os.listdir(base)
    except OSError:
        return 0
    for name in names:
        match = pattern.match(name)
        path = os.path.join(base, name)
        if match and not alive(match.group(1)) and os.path.isdir(path) and not os.path.islink(path):
            shutil.rmtree(path, ignore_errors=True)
    return 0


def self_test():
    failures = []

    def expect(what, got, want):
        if got != want:
            failures.append(f"{what}: got {got}, want {want}")

    with tempfile.TemporaryDirectory() as top:
        # A process that is gone: one that ran and was waited for.
        gone = subprocess.Popen(["true"])
        gone.wait()
        dead, live = str(gone.pid), str(os.getpid())
        folder = os.path.join(top, "scratch")
        open_scratch(folder, live)
        open_scratch(folder, dead)
        os.makedirs(os.path.join(folder, "left-behind-by-a-killed-test"))
        close_scratch(folder, "12345678")
        expect("a run still alive keeps the folder", os.path.isdir(folder), True)
        open_scratch(folder, "1")  # init: alive, another run
        close_scratch(folder, live)
        expect("another live run keeps it", os.path.isdir(folder), True)
        os.remove(os.path.join(runs_folder(folder), "1"))
        open_scratch(folder, live)
        close_scratch(folder, live)
        expect("the last live run's close removes it, a dead run's record ignored", os.path.exists(folder), False)
        close_scratch(folder, live)
        expect("closing twice is harmless", os.path.exists(folder), False)

        for name in (f"client-tests-{dead}-abc", f"client-tests-{live}-def", f"other-{dead}-x"):
            os.makedirs(os.path.join(top, name, "inner"))
        sweep(top, "client-tests-")
        expect("a sweep removes the folders of runs that are gone, only those",
               sorted(n for n in os.listdir(top) if n != "scratch"),
               sorted([f"client-tests-{live}-def", f"other-{dead}-x"]))

    for failure in failures:
        print("self-test: " + failure, file=sys.stderr)
    if failures:
        return 1
    print("self-test: passed")
    return 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    if len(argv) in (3, 4) and argv[1] in ("open", "close"):
        pid = argv[3] if len(argv) == 4 else str(os.getppid())
        folder = os.path.abspath(argv[2])
        return (open_scratch if argv[1] == "open" else close_scratch)(folder, pid)
    if len(argv) == 4 and argv[1] == "sweep":
        return sweep(argv[2], argv[3])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
