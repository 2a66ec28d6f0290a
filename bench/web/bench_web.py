#!/usr/bin/env python3
"""The browser edition's figures, in headless Chromium (not a test: it measures, it asserts
nothing): the site's size as served (gzip where a .gz is beside a file), the bytes and time to
the first home frame over a link throttled to 10 Mbit/s (DevTools network emulation), and frames
per second and main-thread CPU per frame on the home screen and in the spa while rubbing.

bench_web.py --site build-web/site
"""
import argparse
import os
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "web"))
import cdp  # noqa: E402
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


def first_frame(site):
    b = cdp.Browser(540, 1170, 1.0)
    try:
        b.page("Network.enable")
        b.page("Network.emulateNetworkConditions", offline=False, latency=40,
               downloadThroughput=10e6 / 8, uploadThroughput=10e6 / 8)
        t0 = time.time()
        b.goto(site.url + "?seed=1")
        web_test.started(b, timeout=300)
        # The first frame drawn after main started.
        b.evaluate("new Promise((ok) => requestAnimationFrame(() => requestAnimationFrame(ok)))")
        seconds = time.time() - t0
        received = sum(e["params"].get("encodedDataLength", 0) for e in b._events
                       if e.get("method") == "Network.loadingFinished")
        return received, seconds
    finally:
        b.close()


def frames(b, seconds, during=None):
    """Frames per second and main-thread CPU (Chromium's TaskDuration) per frame."""
    def metrics():
        return {m["name"]: m["value"] for m in b.page("Performance.getMetrics")["metrics"]}
    b.evaluate("window.__frames = 0; (function f() { window.__frames++; requestAnimationFrame(f); })()")
    m0, n0, t0 = metrics(), b.evaluate("window.__frames"), time.time()
    if during:
        during()
    else:
        time.sleep(seconds)
    m1, n1, t1 = metrics(), b.evaluate("window.__frames"), time.time()
    n = max(1, n1 - n0)
    return n / (t1 - t0), 1000 * (m1["TaskDuration"] - m0["TaskDuration"]) / n


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--site", required=True)
    a = p.parse_args()
    plain, served = site_size(a.site)
    print("site: %.2f MB, %.2f MB as served (gzip)" % (plain / 1e6, served / 1e6))
    site = web_test.Site(a.site)
    try:
        received, seconds = first_frame(site)
        print("first home frame at 10 Mbit/s: %.2f MB received, %.1f s" % (received / 1e6, seconds))
        b = cdp.Browser(540, 1170, 1.0)
        try:
            b.page("Performance.enable")
            b.goto(site.url + "?seed=1")
            web_test.started(b)
            time.sleep(4)
            fps, cpu = frames(b, 5)
            print("home: %.1f fps, %.1f ms main-thread CPU a frame" % (fps, cpu))
            for point, pause in ((web_test.PLAY, 3), (web_test.BRIDE, 4), (web_test.SPA, 5)):
                b.tap(*point)
                time.sleep(pause)
            rub = lambda: b.drag(125, 770, 270, 470, seconds=1.0, steps=20) or [  # noqa: E731
                b.drag(200, 470, 340, 470, seconds=1.0, steps=20) for _ in range(4)]
            fps, cpu = frames(b, 5, rub)
            print("spa while rubbing: %.1f fps, %.1f ms main-thread CPU a frame" % (fps, cpu))
        finally:
            b.close()
    finally:
        site.close()


if __name__ == "__main__":
    main()
