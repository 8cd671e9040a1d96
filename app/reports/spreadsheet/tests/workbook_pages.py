"""What a printed report workbook promises about its pages, read from the
file's own parts: where its pictures end, where its print area ends, and the
page of each chart sheet."""

import re
import zipfile
from xml.etree import ElementTree

DRAWING = "http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing"
MAIN = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"


def picture_corners(path, corner):
    """(row, column) from 0 of the `corner` ("from" or "to") of each picture of the workbook."""
    with zipfile.ZipFile(path) as book:
        drawings = [n for n in book.namelist() if n.startswith("xl/drawings/drawing") and n.endswith(".xml")]
        corners = []
        for drawing in drawings:
            root = ElementTree.fromstring(book.read(drawing))
            for anchor in root.iter("{%s}twoCellAnchor" % DRAWING):
                if anchor.find(".//{%s}pic" % DRAWING) is None:
                    continue
                place = anchor.find("{%s}%s" % (DRAWING, corner))
                corners.append((int(place.find("{%s}row" % DRAWING).text), int(place.find("{%s}col" % DRAWING).text)))
        return corners


def print_area_rows(ws):
    """First and last row of an openpyxl sheet's print area, from 1."""
    area = ws.print_area[0] if isinstance(ws.print_area, list) else ws.print_area
    first, last = area.split("!")[-1].replace("$", "").split(":")
    return int("".join(c for c in first if c.isdigit())), int("".join(c for c in last if c.isdigit()))


def chart_sheet_pages(path):
    """(paper size, (left, right, top, bottom) margins, orientation, centred) of each chart page: the
    worksheets after the first, each holding one chart, read from their own parts."""
    with zipfile.ZipFile(path) as book:
        pages = []
        parts = [n for n in book.namelist() if re.fullmatch(r"xl/worksheets/sheet\d+\.xml", n)]
        for part in sorted(parts, key=lambda n: int(re.search(r"(\d+)\.xml$", n).group(1)))[1:]:
            root = ElementTree.fromstring(book.read(part))
            setup = root.find("{%s}pageSetup" % MAIN)
            margins = root.find("{%s}pageMargins" % MAIN)
            options = root.find("{%s}printOptions" % MAIN)
            pages.append((None if setup is None else setup.get("paperSize"),
                          tuple(float(margins.get(edge)) for edge in ("left", "right", "top", "bottom")),
                          None if setup is None else setup.get("orientation"),
                          options is not None and options.get("horizontalCentered") == "1"))
        return pages


def page_faults(path, ws):
    """What keeps the report sheet `ws` of the workbook at `path` from printing whole on one paper: a
    picture ending below the print area or right of column I, a chart sheet on other paper or margins."""
    faults = []
    ends = picture_corners(path, "to")
    if ends:
        last_row = print_area_rows(ws)[1]
        for row, column in ends:
            if row + 1 > last_row:  # the row of its bottom edge, from 1
                faults.append("a picture ends in row %d below the print area's last row %d" % (row + 1, last_row))
            if column > 8:
                faults.append("a picture reaches beyond column I")
    m = ws.page_margins
    for paper, margins, orientation, centred in chart_sheet_pages(path):
        if paper != str(ws.page_setup.paperSize):
            faults.append("a chart sheet on paper %s beside the report's %s" % (paper, ws.page_setup.paperSize))
        if margins != (m.left, m.right, m.top, m.bottom):
            faults.append("a chart sheet with margins %s" % (margins,))
        if orientation != "portrait" or not centred:
            faults.append("a chart sheet printed %s, %s" % (orientation, "centred" if centred else "not centred"))
    return faults
