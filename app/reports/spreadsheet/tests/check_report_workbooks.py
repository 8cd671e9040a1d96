#!/usr/bin/env python3
"""Reads back, with openpyxl, the workbooks the report code writes and checks
what the report promises: page breaks, print titles, footer, margins, fonts,
widths, the header block, the sketch's place and the cell types of values."""

import datetime
import os
import re
import subprocess
import sys
import unittest

import zipfile
from xml.etree import ElementTree

import openpyxl

import workbook_pages

CHART = "http://schemas.openxmlformats.org/drawingml/2006/chart"

WRITER, FOLDER = sys.argv[1], sys.argv[2]


def load(name):
    return openpyxl.load_workbook(os.path.join(FOLDER, name))


def sheet(name):
    book = load(name)
    assert book.sheetnames == ["Fundara Report"], book.sheetnames
    return book["Fundara Report"]


def breaks_before(ws):
    """Rows that begin a new printed page (a break is stored after the row above)."""
    return [brk.id + 1 for brk in ws.row_breaks.brk]


def width_pixels(stored):
    """Pixels of a stored column width: 7-pixel digits of the standard font and 5 pixels of padding."""
    return round(stored * 7) - 5


def pixels_of(characters):
    """Pixels the spreadsheet gives a width entered in characters."""
    return int(characters * 7 + 0.5)


def picture_anchors(name):
    return workbook_pages.picture_corners(os.path.join(FOLDER, name), "from")


def report_workbooks():
    return sorted(n for n in os.listdir(FOLDER) if n.endswith(".xlsx") and n != "stiffness.xlsx")


class PageRules(unittest.TestCase):
    def test_worked_example_breaks_before_row_52(self):
        ws = sheet("worked.xlsx")
        self.assertEqual(breaks_before(ws), [52])
        self.assertEqual(ws["A6"].value, "Project")
        self.assertEqual(ws["A54"].value, "Soil Profile")

    def test_a_section_that_fills_the_page_needs_no_break(self):
        ws = sheet("loads3.xlsx")
        self.assertEqual(breaks_before(ws), [])
        self.assertEqual(ws["A40"].value, "Applied Loads")

    def test_one_row_more_breaks_before_the_next_row(self):
        ws = sheet("loads4.xlsx")
        self.assertEqual(breaks_before(ws), [40])
        self.assertEqual(ws["A42"].value, "Applied Loads")

    def test_lateral_sections_begin_new_pages(self):
        ws = sheet("lateral.xlsx")
        self.assertEqual(breaks_before(ws), [6, 26])
        self.assertEqual(ws["A8"].value, "Deflections")
        self.assertEqual(ws["A28"].value, "Soil Pressures")

    def test_sketch_only(self):
        ws = sheet("sketch.xlsx")
        self.assertEqual(breaks_before(ws), [6])
        self.assertEqual(picture_anchors("sketch.xlsx"), [(9, 0)])  # A10
        # 300 pixels at 0.85 take 255 of the 15-pixel rows: rows 10 to 26, the print area to row 27.
        self.assertEqual(workbook_pages.print_area_rows(ws), (1, 27))

    def test_every_picture_in_the_print_area_and_every_chart_on_the_reports_paper(self):
        pictures = charts = 0
        for name in report_workbooks():
            path = os.path.join(FOLDER, name)
            self.assertEqual(workbook_pages.page_faults(path, load(name).worksheets[0]), [], name)
            pictures += bool(workbook_pages.picture_corners(path, "to"))
            charts += bool(workbook_pages.chart_sheet_pages(path))
        self.assertGreater(pictures, 0)
        self.assertGreater(charts, 0)

    def test_without_the_sketch_the_print_area_ends_on_the_last_row(self):
        ws = sheet("worked.xlsx")
        self.assertEqual(workbook_pages.print_area_rows(ws), (1, ws.max_row))


class PageSetupAndHeader(unittest.TestCase):
    def setUp(self):
        self.ws = sheet("header.xlsx")

    def test_printed_page(self):
        ws = self.ws
        self.assertEqual(ws.print_title_rows, "$1:$3")
        self.assertEqual(ws.oddFooter.center.text, "Page &P of &N")
        self.assertEqual(ws.oddFooter.center.font, "Arial,Bold")
        self.assertFalse(ws.oddHeader.center.text)
        m = ws.page_margins
        self.assertEqual((m.left, m.right, m.top, m.bottom, m.header, m.footer), (0.75, 0.75, 1, 1, 0.5, 0.5))
        self.assertEqual(ws.page_setup.orientation, "portrait")
        self.assertIn(ws.page_setup.paperSize, ("1", "9", 1, 9))  # Letter or A4, as the desktop's locale has it
        self.assertTrue(ws.sheet_properties.pageSetUpPr.fitToPage)
        self.assertIn(ws.page_setup.fitToWidth, (None, 1))  # 1 is the file's default
        self.assertEqual(ws.page_setup.fitToHeight, 0)
        self.assertFalse(ws.print_options.gridLines)
        self.assertFalse(ws.sheet_view.showGridLines)

    def test_font_widths_and_rows(self):
        ws = self.ws
        self.assertEqual(width_pixels(ws.column_dimensions["A"].width), pixels_of(8.38))
        for letter in "BCDEFGHI":
            self.assertEqual(width_pixels(ws.column_dimensions[letter].width), pixels_of(10.33))
            self.assertEqual(ws.column_dimensions[letter].font.name, "Arial")
            self.assertEqual(ws.column_dimensions[letter].font.sz, 8)
        self.assertEqual(ws.sheet_format.defaultRowHeight, 11.25)
        for cell in ("A1", "D1", "E1", "I1", "A3", "E3", "H3", "B6"):
            self.assertEqual((ws[cell].font.name, ws[cell].font.sz), ("Arial", 8), cell)

    def test_header_block(self):
        ws = self.ws
        self.assertEqual(ws["A1"].value, "Veltrane Fundara")
        self.assertEqual((ws["D1"].value, ws["D1"].alignment.horizontal), ("Version:", "right"))
        self.assertEqual(ws["E1"].value, "3.0.0")
        self.assertEqual(ws["E1"].data_type, "s")
        self.assertEqual(ws["H1"].value, "Date:")
        self.assertEqual(ws["I1"].value, datetime.datetime(2026, 12, 17))
        self.assertTrue(ws["I1"].is_date)
        self.assertEqual(ws["D3"].value, "Engineer:")
        self.assertEqual(ws["G3"].value, "Checker:")
        self.assertEqual(ws["H3"].value, "B. Checker")
        for cell in ("A1", "D1", "E1", "H1", "I1", "A3", "D3", "G3"):
            self.assertTrue(ws[cell].font.b, cell)
        for cell in ("E3", "H3"):
            self.assertFalse(ws[cell].font.b, cell)
        self.assertIsNone(ws["A2"].value)

    def test_frame(self):
        ws = self.ws
        for column in "ABCDEFGHI":
            self.assertEqual(ws[column + "1"].border.top.style, "medium")
            self.assertEqual(ws[column + "3"].border.bottom.style, "medium")
            self.assertIsNone(ws[column + "2"].border.top.style)
        for row in (1, 2, 3):
            self.assertEqual(ws["A%d" % row].border.left.style, "medium")
            self.assertEqual(ws["I%d" % row].border.right.style, "medium")
            self.assertIsNone(ws["E%d" % row].border.left.style)

    def test_project_texts_stay_texts(self):
        ws = self.ws
        for cell in ("A3", "D6"):
            self.assertEqual((ws[cell].value, ws[cell].data_type), ("=1+1", "s"), cell)
        for cell in ("E3", "E6"):
            self.assertEqual((ws[cell].value, ws[cell].data_type), ("00123", "s"), cell)

    def test_values_hold_their_shown_numbers(self):
        ws = self.ws
        self.assertEqual((ws["B6"].value, ws["B6"].number_format), (12.35, "###0.00"))
        self.assertEqual((ws["C6"].value, ws["C6"].number_format), (0.65, "General"))
        self.assertEqual((ws["F6"].value, ws["F6"].number_format), (1234.5, "#,###.00"))


class ProjectSection(unittest.TestCase):
    def test_texts_values_and_percentages(self):
        ws = sheet("project.xlsx")
        self.assertEqual((ws["D8"].value, ws["D8"].data_type), ("=1+1", "s"))
        self.assertEqual((ws["D9"].value, ws["D9"].data_type), ("00123", "s"))
        self.assertEqual(ws["A21"].value, "Compressive Strength  (psi)")
        self.assertEqual(ws["D21"].value, 3605)
        self.assertEqual((ws["D40"].value, ws["D40"].number_format), (0.333, "0.00%"))
        self.assertEqual(ws["I27"].number_format, "0")
        self.assertEqual(ws["A6"].font.color.rgb, "FF0000FF")
        # The casing's reduction with the length it acts over.
        self.assertEqual((ws["G23"].value, ws["I23"].value), ("Casing Length  (ft)", 12.5))

    def test_a_caisson_lists_no_limits_of_bars(self):
        ws = sheet("caisson.xlsx")
        self.assertEqual(ws["A19"].value, "STEEL CAISSON PARAMETERS")
        self.assertEqual(ws["A25"].value, "REINFORCING STEEL PARAMETERS")
        self.assertEqual([ws.cell(row, 7).value for row in range(25, 31)], [None] * 6)
        self.assertEqual([ws.cell(row, 9).value for row in range(27, 31)], [None] * 4)


    def test_the_fhwa_method_and_its_values(self):
        # FHWA-IF-99-025, chapter 11, by hand. Clay 0-5 ft, su 1000 psf: alpha 0.55,
        # its top 1.5 m = 4.92 ft excluded. Sand 5-15 ft, N = 12: beta = (12/15)
        # (1.5 - 0.245 sqrt(3.048 m)) = 0.858. Clay 15-20 ft to the tip: the bottom
        # diameter, 3 ft, excluded. Base su = 2000 psf = 95.76 kPa: qmax = su (8 +
        # (su - 48)/48) = 861.37 kPa = 17990.0 psf; 3 ft deep enough, below 1.9 m: factor 1.
        ws = sheet("fhwa.xlsx")
        self.assertEqual(ws["D47"].value, "FHWA Method")
        self.assertEqual(ws["A50"].value, "FHWA Method (O'Neill and Reese 1999, FHWA-IF-99-025)")
        self.assertEqual([ws.cell(52, c).value for c in (1, 2, 4)], [1, "Cohesive", 0.55])
        self.assertAlmostEqual(ws["H52"].value, 4.92, places=2)
        self.assertEqual([ws.cell(53, c).value for c in (1, 2, 6)], [2, "Cohesionless", 12])
        self.assertAlmostEqual(ws["E53"].value, 0.858, places=3)
        self.assertEqual((ws["G54"].value, ws["H54"].value), (5, 3))
        self.assertEqual(ws["A57"].value, "Base su  (psf)")
        self.assertAlmostEqual(ws["D57"].value, 2000, places=2)
        self.assertAlmostEqual(ws["D58"].value, 17990.0, delta=0.1)
        # Each factor of the base under its own name.
        self.assertEqual((ws["A59"].value, ws["D59"].value), ("Shallow base factor", 1))
        self.assertEqual((ws["A60"].value, ws["D60"].value), ("Wide base factor Fr", 1))
        for row in range(45, 62):
            self.assertNotEqual(ws.cell(row, 1).value, "Tip soil unit wt  (pcf)")


class InputTables(unittest.TestCase):
    def test_soil_layers_and_loads(self):
        ws = sheet("tables3.xlsx")
        # The driver places the soil table at row 6 and the loads after its 3 + 8 rows.
        self.assertEqual(ws["A6"].value, "SOIL LAYER INFORMATION")
        self.assertEqual((ws["A6"].font.b, ws["A6"].font.sz, ws["A6"].font.color.rgb), (True, 10, "FF0000FF"))
        self.assertEqual(ws["C10"].value, "(ft)")
        self.assertEqual((ws["C10"].border.top.style, ws["C10"].border.bottom.style), ("thin", "double"))
        self.assertIsNone(ws["J10"].border.bottom.style)
        self.assertEqual(ws.row_dimensions[10].height, 13.5)
        self.assertEqual((ws["A12"].value, ws["A12"].data_type), ("1 - =1+1", "s"))
        # Inertias to four significant digits: 0.0129 m^4 is no "0.01".
        self.assertEqual((ws["H12"].value, ws["H12"].number_format), (0.65, "###0.0000"))
        self.assertEqual((ws["H13"].value, ws["H13"].number_format), (0.0129, "###0.00000"))
        self.assertEqual(ws["G12"].number_format, "###0.00")
        self.assertEqual(ws["H12"].alignment.horizontal, "right")
        self.assertEqual(ws["A17"].value, "APPLIED LOADS")
        self.assertEqual(ws["E20"].value, " (kips)")
        self.assertEqual(ws["A22"].value, "1 - Dead")
        self.assertEqual(ws["I22"].value, 12.35)

    def test_empty_lists_give_headers_and_the_report_goes_on(self):
        ws = sheet("tables0.xlsx")
        self.assertEqual(ws["A9"].value, "Soil Layer")
        self.assertIsNone(ws["A12"].value)
        self.assertEqual(ws["A14"].value, "APPLIED LOADS")
        self.assertEqual(ws["A16"].value, "Load Case")
        self.assertEqual(picture_anchors("tables0.xlsx"), [(25, 0)])  # the sketch after the tables


class CombinationsAndCapacity(unittest.TestCase):
    def setUp(self):
        self.ws = sheet("combinations.xlsx")

    def test_combination_table_in_input_units(self):
        ws = self.ws
        self.assertEqual(ws["A30"].value, "UNFACTORED (ALLOWABLE) LOAD COMBINATIONS")
        self.assertEqual(ws["A32"].value, "Load Combination")
        self.assertEqual((ws["E32"].value, ws["G32"].value), ("Axial", "Moment Z"))
        self.assertEqual((ws["E33"].value, ws["G33"].value), ("(kips)", "(kip ft)"))
        self.assertEqual(ws["E33"].border.bottom.style, "double")
        self.assertEqual(ws["A35"].value, "1 - Dead")
        self.assertEqual((ws["E35"].value, ws["E35"].number_format), (12.3, "###0.0"))
        self.assertEqual(ws["E36"].value, 120)
        self.assertEqual(ws["A37"].value, "3 - ")
        self.assertEqual(ws["A38"].value, "4 - Dead  +  Case 2")
        self.assertIsNone(ws["A39"].value)

    def test_capacity_block_after_the_break(self):
        ws = self.ws
        self.assertEqual(breaks_before(ws), [42])
        self.assertEqual(ws["A44"].value, "AXIAL CAPACITY, BEARING PRESSURE/SAFETY FACTOR ")
        self.assertIn("C46:F46", [str(r) for r in ws.merged_cells.ranges])
        self.assertEqual(ws["C46"].value, "Unfactored Load Combinations")
        self.assertEqual([ws.cell(47, c).value for c in range(3, 7)], ["LC #1", "LC #2", "LC #3", "LC #4"])
        self.assertEqual(ws["A50"].value, "    Applied  (kN)")
        self.assertEqual(ws["A57"].value, "    Allowable (allowable end bearing / base area)  (kPa)")
        self.assertEqual(ws["D50"].value, 1000)
        self.assertEqual(ws["C53"].value, -250)
        self.assertEqual(ws["A60"].value, "Remarks")
        self.assertEqual((ws["C60"].value, ws["D60"].value), ("SR < All", "Axial Capa Exc."))
        self.assertEqual(ws["C60"].font.color.rgb, "FFFF0000")
        self.assertEqual(ws.row_dimensions[60].height, 22.5)


def charts_of(name):
    """The chart parts of a workbook, parsed, in part order."""
    with zipfile.ZipFile(os.path.join(FOLDER, name)) as book:
        parts = sorted(n for n in book.namelist() if n.startswith("xl/charts/chart"))
        return [ElementTree.fromstring(book.read(part)) for part in parts]


class LateralTablesAndCharts(unittest.TestCase):
    def test_tables_hold_numbers_and_continue(self):
        book = load("lateral12.xlsx")
        ws = book["Fundara Report"]
        self.assertEqual(ws["A8"].value, "Deflections along X-Axis")
        self.assertEqual(ws["A31"].value, "Deflections along X-Axis  (Cont.)")
        self.assertEqual((ws["C11"].value, ws["I11"].value, ws["C34"].value), ("LC #1", "LC #7", "LC #8"))
        self.assertEqual((ws["D14"].value, ws["D14"].number_format), (0.201, "##0.0####"))
        self.assertEqual((ws["B28"].value, ws["B28"].number_format), (14, "##0.###"))
        self.assertEqual(breaks_before(ws), [6, 52, 98])
        self.assertEqual(ws["A54"].value, "Deflections along Z-Axis")

    def test_one_chart_sheet_over_the_table_cells(self):
        book = load("lateral12.xlsx")
        self.assertEqual(book.sheetnames, ["Fundara Report", "Defl. X  LC# 2, 5 & 9"])
        (chart,) = charts_of("lateral12.xlsx")
        self.assertEqual(chart.find(".//{%s}scatterStyle" % CHART).get("val"), "smoothMarker")
        series = chart.findall(".//{%s}ser" % CHART)
        self.assertEqual([s.find("{%s}tx/{%s}v" % (CHART, CHART)).text for s in series],
                         ["Unfactored LC #2", "Unfactored LC #5", "Unfactored LC #9"])
        self.assertEqual([s.find("{%s}xVal//{%s}f" % (CHART, CHART)).text for s in series],
                         ["'Fundara Report'!$D$14:$D$28", "'Fundara Report'!$G$14:$G$28",
                          "'Fundara Report'!$D$37:$D$51"])
        self.assertEqual({s.find("{%s}yVal//{%s}f" % (CHART, CHART)).text for s in series},
                         {"'Fundara Report'!$B$14:$B$28"})
        self.assertEqual([s.find("{%s}marker/{%s}symbol" % (CHART, CHART)).get("val") for s in series],
                         ["square", "diamond", "triangle"])
        orientations = [a.get("val") for a in chart.iter("{%s}orientation" % CHART)]
        self.assertIn("maxMin", orientations)


class NumbersWithAPoint(unittest.TestCase):
    """The writer runs under the user's locale as the program does; on a
    decimal-comma desktop no number in the package may take a comma."""

    COMMA_NUMBER = re.compile(rb'(<(?:c:)?v>-?\d+,\d+</(?:c:)?v>|="-?\d+,\d+")')

    def test_no_part_of_any_workbook_holds_a_decimal_comma(self):
        for name in sorted(n for n in os.listdir(FOLDER) if n.endswith(".xlsx")):
            with zipfile.ZipFile(os.path.join(FOLDER, name)) as package:
                for part in package.namelist():
                    if part.endswith(".xml"):
                        found = self.COMMA_NUMBER.search(package.read(part))
                        self.assertIsNone(found, f"{name} {part}: {found and found.group(0)}")


class StiffnessWorkbook(unittest.TestCase):
    def test_two_combinations_along_x(self):
        book = load("stiffness.xlsx")
        self.assertEqual(book.sheetnames, ["Stiffness Analysis Results"])
        ws = book["Stiffness Analysis Results"]
        self.assertEqual(ws["A1"].value, "Filename: /projects/Harbour.fdr")
        self.assertEqual(ws["C3"].value, "STIFFNESS ANALYSIS RESULTS - UNFACTORED LOAD COMBINATIONS, X DIRECTION")
        self.assertTrue(ws["C3"].font.b)
        self.assertEqual(ws["B5"].value, "1.   Dead")
        self.assertEqual((ws["I7"].value, ws["I8"].value), ("Node Shear", "Force"))
        self.assertEqual([ws.cell(9, c).value for c in range(1, 11)],
                         [None, "Ft", "PCF", "Kip/Ft", "Kips", "Ft", "(Deg)", "Ksf", "Kips", "Kip Ft"])
        self.assertEqual((ws["A11"].value, ws["A25"].value, ws["A26"].value), (1, 15, None))
        self.assertEqual((ws["G11"].value, ws["G11"].number_format), (0.05787, "0.00000"))
        self.assertEqual(ws["B31"].value, "2.   Dead  +  Case 2")
        self.assertEqual((ws["A37"].value, ws["J51"].value), (1, 215))
        self.assertEqual(ws.print_title_rows, "$1:$3")
        self.assertEqual(ws.page_setup.scale, 80)
        report = sheet("header.xlsx")
        self.assertEqual(ws.page_setup.paperSize, report.page_setup.paperSize)
        self.assertEqual(ws.page_setup.orientation, report.page_setup.orientation)
        self.assertEqual(ws.page_margins.left, report.page_margins.left)
        self.assertEqual(ws.page_margins.top, report.page_margins.top)
        self.assertEqual(ws.oddHeader.center.text, "Page &P of &N")


if __name__ == "__main__":
    subprocess.run([WRITER, "checks", FOLDER], check=True)
    unittest.main(argv=[sys.argv[0], "-v"])
