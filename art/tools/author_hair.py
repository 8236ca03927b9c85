#!/usr/bin/env python3
"""Authors the salon girl's hair: where every strand is rooted on the head and how the
default style turns, lengthens and curls it. Writes Classes/salon/HairStyleTable.cpp.

    art/tools/author_hair.py [OUT.cpp]

The roots follow the salon head (art/src/girls/FaceGeometry.h: centre x 386, chin 348, top
864, temples at y 645-652): the temples, the forehead hairline, the outline of the skull and
the crown inside it for the front hair; a ring round the face for the hair behind. The style
leans every strand away from the middle of the face so that the hair fans out into a big
monster-movie bouffant, longest over the crown."""

import math
import sys

CX = 386.0

# --- front roots -----------------------------------------------------------------------

def lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def bow(a, b, n, lift):
    """n points from a to b on a gentle bow that rises by `lift` in the middle."""
    out = []
    for i in range(n):
        t = i / (n - 1)
        x, y = lerp(a, b, t)
        out.append((x, y + lift * math.sin(math.pi * t)))
    return out


def through(a, m, b, n, mid_index):
    """n points from a through m (at mid_index) to b."""
    left = [lerp(a, m, i / mid_index) for i in range(mid_index)]
    right = [lerp(m, b, i / (n - 1 - mid_index)) for i in range(n - mid_index)]
    pts = left + right
    # a little sag so that the hairline curves like a brow
    return [(x, y + 3 * math.sin(math.pi * i / (n - 1))) if i not in (0, mid_index, n - 1) else (x, y)
            for i, (x, y) in enumerate(pts)]


def skull(theta, inset=0.0):
    """The inner outline of the skull at angle theta (degrees, 0 right, 90 top)."""
    t = math.radians(theta)
    rx, ry, cy = 181.0 - inset, 189.0 - inset, 662.0
    c, s = math.cos(t), math.sin(t)
    # a squarer top than an ellipse: the cartoon head is broad over the brow
    e = 2.4
    x = CX + rx * math.copysign(abs(c) ** (2 / e), c)
    y = cy + ry * math.copysign(abs(s) ** (2 / e), s)
    return x, y


def inside_skull(x, y, inset):
    dx, dy = (x - CX) / (181.0 - inset), (y - 662.0) / (189.0 - inset)
    return abs(dx) ** 2.4 + abs(dy) ** 2.4 <= 1.0


def hairline_y(x):
    """The forehead hairline and temples as a height by x; the crown lies above it."""
    d = (x - CX) / 180.0
    return 712.0 - 60.0 * d * d


def crown(count):
    """Grid points of the crown, columns from right to left, each column bottom to top,
    spaced so that exactly `count` fit."""
    lo, hi = 8.0, 30.0
    for _ in range(60):
        step = (lo + hi) / 2
        pts = crown_grid(step)
        if len(pts) > count:
            lo = step
        else:
            hi = step
    pts = crown_grid(lo)
    while len(pts) > count:  # drop the points nearest the edge of the skull first
        pts.remove(max(pts, key=lambda p: abs((p[0] - CX) / 181) ** 2.4 + abs((p[1] - 662) / 189) ** 2.4))
    return pts


def crown_grid(step):
    out = []
    x = 548.0
    col = 0
    while x >= 214.0:
        y = hairline_y(x) + 14.0 + (step / 2 if col % 2 else 0)
        column = []
        while y <= 838.0:
            if inside_skull(x, y, 16.0):
                column.append((x, y))
            y += step
        out += column
        x -= step * 0.87
        col += 1
    return out


def front_roots():
    roots = []
    roots += bow((207.0, 652.0), (272.32, 718.62), 7, 4)          # 0-6 left temple
    roots += bow((559.76, 644.7), (489.85, 712.56), 7, 4)         # 7-13 right temple
    roots += through((283.23, 725.53), (372.06, 706.73), (477.85, 718.62), 14, 6)  # 14-27 hairline
    outline = []
    for i in range(37):                                           # 28-64 outline of the skull
        theta = 179.0 - i * (179.0 / 36)
        outline.append(skull(theta, 4.0))
    outline[0] = (205.43, 663.72)
    outline[20] = (417.99, 847.43)
    outline[36] = (565.71, 660.69)
    outline[17] = (outline[17][0], 851.32)                          # the highest root
    outline[4] = (203.37, outline[4][1])                            # the widest on the left
    roots += outline
    fill = crown(151)                                             # 65-215 the crown
    fill[-1] = (217.31, 679.71)
    roots += fill
    assert len(roots) == 216, len(roots)
    return roots


# --- back roots ------------------------------------------------------------------------

def catmull(points, n):
    """n points spread evenly along a Catmull-Rom curve through `points`."""
    dense = []
    for i in range(len(points) - 1):
        p0 = points[max(i - 1, 0)]
        p1, p2 = points[i], points[i + 1]
        p3 = points[min(i + 2, len(points) - 1)]
        for k in range(200):
            t = k / 200
            t2, t3 = t * t, t * t * t
            dense.append(tuple(0.5 * ((2 * p1[j]) + (-p0[j] + p2[j]) * t + (2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j]) * t2
                                      + (-p0[j] + 3 * p1[j] - 3 * p2[j] + p3[j]) * t3) for j in range(2)))
    dense.append(points[-1])
    length = [0.0]
    for a, b in zip(dense, dense[1:]):
        length.append(length[-1] + math.dist(a, b))
    out, j = [], 0
    for i in range(n):
        want = length[-1] * i / (n - 1)
        while j < len(length) - 2 and length[j + 1] < want:
            j += 1
        out.append(dense[j])
    return out


def nearest(points, target):
    return min(range(len(points)), key=lambda i: math.dist(points[i], target))


def back_roots():
    keys = [(251.25, 470.07), (300.0, 392.0), (378.0, 356.17), (462.0, 390.0), (530.0, 480.0), (555.77, 660.69),
            (520.0, 785.0), (380.06, 839.43), (260.0, 800.0), (215.37, 660.0), (240.33, 499.03)]
    ring = catmull(keys, 78)
    for key in [(378.0, 356.17), (555.77, 660.69), (380.06, 839.43), (215.37, 660.0)]:
        ring[nearest(ring, key)] = key
    ring[0], ring[77] = keys[0], keys[-1]
    ring = [(min(max(x, 215.37), 555.77), min(max(y, 356.17), 839.43)) for x, y in ring]
    return ring


# --- the default style -----------------------------------------------------------------

ROT_MIN, ROT_MAX = 340.4391, 373.7055
K_MIN, K_MAX = 0.509695, 1.098338
STRAIGHT, CURLED, SOFT = 1, 2, 3


def lean(x, y):
    """Strands lean away from the middle of the face, more the lower they grow."""
    d = (x - CX) / 180.0
    low = max(0.0, min(1.0, (800.0 - y) / 150.0))
    return 360.0 + d * (13.0 + 6.0 * low)


def clamp(v, lo, hi):
    return min(max(v, lo), hi)


# The strand pictures' length from root to tip, canvas units at k = 1 (kStrandHeight less the
# part below the anchor), and the dome the front's tips reach: its top over the middle, how
# far it falls by the temples.
STRAND_LENGTH = 215.0 * 0.96
DOME_TOP, DOME_FALL, DOME_HALF_WIDTH = 1040.0, 300.0, 200.0


def dome_length(x, y, rotation, top=DOME_TOP):
    """The length factor that brings a strand rooted at (x, y), turned by `rotation`, to the dome
    whose top is `top`."""
    d = (x - CX) / DOME_HALF_WIDTH
    tip = top - DOME_FALL * d * d
    upright = math.cos(math.radians(rotation - 360.0))
    return clamp((tip - y) / (STRAND_LENGTH * upright), K_MIN, K_MAX)


def front_style(roots):
    rows = []
    for i, (x, y) in enumerate(roots):
        rot = clamp(lean(x, y), ROT_MIN, ROT_MAX)
        if i < 14:
            k = 1.02 - 0.03 * (i % 7) / 6
        elif i < 28:
            k = 0.93 + 0.05 * math.cos((i - 20) / 7 * math.pi / 2)
        elif i < 65:
            k = 0.95 + 0.1 * math.sin((i - 28) / 36 * math.pi)
        else:
            k = 1.0 + 0.06 * math.sin(i * 0.7)
        if i < 7:
            kind = CURLED
        elif i < 28:
            kind = STRAIGHT
        elif i < 65:
            kind = CURLED
        elif i < 68:
            kind = STRAIGHT
        elif i < 97:
            kind = CURLED
        else:
            kind = SOFT
        rows.append([x, y, rot, clamp(k, K_MIN, K_MAX), kind])
    # The crown band from 98 to 151: one soft wave falling steadily with x.
    xs = [roots[i][0] for i in range(98, 152)]
    for i in range(98, 152):
        t = (xs[0] - roots[i][0]) / (xs[0] - xs[-1]) if xs[0] != xs[-1] else (i - 98) / 53
        rows[i][2] = 365.002 + (356.2461 - 365.002) * t
        rows[i][3] = 1.0
    # Every lock of the front reaches a dome over her head, highest over the middle of the
    # crown and falling away to the temples, so that the hair rounds off as hair does rather
    # than standing up to one flat line.
    for i, (x, y) in enumerate(roots):
        rows[i][3] = dome_length(x, y, rows[i][2])
    pins = {0: (342.1455, 1.037673), 1: (343.3481, 1.057064), 2: (344.4177, 1.0), 7: (373.373, 1.027701)}
    for i, (rot, k) in pins.items():
        rows[i][2], rows[i][3] = rot, k
    # The far right of the skull leans furthest.
    rows[64][2] = ROT_MAX
    return rows


def back_style(roots):
    rows = []
    for i, (x, y) in enumerate(roots):
        rot = clamp(lean(x, y) + (-3.0 if x < CX else 3.0), ROT_MIN, ROT_MAX)
        # hair behind the face: short under the chin, full round the crown
        k = clamp(0.55 + 0.5 * (y - 356.0) / 300.0, K_MIN, 1.08)
        if i < 34:
            kind = CURLED if i == 8 else STRAIGHT
        elif i < 40:
            kind = STRAIGHT
        elif i < 50:
            kind = CURLED
        elif i < 65:
            kind = SOFT
        elif i < 75:
            kind = CURLED
        else:
            kind = STRAIGHT
        rows.append([x, y, rot, k, kind])
    pins = {0: (340.5102, 0.817174), 10: (351.8602, 1.0), 20: (371.3212, 1.0), 40: (368.3453, 1.039612),
            50: (357.8435, 1.0), 77: (340.4391, 0.739612)}
    for i, (rot, k) in pins.items():
        rows[i][2], rows[i][3] = rot, k
    # Behind the front, no lock reaches past the crown's dome: the hair behind her head would
    # otherwise stand above it in a flat block.
    for i, (x, y) in enumerate(roots):
        rows[i][3] = min(rows[i][3], dome_length(x, y, rows[i][2], DOME_TOP - 15.0))
    low = min(range(78), key=lambda i: rows[i][3] if i not in pins else 9)
    rows[low][3] = K_MIN
    # The longest strand of all hangs behind her neck, where its length does not show above
    # the crown's dome.
    rows[4][3] = K_MAX
    return rows


def check(front, back):
    for rows, counts in ((front, (24, 73, 119)), (back, (42, 21, 15))):
        assert tuple(sum(1 for r in rows if r[4] == k) for k in (1, 2, 3)) == counts
    allrows = front + back
    assert min(r[2] for r in allrows) == ROT_MIN and max(r[2] for r in allrows) == ROT_MAX
    assert min(r[3] for r in allrows) == K_MIN and max(r[3] for r in allrows) == K_MAX
    assert min(r[0] for r in front) == 203.37 and max(r[0] for r in front) == 565.71
    assert min(r[1] for r in front) == 644.7 and max(r[1] for r in front) == 851.32
    assert min(r[0] for r in back) == 215.37 and max(r[0] for r in back) == 555.77
    assert min(r[1] for r in back) == 356.17 and max(r[1] for r in back) == 839.43


def fmt(v, places):
    s = f"{round(v, places):.{places}f}".rstrip("0").rstrip(".")
    return s if "." in s else s + ".0"


def write(path, front, back):
    def table(rows):
        return "\n".join(f"    {{{fmt(x, 2)}f, {fmt(y, 2)}f, {fmt(r, 4)}f, {fmt(k, 6)}f, {kind}}},"
                         for x, y, r, k, kind in rows)
    with open(path, "w") as out:
        out.write(f"""// Written by art/tools/author_hair.py: edit the tool, not this file.

#include "HairStyleTable.h"

namespace salon {{

const std::array<StrandRow, kFrontStrands> kFrontStyle{{{{
{table(front)}
}}}};

const std::array<StrandRow, kBackStrands> kBackStyle{{{{
{table(back)}
}}}};

}}  // namespace salon
""")


def main():
    front_r, back_r = front_roots(), back_roots()
    front = front_style(front_r)
    back = back_style(back_r)
    for rows in (front, back):  # the table keeps four decimals of a turn and two of a point
        for r in rows:
            r[0], r[1], r[2], r[3] = round(r[0], 2), round(r[1], 2), round(r[2], 4), round(r[3], 6)
    check(front, back)
    write(sys.argv[1] if len(sys.argv) > 1 else "Classes/salon/HairStyleTable.cpp", front, back)


if __name__ == "__main__":
    main()
