#!/usr/bin/env python3
"""Lists the pictures that hold more pixels than their scenes show: for every sprite in the
runner's node dumps, the picture's pixels (PictureTable.txt) against its box on screen in
points times the density, the largest box a picture is seen at winning.

    art/tools/shown_density.py ASSETDIR DUMP.json... [--density D] [--over R]

A row: the picture, its pixels, the pixels it is shown at, and how many times more it holds
(those over R, 1.3 unless told, largest first). Rotated sprites are measured unrotated."""

import json
import math
import sys


def read_table(path):
    table = {}
    with open(path) as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if len(fields) >= 5:
                table[fields[0]] = (float(fields[1]), float(fields[2]), int(fields[3]), int(fields[4]))
    return table


def walk(node, scale, out):
    sx = scale[0] * node.get("scale", [1, 1])[0]
    sy = scale[1] * node.get("scale", [1, 1])[1]
    name = node.get("texture")
    if name and node.get("visible", True) and abs(sx) > 1e-6 and abs(sy) > 1e-6:
        out.append((name, abs(sx), abs(sy)))
    if node.get("visible", True):
        for child in node.get("children", []):
            walk(child, (sx, sy), out)


def main(argv):
    density, over, dumps, assets = 2.0, 1.3, [], None
    i = 1
    while i < len(argv):
        if argv[i] == "--density":
            density = float(argv[i + 1])
            i += 1
        elif argv[i] == "--over":
            over = float(argv[i + 1])
            i += 1
        elif assets is None:
            assets = argv[i]
        else:
            dumps.append(argv[i])
        i += 1
    if assets is None or not dumps:
        print(__doc__, file=sys.stderr)
        return 2
    table = read_table(assets + "/PictureTable.txt")
    largest = {}
    for dump in dumps:
        with open(dump) as f:
            seen = []
            walk(json.load(f), (1, 1), seen)
        for name, sx, sy in seen:
            if name not in table:
                continue
            points_w, points_h, _, _ = table[name]
            shown = (points_w * sx * density, points_h * sy * density)
            best = largest.get(name, (0, 0))
            largest[name] = (max(best[0], shown[0]), max(best[1], shown[1]))
    rows = []
    for name, (shown_w, shown_h) in largest.items():
        _, _, pixels_w, pixels_h = table[name]
        ratio = pixels_w * pixels_h / max(1.0, shown_w * shown_h)
        if ratio > over:
            rows.append((ratio, name, pixels_w, pixels_h, shown_w, shown_h))
    for ratio, name, pw, ph, sw, sh in sorted(rows, reverse=True):
        print(f"{ratio:6.2f}x  {name:48s} {pw:5d}x{ph:<5d} shown {math.ceil(sw):5d}x{math.ceil(sh):<5d}"
              f"  {pw * ph * 4 / 1e6:6.2f} MB")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
