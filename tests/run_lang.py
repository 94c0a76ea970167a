#!/usr/bin/env python3
"""Runs one language test script and checks it against its trailing comments.

  print 1 + 2            ; expect: 3
  1 / 0                  ; expect error: ** Script error: divide-by-zero
  ; stdin: a line given to the script on standard input
  ; env: NAME=value      (set for the run)
  ; args: --do "..."     (extra command-line arguments before the script)
  ; script-args: a "b c"  (command-line arguments after the script)
  ; banner: no           (standard output must not hold the banner line)
  ; launches             (the script starts interpreters with `launch`; they share its
                          standard output, so every banner line is taken off, not only
                          the first)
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
  ; fixture: prog args   (a helper started before the run and stopped after it, also
                          when the run fails: `python3 prog args` in a fresh temporary
                          folder; it prints `word: value` lines, then `ready`, and the
                          script finds those words set, with `fixture-dir:` the folder;
                          a printed `env NAME=value` is set for the run instead)

Windows, under a display of their own:

  ; display: xvfb       (the run gets a fresh Xvfb server as its DISPLAY; without this
                          line it runs with no DISPLAY at all, unless an `env:` line
                          names one)
  ; drive: STEP         (a step of the window driver, run beside the interpreter, in
                          order: `window KELPO - Title`, `click 10 20`, `type text`,
                          `key Return`, `close`, `grab shot.png`, ...; see
                          tests/x11/kelpo_x11_driver.cpp. A failing step fails the test.
                          The driver runs in a fresh temporary folder of its own, where
                          its grabs land; the script finds it in KELPO_DRIVER_DIR)

The console in a pseudo-terminal, as a user meets it:

  ; terminal             (run in a terminal: the console with no-script, else the script)
  ; keys: print 1\r      (keys typed, with Python escapes: \r Enter, \x03 Ctrl-C, \x04
                          Ctrl-D, \x1b[A up; each line once the screen has settled)
  ; session              (the console must have ended; a new one starts, same home)
  ; expect screen: text  (a later line of the screen holds the text)

Standard output, with the banner line taken off, must equal the `expect:` texts in
order. With an `expect error:` the run must end with status 1 and standard error
must hold that line; without one it must end with status 0.
"""
import fcntl
import os
import pty
import re
import resource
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
SCRIPT_ARGS = re.compile(r"^\s*;\s*script-args:\s*(.*)$")
NO_BANNER = re.compile(r"^\s*;\s*banner:\s*no\s*$")
LAUNCHES = re.compile(r"^\s*;\s*launches\s*$")
NO_SCRIPT = re.compile(r"^\s*;\s*no-script\s*$")
EXPECT_STDERR = re.compile(r";\s*expect stderr:\s?(.*)$")
STATUS = re.compile(r"^\s*;\s*status:\s*(\d+)\s*$")
TERMINAL = re.compile(r"^\s*;\s*terminal\s*$")
KEYS = re.compile(r"^\s*;\s*keys:\s?(.*)$")
SESSION = re.compile(r"^\s*;\s*session\s*$")
EXPECT_SCREEN = re.compile(r";\s*expect screen:\s?(.*)$")
FIXTURE = re.compile(r"^\s*;\s*fixture:\s*(.*)$")
DISPLAY = re.compile(r"^\s*;\s*display:\s*xvfb\s*$")
DRIVE = re.compile(r"^\s*;\s*drive:\s*(.*?)\s*$")
XVFB_START_SECONDS = 20
FIXTURE_START_SECONDS = 60


class Expectations:
    def __init__(self):
        self.stdout, self.stderr, self.stdin, self.env = [], [], [], {}
        self.args, self.script_args = [], []
        self.with_script, self.banner, self.status = True, True, None
        self.launches = False
        self.terminal, self.sessions, self.screen = False, [[]], []
        self.fixtures = []
        self.display, self.drive = False, []


def read_expectations(path):
    e = Expectations()
    errors = []
    with open(path, encoding="latin-1") as source:
        for line in source:
            line = line.rstrip("\n")
            if m := FIXTURE.match(line):
                e.fixtures.append(shlex.split(m.group(1)))
            elif DISPLAY.match(line):
                e.display = True
            elif m := DRIVE.match(line):
                e.drive.append(m.group(1))
            elif TERMINAL.match(line):
                e.terminal = True
            elif m := KEYS.match(line):
                e.sessions[-1].append(m.group(1).encode("latin-1").decode("unicode_escape")
                                      .encode("latin-1"))
            elif SESSION.match(line):
                e.sessions.append([])
            elif m := EXPECT_SCREEN.search(line):
                # The script is read as bytes (latin-1); the screen shows UTF-8.
                e.screen.append(m.group(1).rstrip().encode("latin-1").decode("utf-8", "replace"))
            elif NO_SCRIPT.match(line):
                e.with_script = False
            elif NO_BANNER.match(line):
                e.banner = False
            elif LAUNCHES.match(line):
                e.launches = True
            elif m := STATUS.match(line):
                e.status = int(m.group(1))
            elif m := EXPECT_STDERR.search(line):
                e.stderr.append(m.group(1).rstrip())
            elif m := STDIN.match(line):
                e.stdin.append(m.group(1))
            elif m := ENV.match(line):
                e.env[m.group(1)] = m.group(2)
            elif m := ARGS.match(line):
                e.args += shlex.split(m.group(1))
            elif m := SCRIPT_ARGS.match(line):
                e.script_args += shlex.split(m.group(1))
            elif m := EXPECT_ERROR.search(line):
                errors.append(m.group(1).rstrip())
            elif m := EXPECT.search(line):
                e.stdout.append(m.group(1).rstrip())
    e.stderr = errors + e.stderr
    if e.status is None:
        e.status = 1 if errors else 0
    return e


def start_fixture(command, folder, script_dir, helpers):
    """Starts one helper in its own process group (added to helpers at once, so it is
    stopped whatever happens); answers the lines it printed before `ready`."""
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


def start_fixtures(e, script, run_env, helpers):
    """Starts the script's helpers in a new folder; their words reach the script as a
    module run at start-up (K2_EXTRA_MODULE). Answers the folder."""
    folder = tempfile.mkdtemp(prefix="kelpo-fixture-")
    words = [f"fixture-dir: %{folder}/"]
    for fixture in e.fixtures:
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
    return folder


def start_xvfb():
    """A fresh Xvfb on a free display number; answers the process and the display name,
    or None when there is no Xvfb."""
    server = shutil.which("Xvfb")
    if not server:
        return None, None
    read_end, write_end = os.pipe()
    process = subprocess.Popen([server, "-displayfd", str(write_end), "-screen", "0",
                                "800x600x24", "-nolisten", "tcp"], pass_fds=(write_end,),
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               start_new_session=True)
    os.close(write_end)
    number, end = b"", time.monotonic() + XVFB_START_SECONDS
    while not number.endswith(b"\n"):
        left = end - time.monotonic()
        if left <= 0 or not select.select([read_end], [], [], left)[0]:
            break
        chunk = os.read(read_end, 16)
        if not chunk:
            break
        number += chunk
    os.close(read_end)
    if not number.strip():
        process.kill()
        process.wait()
        raise RuntimeError("Xvfb did not start")
    return process, ":" + number.decode().strip()


def stop_process(process):
    if process and process.poll() is None:
        process.kill()
    if process:
        process.wait()


def run_with_driver(command, stdin_text, env, cwd, driver, steps, preexec):
    """Runs the interpreter and the driver side by side; answers the interpreter's run
    and the driver's failure text (empty when its steps all passed)."""
    interpreter = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE, text=True, errors="replace", env=env,
                                   cwd=cwd, preexec_fn=preexec)
    driven = subprocess.Popen([driver], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, text=True, env=env,
                              cwd=env["KELPO_DRIVER_DIR"])
    driven.stdin.write("\n".join(steps) + "\n")
    driven.stdin.close()
    try:
        out, err = interpreter.communicate(stdin_text, timeout=60)
    except subprocess.TimeoutExpired:
        interpreter.kill()
        out, err = interpreter.communicate()
        err += "\n(the interpreter was stopped after 60 seconds)"
    try:
        driven.wait(timeout=20)
    except subprocess.TimeoutExpired:
        driven.kill()
        driven.wait()
    driver_failure = driven.stderr.read().strip() if driven.returncode else ""
    driven.stdout.close()
    driven.stderr.close()
    return subprocess.CompletedProcess(command, interpreter.returncode, out, err), driver_failure


def read_settled(fd, limit=5.0, quiet=0.3):
    """What the terminal shows until it has been quiet for a while."""
    out, end, last = b"", time.time() + limit, time.time()
    while time.time() < end and time.time() - last < quiet:
        ready, _, _ = select.select([fd], [], [], 0.05)
        if ready:
            try:
                chunk = os.read(fd, 65536)
            except OSError:
                break
            if not chunk:
                break
            out, last = out + chunk, time.time()
    return out


def run_session(command, keys, env, cwd):
    pid, fd = pty.fork()
    if pid == 0:
        os.chdir(cwd)
        os.execve(command[0], command, env)
    screen = read_settled(fd, quiet=0.5)
    for key in keys:
        os.write(fd, key)
        screen += read_settled(fd)
    deadline = time.time() + 5
    while time.time() < deadline:
        done, status = os.waitpid(pid, os.WNOHANG)
        if done:
            os.close(fd)
            return screen, os.waitstatus_to_exitcode(status)
        screen += read_settled(fd, limit=0.2)
    os.kill(pid, 9)
    os.waitpid(pid, 0)
    os.close(fd)
    return screen, None


def run_terminal(binary, script, e):
    """The console in a pseudo-terminal: keys in, the screen checked line by line."""
    failures, screen = [], b""
    with tempfile.TemporaryDirectory() as home:
        env = dict(os.environ, HOME=home, TERM="dumb", **e.env)
        env.pop("LANG", None)
        env.pop("LC_ALL", None)
        env.pop("LC_CTYPE", None)
        command = [binary, *e.args] + ([os.path.basename(script)] if e.with_script else [])
        for keys in e.sessions:
            shown, status = run_session(command, keys, env, os.path.dirname(script))
            screen += shown
            if status != e.status:
                failures.append(f"console ended with {status}, expected {e.status}")
    lines = screen.decode("utf-8", "replace").replace("\r", "").split("\n")
    at = 0
    for wanted in e.screen:
        while at < len(lines) and wanted not in lines[at]:
            at += 1
        if at == len(lines):
            failures.append(f"the screen lacks {wanted!r} (in order)")
            break
        at += 1
    if failures:
        print(f"FAIL {script}")
        for failure in failures:
            print("  " + failure)
        print("--- screen ---\n" + "\n".join(lines))
        return 1
    return 0


SKIPPED = 77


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


def run_plain(command, e, setup, env, cwd):
    with open("/dev/full" if setup.stdout_full else os.devnull, "w") as full_output:
        return subprocess.run(command, input="\n".join(e.stdin) + ("\n" if e.stdin else ""),
                              stdout=full_output if setup.stdout_full else subprocess.PIPE,
                              stderr=subprocess.PIPE, text=True, errors="replace", env=env,
                              cwd=cwd, timeout=120, preexec_fn=setup.limit)


def hold_scratch_lock(script):
    """A test that writes under /tmp by fixed names is run by one suite at a time on this
    machine (two checkouts tested at once would share those files); answers the lock's
    open file, held until the process ends."""
    with open(script, encoding="latin-1") as source:
        if "/tmp/" not in source.read():
            return None
    area = os.path.basename(os.path.dirname(script))
    name = f"kelpo-test-{area}-{os.path.basename(script)}.lock"
    lock = open(os.path.join(tempfile.gettempdir(), name), "a")
    fcntl.flock(lock, fcntl.LOCK_EX)
    return lock


def main():
    binary, script = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    scratch_lock = hold_scratch_lock(script)  # noqa: F841 (held until exit)
    sanitized = "--sanitized" in sys.argv[3:]
    driver = None
    if "--driver" in sys.argv[3:-1]:
        driver = os.path.abspath(sys.argv[sys.argv.index("--driver", 3) + 1])
    e = read_expectations(script)
    setup = Setup(script)
    if sanitized and setup.memory:
        print(f"SKIP {script}: a memory limit cannot apply under AddressSanitizer")
        return SKIPPED
    if e.terminal:
        return run_terminal(binary, script, e)
    expected, errors, want_status = e.stdout, e.stderr, e.status
    # Windows open only on a display the test asks for (or names with `; env: DISPLAY=`).
    run_env = dict(os.environ)
    run_env.pop("DISPLAY", None)
    run_env.update(e.env)
    helpers, folder, temp, xvfb, driver_failure, grabs = [], None, None, None, "", None
    try:
        if setup.temp_dir:
            temp = tempfile.mkdtemp(prefix="kelpo-test-")
            script = shutil.copy(script, temp)
            setup.prepare(temp)
        # The script is named as a user names it, from its own folder, so messages that
        # name the file read the same on every machine.
        command = [binary, *e.args] + ([os.path.basename(script)] if e.with_script else []) \
            + e.script_args
        if e.fixtures:
            folder = start_fixtures(e, script, run_env, helpers)
        if e.display:
            xvfb, name = start_xvfb()
            if not xvfb:
                print(f"SKIP {script}: no Xvfb to show windows on")
                return SKIPPED
            run_env["DISPLAY"] = name
        if e.display and e.drive:
            if not driver:
                print(f"SKIP {script}: no window driver given (--driver)")
                return SKIPPED
            # The driver's files (its grabs) go to a folder of its own, not the sources.
            grabs = tempfile.mkdtemp(prefix="kelpo-driver-")
            run_env["KELPO_DRIVER_DIR"] = grabs + "/"
            run, driver_failure = run_with_driver(
                command, "\n".join(e.stdin) + ("\n" if e.stdin else ""), run_env,
                os.path.dirname(script), driver, e.drive, setup.limit)
        else:
            run = run_plain(command, e, setup, run_env, os.path.dirname(script))
        run.stdout = run.stdout or ""
    finally:
        stop_process(xvfb)
        for helper in helpers:
            stop_fixture(helper)
        if folder:
            shutil.rmtree(folder, ignore_errors=True)
        if temp:
            shutil.rmtree(temp, ignore_errors=True)
        if grabs:
            shutil.rmtree(grabs, ignore_errors=True)
    failures = [f"the window driver failed: {driver_failure}"] if driver_failure else []
    out = run.stdout.splitlines()
    if e.launches:
        out = [line for line in out if not line.startswith(BANNER)]
    # The banner comes after start-up, so a module run at start-up prints before it.
    for i, line in enumerate(out):
        if line.startswith(BANNER):
            if not e.banner:
                failures.append("standard output holds the banner")
            del out[i]
            break
    out = [line.rstrip() for line in out]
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
