"""A small client of Chromium's DevTools protocol over --remote-debugging-pipe (standard library
only): starts headless Chromium with a fresh profile, opens one page and drives it."""
import base64
import json
import os
import shutil
import subprocess
import tempfile
import threading
import time

CHROMIUM = os.environ.get("CHROMIUM", "chromium")


class Browser:
    def __init__(self, width=540, height=1170, scale=1.0, mobile=True, extra_args=()):
        self.profile = tempfile.mkdtemp(prefix="glamorette-chromium-")
        self.downloads = os.path.join(self.profile, "downloads")
        os.makedirs(self.downloads)
        # fd 3: what Chromium reads (our commands); fd 4: what it writes (answers and events).
        to_chrome_r, self._to_chrome = os.pipe()
        self._from_chrome, from_chrome_w = os.pipe()
        args = [CHROMIUM, "--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                "--disable-background-networking", "--disable-component-update", "--no-first-run",
                "--no-default-browser-check", "--disable-features=Translate,MediaRouter",
                "--autoplay-policy=user-gesture-required", "--user-data-dir=" + self.profile,
                "--remote-debugging-pipe", "--window-size=%d,%d" % (width, height)]
        if os.geteuid() == 0:
            args.append("--no-sandbox")
        args += list(extra_args)
        args.append("about:blank")

        def wire():
            # Via fresh numbers: dup2 onto itself would leave close-on-exec set.
            r, w = os.dup(to_chrome_r), os.dup(from_chrome_w)
            os.dup2(r, 3)
            os.dup2(w, 4)

        self.proc = subprocess.Popen(args, pass_fds=(), preexec_fn=wire, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL, close_fds=False)
        os.close(to_chrome_r)
        os.close(from_chrome_w)
        self._next_id = 0
        self._answers = {}
        self._events = []
        self._cond = threading.Condition()
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()
        self.console = []     # (level, text)
        self.exceptions = []  # text
        target = self.call("Target.createTarget", url="about:blank")["targetId"]
        self.session = self.call("Target.attachToTarget", targetId=target, flatten=True)["sessionId"]
        self.page("Page.enable")
        self.page("Runtime.enable")
        self.page("Log.enable")
        self.page("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=scale,
                  mobile=mobile)
        if mobile:
            self.page("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        self.call("Browser.setDownloadBehavior", behavior="allow", downloadPath=self.downloads, eventsEnabled=True)

    # --- the pipe ---
    def _read(self):
        buf = b""
        while True:
            try:
                chunk = os.read(self._from_chrome, 1 << 16)
            except OSError:
                break
            if not chunk:
                break
            buf += chunk
            while b"\0" in buf:
                raw, buf = buf.split(b"\0", 1)
                msg = json.loads(raw)
                with self._cond:
                    if "id" in msg:
                        self._answers[msg["id"]] = msg
                    else:
                        self._note(msg)
                        self._events.append(msg)
                    self._cond.notify_all()
        with self._cond:
            self._cond.notify_all()

    def _note(self, msg):
        method = msg.get("method")
        p = msg.get("params", {})
        if method == "Runtime.consoleAPICalled":
            text = " ".join(str(a.get("value", a.get("description", ""))) for a in p.get("args", []))
            self.console.append((p.get("type"), text))
        elif method == "Runtime.exceptionThrown":
            d = p.get("exceptionDetails", {})
            self.exceptions.append(d.get("exception", {}).get("description") or d.get("text", ""))
        elif method == "Log.entryAdded":
            e = p.get("entry", {})
            self.console.append((e.get("level"), e.get("text", "")))

    def _send(self, method, params, session=None, timeout=60):
        with self._cond:
            self._next_id += 1
            mid = self._next_id
        msg = {"id": mid, "method": method, "params": params}
        if session:
            msg["sessionId"] = session
        os.write(self._to_chrome, json.dumps(msg).encode() + b"\0")
        deadline = time.time() + timeout
        with self._cond:
            while mid not in self._answers:
                left = deadline - time.time()
                if left <= 0 or self.proc.poll() is not None:
                    raise RuntimeError("no answer to %s" % method)
                self._cond.wait(left)
            answer = self._answers.pop(mid)
        if "error" in answer:
            raise RuntimeError("%s: %s" % (method, answer["error"]))
        return answer.get("result", {})

    def call(self, method, **params):
        return self._send(method, params)

    def page(self, method, **params):
        return self._send(method, params, self.session)

    # --- what a test does ---
    def goto(self, url):
        self.page("Page.navigate", url=url)

    def evaluate(self, expression):
        r = self.page("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in r:
            raise RuntimeError("evaluate %s: %s" % (expression, r["exceptionDetails"]))
        return r.get("result", {}).get("value")

    def wait_for(self, expression, timeout=120, poll=0.1):
        deadline = time.time() + timeout
        while time.time() < deadline:
            try:
                if self.evaluate(expression):
                    return True
            except RuntimeError:
                pass
            time.sleep(poll)
        return False

    def wait_game(self, seconds, timeout=300):
        """Waits until the game has run `seconds` of its own time (60 frames a second), however
        slowly the machine draws them."""
        start = self.evaluate("Module.glamoretteFrames || 0")
        target = start + round(seconds * 60)
        if not self.wait_for("(Module.glamoretteFrames || 0) >= %d" % target, timeout, poll=0.05):
            raise RuntimeError("the game ran no %s s of its time within %s s" % (seconds, timeout))

    def touch(self, kind, x, y):
        points = [] if kind == "touchEnd" else [{"x": x, "y": y, "id": 1}]
        self.page("Input.dispatchTouchEvent", type=kind, touchPoints=points)

    def tap(self, x, y, hold=0.08):
        self.touch("touchStart", x, y)
        time.sleep(hold)
        self.touch("touchEnd", x, y)

    def drag(self, x1, y1, x2, y2, seconds=0.5, steps=12):
        self.touch("touchStart", x1, y1)
        for i in range(1, steps + 1):
            time.sleep(seconds / steps)
            self.touch("touchMove", x1 + (x2 - x1) * i / steps, y1 + (y2 - y1) * i / steps)
        self.touch("touchEnd", x2, y2)

    def key(self, key="Escape", code="Escape", keycode=27):
        for kind in ("keyDown", "keyUp"):
            self.page("Input.dispatchKeyEvent", type=kind, key=key, code=code, windowsVirtualKeyCode=keycode,
                      nativeVirtualKeyCode=keycode)

    def screenshot(self, path):
        data = self.page("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))
        return path

    def errors(self):
        return [t for lvl, t in self.console if lvl in ("error", "assert")] + self.exceptions

    def close(self):
        try:
            self.call("Browser.close", )
        except RuntimeError:
            pass
        try:
            self.proc.wait(10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
        shutil.rmtree(self.profile, ignore_errors=True)
