#!/usr/bin/python3
"""Prints the default hull through bravik-cli into PDF files and checks them
with poppler's tools and the PDF's own drawing commands: page counts, the
offset table text, and that lengths on paper are true to the print scale."""

import os
import re
import shutil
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
    """The decompressed content streams of the pages, in page order."""
    data = pdf.read_bytes()
    out = []
    for raw in re.findall(rb"stream\r?\n(.*?)endstream", data, re.S):
        try:
            text = zlib.decompress(raw).decode("latin-1")
        except zlib.error:
            continue
        if " cm" in text:
            out.append(text)
    return out


def segments(stream):
    """Every straight line "x1 y1 m x2 y2 l" of a content stream, in PDF
    points, through the transformation matrices (cm) in force where it is
    drawn."""
    def multiply(m, n):
        a, b, c, d, e, f = m
        A, B, C, D, E, F = n
        return (a * A + b * C, a * B + b * D, c * A + d * C, c * B + d * D, e * A + f * C + E, e * B + f * D + F)

    ctm, stack, operands, start, out = (1, 0, 0, 1, 0, 0), [], [], None, []
    for token in stream.split():
        if token == "q":
            stack.append(ctm)
        elif token == "Q":
            ctm = stack.pop() if stack else ctm
        elif token == "cm" and len(operands) >= 6:
            ctm = multiply(tuple(float(v) for v in operands[-6:]), ctm)
        elif token in ("m", "l") and len(operands) >= 2:
            x, y = float(operands[-2]), float(operands[-1])
            a, b, c, d, e, f = ctm
            point = (a * x + c * y + e, b * x + d * y + f)
            if token == "l" and start is not None:
                out.append((*start, *point))
            start = point
        else:
            try:
                float(token)
                operands.append(token)
                continue
            except ValueError:
                pass
        operands = []
    return out


def length_mm(seg):
    x1, y1, x2, y2 = seg
    return ((x2 - x1) ** 2 + (y2 - y1) ** 2) ** 0.5 * 25.4 / 72


def scale_bar_mm(pdf):
    """Lengths in mm of the scale bar's divisions on the first page: the
    horizontal lines near the top of the page that start where the zero
    tick stands, shortest first."""
    lines = segments(page_streams(pdf)[0])
    top = max(max(y1, y2) for _, y1, _, y2 in lines)
    bars = [s for s in lines if abs(s[1] - s[3]) < 1e-6 and s[2] > s[0] and s[1] > top - 60]
    if not bars:
        return []
    zero = min(s[0] for s in bars)
    return sorted(set(round(length_mm(s), 6) for s in bars if abs(s[0] - zero) < 0.01))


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
    # The printer calibration lives in the user's settings: start from none.
    shutil.rmtree(work / "config", ignore_errors=True)
    os.environ["XDG_CONFIG_HOME"] = str(work / "config")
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
    sides = [length_mm(seg) for seg in segments(page_streams(work / "templates.pdf")[1])]
    square = [mm for mm in sides if abs(mm - 100) < 1]
    check(len(square) == 4, f"templates.pdf: check square sides {square}")
    for mm in square:
        check(abs(mm - 100) < 0.1, f"templates.pdf: check square side of {mm:.3f} mm")

    # Calibration: the page's frame is 200 mm by 150 mm; a printer found to
    # print it 202 mm by 149 mm gets every later print shrunk and stretched
    # to match, so the scale bar printed on it comes out true.
    cal = subprocess.run([cli, "-e", f"print calibration {work}/calibration.pdf", "-e", "calibrate-printer 202 149",
                          "-e", f"print drawing {work}/calibrated.pdf", "-e", "calibrate-printer reset"],
                         capture_output=True, text=True)
    check(cal.returncode == 0, f"calibration failed: {cal.stderr}")
    frame = sorted(round(length_mm(seg), 3) for seg in segments(page_streams(work / "calibration.pdf")[0]))[-4:]
    check(frame == [150.0, 150.0, 200.0, 200.0], f"calibration.pdf: frame sides {frame}")
    bars = scale_bar_mm(work / "calibrated.pdf")
    want = 1136 * MM_PER_TWIP * 200 / 202
    check(bars and abs(bars[0] - want) < 0.01, f"calibrated.pdf: 1 m division {bars[:1]} mm, expected {want:.3f}")

    # Wrong words end in one message and no file.
    for bad in ["print poster x.pdf", "print drawing", "print drawing x.pdf paper=a5", "calibrate-printer 150 150"]:
        run = subprocess.run([cli, "-e", "planks", "-e", "redraw", "-e", bad.replace("x.pdf", f"{work}/x.pdf")],
                             capture_output=True, text=True)
        check(run.returncode == 1 and run.stderr.count("bravik-cli") == 1, f"\"{bad}\" was not refused once")
        check(not (work / "x.pdf").exists(), f"\"{bad}\" wrote a file")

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
