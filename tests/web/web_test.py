#!/usr/bin/env python3
"""Plays the browser edition in headless Chromium by touch, as a child would, and checks what she
sees and what is kept. One case a run:

  play    home, bride selection, level map, the spa's first rub: each screen beside the desktop's
          headless frame after the same touches (tolerance below); no console error
  reload  entering the spa opens the bath; a reload of the page keeps it open
  nails   the hand, the nail art and its first colour beside the desktop's frames
  share   the home screen's share button downloads a PNG of the look
  phone   a phone-shaped (1080 x 2340 at device pixel ratio 3) and a tablet-shaped viewport
          show the game filling them, no black bands; so does the phone turned on its side
  quit    Escape asks the quit question on the home screen; No plays on; the browser's back
          asks it again; Yes ends the game and the page says so
  demo    ?demo plays the whole demo to its end with no console error
  extras  sound waits for the first touch; the mouse plays as a finger does; a hidden tab runs
          no game frame; ?ads=test shows the test network's banner, and the default shows none
  loading over a 10 Mbit/s link the first home frame comes after at most 4 MB; a screen whose
          files are still on their way waits on the loading screen, its progress shown, and
          comes when they are there; no stand-in anywhere

web_test.py CASE --site DIR --salon PATH --work DIR
"""
import argparse
import base64
import functools
import http.server
import importlib.util
import json
import os
import shutil
import struct
import subprocess
import sys
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import cdp  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(HERE))
_spec = importlib.util.spec_from_file_location("serve", os.path.join(ROOT, "host", "web", "serve.py"))
serve = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(serve)

W, H = 540, 1170
SEED = 1
# Where things are on a 540 x 1170 screen.
PLAY = (110, 565)
SHARE = (33, 295)
BRIDE = (270, 700)
SPA = (140, 360)
# The soap, carried from its dish over the face.
RUB = ((125, 770), (270, 470))
QUIT_NO = (165, 630)
QUIT_YES = (375, 630)

# The same frames in two software rasterisers (Mesa's llvmpipe for the desktop's offscreen
# drawing, SwiftShader in Chromium) differ by a rounding step on edges and scaled pictures, and
# the sparkles of the home screen and the hint hand twinkle on wall-clock time in the browser
# (touches reach it at real, not virtual, times). So: the mean difference over all channels at
# most 3 of 255, and at most 3 % of the pixels off by more than 64 in some channel. A wrong
# screen, a missing picture or a shifted layout is far above both.
MEAN_LIMIT = 3.0
FAR_SHARE_LIMIT = 0.03

failures = []


def fail(text):
    failures.append(text)
    print("FAIL: " + text, flush=True)


class Site:
    def __init__(self, directory):
        handler = functools.partial(serve.SiteHandler, directory=directory)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.url = "http://127.0.0.1:%d/" % self.server.server_address[1]
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def close(self):
        self.server.shutdown()


def started(b, timeout=120):
    return b.wait_for('document.getElementById("status").style.display === "none"', timeout)


def all_arrived(b, timeout=120):
    """The asset packages that follow the first in the background are all there."""
    return b.wait_for("Module.glamoretteAllArrived === true", timeout)


def open_game(b, site, query="?seed=%d" % SEED):
    b.goto(site.url + query)
    if not started(b):
        fail("the game did not start in the page within 120 s (" + "; ".join(b.errors()[:3]) + ")")
        return False
    # The touches below go to screens whose files must be there, as the desktop's are.
    if not all_arrived(b):
        fail("the asset packages did not all arrive within 120 s")
        return False
    return True


def desktop_frames(salon, work, steps, settings=None):
    """Plays `steps` (script lines) in the desktop's headless run, from the stored `settings`
    (the settings file's text) when given; its shots go to work."""
    script = os.path.join(work, "desktop.txt")
    with open(script, "w") as f:
        f.write("\n".join(steps) + "\n")
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    data = os.path.join(work, "desktop-data")
    shutil.rmtree(data, ignore_errors=True)
    if settings is not None:
        os.makedirs(data)
        with open(os.path.join(data, "settings.txt"), "w") as f:
            f.write(settings)
    r = subprocess.run([salon, "--headless", "--screen", "%dx%d" % (W, H), "--ads", "none", "--seed", str(SEED),
                        "--data", data, "--script", script], env=env, capture_output=True, text=True)
    if r.returncode != 0:
        fail("the desktop run failed (%d): %s" % (r.returncode, r.stderr[-500:]))


def png_url(path):
    with open(path, "rb") as f:
        return "data:image/png;base64," + base64.b64encode(f.read()).decode()


# Reading pictures back in the page: `load` a data URL, then the RGBA `pixels` of a rectangle.
PICTURE_JS = """
  const load = (src) => new Promise((ok, no) => { const i = new Image(); i.onload = () => ok(i);
    i.onerror = no; i.src = src; });
  const pixels = (img, x = 0, y = 0, w = img.width, h = img.height) => { const c = document.createElement('canvas');
    c.width = img.width; c.height = img.height; const g = c.getContext('2d'); g.drawImage(img, 0, 0);
    return g.getImageData(x, y, w, h).data; };
"""


def difference(b, browser_png, desktop_png, rows=None):
    """Mean difference and share of far-off pixels (over all rows, or rows y0 to y1), computed
    in the page's own canvas."""
    y0, y1 = rows if rows else (0, -1)
    js = "(async () => {" + PICTURE_JS + """
      const [a, d] = [await load(%s), await load(%s)];
      if (a.width !== d.width || a.height !== d.height) return {size: [a.width, a.height, d.width, d.height]};
      const y0 = %d, y1 = %d < 0 ? a.height : %d;
      const p = pixels(a, 0, y0, a.width, y1 - y0), q = pixels(d, 0, y0, a.width, y1 - y0);
      let sum = 0, far = 0;
      for (let i = 0; i < p.length; i += 4) {
        let worst = 0;
        for (let k = 0; k < 3; ++k) { const v = Math.abs(p[i + k] - q[i + k]); sum += v; if (v > worst) worst = v; }
        if (worst > 64) ++far;
      }
      const n = p.length / 4;
      return {mean: sum / (n * 3), far: far / n};
    })()""" % (json.dumps(png_url(browser_png)), json.dumps(png_url(desktop_png)), y0, y1, y1)
    return b.evaluate(js)


def compare(b, browser_png, desktop_png, name):
    r = difference(b, browser_png, desktop_png)
    if "size" in r:
        fail("%s: the browser's frame is %dx%d, the desktop's %dx%d" % (name, *r["size"]))
        return
    print("%s: mean difference %.2f of 255, %.2f %% of the pixels far off" % (name, r["mean"], 100 * r["far"]),
          flush=True)
    if r["mean"] > MEAN_LIMIT or r["far"] > FAR_SHARE_LIMIT:
        fail("%s differs from the desktop's frame (mean %.2f > %.1f or far %.3f > %.2f): see %s and %s" % (
            name, r["mean"], MEAN_LIMIT, r["far"], FAR_SHARE_LIMIT, browser_png, desktop_png))


def check_console(b):
    errors = b.errors()
    if errors:
        fail("console errors or uncaught exceptions: " + " | ".join(e.splitlines()[0] for e in errors[:5]))


def stored(b):
    text = b.evaluate('FS.readFile("/data/settings.txt", {encoding: "utf8"})')
    values = {}
    for line in (text or "").splitlines():
        parts = line.split()
        if len(parts) == 2 and "=" in parts[1]:
            k, v = parts[1].split("=", 1)
            values[k] = v
    return values


def play_beside_desktop(a, b, moves, settings=None):
    """Plays `moves` in the desktop's headless run and then in the page `b` (the game open on its
    home screen), and compares the frames they name. A move is (touch, seconds of game time to
    wait after it, the frame's name or None); a touch is ("tap", x, y), ("drag", x1, y1, x2, y2,
    seconds) or None (only the wait)."""
    def script_line(touch):
        if touch[0] == "tap":
            return "tap %d %d" % touch[1:]
        return "drag %d %d %d %d %g" % touch[1:]
    steps = []
    for touch, pause, shot in moves:
        if touch:
            steps.append(script_line(touch))
        steps.append("wait %g" % pause)
        if shot:
            steps.append("shot %s/desktop-%s.png" % (a.work, shot))
    desktop_frames(a.salon, a.work, steps, settings)
    for touch, pause, shot in moves:
        if touch and touch[0] == "tap":
            b.tap(*touch[1:])
        elif touch:
            b.drag(*touch[1:5], seconds=touch[5], steps=30)
        b.wait_game(pause)
        if shot:
            b.screenshot("%s/browser-%s.png" % (a.work, shot))
    for _touch, _pause, shot in moves:
        if shot:
            compare(b, "%s/browser-%s.png" % (a.work, shot), "%s/desktop-%s.png" % (a.work, shot), shot)


def case_play(a, site):
    # The same touches at the same game times on the desktop, its frames the reference. Game time
    # runs from the first frame: the page's own start-up comes before it. The selection sweeps to
    # its first bride for its first 1.1 s; a loaded machine hands a touch to the page some frames
    # late, so its frame is taken well after the sweep.
    moves = [(None, 4, "home"), (("tap",) + PLAY, 5, "selection"), (("tap",) + BRIDE, 4, "levels"),
             (("tap",) + SPA, 5, "spa"), (("drag",) + RUB[0] + RUB[1] + (1.0,), 2, "spa-rubbed")]
    b = cdp.Browser(W, H, 1.0)
    try:
        if not open_game(b, site):
            return
        play_beside_desktop(a, b, moves)
        # A second finger while the first is down is no touch of its own, as on the phone.
        b.page("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": 270, "y": 600, "id": 1}])
        b.page("Input.dispatchTouchEvent", type="touchStart",
               touchPoints=[{"x": 270, "y": 600, "id": 1}, {"x": 30, "y": 40, "id": 2}])
        b.page("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[{"x": 270, "y": 600, "id": 1}])
        b.page("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
        b.wait_game(2)
        b.screenshot(a.work + "/browser-spa-second-finger.png")
        # The second finger landed on the menu button: the spa must still be there.
        compare(b, a.work + "/browser-spa-second-finger.png", a.work + "/browser-spa-rubbed.png", "second finger")
        check_console(b)
    finally:
        b.close()


# The level map's second page, its nail level, the hand's button that opens the nail art, and
# the nail art's colour button.
NEXT_PAGE = (489, 577)
NAILS_LEVEL = (140, 360)
FINGER_BUTTON = (51, 134)
NAIL_COLOUR = (485, 385)
# A player who has done the four levels before the nails, as the game stores it.
NAILS_OPEN = "# salon settings v1\nint NewOpenLevel=5\nint UnlockLevel=5\nbool isFirstTime=true\nbool remove_ads=false\n"


def case_nails(a, site):
    # The nail art draws its cover (the backdrop and the finger with the nail's hole) into a
    # render texture: the frames beside the desktop's show that drawing, colour and all.
    moves = [(None, 4, None), (("tap",) + PLAY, 3, None), (("tap",) + BRIDE, 4, None),
             (("tap",) + NEXT_PAGE, 2, None), (("tap",) + NAILS_LEVEL, 5, "hand"),
             (("tap",) + FINGER_BUTTON, 4, "nail-art"), (("tap",) + NAIL_COLOUR, 2, "nail-coloured")]
    b = cdp.Browser(W, H, 1.0)
    try:
        # The page starts from the newer of IndexedDB's copy and its localStorage mirror.
        b.page("Page.addScriptToEvaluateOnNewDocument", source="localStorage.setItem('glamorette-settings', %s)" % (
            json.dumps(json.dumps({"mtime": int(time.time() * 1000), "text": NAILS_OPEN}))))
        if not open_game(b, site):
            return
        play_beside_desktop(a, b, moves, settings=NAILS_OPEN)
        check_console(b)
    finally:
        b.close()


# The stored UnlockLevel as IndexedDB holds it (not the page's file system copy).
IDB_UNLOCK_LEVEL = """(new Promise((ok) => { const r = indexedDB.open("/data"); r.onerror = () => ok("refused");
  r.onsuccess = () => { const db = r.result; const name = db.objectStoreNames[0];
    const g = db.transaction(name).objectStore(name).get("/data/settings.txt");
    g.onsuccess = () => { const m = g.result && /UnlockLevel=(\\d+)/.exec(new TextDecoder().decode(g.result.contents));
      ok(m ? m[1] : "none"); db.close(); }; }; }))"""


def case_reload(a, site):
    b = cdp.Browser(W, H, 1.0)
    try:
        if not open_game(b, site):
            return
        b.wait_game(4)
        before = stored(b).get("UnlockLevel")
        for point, pause in ((PLAY, 3), (BRIDE, 4), (SPA, 3)):
            b.tap(*point)
            b.wait_game(pause)
        after = stored(b).get("UnlockLevel")
        print("UnlockLevel before the spa %s, in it %s" % (before, after), flush=True)
        if after != "2":
            fail("entering the spa did not open the bath (UnlockLevel %s)" % after)
        # In the middle of the spa, at once, before IndexedDB's write can have landed: the page
        # goes away and comes back.
        b.page("Page.reload")
        time.sleep(1)
        if not started(b) or not all_arrived(b):
            fail("the game did not start again after the reload")
            return
        b.wait_game(4)
        kept = stored(b).get("UnlockLevel")
        print("UnlockLevel after the reload %s" % kept, flush=True)
        if kept != "2":
            fail("the reload lost the opened bath (UnlockLevel %s)" % kept)
        # Written through: IndexedDB holds it within moments, not at some later save.
        if not b.wait_for('(async () => (await %s) === "2")()' % IDB_UNLOCK_LEVEL, timeout=3):
            fail("IndexedDB did not get the opened bath within 3 s (it holds %s)" % b.evaluate(IDB_UNLOCK_LEVEL))
        b.tap(*PLAY)
        b.wait_game(3)
        b.tap(*BRIDE)
        b.wait_game(4)
        b.screenshot(a.work + "/browser-levels-after-reload.png")
        # The desktop's level map with the bath open: the same touches twice on one data folder.
        once = ["wait 3", "tap %d %d" % PLAY, "wait 3", "tap %d %d" % BRIDE, "wait 4", "tap %d %d" % SPA, "wait 3"]
        steps = once + ["key back", "wait 3"]
        desktop_frames(a.salon, a.work, steps)
        data = os.path.join(a.work, "desktop-data")
        script = os.path.join(a.work, "desktop-again.txt")
        with open(script, "w") as f:
            f.write("\n".join(["wait 4", "tap %d %d" % PLAY, "wait 3", "tap %d %d" % BRIDE, "wait 4",
                               "shot %s/desktop-levels-after-reload.png" % a.work]) + "\n")
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
        subprocess.run([a.salon, "--headless", "--screen", "%dx%d" % (W, H), "--ads", "none", "--seed", str(SEED),
                        "--data", data, "--script", script], env=env, capture_output=True)
        compare(b, a.work + "/browser-levels-after-reload.png", a.work + "/desktop-levels-after-reload.png",
                "levels after reload")
        check_console(b)
    finally:
        b.close()


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", head[16:24])


def case_share(a, site):
    steps = ["wait 3", "tap %d %d" % SHARE, "wait 2"]
    desktop_frames(a.salon, a.work, steps)
    pictures = os.path.join(a.work, "desktop-data", "Pictures")
    desktop = [os.path.join(pictures, n) for n in os.listdir(pictures)] if os.path.isdir(pictures) else []
    b = cdp.Browser(W, H, 1.0)
    try:
        if not open_game(b, site):
            return
        b.wait_game(3)
        b.tap(*SHARE)
        got = []
        deadline = time.time() + 20
        while time.time() < deadline and not got:
            got = [n for n in os.listdir(b.downloads) if n.lower().endswith(".png")]
            time.sleep(0.2)
        if not got:
            fail("the share downloaded nothing (downloads: %s)" % os.listdir(b.downloads))
            return
        time.sleep(0.5)
        path = os.path.join(b.downloads, got[0])
        size = png_size(path)
        print("downloaded %s, %s" % (got[0], size), flush=True)
        if size is None:
            fail("the downloaded %s is no PNG" % got[0])
        elif desktop and png_size(desktop[0]) != size:
            fail("the downloaded look is %s, the desktop's shared picture %s" % (size, png_size(desktop[0])))
        shutil.copy(path, os.path.join(a.work, "browser-share.png"))
        check_console(b)
    finally:
        b.close()


def check_fills(b, a, name, w, h, scale):
    """The canvas is the viewport in device pixels and its edges are the game's, no black bands."""
    shot = b.screenshot("%s/browser-%s.png" % (a.work, name))
    size = b.evaluate("[document.getElementById('canvas').width, document.getElementById('canvas').height]")
    print("%s: canvas %s, screenshot %s" % (name, size, png_size(shot)), flush=True)
    if size != [round(w * scale), round(h * scale)]:
        fail("%s: the canvas is %s, not the viewport in device pixels" % (name, size))
    # No black bands: the first and last rows and columns of the page are the game's.
    bands = b.evaluate("(async () => {" + PICTURE_JS + """
      const i = await load(%s);
      const dark = (x, y, w, h) => { const d = pixels(i, x, y, w, h); let n = 0;
        for (let k = 0; k < d.length; k += 4) if (d[k] + d[k + 1] + d[k + 2] < 30) ++n; return n / (d.length / 4); };
      return [dark(0, 0, i.width, 4), dark(0, i.height - 4, i.width, 4), dark(0, 0, 4, i.height),
              dark(i.width - 4, 0, 4, i.height)];
    })()""" % json.dumps(png_url(shot)))
    print("%s: dark share of the edges %s" % (name, bands), flush=True)
    if max(bands) > 0.5:
        fail("%s: black bands at the edges (%s)" % (name, bands))


def case_phone(a, site):
    for name, w, h, scale in (("phone", 360, 780, 3.0), ("tablet", 800, 1280, 2.0)):
        b = cdp.Browser(w, h, scale)
        try:
            if not open_game(b, site):
                continue
            b.wait_game(4)
            check_fills(b, a, name, w, h, scale)
            if name == "phone":
                # Turned on its side: the game lays itself out for the new shape, its progress
                # kept (the level the home screen's PLAY leads to is stored, not shown here).
                b.evaluate("window.glamoretteBeforeTurn = true")
                b.page("Emulation.setDeviceMetricsOverride", width=h, height=w, deviceScaleFactor=scale, mobile=True)
                if not b.wait_for("window.glamoretteBeforeTurn === undefined", timeout=30) or not started(b):
                    fail("turning the phone did not lay the game out again")
                    continue
                b.wait_game(4)
                # The game stands upright: at its widest shape (3:4) in the middle, the page's
                # backdrop beside it, never its pictures stretched sideways nor black.
                check_fills(b, a, "phone-turned", w * 3 / 4, w, scale)
                # Touches land where the game is drawn: PLAY in the middle of the turned phone.
                b.tap(330, 173)
                b.wait_game(3)
                after = b.screenshot(a.work + "/browser-phone-turned-play.png")
                changed = difference(b, after, a.work + "/browser-phone-turned.png")
                print("phone-turned: PLAY changed %.1f %% of the pixels" % (100 * changed.get("far", 0)), flush=True)
                if changed.get("far", 0) < 0.02:
                    fail("PLAY on the turned phone did nothing: see %s" % after)
            check_console(b)
        finally:
            b.close()


def case_quit(a, site):
    b = cdp.Browser(W, H, 1.0)
    try:
        if not open_game(b, site):
            return
        b.wait_game(4)
        # Escape is the back key: the home screen asks whether to quit; "No" keeps playing.
        b.key()
        b.wait_game(1.5)
        b.screenshot(a.work + "/browser-quit-question.png")
        b.tap(*QUIT_NO)
        b.wait_game(1.5)
        if b.evaluate('document.getElementById("ended").style.display') == "block":
            fail("answering No ended the game")
        # The browser's back (gesture or button) is the back key too, and leaves nothing.
        page_before = b.evaluate("location.href")
        b.evaluate("history.back()")
        b.wait_game(1.5)
        b.screenshot(a.work + "/browser-quit-question-by-back.png")
        if b.evaluate("location.href") != page_before:
            fail("the browser's back left the game's page")
        compare(b, a.work + "/browser-quit-question-by-back.png", a.work + "/browser-quit-question.png",
                "the quit question asked by the browser's back")
        b.tap(*QUIT_YES)
        # A page cannot close its tab: the game ends and the page says so, offering a new game.
        if not b.wait_for('document.getElementById("ended").style.display === "block"', timeout=20):
            fail("answering Yes did not end the game in the page")
        b.screenshot(a.work + "/browser-quit-ended.png")
        check_console(b)
    finally:
        b.close()


def colour_share(b, shot, rgb, tolerance=12):
    """The share of a screenshot's pixels within `tolerance` of `rgb` in every channel."""
    return b.evaluate("(async () => {" + PICTURE_JS + """
      const d = pixels(await load(%s)); const want = %s; let n = 0;
      for (let k = 0; k < d.length; k += 4)
        if (Math.abs(d[k] - want[0]) <= %d && Math.abs(d[k + 1] - want[1]) <= %d && Math.abs(d[k + 2] - want[2]) <= %d) ++n;
      return n / (d.length / 4);
    })()""" % (json.dumps(png_url(shot)), json.dumps(list(rgb)), tolerance, tolerance, tolerance))


FIRST_FRAME_BUDGET = 4_000_000  # bytes over the wire before the first home frame
LOADING_PINK = (254, 181, 196)  # the loading screen's backdrop


def case_loading(a, site):
    b = cdp.Browser(W, H, 1.0)
    try:
        b.page("Network.enable")
        b.page("Network.setCacheDisabled", cacheDisabled=True)
        b.page("Network.emulateNetworkConditions", offline=False, latency=40,
               downloadThroughput=10e6 / 8, uploadThroughput=10e6 / 8)
        # The bride selection's package does not get through at first (a phone's link drops),
        # so its files are still on their way when PLAY is tapped.
        b.page("Network.setBlockedURLs", urls=["*/menus.*.pack"])
        b.goto(site.url + "?seed=%d" % SEED)
        if not b.wait_for("(Module.glamoretteFrames || 0) >= 1", timeout=120):
            fail("no home frame within 120 s over 10 Mbit/s")
            return
        received = sum(e["params"].get("encodedDataLength", 0) for e in list(b._events)
                       if e.get("method") == "Network.dataReceived")
        print("bytes received by the first home frame: %d" % received, flush=True)
        if received > FIRST_FRAME_BUDGET:
            fail("the first home frame came after %d bytes, over %d" % (received, FIRST_FRAME_BUDGET))
        b.wait_game(4)
        b.screenshot(a.work + "/browser-loading-home.png")
        b.tap(*PLAY)
        b.wait_game(3)
        shot = b.screenshot(a.work + "/browser-loading-waits.png")
        pink = colour_share(b, shot, LOADING_PINK)
        print("waiting: the loading screen's pink covers %.2f" % pink, flush=True)
        if pink < 0.7:
            fail("PLAY with the selection's files on their way did not wait on the loading screen")
        if not any("menus" in t and "trying again" in t for _lvl, t in b.console):
            fail("the page did not say the package failed and is tried again")
        b.page("Network.setBlockedURLs", urls=[])
        if not all_arrived(b):
            fail("the packages did not all arrive once the link was back")
            return
        b.wait_game(2)
        shot = b.screenshot(a.work + "/browser-loading-arrived.png")
        pink = colour_share(b, shot, LOADING_PINK)
        print("arrived: the loading screen's pink covers %.2f" % pink, flush=True)
        if pink > 0.4:
            fail("the bride selection did not come once its files had arrived")
        stand_ins = [t for _lvl, t in b.console if "stand-in" in t or "no such" in t]
        if stand_ins:
            fail("stand-ins shown: " + " | ".join(stand_ins[:3]))
        check_console(b)
    finally:
        b.close()


# The tab hidden (true) or shown again (false), as the browser says it when the player switches
# tabs or apps.
VISIBILITY = """(() => { const hidden = %s;
  Object.defineProperty(document, 'hidden', {value: hidden, configurable: true});
  Object.defineProperty(document, 'visibilityState', {value: hidden ? 'hidden' : 'visible', configurable: true});
  document.dispatchEvent(new Event('visibilitychange')); return true; })()"""
AUDIO_STATE = "Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'"


def click(b, x, y):
    for kind in ("mousePressed", "mouseReleased"):
        b.page("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", buttons=1 if kind == "mousePressed" else 0,
               clickCount=1)
        time.sleep(0.08)


def case_extras(a, site):
    # A computer's browser: a mouse and no touch screen.
    b = cdp.Browser(W, H, 1.0, mobile=False, extra_args=["--autoplay-policy=document-user-activation-required"])
    try:
        if not open_game(b, site):
            return
        b.wait_game(4)
        before_touch = b.evaluate(AUDIO_STATE)
        home = b.screenshot(a.work + "/browser-extras-home.png")
        click(b, *PLAY)
        b.wait_game(3)
        after_touch = b.evaluate(AUDIO_STATE)
        print("sound before the first click: %s, after it: %s" % (before_touch, after_touch), flush=True)
        if before_touch != "suspended":
            fail("the sound was %s before any touch (browsers hold it until then)" % before_touch)
        if after_touch != "running":
            fail("the sound did not start at the first click (%s)" % after_touch)
        clicked = b.screenshot(a.work + "/browser-extras-clicked.png")
        changed = difference(b, clicked, home)
        print("a click on PLAY changed %.1f %% of the pixels" % (100 * changed.get("far", 0)), flush=True)
        if changed.get("far", 0) < 0.05:
            fail("a mouse click on PLAY did nothing: see %s" % clicked)
        # A hidden tab is the phone's app switch: no game frame runs (its timers and music wait)
        # until the tab shows again.
        b.evaluate(VISIBILITY % "true")
        time.sleep(0.3)
        hidden_at = b.evaluate("Module.glamoretteFrames")
        time.sleep(1.5)
        hidden_frames = b.evaluate("Module.glamoretteFrames") - hidden_at
        b.evaluate(VISIBILITY % "false")
        b.wait_game(0.5, timeout=30)
        print("frames while the tab was hidden for 1.5 s: %d" % hidden_frames, flush=True)
        if hidden_frames > 0:
            fail("the game ran %d frames while its tab was hidden" % hidden_frames)
        check_console(b)
    finally:
        b.close()
    # The banner of the test ad network along the top with ?ads=test, nothing there without.
    bottoms = {}
    for query in ("?seed=%d" % SEED, "?ads=test&seed=%d" % SEED):
        b = cdp.Browser(W, H, 1.0)
        try:
            if not open_game(b, site, query):
                return
            b.wait_game(4)
            bottoms[query] = b.screenshot(a.work + "/browser-extras-ads-%s.png" % ("test" if "ads" in query else "none"))
            check_console(b)
        finally:
            b.close()
    b = cdp.Browser(W, H, 1.0)
    try:
        b.goto("about:blank")
        none_png, test_png = bottoms["?seed=%d" % SEED], bottoms["?ads=test&seed=%d" % SEED]
        top = difference(b, test_png, none_png, rows=(0, 60)).get("far", 0)
        middle = difference(b, test_png, none_png, rows=(H // 3, H // 2)).get("far", 0)
        print("?ads=test against no ads: top rows %.2f far off, the middle %.2f" % (top, middle), flush=True)
        if top < 0.3:
            fail("?ads=test showed no banner along the top: see %s" % test_png)
    finally:
        b.close()


def case_demo(a, site):
    # Unpaced, the game's frames follow one another as fast as the page draws them: the same
    # demo, frame for frame, in less than its 9 minutes of game time; a smaller phone gives
    # the software rasteriser fewer pixels a frame.
    b = cdp.Browser(360, 780, 1.0)
    try:
        if not open_game(b, site, "?demo&unpaced&seed=%d" % SEED):
            return
        ended = b.wait_for('document.getElementById("ended").style.display === "block"', timeout=1500, poll=1)
        if not ended:
            fail("the demo did not end within 25 minutes")
        b.screenshot(a.work + "/browser-demo-end.png")
        lines = [t for _lvl, t in b.console if "demo" in t]
        print("\n".join(lines[-3:]), flush=True)
        if not any("screenshots" in t for t in lines):
            fail("the demo did not say it ended with its screenshots")
        if any("did not reach" in t for t in lines):
            fail("the demo did not reach the shared photo")
        check_console(b)
    finally:
        b.close()


CASES = {"quit": case_quit, "play": case_play, "reload": case_reload, "share": case_share, "phone": case_phone, "demo": case_demo,
         "loading": case_loading, "extras": case_extras, "nails": case_nails}


def main():
    p = argparse.ArgumentParser()
    p.add_argument("case", choices=sorted(CASES))
    p.add_argument("--site", required=True)
    p.add_argument("--salon", required=True)
    p.add_argument("--work", required=True)
    a = p.parse_args()
    a.work = os.path.join(os.path.abspath(a.work), a.case)
    shutil.rmtree(a.work, ignore_errors=True)
    os.makedirs(a.work)
    if not os.path.isfile(os.path.join(a.site, "index.html")):
        print("no site in %s: build it with ./scripts/web.sh --build-only" % a.site)
        return 1
    site = Site(a.site)
    try:
        CASES[a.case](a, site)
    finally:
        site.close()
    print("pictures in " + a.work, flush=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
