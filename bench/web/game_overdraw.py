"""The game's overdraw (pixels filled per screen pixel) on the screens the browser bench measures,
from the desktop's headless runs with the same touches at the same game times on the same screen
size: the bare page draws that many full-screen layers. A headless frame is drawn only for a
shot, so every sample is a shot and then a dump, which reports that frame's figures."""
import glob
import json
import os
import subprocess
import tempfile

import routes


def _tap_lines(route):
    lines = []
    for (x, y), wait in route:
        lines += ["tap %d %d" % (x, y), "wait %g" % wait]
    return lines


class _Script:
    def __init__(self, work):
        self.work = work
        self.lines = []
        self.samples = {}  # screen -> dump paths

    def sample(self, screen):
        n = len(self.samples.setdefault(screen, []))
        base = os.path.join(self.work, "%s-%02d" % (screen.replace(" ", "-"), n))
        self.lines += ["shot %s.png" % base, "dump %s.json" % base]
        self.samples[screen].append(base + ".json")

    def idle(self, screen, samples=10, every=0.2):
        for _ in range(samples):
            self.lines.append("wait %g" % every)
            self.sample(screen)


def _run(salon, work, script, data_dir):
    path = os.path.join(work, "script-%d.txt" % len(glob.glob(os.path.join(work, "script-*.txt"))))
    with open(path, "w") as f:
        f.write("\n".join(script.lines) + "\n")
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    r = subprocess.run([salon, "--headless", "--screen", "%dx%d" % (routes.W, routes.H), "--ads", "none",
                        "--seed", "1", "--data", data_dir, "--script", path], env=env, capture_output=True,
                       text=True)
    if r.returncode != 0:
        raise RuntimeError("the headless run failed (%d): %s" % (r.returncode, r.stderr[-400:]))


def _means(script):
    out = {}
    for screen, dumps in script.samples.items():
        read = []
        for path in dumps:
            with open(path) as f:
                read.append(json.load(f))
        stats = [d["stats"] for d in read]
        scenes = {d["scene"] for d in read}
        out[screen] = {
            "overdraw": sum(s["overdraw"] for s in stats) / len(stats),
            # Pixels drawn into render textures (the nail art's cover), per screen pixel.
            "target": sum(s["renderTexturePixels"] for s in stats) / len(stats) / (routes.W * routes.H),
            "scenes": sorted(scenes),
        }
    return out


def measure(salon):
    """{screen: {"overdraw", "target", "scenes"}} for home, spa while rubbing and the nail art
    while its layer buttons are tapped."""
    with tempfile.TemporaryDirectory(prefix="glamorette-overdraw-") as work:
        s = _Script(work)
        s.lines.append("wait 4")
        s.idle("home")
        s.lines += _tap_lines(routes.TO_SPA)
        path = routes.rub_path()
        s.lines.append("down %d %d" % path[0])
        for i, (x, y) in enumerate(path[1:]):
            s.lines += ["wait %g" % routes.RUB_STEP_SECONDS, "move %d %d" % (x, y)]
            if i % 4 == 3:
                s.sample("spa rubbing")
        s.lines.append("up %d %d" % path[-1])
        _run(salon, work, s, os.path.join(work, "data"))

        nails = _Script(work)
        data = os.path.join(work, "nails-data")
        os.makedirs(data)
        with open(os.path.join(data, "settings.txt"), "w") as f:
            f.write(routes.NAILS_OPEN_SETTINGS)
        nails.lines.append("wait 4")
        nails.lines += _tap_lines(routes.TO_NAIL_ART)
        for x, y in routes.nail_taps():
            nails.lines += ["tap %d %d" % (x, y), "wait %g" % (routes.NAIL_TAP_SECONDS / 2)]
            nails.sample("nail art working")
            nails.lines.append("wait %g" % (routes.NAIL_TAP_SECONDS / 2))
            nails.sample("nail art working")
        _run(salon, work, nails, data)
        return {**_means(s), **_means(nails)}


if __name__ == "__main__":
    import sys
    for screen, m in measure(sys.argv[1]).items():
        print("%-18s overdraw %.2f, render textures %.2f, scenes %s" % (screen, m["overdraw"], m["target"],
                                                                        m["scenes"]))
