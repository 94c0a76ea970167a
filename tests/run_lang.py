#!/usr/bin/env python3
"""Runs one language test script and checks it against its trailing comments.

  print 1 + 2            ; expect: 3
  1 / 0                  ; expect error: ** Script error: divide-by-zero
  ; stdin: a line given to the script on standard input
  ; env: NAME=value      (set for the run)
  ; args: --do "..."     (extra command-line arguments before the script)
  ; no-script            (run without the script argument: the console, --do ...)
  ; expect stderr: text  (a line standard error must hold; the status is not affected;
                          a text ending in "..." matches lines that start with the rest)
  ; status: N            (the exit status expected, when it is not the usual one)
  ; fixture: prog args   (a helper started before the run and stopped after it, also
                          when the run fails: `python3 prog args` in a fresh temporary
                          folder; it prints `word: value` lines, then `ready`, and the
                          script finds those words set, with `fixture-dir:` the folder;
                          a printed `env NAME=value` is set for the run instead)

Standard output, with the banner line taken off, must equal the `expect:` texts in
order. With an `expect error:` the run must end with status 1 and standard error
must hold that line; without one it must end with status 0.
"""
import os
import re
import select
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import time

BANNER = "KELPO 2 clone -- "
EXPECT = re.compile(r";\s*expect:\s?(.*)$")
EXPECT_ERROR = re.compile(r";\s*expect error:\s?(.*)$")
STDIN = re.compile(r"^\s*;\s*stdin:\s?(.*)$")
ENV = re.compile(r"^\s*;\s*env:\s*(\w+)=(.*)$")
ARGS = re.compile(r"^\s*;\s*args:\s*(.*)$")
NO_SCRIPT = re.compile(r"^\s*;\s*no-script\s*$")
EXPECT_STDERR = re.compile(r";\s*expect stderr:\s?(.*)$")
STATUS = re.compile(r"^\s*;\s*status:\s*(\d+)\s*$")
FIXTURE = re.compile(r"^\s*;\s*fixture:\s*(.*)$")
FIXTURE_START_SECONDS = 60


def read_expectations(path):
    expected, errors, stdin, env, args = [], [], [], {}, []
    with_script = True
    stderr_lines, status, fixtures = [], None, []
    with open(path, encoding="latin-1") as source:
        for line in source:
            line = line.rstrip("\n")
            if m := FIXTURE.match(line):
                fixtures.append(shlex.split(m.group(1)))
            elif NO_SCRIPT.match(line):
                with_script = False
            elif m := STATUS.match(line):
                status = int(m.group(1))
            elif m := EXPECT_STDERR.search(line):
                stderr_lines.append(m.group(1).rstrip())
            elif m := STDIN.match(line):
                stdin.append(m.group(1))
            elif m := ENV.match(line):
                env[m.group(1)] = m.group(2)
            elif m := ARGS.match(line):
                args += shlex.split(m.group(1))
            elif m := EXPECT_ERROR.search(line):
                errors.append(m.group(1).rstrip())
            elif m := EXPECT.search(line):
                expected.append(m.group(1).rstrip())
    return expected, errors + stderr_lines, stdin, env, args, with_script, \
        (status if status is not None else (1 if errors else 0)), fixtures


def start_fixture(command, folder, script_dir, helpers):
    """Starts one helper in its own process group (added to helpers at once, so it is
    stopped whatever happens); answers the words it printed."""
    helper = subprocess.Popen([sys.executable, os.path.join(script_dir, command[0]),
                               *command[1:]], cwd=folder, stdout=subprocess.PIPE,
                              start_new_session=True)
    helpers.append(helper)
    printed, end = b"", time.monotonic() + FIXTURE_START_SECONDS
    while not printed.endswith(b"ready\n"):
        left = end - time.monotonic()
        if left <= 0 or not select.select([helper.stdout], [], [], left)[0]:
            raise RuntimeError(f"fixture {command} did not get ready")
        chunk = os.read(helper.stdout.fileno(), 4096)
        if not chunk:
            raise RuntimeError(f"fixture {command} ended before it was ready")
        printed += chunk
    return printed.decode("latin-1").splitlines()[:-1]


def stop_fixture(helper):
    try:
        os.killpg(helper.pid, signal.SIGTERM)
        helper.wait(timeout=10)
    except (ProcessLookupError, subprocess.TimeoutExpired):
        try:
            os.killpg(helper.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass


def main():
    binary, script = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    expected, errors, stdin, env, args, with_script, want_status, fixtures = \
        read_expectations(script)
    run_env = dict(os.environ, **env)
    command = [binary, *args] + ([script] if with_script else [])
    helpers, folder = [], None
    try:
        if fixtures:
            folder = tempfile.mkdtemp(prefix="kelpo-fixture-")
            words = [f"fixture-dir: %{folder}/"]
            for fixture in fixtures:
                for line in start_fixture(fixture, folder, os.path.dirname(script), helpers):
                    if line.startswith("env "):
                        name, _, value = line[4:].partition("=")
                        run_env[name] = value
                    else:
                        words.append(line)
            module = os.path.join(folder, "fixture.k")
            with open(module, "w", encoding="latin-1") as out:
                out.write("KELPO []\n" + "\n".join(words) + "\n")
            run_env["K2_EXTRA_MODULE"] = module
        run = subprocess.run(command, input="\n".join(stdin) + ("\n" if stdin else ""),
                             capture_output=True, text=True, errors="replace", env=run_env,
                             cwd=os.path.dirname(script), timeout=120)
    finally:
        for helper in helpers:
            stop_fixture(helper)
        if folder:
            shutil.rmtree(folder, ignore_errors=True)
    out = run.stdout.splitlines()
    # The banner comes after start-up, so a module run at start-up prints before it.
    for i, line in enumerate(out):
        if line.startswith(BANNER):
            del out[i]
            break
    out = [line.rstrip() for line in out]
    failures = []
    for i in range(max(len(out), len(expected))):
        got = out[i] if i < len(out) else "<nothing>"
        want = expected[i] if i < len(expected) else "<nothing>"
        if got != want:
            failures.append(f"line {i + 1}: expected {want!r}, got {got!r}")
            break
    err_lines = [line.rstrip() for line in run.stderr.splitlines()]
    def holds(wanted):
        if wanted.endswith("..."):
            return any(line.startswith(wanted[:-3]) for line in err_lines)
        return wanted in err_lines
    for error in errors:
        if not holds(error):
            failures.append(f"standard error lacks {error!r}")
    if run.returncode != want_status:
        failures.append(f"exit status {run.returncode}, expected {want_status}")
    if failures:
        print(f"FAIL {script}")
        for failure in failures:
            print("  " + failure)
        print("--- stdout ---\n" + run.stdout + "--- stderr ---\n" + run.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
