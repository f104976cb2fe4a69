#!/usr/bin/env python3
"""Writes the bitmaps of the text library as device-independent bitmaps (a 40-byte BITMAPINFOHEADER,
then 32-bit BGRA rows, bottom row first) into text/images/bitmaps/. Run it after changing a drawing
here; the .dib files are kept in the repository."""
import math
import os
import struct

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "bitmaps")
WHITE = (255, 255, 255, 255)
CLEAR = (255, 255, 255, 0)


class Canvas:
    def __init__(self, width, height, background=CLEAR):
        self.w, self.h = width, height
        self.px = [[background] * width for _ in range(height)]

    def put(self, x, y, colour):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = colour

    def rect(self, x0, y0, x1, y1, colour, fill=True):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                if fill or x in (x0, x1) or y in (y0, y1):
                    self.put(x, y, colour)

    def line(self, x0, y0, x1, y1, colour, width=1):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            x = round(x0 + (x1 - x0) * i / steps)
            y = round(y0 + (y1 - y0) * i / steps)
            for dx in range(width):
                for dy in range(width):
                    self.put(x + dx, y + dy, colour)

    def disc(self, cx, cy, r, colour):
        for y in range(int(cy - r) - 1, int(cy + r) + 2):
            for x in range(int(cx - r) - 1, int(cx + r) + 2):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.put(x, y, colour)

    def save(self, name):
        data = struct.pack("<IiiHHIIiiII", 40, self.w, self.h, 1, 32, 0, 0, 0, 0, 0, 0)
        for row in reversed(self.px):
            for r, g, b, a in row:
                data += bytes((b, g, r, a))
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(data)


def hsv(h, s, v):
    i = int(h * 6) % 6
    f = h * 6 - int(h * 6)
    p, q, t = v * (1 - s), v * (1 - f * s), v * (1 - (1 - f) * s)
    r, g, b = [(v, t, p), (q, v, p), (p, v, t), (p, q, v), (t, p, v), (v, p, q)][i]
    return (int(r * 255), int(g * 255), int(b * 255), 255)


def toolbar(name, first, count, hue):
    """A strip of 22 x 22 buttons: a coloured tile with the command's number in bars."""
    c = Canvas(22 * count, 22)
    for i in range(count):
        x = 22 * i
        tile = hsv(hue, 0.55, 0.75)
        dark = hsv(hue, 0.7, 0.45)
        c.rect(x + 2, 2, x + 19, 19, tile)
        c.rect(x + 2, 2, x + 19, 19, dark, fill=False)
        number = first + i - 40000
        tens, units = number // 10, number % 10
        for k in range(tens):
            c.rect(x + 5 + 3 * k, 5, x + 6 + 3 * k, 9, WHITE)
        for k in range(units):
            c.rect(x + 5 + (k % 5) * 3, 12 + (k // 5) * 3, x + 6 + (k % 5) * 3, 13 + (k // 5) * 3, WHITE)
    c.save(name)


def output_sections():
    """Bitmap 134: three images of 16 x 15: input text, input figure, a table."""
    c = Canvas(48, 15, WHITE)
    ink, grey, red = (40, 40, 40, 255), (190, 186, 176, 255), (179, 38, 30, 255)
    for y in (3, 6, 9, 12):
        c.line(2, y, 13 if y != 12 else 9, y, ink)
    c.rect(16 + 4, 1, 16 + 11, 13, grey)
    c.rect(16 + 4, 1, 16 + 11, 13, ink, fill=False)
    for x in (16 + 6, 16 + 9):
        c.disc(x, 11, 1, red)
    c.rect(32 + 1, 2, 32 + 14, 12, ink, fill=False)
    for y in (5, 8):
        c.line(32 + 1, y, 32 + 14, y, ink)
    c.line(32 + 6, 2, 32 + 6, 12, ink)
    c.save("bitmap134.dib")


def arrows():
    """Four 16 x 16 arrows: up, down, left, right."""
    c = Canvas(64, 16)
    ink = (40, 40, 40, 255)
    for i, (dx, dy) in enumerate([(0, -1), (0, 1), (-1, 0), (1, 0)]):
        cx, cy = 16 * i + 8, 8
        for k in range(6):
            half = k
            tip = (cx + dx * (5 - k), cy + dy * (5 - k))
            if dx == 0:
                c.line(tip[0] - half, tip[1], tip[0] + half, tip[1], ink)
            else:
                c.line(tip[0], tip[1] - half, tip[0], tip[1] + half, ink)
    c.save("arrows.dib")


def calculator():
    c = Canvas(16, 16)
    body, key, ink = (90, 96, 110, 255), (230, 230, 230, 255), (20, 60, 20, 255)
    c.rect(2, 1, 13, 14, body)
    c.rect(4, 3, 11, 5, (180, 220, 180, 255))
    for row in range(3):
        for col in range(3):
            c.rect(4 + 3 * col, 7 + 2 * row, 5 + 3 * col, 7 + 2 * row, key)
    c.line(4, 4, 7, 4, ink)
    c.save("calculatie.dib")


def option_tree():
    """Four 16 x 16 marks: box, checked box, radio, chosen radio."""
    c = Canvas(64, 16)
    ink, white = (60, 60, 60, 255), WHITE
    c.rect(3, 3, 12, 12, white)
    c.rect(3, 3, 12, 12, ink, fill=False)
    c.rect(16 + 3, 3, 16 + 12, 12, white)
    c.rect(16 + 3, 3, 16 + 12, 12, ink, fill=False)
    c.line(16 + 5, 8, 16 + 7, 10, ink, 2)
    c.line(16 + 7, 10, 16 + 10, 5, ink, 2)
    for k in (2, 3):
        c.disc(16 * k + 7.5, 7.5, 5, ink)
        c.disc(16 * k + 7.5, 7.5, 4, white)
    c.disc(16 * 3 + 7.5, 7.5, 2, ink)
    c.save("optiontree.dib")


def pushpin():
    """Two 16 x 16 pins: loose (lying) and pinned (standing)."""
    c = Canvas(32, 16)
    head, ink = (179, 38, 30, 255), (60, 60, 60, 255)
    c.rect(2, 5, 8, 10, head)
    c.line(9, 7, 14, 7, ink)
    c.line(9, 8, 14, 8, ink)
    c.rect(16 + 5, 1, 16 + 10, 7, head)
    c.line(16 + 7, 8, 16 + 7, 14, ink)
    c.line(16 + 8, 8, 16 + 8, 14, ink)
    c.save("pushpin.dib")


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    toolbar("toolbar13117.dib", 40008, 16, 0.58)
    toolbar("toolbar13118.dib", 40024, 16, 0.33)
    toolbar("toolbar13119.dib", 40040, 15, 0.08)
    output_sections()
    arrows()
    calculator()
    option_tree()
    pushpin()
