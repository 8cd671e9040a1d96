#!/usr/bin/env python3
"""Prints the standard report of a design with LibreOffice (headless,
with a profile of its own), makes a PNG of page 1 and checks that every page
carries the header block and its page number."""

import os
import re
import shutil
import subprocess
import sys
import tempfile

WRITER, FOLDER = sys.argv[1], sys.argv[2]


def main():
    shutil.rmtree(FOLDER, ignore_errors=True)
    os.makedirs(FOLDER)
    subprocess.run([WRITER, "print", FOLDER], check=True)
    workbook = os.path.join(FOLDER, "standard.xlsx")
    with tempfile.TemporaryDirectory() as home:
        env = dict(os.environ, HOME=home)
        subprocess.run(["soffice", "-env:UserInstallation=file://" + home + "/profile", "--headless",
                        "--convert-to", "pdf", "--outdir", FOLDER, workbook],
                       check=True, env=env, timeout=240, stdout=subprocess.DEVNULL)
    pdf = os.path.join(FOLDER, "standard.pdf")
    subprocess.run(["pdftoppm", "-png", "-r", "70", "-f", "1", "-l", "1", "-singlefile", pdf,
                    os.path.join(FOLDER, "standard-page1")], check=True)
    info = subprocess.run(["pdfinfo", pdf], check=True, capture_output=True, text=True).stdout
    pages = int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1))
    failures = []
    if pages < 2:
        failures.append("expected the header page and the sketch page, got %d page(s)" % pages)
    for page in range(1, pages + 1):
        text = subprocess.run(["pdftotext", "-layout", "-f", str(page), "-l", str(page), pdf, "-"],
                              check=True, capture_output=True, text=True).stdout
        for wanted in ("Version:", "Page %d of %d" % (page, pages)):
            if wanted not in text:
                failures.append("page %d lacks %r" % (page, wanted))
    if failures:
        print("\n".join(failures))
        return 1
    print("%d pages printed; page 1 in %s" % (pages, os.path.join(FOLDER, "standard-page1.png")))
    return 0


if __name__ == "__main__":
    sys.exit(main())
