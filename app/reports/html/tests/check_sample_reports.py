"""Reads the sample reports with html5lib's strict parser, an HTML reader
independent of the program: every report must parse without a single error,
every row of a table must have as many cells as the table has columns, its
cells must give back the project texts as entered, and its sketch must be a
PNG carried inside the page, naming no file. The reports stay in the folder
given, under the build folder, for other readers."""

import base64
import pathlib
import re
import shutil
import subprocess
import sys

import html5lib


SECTIONS = [
    "PROJECT INFORMATION",
    "USER DEFINED OPTIONS",
    "SHAFT INFORMATION",
    "SOIL INFORMATION",
    "SOIL PROFILE",
    "APPLIED LOADS",
    "ALLOWABLE LOAD COMBINATIONS",
    "ULTIMATE LOAD COMBINATIONS",
    "DESIGN AXIAL/PULL-OUT CAPACITY",
    "STIFFNESS ANALYSIS RESULTS",
    "CONCRETE DESIGN INFORMATION",
    "DESIGN SKETCH",
]


# The design written by the FHWA method (the sixth sample): the method named,
# and per layer and for the base what it used, worked by hand from
# FHWA-IF-99-025, chapter 11. Clay from the 2 ft neglected zone to 8 ft:
# su = 1500 psf = 71.8 kPa, alpha = 0.55; its top 1.5 m = 4.92 ft carry no side
# resistance. Sand from 8 ft to the tip 19.5 ft below grade, N = 30:
# beta = 1.5 - 0.245 sqrt(13.75 ft = 4.191 m) = 0.998. Base in the sand:
# qmax = 57.5 N = 1725 kPa = 36027.37 psf (36027.38 from its single 36027.375),
# 3 ft wide (below 1.27 m): no reduction.
FHWA_REPORT = "design-6.html"
FHWA_HEADING = "AXIAL CAPACITY BY THE FHWA Method (O'Neill and Reese 1999, FHWA-IF-99-025)"
FHWA_CELLS = ["FHWA Method (O'Neill and Reese 1999, FHWA-IF-99-025) ", "Cohesive ", "Cohesionless ",
              "0.550 ", "0.998 ", "30 ", "6.00 ", "4.92 ", "11.50 ", "36027.38 ", "1.000 "]


# The soil profile of the FHWA design gives per layer the alpha and beta the
# method used (the same as its own section above), not the engineer's zeros.
FHWA_SOIL_FACTORS = [["0.550 ", "0.000 "], ["0.000 ", "0.998 "]]


def table_after(document, heading):
    """The rows (cell texts) of the first table after the title paragraph `heading`."""
    found = False
    for element in document.iter():
        if element.tag == "p" and " ".join("".join(element.itertext()).split()) == heading:
            found = True
        elif found and element.tag == "table":
            return [["".join(cell.itertext()) for cell in row if cell.tag in ("td", "th")]
                    for row in element.iter("tr")]
    return []


def cell_texts(document):
    for cell in document.iter("td"):
        yield "".join(cell.itertext())


def ragged_rows(document):
    """(table number, row number, cells, columns) of each row with fewer or more cells than its table."""
    ragged = []
    for t, table in enumerate(document.iter("table"), 1):
        rows = [[cell for cell in row if cell.tag in ("td", "th")] for row in table.iter("tr")]
        widths = [sum(int(cell.get("colspan", "1")) for cell in cells) for cells in rows]
        columns = max(widths, default=0)
        ragged += [(t, r, width, columns) for r, width in enumerate(widths, 1) if width != columns]
    return ragged


def print_rules(document):
    """The declarations of the report's @media print block, by selector."""
    style = "".join("".join(element.itertext()) for element in document.iter("style"))
    match = re.search(r"@media\s+print\s*\{(.*)\}", style, re.S)
    assert match, "no print rules"
    rules = {}
    for selector, body in re.findall(r"([^{}]+)\{([^{}]*)\}", match.group(1)):
        declarations = {}
        for declaration in body.split(";"):
            if ":" in declaration:
                name, value = declaration.split(":", 1)
                declarations[name.strip().lower()] = value.strip().lower()
        rules[" ".join(selector.split())] = declarations
    return rules


def check_print_rules(report, document):
    """On paper no picture and no table is wider than the page, and every main
    section but the first starts a page."""
    rules = print_rules(document)
    assert rules.get("IMG", {}).get("max-width", "").startswith("100%"), f"{report.name}: {rules}"
    assert rules.get("TABLE", {}).get("max-width", "").startswith("100%"), f"{report.name}: {rules}"
    breaks = rules.get("P.Section ~ P.Section", {})
    assert breaks.get("page-break-before") == "always" and breaks.get("break-before") == "page", \
        f"{report.name}: {rules}"
    sketch = next(image for image in document.iter("img"))
    assert "Sketch" in (sketch.get("class") or "").split(), f"{report.name}: the sketch has no width rule"


def check(report, texts_file):
    data = report.read_bytes()
    parser = html5lib.HTMLParser(strict=True, namespaceHTMLElements=False)
    document = parser.parse(data)
    encoding = parser.tokenizer.stream.charEncoding[0].name
    assert encoding == "windows-1252", f"{report.name}: read as {encoding}"
    assert data.count(b"\r\n") == data.count(b"\n"), f"{report.name}: a line end other than CR LF"

    ragged = ragged_rows(document)
    assert not ragged, f"{report.name}: rows (table, row, cells, columns) {ragged}"

    cells = set(cell_texts(document))
    for text in texts_file.read_bytes().decode("utf-8").split("\0")[:-1]:
        shown = text.replace("\r\n", "\n") + " "
        assert shown in cells, f"{report.name}: no cell shows {text!r}"

    titles = [p for p in document.iter("p") if "TTitle" in (p.get("class") or "").split()]
    headings = [" ".join("".join(p.itertext()).split()) for p in titles]
    found = [heading for heading in headings if heading in SECTIONS]
    assert found == SECTIONS, f"{report.name}: sections {found}"

    fhwa = [heading for heading in headings if heading.startswith("AXIAL CAPACITY BY THE FHWA")]
    if report.name == FHWA_REPORT:
        assert fhwa == [FHWA_HEADING], f"{report.name}: FHWA headings {fhwa}"
        missing = [text for text in FHWA_CELLS if text not in cells]
        assert not missing, f"{report.name}: no cell shows {missing}"
        soil = table_after(document, "SOIL PROFILE")
        factors = [row[-2:] for row in soil[1:]]
        assert factors == FHWA_SOIL_FACTORS, f"{report.name}: soil profile factors {factors}"
    else:
        assert not fhwa, f"{report.name}: an FHWA section in a design without the method"

    sections = [heading for p, heading in zip(titles, headings) if "Section" in p.get("class").split()]
    assert [heading for heading in sections if heading in SECTIONS] == SECTIONS, f"{report.name}: {sections}"
    check_print_rules(report, document)

    images = list(document.iter("img"))
    assert len(images) == 1, f"{report.name}: {len(images)} pictures"
    source = images[0].get("src")
    prefix = "data:image/png;base64,"
    assert source.startswith(prefix), f"{report.name}: the sketch is not carried inside the page"
    assert base64.b64decode(source[len(prefix):]).startswith(b"\x89PNG\r\n\x1a\n")
    for element in document.iter():
        for name in ("href", "src", "background"):
            value = element.get(name)
            assert value is None or value.startswith(prefix), f"{report.name}: names {value!r}"


def main():
    writer, folder = sys.argv[1], pathlib.Path(sys.argv[2])
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    subprocess.run([writer, str(folder)], check=True, stdout=subprocess.DEVNULL)
    reports = sorted(folder.glob("*.html"))
    assert reports, "no report written"
    for report in reports:
        check(report, report.with_suffix(".texts"))
    print(f"{len(reports)} reports read without error; they stay in {folder}")


if __name__ == "__main__":
    main()
