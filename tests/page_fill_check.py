#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tarnivel team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks a screenshot of the page filling a screen against the page's own picture.

page_fill_check.py SCREEN.ppm PAGE.ppm WIDTHxHEIGHT+LEFT+TOP

- Everything outside the rectangle is black, and the page reaches every edge of it.
- Every one-pixel line of the page (a run of one colour between rows or columns of
  another colour) is equally wide on the screen, wherever it lies: its width, counted
  in screen pixels with mixed edge pixels by their share, is the scale within 0.3 (a
  plain nearest-pixel scale makes some lines one pixel wide and others two).
"""
import re
import sys

RUN = 6          # pixels of one colour along a line
TOLERANCE = 0.3  # screen pixels of width


def read_ppm(path):
    with open(path, 'rb') as f:
        data = f.read()
    fields = re.match(rb'P6\s+(\d+)\s+(\d+)\s+(\d+)\s', data)
    width, height = int(fields.group(1)), int(fields.group(2))
    pixels = data[fields.end():]
    return width, height, lambda x, y: tuple(pixels[3 * (y * width + x):3 * (y * width + x) + 3])


def lines(page_width, page_height, at):
    """Horizontal lines as (y, x, ink, ground): page row y at column x, two rows of
    ground above and below; vertical ones as the same with x and y swapped."""
    found = {'rows': [], 'columns': []}
    for kind, (across, along) in (('rows', (page_height, page_width)), ('columns', (page_width, page_height))):
        pick = (lambda a, b: at(b, a)) if kind == 'rows' else (lambda a, b: at(a, b))
        for a in range(2, across - 2):
            run = 0
            for b in range(along):
                ink, ground = pick(a, b), pick(a - 1, b)
                alone = ink != ground and all(pick(a + d, b) == ground for d in (-2, -1, 1, 2))
                same = run > 0 and ink == previous[0] and ground == previous[1]
                run = run + 1 if alone and (same or run == 0) else (1 if alone else 0)
                previous = (ink, ground)
                if run == RUN:
                    found[kind].append((a, b - RUN // 2, ink, ground))
    return found


def width_on_screen(screen_at, line, scale, offset, kind):
    a, b, ink, ground = line
    channel = max(range(3), key=lambda c: abs(ink[c] - ground[c]))
    span = ink[channel] - ground[channel]
    across = int(offset[0] + (b + 0.5) * scale[0])
    first, last = int(offset[1] + (a - 1) * scale[1]), int(offset[1] + (a + 2) * scale[1])
    total = 0.0
    for t in range(first, last):
        p = screen_at(across, t) if kind == 'rows' else screen_at(t, across)
        total += min(1.0, max(0.0, (p[channel] - ground[channel]) / span))
    return total


def main():
    screen_w, screen_h, screen_at = read_ppm(sys.argv[1])
    page_w, page_h, page_at = read_ppm(sys.argv[2])
    w, h, left, top = map(int, re.match(r'(\d+)x(\d+)\+(\d+)\+(\d+)$', sys.argv[3]).groups())
    failures = []

    inside = lambda x, y: left <= x < left + w and top <= y < top + h
    outside_ink = sum(1 for y in range(0, screen_h, 3) for x in range(0, screen_w, 3)
                      if not inside(x, y) and screen_at(x, y) != (0, 0, 0))
    if outside_ink:
        failures.append(f'{outside_ink} sampled pixels outside {sys.argv[3]} are not black')
    edges = [(left, top + h // 2), (left + w - 1, top + h // 2), (left + w // 2, top), (left + w // 2, top + h - 1)]
    for x, y in edges:
        if screen_at(x, y) != page_at(int((x - left) * page_w / w), int((y - top) * page_h / h)):
            failures.append(f'the page does not reach the edge of {sys.argv[3]} at ({x},{y})')

    found = lines(page_w, page_h, page_at)
    for kind, scale, offset in (('rows', (w / page_w, h / page_h), (left, top)),
                                ('columns', (h / page_h, w / page_w), (top, left))):
        if len(found[kind]) < 10:
            failures.append(f'only {len(found[kind])} one-pixel lines along the {kind} to measure')
            continue
        widths = [(width_on_screen(screen_at, line, scale, offset, kind), line) for line in found[kind]]
        for measured, line in widths:
            if abs(measured - scale[1]) > TOLERANCE:
                failures.append(f'the line along the {kind} at page {line[:2]} is {measured:.2f} screen pixels wide, '
                                f'not {scale[1]:.2f}')
        print(f'{len(widths)} lines along the {kind}: {min(m for m, _ in widths):.2f} to '
              f'{max(m for m, _ in widths):.2f} screen pixels wide (scale {scale[1]:.3f})')

    for failure in failures[:10]:
        print('FAIL:', failure)
    sys.exit(1 if failures else 0)


main()
