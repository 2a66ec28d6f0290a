#!/usr/bin/env python3
"""The browser edition's asset packages against what the game really opens: plays the demo
headless with `salon --asset-log` (every screen, in order) and checks with pack_assets.py that
each file a screen looked up comes in a package that screen waits for.

check_packages.py --salon PATH --generated DIR --art DIR --work DIR
"""
import argparse
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
PACK = os.path.join(HERE, "..", "..", "host", "web", "pack_assets.py")


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--salon", required=True)
    p.add_argument("--generated", required=True)
    p.add_argument("--art", required=True)
    p.add_argument("--work", required=True)
    a = p.parse_args()
    shutil.rmtree(a.work, ignore_errors=True)
    os.makedirs(a.work)
    log = os.path.join(a.work, "asset-log.tsv")
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    run = subprocess.run([a.salon, "--headless", "--demo", "--seed", "1", "--data", os.path.join(a.work, "data"),
                          "--asset-log", log], env=env, capture_output=True, text=True, timeout=900)
    if run.returncode != 0:
        print(run.stderr[-2000:], file=sys.stderr)
        print("check_packages: the demo failed (%d)" % run.returncode, file=sys.stderr)
        return 1
    with open(log, encoding="utf-8") as f:
        screens = sorted({line.split("\t")[0] for line in f if line.strip()})
    print("screens in the log: " + " ".join(screens))
    if len(screens) < 10:
        print("check_packages: the demo met only %d screens' files" % len(screens), file=sys.stderr)
        return 1
    return subprocess.run([sys.executable, PACK, "--generated", a.generated, "--art", a.art,
                           "--work", os.path.join(a.work, "pack"), "--check", log]).returncode


if __name__ == "__main__":
    sys.exit(main())
