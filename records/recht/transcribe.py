#!/usr/bin/env python3
"""Transcribes the tables of the law texts into the data headers of records/recht/.

Run from the repository: python3 records/recht/transcribe.py [--check] [LAW_FOLDER]. LAW_FOLDER defaults to
../shared/law beside the repository. The headers it writes are committed, so the build never runs this script; run it
after a change of tables.def or of a law text and commit both. --check writes nothing and fails when a committed
header differs from what the law texts give (it exits with 77, "skipped", when the law folder is not there).

tables.def, one statement a line ('#' starts a comment line; words as in a shell, so quotes keep blanks):
  output HEADER                      the header the following tables go into (a file name in records/recht/)
  table ARRAY CELLS FILE FROM TO KEY  one table: the rows of FILE between the first line that contains FROM and
                                     the next line after it that contains TO; a row whose first cell matches the
                                     regular expression KEY and that holds at least one value becomes a row of
                                     ARRAY with up to CELLS values
  table ARRAY CELLS FILE FROM TO KEY after   the same, the row's text being the cells after its values (a source
                                     column)

The law texts hold tables in three forms: markdown tables ("| 1.11 | text | 580 | ... |"), lists in which a line
beginning with "*    *" opens a row, every further line beginning with "*" opens its next cell and other lines
continue the cell before them, and numbered rates in a paragraph ("2.  5,5 Prozent für gemischt genutzte ...",
continued on the following lines): the number is the key, the rate the value, the words after "Prozent" the text. A value cell is a number as the law prints it (German form: "1.234,5"; a point before one or two
digits is a decimal point, "116.8"); "?" is a
value the text does not give, which becomes "nicht bekannt" (std::nullopt). Other cells after the key form the row's
text; footnote marks (a line of digits alone, "[^...]" references) are left out.
"""
import os
import re
import shlex
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
NUMBER = re.compile(r"^-?(\d{1,3}(\.\d{3})+|\d+)(,\d+)?$")
# A point followed by one or two digits cannot group thousands: it is a decimal point ("116.8").
POINT_DECIMAL = re.compile(r"^-?\d+\.\d{1,2}$")
FOOTNOTE = re.compile(r"\[\^[^\]]*\]")


def cells_of_lists(lines):
    """Rows of a list-form table: each a list of cells, each cell a list of its text lines."""
    rows = []
    for line in lines:
        text = line.strip()
        if line.startswith("*    *"):
            rows.append([[line[6:].strip()]])
        elif not rows:
            continue
        elif text.startswith("*"):
            rows[-1].append([text[1:].strip()])
        elif text:
            rows[-1][-1].append(text)
    return rows


def cells_of_markdown(lines):
    rows = []
    for line in lines:
        text = line.strip()
        if text.startswith("|") and not re.fullmatch(r"[|\-\s:]+", text):
            rows.append([[c.strip()] for c in text.strip("|").split("|")])
    return rows


NUMBERED = re.compile(r"^(\d+)\.\s+(\S+)\s+Prozent\s*(.*)$")


def cells_of_numbered(lines):
    rows = []
    for line in lines:
        text = line.strip()
        m = NUMBERED.match(text)
        if m:
            rows.append([[m.group(1)], [m.group(3)], [m.group(2)]])
        elif rows and text and line.startswith(" "):
            rows[-1][1].append(text)
        elif not text and rows and len(rows[-1]) == 3:
            rows[-1].append([])  # a blank line ends the row's text
    return [r[:3] for r in rows]


def clean(parts):
    """The text of a cell: footnote marks (a continuation line of digits alone, "[^...]") and markup left out, its
    lines joined by one blank."""
    kept = [FOOTNOTE.sub("", p).replace("\\*", "*").replace("**", "").strip() for p in parts]
    return " ".join(p for i, p in enumerate(kept) if p and not (i > 0 and p.isdigit()))


def value(text):
    if text == "?":
        return "std::nullopt"
    if POINT_DECIMAL.match(text):
        return text
    if not NUMBER.match(text):
        return None
    number = text.replace(".", "").replace(",", ".")
    return number if "." in number else number + ".0"


def transcribe(law, array, cells, name, start, end, key, text_after=False):
    path = os.path.join(law, name)
    lines = open(path, encoding="utf-8").read().split("\n")
    first = next((i for i, l in enumerate(lines) if start in l), None)
    if first is None:
        sys.exit("%s: no line with %r" % (path, start))
    last = next((i for i in range(first + 1, len(lines)) if end in lines[i]), None)
    if last is None:
        sys.exit("%s: no line with %r after line %d" % (path, end, first + 1))
    part = lines[first:last]
    if any(l.strip().startswith("|") for l in part):
        found = cells_of_markdown(part)
    elif any(l.startswith("*    *") for l in part):
        found = cells_of_lists(part)
    else:
        found = cells_of_numbered(part)
    rows = []
    for row in found:
        schluessel = clean(row[0])
        if not re.fullmatch(key, schluessel):
            continue
        texts, values, after = [], [], []
        for cell in row[1:]:
            text = clean(cell)
            v = value(text)
            if v is not None:
                values.append(v)
            elif text:
                (after if values else texts).append(text)
        if not values:
            continue
        if text_after:
            texts = after
        if len(values) > cells:
            sys.exit("%s: row %s has %d values, more than %d" % (path, schluessel, len(values), cells))
        rows.append((schluessel, " ".join(texts), values))
    if not rows:
        sys.exit("%s: no rows between lines %d and %d" % (path, first + 1, last + 1))
    out = ["// %s: %s, lines %d to %d." % (array, name, first + 1, last), "inline constexpr RechtsZeile<%d> %s[] = {"
           % (cells, array)]
    for schluessel, text, values in rows:
        out.append('    {"%s", "%s", %d, {%s}},' % (schluessel, text.replace('"', '\\"'), len(values),
                                                   ", ".join(values)))
    out.append("};")
    return out


def main():
    args = sys.argv[1:]
    check = "--check" in args
    args = [a for a in args if a != "--check"]
    law = args[0] if args else os.path.join(os.path.dirname(REPO), "shared", "law")
    if not os.path.isdir(law):
        print("no law folder at %s" % law)
        sys.exit(77 if check else 1)
    outputs, current = {}, None
    definition = os.path.join(HERE, "tables.def")
    for lineno, raw in enumerate(open(definition, encoding="utf-8"), 1):
        words = shlex.split(raw, comments=True)
        if not words:
            continue
        if words[0] == "output" and len(words) == 2:
            current = outputs.setdefault(words[1], [])
        elif words[0] == "table" and len(words) in (7, 8) and current is not None:
            if len(words) == 8 and words[7] != "after":
                sys.exit("%s:%d: the last word of a table may only be 'after'" % (definition, lineno))
            current.append(words[1:])
        else:
            sys.exit("%s:%d: not an output or table statement" % (definition, lineno))
    for header, tables in outputs.items():
        out = ["// Generated by records/recht/transcribe.py from the law texts named below (tables.def); do not edit.",
               "#pragma once", '#include "records/recht/RechtsZeile.h"', ""]
        for array, cells, name, start, end, key, *after in tables:
            out += transcribe(law, array, int(cells), name, start, end, key, bool(after)) + [""]
        path, text = os.path.join(HERE, header), "\n".join(out)
        if check:
            if not os.path.exists(path) or open(path, encoding="utf-8").read() != text:
                sys.exit("%s is not what the law texts give: run records/recht/transcribe.py" % path)
            continue
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


if __name__ == "__main__":
    main()
