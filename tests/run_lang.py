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
  ; read-only-folder: NAME FILE TEXT
                         (a folder that takes no new files, holding FILE with TEXT,
                          which may be written; implies temp-dir)
  ; unprivileged         (run as nobody when the runner is root, so that folder's
                          permissions hold; implies temp-dir)
  ; stdout-full          (standard output is /dev/full: every write to it fails)
  ; limit-files: N       (the descriptors the run may have open)
  ; limit-file-size: N   (the largest file the run may write; a write past it fails)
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
import signal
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
SKIPPED = 77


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


class Setup:
    """What a script asks of its run besides its input: a folder, files, limits."""

    PATTERNS = {
        "temp_dir": re.compile(r"^\s*;\s*temp-dir\s*$"),
        "sparse_file": re.compile(r"^\s*;\s*sparse-file:\s*(\S+)\s+(\d+)\s*$"),
        "read_only_folder": re.compile(r"^\s*;\s*read-only-folder:\s*(\S+)\s+(\S+)\s+(\S+)\s*$"),
        "unprivileged": re.compile(r"^\s*;\s*unprivileged\s*$"),
        "stdout_full": re.compile(r"^\s*;\s*stdout-full\s*$"),
        "limit_files": re.compile(r"^\s*;\s*limit-files:\s*(\d+)\s*$"),
        "limit_file_size": re.compile(r"^\s*;\s*limit-file-size:\s*(\d+)\s*$"),
        "limit_memory": re.compile(r"^\s*;\s*limit-memory:\s*(\d+)\s*$"),
    }

    def __init__(self, path):
        self.temp_dir = self.unprivileged = self.stdout_full = False
        self.sparse, self.read_only = [], []
        self.files = self.file_size = self.memory = None
        with open(path, encoding="latin-1") as source:
            for line in source:
                for key, pattern in self.PATTERNS.items():
                    if m := pattern.match(line):
                        self.take(key, m)

    def take(self, key, m):
        if key == "sparse_file":
            self.sparse.append((m.group(1), int(m.group(2))))
        elif key == "read_only_folder":
            self.read_only.append(m.groups())
        elif key in ("limit_files", "limit_file_size", "limit_memory"):
            setattr(self, {"limit_files": "files", "limit_file_size": "file_size",
                           "limit_memory": "memory"}[key], int(m.group(1)))
        else:
            setattr(self, key, True)
        if key in ("sparse_file", "read_only_folder", "unprivileged"):
            self.temp_dir = True

    def prepare(self, folder):
        """Fills the temporary folder: sparse files, read-only folders holding a file."""
        for name, size in self.sparse:
            with open(os.path.join(folder, name), "wb") as big:
                big.truncate(size)
        for name, file_name, text in self.read_only:
            inner = os.path.join(folder, name)
            os.mkdir(inner)
            with open(os.path.join(inner, file_name), "w") as kept:
                kept.write(text)
            os.chmod(os.path.join(inner, file_name), 0o666)
            os.chmod(inner, 0o555)
        if self.unprivileged:
            os.chmod(folder, 0o777)
            for entry in os.listdir(folder):
                if os.path.isfile(os.path.join(folder, entry)):
                    os.chmod(os.path.join(folder, entry), 0o666)

    def limit(self):
        """Runs in the child before the interpreter starts."""
        if self.memory:
            limit_bytes = self.memory << 20
            resource.setrlimit(resource.RLIMIT_AS, (limit_bytes, limit_bytes))
        if self.files:
            resource.setrlimit(resource.RLIMIT_NOFILE, (self.files, self.files))
        if self.file_size:
            # A write past the limit then fails with EFBIG instead of ending the process.
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (self.file_size, self.file_size))
        if self.unprivileged and os.getuid() == 0:
            os.setgroups([])
            os.setgid(65534)
            os.setuid(65534)


def run_script(binary, script, args, with_script, stdin, env):
    setup = Setup(script)
    folder = tempfile.mkdtemp(prefix="kelpo-test-") if setup.temp_dir else None
    try:
        if folder:
            script = shutil.copy(script, folder)
            setup.prepare(folder)
        command = [binary, *args] + ([script] if with_script else [])
        with open("/dev/full" if setup.stdout_full else os.devnull, "w") as full_output:
            run = subprocess.run(command, input="\n".join(stdin) + ("\n" if stdin else ""),
                                 stdout=full_output if setup.stdout_full else subprocess.PIPE,
                                 stderr=subprocess.PIPE, text=True, errors="replace",
                                 env=dict(os.environ, **env), cwd=os.path.dirname(script),
                                 timeout=120, preexec_fn=setup.limit)
        run.stdout = run.stdout or ""
        return run
    finally:
        if folder:
            shutil.rmtree(folder, ignore_errors=True)


def main():
    sanitized = "--sanitized" in sys.argv[1:]
    binary, script = [os.path.abspath(a) for a in sys.argv[1:] if a != "--sanitized"][:2]
    expected, errors, stdin, env, args, with_script, want_status = read_expectations(script)
    if sanitized and Setup(script).memory:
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
