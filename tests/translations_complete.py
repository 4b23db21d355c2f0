#!/usr/bin/env python3
"""Fails when a source text of the program has no finished translation.

lupdate reads the sources afresh into a copy of the translation file, so a
text added to the code without running the update_translations target shows
here as a new, unfinished entry. Every entry must have a translation that is
neither empty nor marked unfinished, and must use the same %1, %2 ... as its
source (a missing placeholder drops a value from the message).
"""

import argparse
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path


def placeholders(text):
    return sorted(set(re.findall(r"%\d+", text or "")))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--sources", required=True)
    parser.add_argument("--ts", required=True)
    args = parser.parse_args()

    with tempfile.TemporaryDirectory() as folder:
        copy = Path(folder) / Path(args.ts).name
        shutil.copyfile(args.ts, copy)
        subprocess.run([args.lupdate, "-silent", "-no-obsolete", "-locations", "none", "-extensions", "cpp,h",
                        args.sources, "-ts", str(copy)], check=True)
        root = ET.parse(copy).getroot()

    problems = []
    count = 0
    for context in root.findall("context"):
        name = context.findtext("name")
        for message in context.findall("message"):
            count += 1
            source = message.findtext("source")
            translation = message.find("translation")
            text = translation.text if translation is not None else None
            kind = translation.get("type") if translation is not None else None
            if not text or kind in ("unfinished", "vanished", "obsolete"):
                problems.append(f"{name}: {source!r} has no finished translation")
            elif placeholders(text) != placeholders(source):
                problems.append(f"{name}: {source!r} -> {text!r} changes the placeholders")
    for problem in problems:
        print(problem)
    print(f"{count - len(problems)} passed, {len(problems)} failed")
    return 1 if problems or count == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
