#!/usr/bin/env python3
"""Probe of the settings file against a release build, every run headless in a folder of its own:

  bench/settings-sweep.py BUILD_DIR [--kills N] [--signals N] [--cut-step N] [--jobs N] [--seed N]

- cuts: the data.txt left by a run of five won levels, cut at every byte offset (or every Nth), with the
  game's own backup, an older whole save as the backup, and none; each start must keep every pair the cut
  file still holds whole, take the rest from the backup (else the defaults) and leave the backup alone.
  A sample of cuts is also made unreadable (no permission, as nobody when root): the file must be kept
  aside byte for byte as data.txt.unreadable and the backup loaded; a folder and a pipe in its place too.
- kills: runs that save (a won level: its result, a suspend, the exit; a language chosen: a suspend, the
  exit) killed with SIGKILL at a random moment, then started again: data.txt must be the state before or
  one a save wrote (bench/settings_capture.c records each), no older than the last save the trace saw,
  whole, and read back without repair.
- signals: the same runs ended by SIGTERM and SIGHUP at a random moment: exit 0, and the exit's save holds
  what the run had reached (the score, the medal, the language). A signal that lands before the game's
  handlers are in place (the process still loading its libraries) ends it by the signal's own action:
  counted apart, and data.txt must be untouched.
The moments: a third anywhere in the run, a third while the game's own code runs, a third within a few
milliseconds of a save, as measured on runs to their end.
Nothing talks to a network: the deployment settings name no feed server. Exits 1 when anything went wrong;
the folders of the failed runs are kept and named."""

import argparse
import concurrent.futures
import itertools
import os
import random
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(HERE)
SOLUTIONS = os.path.join(SOURCE, "game", "catalogue", "solutions")
RANKS = {"locked": 0, "none": 1, "bronz": 2, "silver": 3, "gold": 4}
NOBODY = 65534
PROGRESS_LEVELS = ["1-1", "1-2", "1-3", "2-1", "3-1"]
PLAYED_LEVEL = (1, 4)  # won in the kill and signal runs, after the progress above


def pairs(text):
    """The pairs a file's text holds whole, as the game reads them: each piece closed by a comma."""
    out = {}
    for piece in text.split(",")[:-1]:
        if "=" in piece:
            parts = piece.split("=")
            out[parts[0].strip("\r\n")] = parts[1].strip("\r\n")
    return out


def read(path, mode="r"):
    """The text of the regular file at PATH, else None; a pipe left there by a faulty game never blocks."""
    try:
        fd = os.open(path, os.O_RDONLY | os.O_NONBLOCK)
    except OSError:
        return None
    with open(fd, mode, errors="replace" if mode == "r" else None) as f:
        return f.read() if stat.S_ISREG(os.fstat(fd).st_mode) else None


class Sweep:
    def __init__(self, args):
        self.args = args
        self.game = os.path.join(os.path.abspath(args.build_dir), "tumblewick")
        self.work = tempfile.mkdtemp(prefix="settings-sweep.")
        os.chmod(self.work, 0o755)  # nobody's runs reach their folders through it
        self.config = os.path.join(self.work, "deployment.ini")
        with open(os.path.join(SOURCE, "config", "deployment.ini")) as f:
            kept = [l for l in f if not l.startswith("feedHost=")]
        with open(self.config, "w") as f:
            f.writelines(kept + ["feedHost=\n"])
        self.shim = os.path.join(self.work, "capture.so")
        subprocess.run(["cc", "-O2", "-shared", "-fPIC", "-o", self.shim,
                        os.path.join(HERE, "settings_capture.c"), "-ldl"], check=True)
        self.env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": self.work, "LANG": "C"}
        self.failed = []  # (part, folder, reasons)
        self.counts = {}
        self.rng = random.Random(args.seed)
        self.made = itertools.count()

    # ---- running the game

    def command(self, data, extra, trace=None):
        cmd = [self.game, "--headless", "--config", self.config, "--data-dir", data,
               "--cache-dir", os.path.join(os.path.dirname(data), "cache"), "--seed", "7"] + extra
        return cmd + (["--trace", trace] if trace else [])

    def run(self, data, extra, trace=None, as_nobody=False):
        cmd = self.command(data, extra, trace)
        if as_nobody:
            cmd = ["setpriv", "--reuid", str(NOBODY), "--regid", str(NOBODY), "--clear-groups", "--"] + cmd
        try:
            p = subprocess.run(cmd, env=self.env, capture_output=True, text=True, errors="replace",
                               timeout=120)
            return p.returncode, p.stderr + p.stdout
        except subprocess.TimeoutExpired:
            return "timeout", ""

    def folder(self, name):
        path = os.path.join(self.work, "%s.%d" % (name, next(self.made)))
        os.makedirs(os.path.join(path, "data"))
        return path

    def note(self, part, path, reasons):
        self.counts.setdefault(part, [0, 0])
        self.counts[part][0] += 1
        if reasons:
            self.counts[part][1] += 1
            self.failed.append((part, path, reasons))
        else:
            shutil.rmtree(path, ignore_errors=True)

    def whole_problems(self, text, what):
        if text is None:
            return [what + " is missing or unreadable"]
        got = pairs(text)
        problems = []
        if not text.endswith(",") or "\0" in text:
            problems.append(what + " is not a whole save")
        missing = [k for k in self.keys if k not in got]
        if missing:
            problems.append("%s lacks %d keys (%s...)" % (what, len(missing), missing[0]))
        return problems

    def progress_lost(self, before, after, what):
        lost = []
        for key, value in before.items():
            if key.endswith("_score") and key.startswith("w"):
                if int(after.get(key, "0") or 0) < int(value):
                    lost.append("%s %s: %s fell to %s" % (what, key, value, after.get(key)))
            elif key.startswith("w") and "_lv" in key:
                if RANKS.get(after.get(key), -1) < RANKS.get(value, 0):
                    lost.append("%s %s: %s fell to %s" % (what, key, value, after.get(key)))
        return lost

    # ---- the progress every part starts from

    def make_progress(self):
        base = self.folder("progress")
        data = os.path.join(base, "data")
        script = os.path.join(base, "english.txt")
        with open(script, "w") as f:
            f.write("1000 tap 100 90\n")
        rc, out = self.run(data, ["--start", "languages", "--script", script, "--run-for", "3000"])
        if rc != 0:
            sys.exit("settings-sweep: the language run failed (%s):\n%s" % (rc, out))
        saves = {}
        for wl in PROGRESS_LEVELS:
            w, l = wl.split("-")
            trace = os.path.join(base, "trace-%s.jsonl" % wl)
            rc, out = self.run(data, ["--start", "arcade", "--world", w, "--level", l, "--script",
                                      os.path.join(SOLUTIONS, wl + ".txt"), "--run-for", "90000"], trace)
            if rc != 0 or '"op":"medal"' not in (read(trace) or "") or '"medal":"none"' in read(trace):
                sys.exit("settings-sweep: level %s was not won with a medal (%s):\n%s" % (wl, rc, out))
            saves[wl] = read(os.path.join(data, "data.txt"))
        self.text = read(os.path.join(data, "data.txt"))
        # A first start writes the defaults, and its exit keeps them as the backup.
        fresh = self.folder("defaults")
        self.run(os.path.join(fresh, "data"), ["--run-for", "1000"])
        self.defaults = pairs(read(os.path.join(fresh, "data", "data.txt.bak")) or "")
        self.own_backup = read(os.path.join(data, "data.txt.bak"))
        self.old_backup = saves[PROGRESS_LEVELS[1]]
        self.values = pairs(self.text)
        self.keys = sorted(self.values)
        medals = [k for k, v in self.values.items() if v in ("bronz", "silver", "gold")]
        print("progress: data.txt of %d bytes, %d keys, medals in %s" % (len(self.text), len(self.keys),
                                                                        " ".join(sorted(medals))))
        # Keys a start changes by itself, whatever the file says.
        probe = self.folder("probe")
        with open(os.path.join(probe, "data", "data.txt"), "w") as f:
            f.write(self.text)
        rc, out = self.run(os.path.join(probe, "data"), ["--run-for", "1000"])
        after = pairs(read(os.path.join(probe, "data", "data.txt")) or "")
        self.start_changes = {k for k in self.keys if after.get(k) != self.values[k]}
        if rc != 0:
            sys.exit("settings-sweep: a start on the whole file failed (%s):\n%s" % (rc, out))

    # ---- cuts

    def cut_job(self, offset, backup_kind):
        base = self.folder("cut-%s-%d" % (backup_kind, offset))
        data = os.path.join(base, "data")
        cut = self.text[:offset]
        backup = {"own": self.own_backup, "older": self.old_backup, "none": None}[backup_kind]
        with open(os.path.join(data, "data.txt"), "w") as f:
            f.write(cut)
        if backup is not None:
            with open(os.path.join(data, "data.txt.bak"), "w") as f:
                f.write(backup)
        rc, out = self.run(data, ["--run-for", "1000"])
        problems = [] if rc == 0 else ["exit status %s" % rc]
        text = read(os.path.join(data, "data.txt"))
        problems += self.whole_problems(text, "data.txt")
        got = pairs(text or "")
        held, fallback = pairs(cut), pairs(backup) if backup else {}
        for key in self.keys:
            if key in self.start_changes:
                continue
            want = held.get(key, fallback.get(key, self.defaults.get(key)))
            if got.get(key) != want:
                source = ("the cut file" if key in held else
                          "the backup" if key in fallback else "the defaults")
                problems.append("%s=%s, not %s from %s" % (key, got.get(key), want, source))
        whole = offset == len(self.text)
        bak = read(os.path.join(data, "data.txt.bak"))
        if whole and bak != self.text:
            problems.append("the whole file did not become the backup")
        elif not whole and bak != backup:
            problems.append("the backup changed" if backup else "a damaged file became the backup")
        if not whole and "repaired" not in out:
            problems.append("no log line of the repair")
        aside = [n for n in os.listdir(data) if ".unreadable" in n]
        if aside:
            problems.append("a readable file was kept aside as " + aside[0])
        self.note("cut, backup " + backup_kind, base, problems)

    def unreadable_job(self, offset, as_nobody):
        base = self.folder("unreadable-%d" % offset)
        data = os.path.join(base, "data")
        path = os.path.join(data, "data.txt")
        with open(path, "w") as f:
            f.write(self.text[:offset])
        with open(path + ".bak", "w") as f:
            f.write(self.own_backup)
        os.chmod(path, 0)
        if as_nobody:
            for p in (base, data, path, path + ".bak"):
                os.chown(p, NOBODY, NOBODY)
        rc, out = self.run(data, ["--run-for", "1000"], as_nobody=as_nobody)
        problems = [] if rc == 0 else ["exit status %s" % rc]
        if read(path + ".unreadable", "rb") != self.text[:offset].encode():
            problems.append("the unreadable file was not kept aside whole as data.txt.unreadable")
        problems += self.loaded_backup_problems(data, out)
        self.note("unreadable (no permission)", base, problems)

    def odd_file_job(self, kind):
        base = self.folder("odd-" + kind)
        data = os.path.join(base, "data")
        path = os.path.join(data, "data.txt")
        if kind == "folder":
            os.mkdir(path)
            with open(os.path.join(path, "inside"), "w") as f:
                f.write("kept")
        else:
            os.mkfifo(path)
        # Earlier ones stay: the new one takes the first free name.
        for name in (".unreadable", ".unreadable.1"):
            with open(path + name, "w") as f:
                f.write("earlier" + name)
        with open(path + ".bak", "w") as f:
            f.write(self.own_backup)
        rc, out = self.run(data, ["--run-for", "1000"])
        problems = [] if rc == 0 else ["exit status %s" % rc]
        kept = path + ".unreadable.2"
        if kind == "folder" and read(os.path.join(kept, "inside")) != "kept":
            problems.append("the folder was not kept aside as data.txt.unreadable.2")
        if kind == "pipe" and not (os.path.exists(kept) and not os.path.isfile(kept)):
            problems.append("the pipe was not kept aside as data.txt.unreadable.2")
        for name in (".unreadable", ".unreadable.1"):
            if read(path + name) != "earlier" + name:
                problems.append("data.txt%s was written over" % name)
        problems += self.loaded_backup_problems(data, out)
        self.note("unreadable (%s)" % kind, base, problems)

    def loaded_backup_problems(self, data, out):
        problems = self.whole_problems(read(os.path.join(data, "data.txt")), "data.txt")
        got, want = pairs(read(os.path.join(data, "data.txt")) or ""), pairs(self.own_backup)
        problems += ["%s=%s, not %s from the backup" % (k, got.get(k), want[k])
                     for k in self.keys if k not in self.start_changes and got.get(k) != want.get(k)]
        if read(os.path.join(data, "data.txt.bak")) != self.own_backup:
            problems.append("the backup changed")
        if "kept it as" not in out:
            problems.append("no log line of the file kept aside")
        return problems

    # ---- kills and signals

    def scenarios(self):
        w, l = PLAYED_LEVEL
        solution = read(os.path.join(SOLUTIONS, "%d-%d.txt" % (w, l)))
        last = max(float(line.split()[0]) for line in solution.splitlines() if line.strip()[:1].isdigit())
        self.plans = {}
        base = os.path.join(self.work, "plans")
        os.makedirs(base)
        win = os.path.join(base, "win.txt")
        # A suspend after the result (so the medal is saved), a resume and the exit.
        with open(win, "w") as f:
            f.write(solution + "\n%d suspend\n%d resume\n%d exit\n" %
                    (last + 8000, last + 9000, last + 10000))
        language = os.path.join(base, "language.txt")
        with open(language, "w") as f:
            f.write("1000 tap 240 90\n2500 suspend\n3000 resume\n5000 exit\n")  # Polski
        self.plans["win"] = ["--start", "arcade", "--world", str(w), "--level", str(l), "--script", win,
                             "--run-for", "864000000"]
        self.plans["language"] = ["--start", "languages", "--script", language, "--run-for", "864000000"]
        self.durations = {}
        for name, extra in self.plans.items():
            runs = []
            for i in range(5):
                state = self.play(self.folder("reference-%s-%d" % (name, i)), extra, None, 0)
                if state["rc"] != 0 or not state["captures"] or state["traced"] is None:
                    sys.exit("settings-sweep: the %s run failed (%s):\n%s" %
                             (name, state["rc"], state["out"]))
                runs.append((state["took"], state["traced"], state["saved_at"]))
            # The median run: the machine may be shared.
            self.durations[name] = sorted(runs)[2]
            took, up, saves = self.durations[name]
            print("%s run: %.0f ms, the game's code up at %.0f ms, saves at %s ms" %
                  (name, took * 1000, up * 1000, " ".join("%.0f" % (t * 1000) for t in saves)))

    def moment(self, name, i):
        """A third anywhere in the run, a third while the game's own code runs, a third about a save."""
        took, up, saves = self.durations[name]
        if i % 3 == 0 or not saves:
            return self.rng.uniform(0, took * 1.05)
        if i % 3 == 1:
            return self.rng.uniform(up, took)
        return max(0.0, self.rng.choice(saves) + self.rng.uniform(-0.003, 0.001))

    def play(self, base, extra, sig, delay):
        """Runs EXTRA from the progress with SIG sent after DELAY seconds (none: to its end)."""
        data = os.path.join(base, "data")
        captures = os.path.join(base, "captures")
        os.makedirs(captures)
        with open(os.path.join(data, "data.txt"), "w") as f:
            f.write(self.text)
        with open(os.path.join(data, "data.txt.bak"), "w") as f:
            f.write(self.own_backup)
        trace = os.path.join(base, "trace.jsonl")
        env = dict(self.env, LD_PRELOAD=self.shim, SETTINGS_CAPTURE_DIR=captures)
        out_path = os.path.join(base, "out.txt")
        with open(out_path, "w") as out:
            started = time.monotonic()
            p = subprocess.Popen(self.command(data, extra, trace), env=env, stdout=out, stderr=out)
            signalled, traced, saved_at = False, None, []
            if sig is None:
                # When the game's own code is up (before it, the process is loading its libraries), and
                # when each save renames its file into place.
                while p.poll() is None:
                    if traced is None and os.path.exists(trace) and os.path.getsize(trace) > 0:
                        traced = time.monotonic() - started
                    if len(os.listdir(captures)) > len(saved_at):
                        saved_at.append(time.monotonic() - started)
                    time.sleep(0.0002)
            else:
                try:
                    p.wait(timeout=delay)
                except subprocess.TimeoutExpired:
                    p.send_signal(sig)
                    signalled = True
            try:
                rc = p.wait(timeout=120)
            except subprocess.TimeoutExpired:
                p.kill()
                p.wait()
                rc = "timeout"
        states = [read(os.path.join(captures, n)) for n in sorted(os.listdir(captures), key=int)]
        return {"rc": rc, "signalled": signalled, "captures": states, "trace": read(trace) or "",
                "out": read(out_path), "data": data, "traced": traced, "took": time.monotonic() - started,
                "saved_at": saved_at}

    def kill_job(self, name, delay):
        base = self.folder("kill-%s-%.1fms" % (name, delay * 1000))
        s = self.play(base, self.plans[name], signal.SIGKILL, delay)
        data = s["data"]
        text = read(os.path.join(data, "data.txt"))
        problems = self.whole_problems(text, "data.txt after the kill")
        states = [self.text] + s["captures"]
        seen = s["trace"].count('"op":"write","result":"ok"')
        at = max((i for i, st in enumerate(states) if st == text), default=None)
        if at is None:
            problems.append("data.txt after the kill is neither the state before nor one a save wrote")
        elif at < seen:
            problems.append("data.txt after the kill is save %d, older than save %d the trace saw" %
                            (at, seen))
        bak = read(os.path.join(data, "data.txt.bak"))
        if bak is not None:
            problems += self.whole_problems(bak, "data.txt.bak after the kill")
        else:
            self.tally("SIGKILL: no data.txt.bak left (data.txt whole)")
        killed = pairs(text or "")
        problems += self.progress_lost(self.values, killed, "after the kill")
        rc, out = self.run(data, ["--run-for", "1000"], os.path.join(base, "restart.jsonl"))
        if rc != 0:
            problems.append("the restart ended with %s" % rc)
        if '"op":"read","result":"ok"' not in (read(os.path.join(base, "restart.jsonl")) or ""):
            problems.append("the restart did not read data.txt as a whole save")
        problems += self.progress_lost(killed, pairs(read(os.path.join(data, "data.txt")) or ""),
                                       "after the restart")
        if s["signalled"] and s["rc"] == -signal.SIGKILL:
            torn = len(s["captures"]) > seen  # renamed, or about to be, but not yet traced
            self.tally("SIGKILL: killed after %d saves%s" %
                       (seen, ", in the next one's rename" if torn else ""))
        else:
            self.tally("SIGKILL: the run ended before the kill")
        self.note("SIGKILL then restart", base, problems)

    def signal_job(self, name, sig, delay):
        base = self.folder("%s-%s-%.1fms" % (sig.name, name, delay * 1000))
        s = self.play(base, self.plans[name], sig, delay)
        text = read(os.path.join(s["data"], "data.txt"))
        if s["rc"] == -sig and not s["trace"]:
            # Still loading its libraries, or parsing its command line: the signal's own action ends it.
            problems = [] if text == self.text else ["data.txt changed"]
            stray = [n for n in os.listdir(s["data"]) if n not in ("data.txt", "data.txt.bak")]
            if stray:
                self.tally("%s before the game's handlers: left %s" % (sig.name, stray[0].split("-")[0]))
            self.note(sig.name + " before the game's handlers", base, problems)
            return
        trace = s["trace"]
        end = trace.rfind('"type":"applicationExit"')
        saved = end >= 0 and '"op":"write","result":"ok"' in trace[end:]
        if s["rc"] == 0:
            problems = []
        elif s["rc"] == -sig and saved:
            problems = ["ended by %s after its exit's save (exit status %d)" % (sig.name, s["rc"])]
        else:
            problems = ["exit status %s" % s["rc"]]
        problems += self.whole_problems(text, "data.txt")
        got = pairs(text or "")
        if s["rc"] == 0:
            if not saved:
                problems.append("no save after the exit")
            if s["captures"] and text != s["captures"][-1]:
                problems.append("data.txt is not the last save")
        problems += self.progress_lost(self.values, got, "data.txt")
        w, l = PLAYED_LEVEL
        level = "w%d_lv%d" % (w, l)
        if '"op":"build","world":%d,"level":%d' % (w, l) in trace:
            best = trace.split('"op":"build","world":%d,"level":%d,"best":' % (w, l))[1].split(",")[0]
            if got.get(level + "_score") != best:
                problems.append("the score %s was lost (%s)" % (best, got.get(level + "_score")))
        if '"op":"medal"' in trace:
            medal = trace.split('"op":"medal","medal":"')[1].split('"')[0]
            if got.get(level) != medal:
                problems.append("the medal %s was lost (%s)" % (medal, got.get(level)))
        if name == "language" and '"to":"main_menu"' in trace and got.get("language") != "polish":
            problems.append("the language chosen was lost (%s)" % got.get("language"))
        if not s["signalled"]:
            self.tally("%s: the run ended before the signal" % sig.name)
        self.note(sig.name + " at a random moment", base, problems)

    def tally(self, what):
        self.extra[what] = self.extra.get(what, 0) + 1

    # ---- the whole sweep

    def go(self):
        self.extra = {}
        self.make_progress()
        self.scenarios()
        jobs = []
        step = self.args.cut_step
        for offset in sorted(set(range(0, len(self.text), step)) | {len(self.text)}):
            for kind in ("own", "older", "none"):
                jobs.append((self.cut_job, offset, kind))
        as_nobody = os.geteuid() == 0
        for offset in range(0, len(self.text) + 1, step * 10):
            jobs.append((self.unreadable_job, offset, as_nobody))
        jobs += [(self.odd_file_job, "folder"), (self.odd_file_job, "pipe")]
        names = sorted(self.plans)
        for i in range(self.args.kills):
            name = names[i % len(names)]
            jobs.append((self.kill_job, name, self.moment(name, i // len(names))))
        for sig in (signal.SIGTERM, signal.SIGHUP):
            for i in range(self.args.signals):
                name = names[i % len(names)]
                jobs.append((self.signal_job, name, sig, self.moment(name, i // len(names))))
        self.rng.shuffle(jobs)
        with concurrent.futures.ThreadPoolExecutor(self.args.jobs) as pool:
            for f in [pool.submit(j[0], *j[1:]) for j in jobs]:
                f.result()
        print("\n%-32s %6s %6s" % ("part", "runs", "bad"))
        for part, (runs, bad) in sorted(self.counts.items()):
            print("%-32s %6d %6d" % (part, runs, bad))
        for what, n in sorted(self.extra.items()):
            print("  %s: %d" % (what, n))
        for part, path, reasons in self.failed[:20]:
            print("\nBAD %s (%s):\n  %s" % (part, path, "\n  ".join(reasons[:8])))
        if self.failed:
            print("\n%d bad outcomes; their folders are kept under %s" % (len(self.failed), self.work))
            return 1
        shutil.rmtree(self.work, ignore_errors=True)
        return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("build_dir")
    parser.add_argument("--kills", type=int, default=1000, help="runs killed with SIGKILL (default 1000)")
    parser.add_argument("--signals", type=int, default=250,
                        help="runs ended by SIGTERM, and as many by SIGHUP (default 250)")
    parser.add_argument("--cut-step", type=int, default=1, help="cut at every Nth byte offset (default 1)")
    parser.add_argument("--jobs", type=int, default=4, help="runs at once (default 4)")
    parser.add_argument("--seed", type=int, default=1, help="seed of the random moments")
    sweep = Sweep(parser.parse_args())
    sys.exit(sweep.go())


if __name__ == "__main__":
    main()
