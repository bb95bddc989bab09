"""Nests the default hull with bravik-cli, then loads the nesting DXF with
ezdxf, a real DXF reader, in its strict mode, and checks it against the
layout the JSON dump reports: one closed cut outline per part inside its
blank, the blank outlines and joint lines, labels on their own layer. The
SVG picture must be well-formed XML.

usage: check_nesting_with_ezdxf.py BRAVIK_CLI FOLDER
"""
import json
import os
import subprocess
import sys
import xml.etree.ElementTree as ET

import ezdxf


def expect(condition, what):
    if not condition:
        raise AssertionError(what)


def main():
    cli, folder = sys.argv[1], sys.argv[2]
    os.makedirs(folder, exist_ok=True)
    dxf_path = os.path.join(folder, "nest.dxf")
    svg_path = os.path.join(folder, "nest.svg")
    json_path = os.path.join(folder, "nest.json")
    for p in (dxf_path, svg_path, json_path):
        if os.path.exists(p):
            os.remove(p)
    subprocess.run([cli, "-e", "planks", "-e", "overlap bottom=9 planks=6 transom=12 choice=lap",
                    "-e", f"nest {dxf_path} {svg_path} sheet=3050x1525 gap=6 joint=scarf scarf-ratio=8",
                    "-e", f"dump {json_path}"], check=True, stdout=subprocess.DEVNULL)

    nesting = json.load(open(json_path))["nesting"]
    blanks = nesting["blanks"]
    joints = sum(b["sheets"] - 1 for b in blanks)

    doc = ezdxf.readfile(dxf_path)     # raises on any structural fault
    by_layer = {1: [], 2: [], 3: []}
    for e in doc.modelspace():
        expect(e.dxftype() == "POLYLINE", e.dxftype())
        expect(e.dxf.linetype == "CONTINUOUS", e.dxf.linetype)
        layer = int(e.dxf.layer)
        expect(layer in by_layer, layer)
        by_layer[layer].append([(v.dxf.location.x, v.dxf.location.y) for v in e.vertices])

    expect(len(by_layer[1]) == len(blanks) + joints, (len(by_layer[1]), len(blanks), joints))
    outlines = [pts for pts in by_layer[1] if len(pts) == 5]
    expect(len(outlines) == len(blanks), len(outlines))
    for pts, blank in zip(outlines, blanks):
        xs = [p[0] for p in pts]
        expect(abs(max(xs) - min(xs) - blank["length"] / 1000) < 1e-4, (pts, blank))

    parts = by_layer[2]
    expect(len(parts) == len(nesting["parts"]) == 11, len(parts))   # bottom and four planks in pairs, transom
    tolerance = 2e-5                                                 # metres: DXF numbers carry four decimals
    for pts, placed in zip(parts, nesting["parts"]):
        expect(pts[0] == pts[-1], "cut outline not closed")
        box = outlines[placed["blank"] - 1]
        bx = [p[0] for p in box]
        by = [p[1] for p in box]
        for x, y in pts:
            expect(min(bx) - tolerance <= x <= max(bx) + tolerance and min(by) - tolerance <= y <= max(by) + tolerance,
                   (placed, x, y))
    expect(len(by_layer[3]) > 0, "no labels")

    ET.parse(svg_path)                 # raises on malformed XML
    expect(nesting["sheets"] == sum(b["sheets"] for b in blanks), nesting["sheets"])
    print("nesting DXF read by ezdxf:", len(parts), "parts on", len(blanks), "blanks")


if __name__ == "__main__":
    main()
