#!/usr/bin/python3
"""Prints the default hull through bravik-cli into PDF files and checks them
with poppler's tools and the PDF's own drawing commands: page counts, the
offset table text, and that lengths on paper are true to the print scale."""

import re
import subprocess
import sys
import zlib
from pathlib import Path

MM_PER_TWIP = 25.4 / 1440
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def pages(pdf):
    info = subprocess.run(["pdfinfo", str(pdf)], capture_output=True, text=True, check=True).stdout
    return int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1))


def page_streams(pdf):
    """The decompressed content streams, with the matrix that maps their
    units to PDF points."""
    data = pdf.read_bytes()
    out = []
    for raw in re.findall(rb"stream\r?\n(.*?)endstream", data, re.S):
        try:
            text = zlib.decompress(raw).decode("latin-1")
        except zlib.error:
            continue
        cm = re.search(r"([-\d.]+) 0 0 ([-\d.]+) [-\d.]+ [-\d.]+ cm", text)
        if cm:
            out.append((float(cm.group(1)), -float(cm.group(2)), text))
    return out


def segments(text):
    """Every straight path "x1 y1 m x2 y2 l" in stream units."""
    number = r"(-?[\d.]+)"
    pattern = re.compile(rf"{number} {number} m\s+{number} {number} l\s")
    return [tuple(float(v) for v in m.groups()) for m in pattern.finditer(text)]


def scale_bar_mm(pdf, left_twips=681.6):
    """Lengths in mm of the horizontal bars that start at the left margin on
    the first page: the scale bar's divisions, shortest first."""
    sx, sy, text = page_streams(pdf)[0]
    check(abs(sx - sy) < 1e-9, f"{pdf.name}: X and Y units differ")
    bars = []
    for x1, y1, x2, y2 in segments(text):
        if abs(x1 - left_twips) < 0.01 and abs(y1 - y2) < 1e-6 and x2 > x1:
            bars.append((x2 - x1) * sx * 25.4 / 72)
    return sorted(set(round(b, 6) for b in bars))


def label_positions(pdf):
    """x of the words of the scale bar's label row on page 1, in points."""
    html = subprocess.run(["pdftotext", "-bbox", "-f", "1", "-l", "1", str(pdf), "-"],
                          capture_output=True, text=True, check=True).stdout
    words = re.findall(r'xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)<', html)
    rows = {}
    for x, y, w in words:
        rows.setdefault(round(float(y), 1), []).append((w, float(x)))
    for row in rows.values():
        if row and row[0][0] == "0":
            return dict(row)
    return {}


def main():
    cli, work = sys.argv[1], Path(sys.argv[2])
    work.mkdir(parents=True, exist_ok=True)
    script = [
        "planks", "redraw",
        f"print drawing {work}/drawing.pdf",
        f"print development {work}/development.pdf",
        f"print data {work}/data.pdf",
        f"print all {work}/all.pdf",
        f"print drawing {work}/drawing-a3.pdf paper=a3 orientation=landscape",
        "station 2.5", f"print station {work}/station.pdf",
        f"print templates {work}/templates.pdf",
    ]
    args = [cli]
    for line in script:
        args += ["-e", line]
    run = subprocess.run(args, capture_output=True, text=True)
    check(run.returncode == 0, f"bravik-cli failed: {run.stderr}")
    if failures:
        return report()

    for name, count in [("drawing", 3), ("development", 6), ("station", 1), ("drawing-a3", 3)]:
        check(pages(work / f"{name}.pdf") == count, f"{name}.pdf: {pages(work / f'{name}.pdf')} pages, not {count}")
    check(pages(work / "all.pdf") > 20, "all.pdf: too few pages")

    # The default hull on A4 portrait prints at 1136 twips per metre (1:50):
    # the 1 m and 2 m divisions of the scale bar measure that on paper.
    for name, per_metre in [("drawing", 1136), ("drawing-a3", 2272), ("development", 1136)]:
        bars = scale_bar_mm(work / f"{name}.pdf")
        expected = [m * per_metre * MM_PER_TWIP for m in (1, 2)]
        check(len(bars) >= 2, f"{name}.pdf: scale bar not found ({bars})")
        for got, want in zip(bars[:2], expected):
            check(abs(got - want) < 0.1, f"{name}.pdf: division of {got:.3f} mm, expected {want:.3f} mm")
        labels = label_positions(work / f"{name}.pdf")
        check("0" in labels and "1" in labels, f"{name}.pdf: scale labels not found ({labels})")
        if "0" in labels and "1" in labels:
            metre = (labels["1"] - labels["0"]) * 25.4 / 72
            check(abs(metre - expected[0]) < 0.1, f"{name}.pdf: labels 0 and 1 stand {metre:.3f} mm apart")

    # Full-size templates: the check square of a template page is 100 mm.
    check(pages(work / "templates.pdf") > 100, "templates.pdf: too few pages")
    sx, _, stream = page_streams(work / "templates.pdf")[1]
    sides = [((x2 - x1) ** 2 + (y2 - y1) ** 2) ** 0.5 * sx * 25.4 / 72 for x1, y1, x2, y2 in segments(stream)]
    square = [mm for mm in sides if abs(mm - 100) < 1]
    check(len(square) == 4, f"templates.pdf: check square sides {square}")
    for mm in square:
        check(abs(mm - 100) < 0.1, f"templates.pdf: check square side of {mm:.3f} mm")

    text = subprocess.run(["pdftotext", "-layout", str(work / "all.pdf"), "-"],
                          capture_output=True, text=True, check=True).stdout
    for wanted in ["----- offsets : Line of the keel", "----- EOF ----- Line of the keel",
                   "Development of bottom", "Chine 2 egde", "Chine 3 edge", "Transom development",
                   "Maximum beam station"]:
        check(wanted in text, f"all.pdf: no \"{wanted}\"")
    check(re.search(r"Transom\s+0\s+-?\d+\.\d{4}\s+-?\d+\.\d{4}\s+-?\d+\.\d{4}", text) is not None,
          "all.pdf: no first offset row")
    check(re.search(r"Stem\s+82\s", text) is not None, "all.pdf: no stem offset row")
    return report()


def report():
    for f in failures:
        print("FAIL:", f)
    print("ok" if not failures else f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
