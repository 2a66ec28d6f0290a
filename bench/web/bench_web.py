#!/usr/bin/env python3
"""The browser edition's figures, in headless Chromium (not a test: it measures, it asserts
nothing):

- the site's size as served (gzip where a .gz is beside a file);
- the bytes received and the seconds from the navigation's start to the first game frame drawn on
  the home screen, over a link throttled to 10 Mbit/s (DevTools network emulation, 40 ms latency);
- frames per second and CPU per frame on the home screen, in the spa while rubbing and in the nail
  art while its layer buttons are tapped, beside a bare SDL2 page (bare_layers.c, built by
  build_bare.sh the way the game is built) drawing as many full-screen layers a frame as the game
  does there. The game's overdraw comes from the desktop's headless runs with the same touches on
  the same screen size (game_overdraw.py), so it needs a native `salon`.

The frames are the game's own (the page counts them in Module.glamoretteFrames, the bare page
alike); CPU is Chromium's main-thread task time (DevTools' TaskDuration) and, beside it, every
Chromium process's CPU time (the GPU process rasterises with SwiftShader), each per frame.

bench_web.py --site build-web/site [--salon build-web/native/salon] [--bare build-web/bare]
             [--work DIR] [--seconds S]
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tests", "web"))
import cdp  # noqa: E402
import first_frame  # noqa: E402
import game_overdraw  # noqa: E402
import routes  # noqa: E402
import web_test  # noqa: E402


def site_size(site):
    plain = served = 0
    for name in os.listdir(site):
        path = os.path.join(site, name)
        if name.endswith(".gz") or not os.path.isfile(path):
            continue
        size = os.path.getsize(path)
        plain += size
        served += os.path.getsize(path + ".gz") if os.path.isfile(path + ".gz") else size
    return plain, served


def process_tree_cpu(root):
    """CPU seconds (user and system) of `root` and every process under it."""
    children, cpu = {}, {}
    tick = os.sysconf("SC_CLK_TCK")
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open("/proc/%s/stat" % pid) as f:
                fields = f.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        children.setdefault(int(fields[1]), []).append(int(pid))
        cpu[int(pid)] = (int(fields[11]) + int(fields[12])) / tick
    total, todo = 0.0, [root]
    while todo:
        pid = todo.pop()
        total += cpu.get(pid, 0.0)
        todo += children.get(pid, [])
    return total


def frames(b, during):
    """Game frames per second, main-thread CPU ms and all of Chromium's CPU ms per game frame
    while `during` runs."""
    def task_seconds():
        return {m["name"]: m["value"] for m in b.page("Performance.getMetrics")["metrics"]}["TaskDuration"]
    count = "Module.glamoretteFrames || 0"
    m0, all0, n0, t0 = task_seconds(), process_tree_cpu(b.proc.pid), b.evaluate(count), time.time()
    during()
    m1, all1, n1, t1 = task_seconds(), process_tree_cpu(b.proc.pid), b.evaluate(count), time.time()
    n = max(1, n1 - n0)
    return {"fps": n / (t1 - t0), "main": 1000 * (m1 - m0) / n, "all": 1000 * (all1 - all0) / n}


def idle(seconds):
    return lambda: time.sleep(seconds)


def tap_route(b, route):
    for point, wait in route:
        b.tap(*point)
        b.wait_game(wait)


def rub(b):
    """The soap picked up and moved over the face, the finger down all along."""
    path = routes.rub_path()
    b.touch("touchStart", *path[0])
    for x, y in path[1:]:
        time.sleep(routes.RUB_STEP_SECONDS)
        b.touch("touchMove", x, y)
    b.touch("touchEnd", *path[-1])


def work_on_nail(b):
    for x, y in routes.nail_taps():
        b.tap(x, y)
        time.sleep(routes.NAIL_TAP_SECONDS)


def open_game(site, stored=None):
    """A browser on the game's home screen with every package arrived (nothing loading in the
    background); `stored` is the settings file the game starts with."""
    b = cdp.Browser(routes.W, routes.H, 1.0)
    b.page("Performance.enable")
    if stored is not None:
        # The page starts from the newer of IndexedDB's copy and this mirror (host/web/web.js).
        b.page("Page.addScriptToEvaluateOnNewDocument", source="localStorage.setItem('glamorette-settings', %s)" % (
            json.dumps(json.dumps({"mtime": int(time.time() * 1000), "text": stored}))))
    b.goto(site.url + "?seed=1")
    if not web_test.started(b, timeout=180) or not web_test.all_arrived(b, timeout=180):
        b.close()
        raise RuntimeError("the game did not start with all its packages within 3 minutes")
    b.wait_game(4)
    return b


def measure_game(site, work, seconds):
    out = {}
    b = open_game(site)
    try:
        out["home"] = frames(b, idle(seconds))
        b.screenshot(os.path.join(work, "home.png"))
        tap_route(b, routes.TO_SPA)
        out["spa rubbing"] = frames(b, lambda: rub(b))
        b.screenshot(os.path.join(work, "spa-rubbed.png"))
    finally:
        b.close()
    b = open_game(site, routes.NAILS_OPEN_SETTINGS)
    try:
        tap_route(b, routes.TO_NAIL_ART)
        b.screenshot(os.path.join(work, "nail-art.png"))
        out["nail art working"] = frames(b, lambda: work_on_nail(b))
        b.screenshot(os.path.join(work, "nail-art-worked.png"))
    finally:
        b.close()
    return out


def measure_bare(bare_site, layers, seconds):
    b = cdp.Browser(routes.W, routes.H, 1.0)
    try:
        b.page("Performance.enable")
        b.goto(bare_site.url + "?layers=%.3f" % layers)
        if not b.wait_for("(Module.glamoretteFrames || 0) > 10", timeout=60):
            raise RuntimeError("the bare page drew nothing (%s)" % "; ".join(b.errors()[:3]))
        time.sleep(2)
        return frames(b, idle(seconds))
    finally:
        b.close()


def find_salon(given):
    for path in ([given] if given else [os.path.join(ROOT, "build-web", "native", "salon"),
                                        os.path.join(ROOT, "build", "salon")]):
        if path and os.path.isfile(path) and os.access(path, os.X_OK):
            return path
    sys.exit("bench_web.py: no native salon for the overdraw (cmake --build build-web/native --target salon, "
             "or --salon PATH)")


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--site", required=True)
    p.add_argument("--salon", help="a native salon for the game's overdraw (default build-web/native/salon)")
    p.add_argument("--bare", default=os.path.join(ROOT, "build-web", "bare"), help="where the bare page is built")
    p.add_argument("--work", help="where the screenshots go (default a new temporary folder)")
    p.add_argument("--seconds", type=float, default=6, help="how long the home screen and each bare page run")
    a = p.parse_args()
    salon = find_salon(a.salon)
    work = a.work or tempfile.mkdtemp(prefix="glamorette-bench-web-")
    os.makedirs(work, exist_ok=True)
    subprocess.run([os.path.join(HERE, "build_bare.sh"), a.bare], check=True, stdout=subprocess.DEVNULL)

    plain, served = site_size(a.site)
    print("site: %.2f MB, %.2f MB as served (gzip)" % (plain / 1e6, served / 1e6), flush=True)
    overdraw = game_overdraw.measure(salon)
    site = web_test.Site(a.site)
    bare_site = web_test.Site(a.bare)
    try:
        received, seconds, _seen = first_frame.measure(site.url)
        print("first home frame at 10 Mbit/s: %.2f MB received, %.1f s" % (received / 1e6, seconds), flush=True)
        game = measure_game(site, work, a.seconds)
        rows = []
        for screen, g in game.items():
            layers = overdraw[screen]["overdraw"]
            bare = measure_bare(bare_site, layers, a.seconds)
            rows.append((screen, layers, overdraw[screen]["target"], g, bare))
            print("%s: %.1f fps, %.1f ms main-thread CPU (%.1f ms all of Chromium's) a frame; bare page at %.2f "
                  "layers: %.1f fps, %.1f ms (%.1f ms)" % (screen, g["fps"], g["main"], g["all"], layers, bare["fps"],
                                                           bare["main"], bare["all"]), flush=True)
    finally:
        site.close()
        bare_site.close()
    print("\n| screen | overdraw | game: fps, main-thread ms, all ms a frame | bare page: fps, main-thread ms, "
          "all ms a frame |\n| --- | --- | --- | --- |")
    for screen, layers, target, g, bare in rows:
        extra = " (+%.2f into render textures)" % target if target >= 0.01 else ""
        print("| %s | %.2f%s | %.1f, %.1f, %.1f | %.1f, %.1f, %.1f |" % (
            screen, layers, extra, g["fps"], g["main"], g["all"], bare["fps"], bare["main"], bare["all"]))
    print("screenshots in " + work)


if __name__ == "__main__":
    main()
