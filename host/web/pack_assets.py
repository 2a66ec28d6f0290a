#!/usr/bin/env python3
"""Packs the game's assets for the site: the generated stand-ins with the dropped-in art over
them, as emscripten's file packages (a .data file and the .js that loads it into /assets)."""
import argparse
import os
import shutil
import subprocess
import sys

PACKAGER = "/usr/share/emscripten/tools/file_packager.py"


def merge(generated, art, staging):
    if os.path.isdir(staging):
        shutil.rmtree(staging)
    shutil.copytree(generated, staging)
    if os.path.isdir(art):
        for top, _dirs, files in os.walk(art):
            for name in files:
                if name.startswith("README"):
                    continue
                src = os.path.join(top, name)
                dst = os.path.join(staging, os.path.relpath(src, art))
                os.makedirs(os.path.dirname(dst), exist_ok=True)
                shutil.copy2(src, dst)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--generated", required=True)
    p.add_argument("--art", required=True)
    p.add_argument("--site", required=True)
    p.add_argument("--work", required=True)
    a = p.parse_args()
    staging = os.path.join(a.work, "staging")
    merge(a.generated, a.art, staging)
    os.makedirs(a.site, exist_ok=True)
    subprocess.run([sys.executable, PACKAGER, os.path.join(a.site, "assets.data"),
                    "--preload", staging + "@/assets", "--js-output=" + os.path.join(a.site, "assets.js")],
                   check=True, cwd=a.work)


if __name__ == "__main__":
    main()
