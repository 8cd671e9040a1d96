#!/usr/bin/env python3
"""Prints the standard report of a design with LibreOffice (headless,
with a profile of its own), makes PNGs of page 1, of the page with the sketch
and of the first chart page, and checks that every report page carries the
header block and its page number, that the chart sheets of the lateral
results print after them on the report's paper, portrait, with the project's
and the design's names, and that the sketch lies in the print area and
prints at one scale both ways. Prints a stiffness workbook whose
combinations run over a page too: every page carries the title with the kind
and direction, a combination's title and the column headings."""

import os
import re
import shutil
import subprocess
import sys
import tempfile

import openpyxl

import workbook_pages

WRITER, FOLDER = sys.argv[1], sys.argv[2]


def to_pdf(workbook):
    with tempfile.TemporaryDirectory() as home:
        env = dict(os.environ, HOME=home)
        subprocess.run(["soffice", "-env:UserInstallation=file://" + home + "/profile", "--headless",
                        "--convert-to", "pdf", "--outdir", FOLDER, workbook],
                       check=True, env=env, timeout=240, stdout=subprocess.DEVNULL)
    return os.path.splitext(workbook)[0] + ".pdf"


def page_text(pdf, page):
    return subprocess.run(["pdftotext", "-layout", "-f", str(page), "-l", str(page), pdf, "-"],
                          check=True, capture_output=True, text=True).stdout


def page_sizes(pdf, pages):
    """(width, height) in points of each page."""
    info = subprocess.run(["pdfinfo", "-f", "1", "-l", str(pages), pdf], check=True, capture_output=True,
                          text=True).stdout
    return [(float(w), float(h)) for w, h in re.findall(r"^Page\s+\d+ size:\s+([\d.]+) x ([\d.]+)", info, re.M)]


def page_count(pdf):
    info = subprocess.run(["pdfinfo", pdf], check=True, capture_output=True, text=True).stdout
    return int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1))


def stiffness_faults():
    """Every printed page of the stiffness workbook headed: title, a combination, the column headings."""
    pdf = to_pdf(os.path.join(FOLDER, "stiffness.xlsx"))
    pages = page_count(pdf)
    faults = [] if pages >= 6 else ["the stiffness workbook printed on %d page(s)" % pages]
    for page in range(1, pages + 1):
        text = page_text(pdf, page)
        if "UNFACTORED LOAD COMBINATIONS, X DIRECTION" not in text:
            faults.append("stiffness page %d lacks the kind and the direction" % page)
        if not re.search(r"^\s*[123]\.\s+\S", text, re.M):
            faults.append("stiffness page %d lacks a combination's title" % page)
        if not re.search(r"Node\s+Depth\s+Soil\s+Spring", text):
            faults.append("stiffness page %d lacks the column headings" % page)
    subprocess.run(["pdftoppm", "-png", "-r", "70", "-f", "2", "-l", "2", "-singlefile", pdf,
                    os.path.join(FOLDER, "stiffness-page2")], check=True)
    return faults


def main():
    shutil.rmtree(FOLDER, ignore_errors=True)
    os.makedirs(FOLDER)
    subprocess.run([WRITER, "print", FOLDER], check=True)
    workbook = os.path.join(FOLDER, "standard.xlsx")
    pdf = to_pdf(workbook)
    subprocess.run(["pdftoppm", "-png", "-r", "70", "-f", "1", "-l", "1", "-singlefile", pdf,
                    os.path.join(FOLDER, "standard-page1")], check=True)
    info = subprocess.run(["pdfinfo", pdf], check=True, capture_output=True, text=True).stdout
    pages = int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1))
    report = openpyxl.load_workbook(workbook).worksheets[0]
    failures = workbook_pages.page_faults(workbook, report)
    # The chart pages' footer: the project's name (D8) and the design's (D12).
    names = "%s - %s" % (report["D8"].value or "", report["D12"].value or "")
    # The sketch, the one picture of the print: as many dots an inch across as down.
    listing = subprocess.run(["pdfimages", "-list", pdf], check=True, capture_output=True, text=True).stdout
    images = [line.split() for line in listing.splitlines()[2:] if line.split()[2:3] == ["image"]]
    if len(images) != 1:
        failures.append("expected the sketch as the one picture of the print, found %d" % len(images))
    else:
        sketch_page, x_ppi, y_ppi = int(images[0][0]), float(images[0][12]), float(images[0][13])
        # LibreOffice lays the columns out with the unrounded digit of the standard font, a few per cent
        # wider than the spreadsheet the file is written for.
        if abs(x_ppi / y_ppi - 1) > 0.07:
            failures.append("the sketch prints %.2f times as wide as its height allows" % (y_ppi / x_ppi))
        subprocess.run(["pdftoppm", "-png", "-r", "70", "-f", str(sketch_page), "-l", str(sketch_page),
                        "-singlefile", pdf, os.path.join(FOLDER, "standard-sketch")], check=True)
    # The X-axis moments (shear X with moment Z) turn about Z, and the other way round.
    charts = ["Deflections along X-Axis", "Deflections along Z-Axis", "Bending Moments about Z-Axis, Loads along X-Axis",
              "Bending Moments about X-Axis, Loads along Z-Axis"]
    report_pages = pages - len(charts)
    if report_pages < 2:
        failures.append("expected the report pages and %d chart pages, got %d page(s)" % (len(charts), pages))
    sizes = page_sizes(pdf, pages)
    for page in range(1, pages + 1):
        text = page_text(pdf, page)
        width, height = sizes[page - 1]
        if width > height:
            failures.append("page %d prints landscape" % page)
        if page <= report_pages:
            wanted = ["Version:", "Page %d of %d" % (page, pages)]
        else:
            wanted = [charts[page - report_pages - 1], "Depth below Grade, ft", "Unfactored LC #1",
                      names]
        for phrase in wanted:
            if phrase not in text:
                failures.append("page %d lacks %r" % (page, phrase))
    subprocess.run(["pdftoppm", "-png", "-r", "70", "-f", str(report_pages + 1), "-l", str(report_pages + 1),
                    "-singlefile", pdf, os.path.join(FOLDER, "standard-chart1")], check=True)
    # A failing design's summary (A14) prints whole inside the page.
    summary = report["A14"].value
    if summary:
        if " ".join(summary.split()) not in " ".join(page_text(pdf, 1).split()):
            failures.append("page 1 lacks the whole failure summary %r" % summary)
    if os.path.exists(os.path.join(FOLDER, "stiffness.xlsx")):
        failures += stiffness_faults()
    if failures:
        print("\n".join(failures))
        return 1
    print("%d pages printed; page 1, the sketch and the first chart in %s" % (pages, FOLDER))
    return 0


if __name__ == "__main__":
    sys.exit(main())
