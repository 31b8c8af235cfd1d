#!/usr/bin/env python3
"""Draws the two 27x22 marker pictures the suit and fashion actions look for in a game
snapshot (the open inventory and the open dress-up window), writes them as 24-bit BMP
files to ui/pictures/ and embeds the same bytes in ui/marker_pictures.cpp.

Standard library only and deterministic: running it again gives the same bytes.
Only the first column takes part in the search, so each marker's left edge is a gradient
whose 22 colours are all different, and the two markers share none of them.
"""
import os
import struct

W, H = 27, 22
HERE = os.path.dirname(os.path.abspath(__file__))


def bmp_bytes(pixels):
    """pixels[y][x] = (r, g, b), top row first; a bottom-up 24-bit BMP."""
    stride = (W * 3 + 3) & ~3
    body = bytearray()
    for y in range(H - 1, -1, -1):
        row = bytearray()
        for x in range(W):
            r, g, b = pixels[y][x]
            row += bytes((b, g, r))
        row += b"\0" * (stride - len(row))
        body += row
    header = struct.pack("<2sIHHI", b"BM", 54 + len(body), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, W, H, 1, 24, 0, len(body), 2835, 2835, 0, 0)
    return header + info + bytes(body)


def blend(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def frame(edge_top, edge_bottom, face_top, face_bottom):
    """A bevelled tab: a lit left edge, a darker right edge and a gradient face."""
    px = [[(0, 0, 0)] * W for _ in range(H)]
    for y in range(H):
        t = y / (H - 1)
        # Left edge: strictly monotonic in every channel, so no colour repeats.
        px[y][0] = (edge_top[0] - 4 * y, edge_top[1] - 3 * y, edge_top[2] - 2 * y)
        face = blend(face_top, face_bottom, t)
        for x in range(1, W):
            px[y][x] = face
        px[y][W - 1] = blend(edge_bottom, (0, 0, 0), 0.3)
    for x in range(1, W):
        px[0][x] = blend(edge_top, (255, 255, 255), 0.25)
        px[H - 1][x] = edge_bottom
    return px


def put(px, x, y, c):
    if 0 < x < W - 1 and 0 < y < H - 1:
        px[y][x] = c


def inventory_marker():
    px = frame((236, 196, 120), (60, 42, 24), (112, 82, 48), (64, 44, 26))
    gold, shade, strap = (250, 214, 120), (170, 128, 64), (96, 64, 32)
    # A bag: rounded body, a flap and a strap loop.
    for y in range(8, 19):
        for x in range(7, 20):
            corner = (y in (8, 18)) and (x in (7, 19))
            if not corner:
                put(px, x, y, gold if y < 13 else shade)
    for x in range(7, 20):
        put(px, x, 12, strap)
    for x in range(11, 16):
        put(px, x, 4, strap)
    for y in range(4, 8):
        put(px, 10, y, strap)
        put(px, 16, y, strap)
    put(px, 13, 13, (255, 244, 200))
    put(px, 13, 14, (255, 244, 200))
    return px


def dressup_marker():
    px = frame((210, 150, 250), (40, 24, 70), (92, 56, 140), (44, 26, 80))
    silk, fold, hook = (240, 200, 255), (186, 130, 226), (255, 236, 150)
    # A hanger with a shirt on it.
    for y in range(3, 6):
        put(px, 13, y, hook)
    put(px, 14, 3, hook)
    for i in range(6):
        put(px, 13 - i, 6 + i // 2, hook)
        put(px, 13 + i, 6 + i // 2, hook)
    for y in range(9, 19):
        half = 3 if y > 11 else 7 - (y - 9)
        for x in range(13 - half - 2, 13 + half + 3):
            put(px, x, y, fold if x == 13 or (y == 9 and abs(x - 13) < 2) else silk)
    return px


def cpp_array(name, data):
    lines = ["const unsigned char %s[%d] = {" % (name, len(data))]
    for i in range(0, len(data), 16):
        lines.append("    " + ", ".join("0x%02X" % b for b in data[i:i + 16]) + ",")
    lines.append("};")
    return "\n".join(lines)


def main():
    pictures = {"marker_inventory": inventory_marker(), "marker_dressup": dressup_marker()}
    firsts = [tuple(px[y][0] for y in range(H)) for px in pictures.values()]
    for col in firsts:
        assert len(set(col)) == H, "a marker's first column repeats a colour"
    assert not set(firsts[0]) & set(firsts[1]), "the markers share an edge colour"

    out_dir = os.path.join(HERE, "pictures")
    os.makedirs(out_dir, exist_ok=True)
    blobs = {}
    for name, px in pictures.items():
        data = bmp_bytes(px)
        assert len(data) == 1902
        blobs[name] = data
        with open(os.path.join(out_dir, name + ".bmp"), "wb") as f:
            f.write(data)

    src = ["// Made by ui/make_markers.py from the same pixels as ui/pictures/marker_*.bmp; do not edit.",
           '#include "ui/marker_pictures.h"', ""]
    src.append(cpp_array("kMarkerInventoryBmp", blobs["marker_inventory"]))
    src.append("")
    src.append(cpp_array("kMarkerDressUpBmp", blobs["marker_dressup"]))
    src.append("")
    with open(os.path.join(HERE, "marker_pictures.cpp"), "w", newline="\n") as f:
        f.write("\n".join(src))


if __name__ == "__main__":
    main()
