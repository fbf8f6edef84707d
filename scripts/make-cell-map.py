#!/usr/bin/env python3
"""Writes a scene's cell map (the walkability grid the spatial system loads).

The file is little-endian: three doubles (map width along x, map height
along z, cell width), then one status byte per cell, row 0 (smallest z)
first, each row from column 0 (smallest x).  rows = trunc(height / cell) + 1
and cols = trunc(width / cell) + 1, with one more row when cols is even.

Every cell is open (status 0) except the cells of each --block rectangle
(status 1, a plain obstacle) and, with --wall, the outermost ring.

    scripts/make-cell-map.py OUT --size 60 60 --cell 0.5 --wall \\
        --block 28 28 32 32
"""
import argparse
import struct
import sys


def grid_size(width, height, cell):
    rows = int(height / cell) + 1
    cols = int(width / cell) + 1
    if cols % 2 == 0:
        rows += 1
    return rows, cols


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("out")
    parser.add_argument("--size", nargs=2, type=float, required=True, metavar=("WIDTH", "HEIGHT"))
    parser.add_argument("--cell", type=float, default=0.5)
    parser.add_argument("--wall", action="store_true", help="block the outermost ring of cells")
    parser.add_argument("--block", nargs=4, type=float, action="append", default=[],
                        metavar=("X0", "Z0", "X1", "Z1"), help="block the cells of this rectangle")
    args = parser.parse_args()
    width, height = args.size
    if not (width > 0 and height > 0 and args.cell > 0):
        sys.exit("make-cell-map: sizes must be positive")
    rows, cols = grid_size(width, height, args.cell)
    cells = bytearray(rows * cols)
    if args.wall:
        for r in range(rows):
            for c in range(cols):
                if r in (0, rows - 1) or c in (0, cols - 1):
                    cells[r * cols + c] = 1
    for x0, z0, x1, z1 in args.block:
        c0, c1 = sorted((int(x0 / args.cell), int(x1 / args.cell)))
        r0, r1 = sorted((int(z0 / args.cell), int(z1 / args.cell)))
        for r in range(max(r0, 0), min(r1, rows - 1) + 1):
            for c in range(max(c0, 0), min(c1, cols - 1) + 1):
                cells[r * cols + c] = 1
    with open(args.out, "wb") as out:
        out.write(struct.pack("<3d", width, height, args.cell))
        out.write(cells)
    print(f"{args.out}: {rows} x {cols} cells")


if __name__ == "__main__":
    main()
