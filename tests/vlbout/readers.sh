#!/usr/bin/env bash
# The beam example's full printout on every device, each opened by an independent reader that checks what it
# reads: LibreOffice (RTF, one conversion to PDF), ezdxf (DXF), emf2svg (the metafiles), poppler (PDF). The
# pictures of page 1 of the PDF, of the RTF as LibreOffice lays it out and of the list window stay in the
# output folder for a person to look at.
# usage: readers.sh <vlbout_printouts> <output folder>
set -uo pipefail
printouts=$1
out=$2
rm -rf "$out"
mkdir -p "$out"
QT_QPA_PLATFORM=offscreen "$printouts" "$out" || { echo "the printouts failed"; exit 1; }
cd "$out"
failed=0
fail() { echo "FAILED: $*"; failed=1; }
# Values of the table and the symbols every device must show (a subscript keeps its column: a reader may
# see a gap after it).
expected=("-151.9" "4Ø16" "3Ø20" "θ" "σs" "εsm" "εcm" "Δc" "γ" "Concrete compress. strut")
check() { # file device
    for t in "${expected[@]}"; do grep -qF -- "$t" "$1" || fail "$2: '$t' is missing"; done
}

check beam.txt "text file"

pdftotext -layout beam.pdf pdf.txt || fail "pdftotext"
check pdf.txt "PDF"
sheets=$(pdfinfo beam.pdf | awk '/^Pages:/ {print $2}')
heads=$(grep -c "^Project  *: Examples" pdf.txt)
[ "$sheets" = "$heads" ] || fail "PDF: the project stands on $heads of $sheets sheets"
pdftoppm -r 80 -png -f 1 -l 1 beam.pdf pdf_page || fail "pdftoppm"

soffice -env:UserInstallation="file://$PWD/lo-profile" --headless --convert-to pdf --outdir lo beam.rtf >/dev/null 2>&1 ||
    fail "LibreOffice"
pdftotext -layout lo/beam.pdf rtf.txt || fail "RTF: no PDF from LibreOffice"
check rtf.txt "RTF"
pdftoppm -r 80 -png -f 1 -l 1 lo/beam.pdf rtf_page || fail "pdftoppm of the RTF"

/usr/bin/python3 - <<'PY' || fail "DXF"
import sys
from ezdxf import recover
doc, auditor = recover.readfile("beam.dxf")
if auditor.has_errors:
    sys.exit("audit errors: %s" % [str(e) for e in auditor.errors])
msp = doc.modelspace()
texts = " ".join(e.plain_text() for e in msp.query("TEXT"))
if len(msp.query("LINE")) < 50 or len(msp.query("SOLID")) < 2:
    sys.exit("the figure's lines and filled bands are missing")
for t in ["-151.9", "4Ø16", "θ", "σs", "Concrete cover"]:
    if t not in texts:
        sys.exit("missing text " + t)
if doc.header.get("$LIMMAX") != (180.0, 220.0):
    sys.exit("limits %s" % (doc.header.get("$LIMMAX"),))
PY

for emf in beam.ovz.*.emf; do emf2svg-conv -i "$emf" -o "${emf%.emf}.svg" || fail "emf2svg $emf"; done
cat beam.ovz.*.svg > emf.svg
# A metafile draws each run of one attribute on its own (a subscript, a symbol): the pieces one by one.
expected=("-151.9" "4Ø16" "3Ø20" "θ" "σ" "ε" "Δ" "γ" "Concrete compress. strut")
check emf.svg "metafile"

[ -s list_window.png ] || fail "no picture of the list window"
[ $failed = 0 ] && echo "every reader read what the output holds"
exit $failed
