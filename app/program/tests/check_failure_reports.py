"""Reads a failing design's reports with readers independent of the program:
the HTML report with html5lib's strict parser, the workbook with openpyxl.
Each must say near its top that the design fails and why, and the workbook
must mark the failing rows with their remark.

check_failure_reports.py REPORT.html REPORT.xlsx HEADING CAUSE [REMARK]"""

import sys

import html5lib
import openpyxl


def main(html_file, xlsx_file, heading, cause, remark=""):
    parser = html5lib.HTMLParser(strict=True, namespaceHTMLElements=False)
    with open(html_file, "rb") as stream:
        document = parser.parse(stream)
    paragraphs = ["".join(p.itertext()) for p in document.iter("p")]
    first = next((k for k, text in enumerate(paragraphs) if text.startswith(heading)), None)
    assert first is not None and first < 4, f"no failure summary near the top: {paragraphs[:4]}"
    assert cause in paragraphs[first], paragraphs[first]

    sheet = openpyxl.load_workbook(xlsx_file).worksheets[0]
    texts = [cell.value for row in sheet.iter_rows() for cell in row if isinstance(cell.value, str)]
    summary = [text for text in texts if text.startswith(heading)]
    assert summary and cause in summary[0], summary
    if remark:
        assert remark in texts, f"no row marked {remark!r}"
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
