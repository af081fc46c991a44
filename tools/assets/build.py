#!/usr/bin/env python3
"""Turns the sources in assets/ into the files that the game loads, making only what has changed."""

import argparse
import hashlib
import json
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import particles
import fonts
import pictures
import sounds
from recipe import SourceError

KINDS = (fonts, pictures, particles, sounds)


def collect(sources):
    recipes = {}
    for kind in KINDS:
        for recipe in kind.recipes(sources):
            first = recipes.setdefault(recipe.name, recipe)
            if first is not recipe:
                raise SourceError(f'"{recipe.name}" is claimed by both {first.source} and {recipe.source}')
    return recipes


def read_ledger(path):
    try:
        return json.loads(path.read_text())
    except (OSError, ValueError):
        return {}


def make(recipe, output):
    target = output / recipe.name
    target.parent.mkdir(parents=True, exist_ok=True)
    try:
        recipe.make(target)
    except (OSError, subprocess.CalledProcessError) as error:
        raise SourceError(f'{recipe.source}: cannot make "{recipe.name}": {error}') from error
    return recipe.name


def build(sources, output, jobs):
    recipes = collect(sources)
    digests = {name: hashlib.sha256(recipe.inputs).hexdigest() for name, recipe in recipes.items()}
    output.mkdir(parents=True, exist_ok=True)
    ledger_path = output.with_suffix(".json")
    ledger = read_ledger(ledger_path)

    for name in ledger.keys() - recipes.keys():
        (output / name).unlink(missing_ok=True)
    ledger = {name: digest for name, digest in ledger.items() if digests.get(name) == digest and (output / name).exists()}
    stale = [recipe for name, recipe in recipes.items() if name not in ledger]
    try:
        with ThreadPoolExecutor(jobs) as pool:
            for count, name in enumerate(pool.map(lambda recipe: make(recipe, output), stale), start=1):
                ledger[name] = digests[name]
                if count % 100 == 0 or count == len(stale):
                    print(f"assets: {count} of {len(stale)} made", flush=True)
    finally:
        ledger_path.write_text(json.dumps(ledger, indent=0, sort_keys=True))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sources", type=Path)
    parser.add_argument("output", type=Path)
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    arguments = parser.parse_args()
    try:
        build(arguments.sources, arguments.output, arguments.jobs)
    except SourceError as error:
        sys.exit(f"assets: {error}")


if __name__ == "__main__":
    main()
