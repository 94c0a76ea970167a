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
  ; temp-dir             (the script runs from a copy in a fresh temporary folder, removed
                          afterwards, so its relative file names are its own)
  ; sparse-file: NAME N  (a sparse file of N bytes in that folder; implies temp-dir)
  ; stdout-full          (standard output is /dev/full: every write to it fails)
  ; limit-files: N       (the descriptors the run may have open)
  ; limit-memory: MB     (the address space the run may use; such a script is skipped,
                          status 77, when the runner is given --sanitized, since
                          AddressSanitizer cannot run under that limit)

Standard output, with the banner line taken off, must equal the `expect:` texts in
order. With an `expect error:` the run must end with status 1 and standard error
must hold that line; without one it must end with status 0.
"""
import os
import re
import resource
import shlex
import shutil
import subprocess
import sys
import tempfile

BANNER = "KELPO 2 clone -- "
EXPECT = re.compile(r";\s*expect:\s?(.*)$")
EXPECT_ERROR = re.compile(r";\s*expect error:\s?(.*)$")
STDIN = re.compile(r"^\s*;\s*stdin:\s?(.*)$")
ENV = re.compile(r"^\s*;\s*env:\s*(\w+)=(.*)$")
ARGS = re.compile(r"^\s*;\s*args:\s*(.*)$")
NO_SCRIPT = re.compile(r"^\s*;\s*no-script\s*$")
EXPECT_STDERR = re.compile(r";\s*expect stderr:\s?(.*)$")
STATUS = re.compile(r"^\s*;\s*status:\s*(\d+)\s*$")
TEMP_DIR = re.compile(r"^\s*;\s*temp-dir\s*$")
SPARSE_FILE = re.compile(r"^\s*;\s*sparse-file:\s*(\S+)\s+(\d+)\s*$")
LIMIT_MEMORY = re.compile(r"^\s*;\s*limit-memory:\s*(\d+)\s*$")
STDOUT_FULL = re.compile(r"^\s*;\s*stdout-full\s*$")
LIMIT_FILES = re.compile(r"^\s*;\s*limit-files:\s*(\d+)\s*$")
SKIPPED = 77


def read_setup(path):
    """The folder and limits a script asks for: (temp_dir, sparse files, memory MB,
    open files, standard output full)."""
    temp_dir, sparse, memory, files = False, [], None, None
    full = False
    with open(path, encoding="latin-1") as source:
        for line in source:
            if TEMP_DIR.match(line):
                temp_dir = True
            elif m := SPARSE_FILE.match(line):
                temp_dir = True
                sparse.append((m.group(1), int(m.group(2))))
            elif m := LIMIT_MEMORY.match(line):
                memory = int(m.group(1))
            elif m := LIMIT_FILES.match(line):
                files = int(m.group(1))
            elif STDOUT_FULL.match(line):
                full = True
    return temp_dir, sparse, memory, files, full


def read_expectations(path):
    expected, errors, stdin, env, args = [], [], [], {}, []
    with_script = True
    stderr_lines, status = [], None
    with open(path, encoding="latin-1") as source:
        for line in source:
            line = line.rstrip("\n")
            if NO_SCRIPT.match(line):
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
        (status if status is not None else (1 if errors else 0))


def run_script(binary, script, args, with_script, stdin, env):
    temp_dir, sparse, memory, files, full = read_setup(script)
    folder = tempfile.mkdtemp(prefix="kelpo-test-") if temp_dir else None
    try:
        if folder:
            script = shutil.copy(script, folder)
            for name, size in sparse:
                with open(os.path.join(folder, name), "wb") as big:
                    big.truncate(size)

        def limit():
            if memory:
                limit_bytes = memory << 20
                resource.setrlimit(resource.RLIMIT_AS, (limit_bytes, limit_bytes))
            if files:
                resource.setrlimit(resource.RLIMIT_NOFILE, (files, files))

        command = [binary, *args] + ([script] if with_script else [])
        with open("/dev/full" if full else os.devnull, "w") as full_output:
            run = subprocess.run(command, input="\n".join(stdin) + ("\n" if stdin else ""),
                                 stdout=full_output if full else subprocess.PIPE,
                                 stderr=subprocess.PIPE, text=True, errors="replace",
                                 env=dict(os.environ, **env), cwd=os.path.dirname(script),
                                 timeout=120, preexec_fn=limit)
        run.stdout = run.stdout or ""
        return run
    finally:
        if folder:
            shutil.rmtree(folder, ignore_errors=True)


def main():
    sanitized = "--sanitized" in sys.argv[1:]
    binary, script = [os.path.abspath(a) for a in sys.argv[1:] if a != "--sanitized"][:2]
    expected, errors, stdin, env, args, with_script, want_status = read_expectations(script)
    if sanitized and read_setup(script)[2]:
        print(f"SKIP {script}: a memory limit cannot apply under AddressSanitizer")
        return SKIPPED
    run = run_script(binary, script, args, with_script, stdin, env)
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
