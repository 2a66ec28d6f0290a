#!/usr/bin/env python3
"""Packs the game's assets for the site: the generated stand-ins with the dropped-in art of
assets/ over them, in the packages host/web/packages.json names. Each package is one file of the
files' bytes one after another, named by its content (<name>.<hash>.pack, so a browser may keep
it for good); the site's packages.json says where each file lies in which package and which
packages each screen needs (host/web/web.js reads it).

  pack_assets.py --generated DIR --art DIR --site DIR --work DIR
  pack_assets.py --generated DIR --art DIR --work DIR --check ASSET_LOG
      checks, without packing, that every file a screen looked up (salon --asset-log) comes in
      a package that screen waits for, and that every file has a package.
"""
import argparse
import hashlib
import json
import os
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
RULES = os.path.join(HERE, "packages.json")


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


def staged_files(staging):
    names = []
    for top, _dirs, files in os.walk(staging):
        for name in files:
            names.append(os.path.relpath(os.path.join(top, name), staging).replace(os.sep, "/"))
    return sorted(names)


def package_of(path, packages):
    for package in packages:
        for take in package["take"]:
            if (take.endswith("/") and path.startswith(take)) or path == take:
                return package["name"]
    return None


def assign(files, rules):
    """{package name: [files]} in the rules' order; an error line for each file no package takes."""
    out = {p["name"]: [] for p in rules["packages"]}
    errors = []
    for path in files:
        name = package_of(path, rules["packages"])
        if name is None:
            errors.append("no package of host/web/packages.json takes %s" % path)
        else:
            out[name].append(path)
    return out, errors


def check(log_path, files, rules):
    _, errors = assign(files, rules)
    known = set(files)
    with open(log_path, encoding="utf-8") as log:
        for number, line in enumerate(log, 1):
            line = line.rstrip("\n")
            if not line:
                continue
            screen, _tab, path = line.partition("\t")
            if path not in known:
                continue  # a file the game wrote itself, or looked up outside the assets
            needs = rules["screens"].get(screen)
            if needs is None:
                errors.append("%s:%d: the screen files \"%s\" are not in packages.json's screens" % (log_path, number, screen))
                continue
            package = package_of(path, rules["packages"])
            if package is not None and package not in needs:
                errors.append("%s:%d: %s looks up %s, which comes in package \"%s\" it does not wait for"
                              % (log_path, number, screen, path, package))
    return errors


def pack(staging, site, files, rules):
    assignment, errors = assign(files, rules)
    if errors:
        return errors
    os.makedirs(site, exist_ok=True)
    for old in os.listdir(site):
        if old.endswith(".pack") or old.endswith(".pack.gz") or old in ("assets.data", "assets.data.gz", "assets.js", "assets.js.gz"):
            os.remove(os.path.join(site, old))
    index = {"packages": [], "screens": rules["screens"]}
    for package in rules["packages"]:
        blob = bytearray()
        entries = []
        for path in assignment[package["name"]]:
            with open(os.path.join(staging, path), "rb") as f:
                data = f.read()
            entries.append([path, len(blob), len(data)])
            blob += data
        digest = hashlib.sha256(blob).hexdigest()[:12]
        url = "%s.%s.pack" % (package["name"], digest)
        with open(os.path.join(site, url), "wb") as f:
            f.write(blob)
        index["packages"].append({"name": package["name"], "url": url, "bytes": len(blob), "files": entries})
    with open(os.path.join(site, "packages.json"), "w", encoding="utf-8") as f:
        json.dump(index, f, separators=(",", ":"))
    return []


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--generated", required=True)
    p.add_argument("--art", required=True)
    p.add_argument("--site")
    p.add_argument("--work", required=True)
    p.add_argument("--check", metavar="ASSET_LOG")
    a = p.parse_args()
    with open(RULES, encoding="utf-8") as f:
        rules = json.load(f)
    staging = os.path.join(a.work, "staging")
    merge(a.generated, a.art, staging)
    files = staged_files(staging)
    if a.check:
        errors = check(a.check, files, rules)
    elif a.site:
        errors = pack(staging, a.site, files, rules)
    else:
        p.error("give --site to pack or --check to check")
    for line in errors:
        print("pack_assets: " + line, file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
