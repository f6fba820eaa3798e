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
  table ARRAY CELLS FILE FROM TO KEY carry   the same, a row whose first cell does not match KEY belonging to the
                                     last row whose first cell did (a region that spans the rows below it): it
                                     takes that key, and its first cell begins its text; rows before the first
                                     match are left out
  value NAME FILE FROM TO PATTERN    one number of a paragraph: the first group of the regular expression PATTERN
                                     in the lines between FROM and TO joined by blanks ("1 200" reads 1200), as
                                     a constant NAME
  text NAME FILE FROM TO PATTERN     the same for words of a paragraph (a list of names), as a text constant NAME

The law texts hold tables in three forms: markdown tables ("| 1.11 | text | 580 | ... |"), lists in which a line
beginning with "*    *" opens a row, every further line beginning with "*" opens its next cell and other lines
continue the cell before them, and numbered rates in a paragraph ("2.  5,5 Prozent für gemischt genutzte ...",
continued on the following lines): the number is the key, the rate the value, the words after "Prozent" the text. A value cell is a number as the law prints it (German form: "1.234,5"; a point before one or two
digits is a decimal point, "116.8"); "?" is a
value the text does not give, which becomes "nicht bekannt" (std::nullopt). A dash before a number is its minus
sign and a no-break or thin space groups thousands ("–1 001"). Other cells after the key form the row's
text; footnote marks (a line of digits alone, "[^...]" references) are left out.
"""
import os
import re
import shlex
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
NUMBER = re.compile(r"^-?(\d{1,3}(\.\d{3})+|\d+)(,\d+)?$")
# The law prints a minus as a dash and groups thousands with a no-break or thin space ("–1 001").
MINUS = re.compile("^[\u2013\u2212]")
GROUP = re.compile("(?<=\\d)[\u00a0\u2009\u202f](?=\\d{3})")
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
    text = ""
    for i, p in enumerate(kept):
        if not p or (i > 0 and p.isdigit()):
            continue
        # A word broken at its hyphen ("Schleswig-" / "Holstein") is one word again.
        text += p if not text or (text.endswith("-") and p[0].isupper()) else " " + p
    return text


def value(text):
    if text == "?":
        return "std::nullopt"
    text = GROUP.sub(".", MINUS.sub("-", text))
    if POINT_DECIMAL.match(text):
        return text
    if not NUMBER.match(text):
        return None
    number = text.replace(".", "").replace(",", ".")
    return number if "." in number else number + ".0"


def section(law, name, start, end):
    """The path, the lines from the first that contains start to the next that contains end, and their numbers."""
    path = os.path.join(law, name)
    lines = open(path, encoding="utf-8").read().split("\n")
    first = next((i for i, l in enumerate(lines) if start in l), None)
    if first is None:
        sys.exit("%s: no line with %r" % (path, start))
    last = next((i for i in range(first + 1, len(lines)) if end in lines[i]), None)
    if last is None:
        sys.exit("%s: no line with %r after line %d" % (path, end, first + 1))
    return path, lines[first:last], first, last


def transcribe(law, array, cells, name, start, end, key, options=()):
    path, part, first, last = section(law, name, start, end)
    text_after, carry = "after" in options, "carry" in options
    if any(l.strip().startswith("|") for l in part):
        found = cells_of_markdown(part)
    elif any(l.startswith("*    *") for l in part):
        found = cells_of_lists(part)
    else:
        found = cells_of_numbered(part)
    rows, before = [], ""
    for row in found:
        schluessel, cells_after_key = clean(row[0]), row[1:]
        if carry:
            if re.fullmatch(key, schluessel):
                before = schluessel
            else:
                schluessel, cells_after_key = before, row
        if not re.fullmatch(key, schluessel):
            continue
        texts, values, after = [], [], []
        for cell in cells_after_key:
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


def match(law, file, start, end, pattern):
    """The first match of pattern in the paragraph's lines joined by blanks, with the path and the line numbers."""
    path, part, first, last = section(law, file, start, end)
    m = re.search(pattern, " ".join(l.strip() for l in part))
    if not m:
        sys.exit("%s: no %r between lines %d and %d" % (path, pattern, first + 1, last + 1))
    return path, m, first, last


def words_of(law, name, file, start, end, pattern):
    """Words of a paragraph: the first group of pattern, its blanks made single."""
    path, m, first, last = match(law, file, start, end, pattern)
    text = " ".join(m.group(1).split())
    return ["// %s: %s, lines %d to %d: \"%s\"." % (name, file, first + 1, last, " ".join(m.group(0).split())),
            'inline constexpr const char* %s = "%s";' % (name, text.replace('"', '\\"'))]


def constant(law, name, file, start, end, pattern):
    """A number of a paragraph: the first group of pattern in the paragraph's lines joined by blanks."""
    path, m, first, last = match(law, file, start, end, pattern)
    v = value(re.sub(r"(?<=\d)\s(?=\d{3}\b)", ".", m.group(1).strip()))
    if v is None or v == "std::nullopt":
        sys.exit("%s: %r is not a number" % (path, m.group(1)))
    return ["// %s: %s, lines %d to %d: \"%s\"." % (name, file, first + 1, last, m.group(0)),
            "inline constexpr double %s = %s;" % (name, v)]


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
        elif words[0] == "table" and len(words) >= 7 and current is not None:
            if any(w not in ("after", "carry") for w in words[7:]):
                sys.exit("%s:%d: after its key a table may only say 'after' or 'carry'" % (definition, lineno))
            current.append(words)
        elif words[0] in ("value", "text") and len(words) == 6 and current is not None:
            current.append(words)
        else:
            sys.exit("%s:%d: not an output or table statement" % (definition, lineno))
    for header, tables in outputs.items():
        out = ["// Generated by records/recht/transcribe.py from the law texts named below (tables.def); do not edit.",
               "#pragma once", '#include "records/recht/RechtsZeile.h"', ""]
        for statement, *words in tables:
            if statement == "value":
                out += constant(law, *words) + [""]
            elif statement == "text":
                out += words_of(law, *words) + [""]
            else:
                array, cells, name, start, end, key, *options = words
                out += transcribe(law, array, int(cells), name, start, end, key, options) + [""]
        path, text = os.path.join(HERE, header), "\n".join(out)
        if check:
            if not os.path.exists(path) or open(path, encoding="utf-8").read() != text:
                sys.exit("%s is not what the law texts give: run records/recht/transcribe.py" % path)
            continue
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


if __name__ == "__main__":
    main()
