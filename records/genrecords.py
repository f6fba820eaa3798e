#!/usr/bin/env python3
"""Writes the record classes and set headers of the data library from records.def.

Run from anywhere: python3 records/genrecords.py [--out DIR]. The generated headers and sources are committed, so
the build never runs this script; run it after every change of records.def and commit both. Each generated file
opens with the line MARK; --out writes into DIR instead of records/ (the CI compares the two).

records.def, one statement a line ('#' starts a comment line):
  record NAME [: BASE[, MIXIN...]]   a persistent record (BASE FormularDimensionMapBase, the default; the case
                                     database builds it by its name when it loads a file) or an embedded part (BASE
                                     MapBase: no database of its own, lives inside its owner)
  doc TEXT                           the one line that says what the class is
  include HEADER                     an extra header the class declaration needs (<name> for a standard header)
  field TYPE[N] NAME [NAME...]       fields in record order; N makes each an array of N elements, several
                                     ([4][3][11]) an array of several indexes
  method DECLARATION                 a member function declared in the class (defined in its own source file)
  end                                closes the record
  set NAME ELEMENT KIND DOC...       a set header: KIND is MapSet, QRefMapSet, DependMapSet or PtOnDemand (a
                                     reference to at most one record)

Field types: bool u8 i16 u16 i32 u32 i64 double text date, ref:CLASS (pointer to a record), embed:CLASS (an
embedded part), set:SETCLASS (a record set member).

A persistent record may also be embedded (embed:CLASS of a record with its own database): it then lives inside its
owner, keeps its sets' elements in the owner's database and is stored with the owner; the class gets a constructor
for that use.
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

SCALARS = {
    "bool": "bool", "u8": "uint8_t", "i16": "int16_t", "u16": "uint16_t", "i32": "int32_t", "u32": "uint32_t",
    "i64": "int64_t", "double": "double", "text": "PtString", "date": "PtDate",
}
SET_HEADERS = {"MapSet", "QRefMapSet", "DependMapSet", "PtOnDemand"}
MARK = "// Generated from records/records.def by records/genrecords.py; change the table, not this file."


class Record:
    def __init__(self, name, bases):
        self.name = name
        self.base = bases[0]
        self.mixins = bases[1:]
        self.doc = ""
        self.includes = []
        self.fields = []  # (cpp type, name, extents, kind, header)
        self.methods = []

    @property
    def embedded(self):
        return self.base == "MapBase"


def parse(path):
    records, sets, cur = [], [], None
    for lineno, raw in enumerate(open(path, encoding="utf-8"), 1):
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        word, _, rest = line.partition(" ")
        rest = rest.strip()
        try:
            if word == "record":
                m = re.fullmatch(r"(\w+)\s*(?::\s*(.+))?", rest)
                bases = [b.strip() for b in (m.group(2) or "FormularDimensionMapBase").split(",")]
                cur = Record(m.group(1), bases)
            elif word == "doc":
                cur.doc = rest
            elif word == "include":
                cur.includes.append(rest)
            elif word == "field":
                tspec, *names = rest.split()
                m = re.fullmatch(r"([\w:]+?)((?:\[\d+\])*)", tspec)
                kind, count = m.group(1), [int(n) for n in re.findall(r"\d+", m.group(2))]
                if len(count) > 3 or 0 in count:
                    raise ValueError("an array has one to three indexes, each above 0")
                if kind in SCALARS:
                    cpp, header, fk = SCALARS[kind], None, "value"
                else:
                    fk, cls = kind.split(":")
                    header = "records/%s.h" % cls
                    cpp = cls + "*" if fk == "ref" else cls
                if not names:
                    raise ValueError("field without a name")
                for n in names:
                    cur.fields.append((cpp, n, count, fk, header))
            elif word == "method":
                cur.methods.append(rest)
            elif word == "end":
                records.append(cur)
                cur = None
            elif word == "set":
                name, elem, kind, doc = rest.split(None, 3)
                if kind not in SET_HEADERS:
                    raise ValueError("unknown set kind " + kind)
                sets.append((name, elem, kind, doc))
            else:
                raise ValueError("unknown statement " + word)
        except (AttributeError, ValueError) as e:
            sys.exit("%s:%d: %s" % (path, lineno, e))
    return records, sets


def header(r, embeddable, persistent, kinds):
    out = [MARK, "// " + r.doc, "#pragma once"]
    out.append('#include "kvfieldmap/%s.h"' % ("MapBase" if r.embedded else "FormularDimensionMapBase"))
    seen = set()
    for inc in [h for _, _, _, _, h in r.fields if h] + r.includes:
        if inc not in seen and inc != "records/%s.h" % r.name:
            seen.add(inc)
            out.append('#include %s' % (inc if inc.startswith("<") else '"%s"' % inc))
    out.append("")
    bases = ", ".join("public " + b for b in [r.base] + r.mixins)
    out.append("class %s : %s {" % (r.name, bases))
    out.append("  DECLARE_DYNAMIC(%s)" % r.name)
    out.append(" public:")
    out.append("  %s;" % ("%s()" % r.name if r.embedded else "explicit %s(PtBase* base)" % r.name))
    if r.name in embeddable:
        out.append("  // Embedded in a record that stores it with itself.")
        out.append("  explicit %s(EingebettetIn owner);" % r.name)
    out.append("  const FieldTable& GetFieldTable() const override;")
    out.append("  static const FieldTable& StaticFieldTable();")
    if r.methods:
        out.append("")
        out += ["  %s;" % m.rstrip(";") for m in r.methods]
    out.append("")
    for cpp, n, count, fk, _ in r.fields:
        arr = "".join("[%d]" % k for k in count) if count != [1] else ""
        init = "" if fk in ("embed", "set") else "{}"
        if fk == "embed" and cpp in persistent:
            init = "{EingebettetIn{this}}"
        # A set knows the record it is a field of, so that its elements find who lists them.
        if fk == "set" and kinds.get(cpp) != "PtOnDemand":
            init = "{this}"
        out.append("  %s %s%s%s;" % (cpp, n, arr, init))
    out.append("};")
    return "\n".join(out) + "\n"


def source(r, embeddable, sets):
    out = [MARK, '#include "records/%s.h"' % r.name]
    if not r.embedded:
        out.append('#include "ptdb/PtFactory.h"')
    # The field table names the class each set holds, so the elements' classes are complete here.
    elements = {name: elem for name, elem, _, _ in sets}
    for inc in sorted({elements[h[len("records/"):-2]] for _, _, _, fk, h in r.fields if fk == "set"} - {r.name}):
        out.append('#include "records/%s.h"' % inc)
    out.append("")
    out.append("IMPLEMENT_DYNAMIC(%s, %s)" % (r.name, r.base))
    out.append("")
    if r.embedded:
        out.append("%s::%s() = default;" % (r.name, r.name))
    else:
        # The case database builds the record by its class name when it loads a case file.
        out.append("PT_REGISTER_CLASS(%s);" % r.name)
        out.append("")
        out.append("%s::%s(PtBase* base) : FormularDimensionMapBase(base) {}" % (r.name, r.name))
        if r.name in embeddable:
            out.append("%s::%s(EingebettetIn owner) : FormularDimensionMapBase(owner) {}" % (r.name, r.name))
    out.append("")
    out.append("const FieldTable& %s::StaticFieldTable() {" % r.name)
    rows = ["                                     MAP_FIELD(%s, %s)" % (r.name, n) for _, n, _, _, _ in r.fields]
    out.append("  static const FieldTable table(&MapBase::StaticFieldTable(), {")
    out.append(",\n".join(rows) + "});")
    out.append("  return table;")
    out.append("}")
    out.append("")
    out.append("const FieldTable& %s::GetFieldTable() const { return StaticFieldTable(); }" % r.name)
    return "\n".join(out) + "\n"


def set_header(name, elem, kind, doc):
    if kind == "PtOnDemand":
        include, base = "kvfieldmap/PtOnDemand.h", "PtOnDemand<%s>" % elem
    else:
        include, base = "kvfieldmap/MapSet.h", "MapSetOf<%s, %s>" % (elem, kind)
    return "\n".join([
        MARK, "// " + doc, "#pragma once", '#include "%s"' % include, "", "class %s;" % elem, "",
        "class %s : public %s {" % (name, base), " public:", "  using %s::%s;" % (base, base.split("<")[0]),
        "};"]) + "\n"


def write(path, text):
    old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
    if old != text:
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        print("wrote", os.path.basename(path))


def main():
    out = HERE
    if sys.argv[1:2] == ["--out"] and len(sys.argv) == 3:
        out = sys.argv[2]
    elif len(sys.argv) > 1:
        sys.exit("usage: genrecords.py [--out DIR]")
    records, sets = parse(os.path.join(HERE, "records.def"))
    persistent = {r.name for r in records if not r.embedded}
    embeddable = {f[0] for r in records for f in r.fields if f[3] == "embed" and f[0] in persistent}
    for r in records:
        write(os.path.join(out, r.name + ".h"), header(r, embeddable, persistent, {s[0]: s[2] for s in sets}))
        write(os.path.join(out, r.name + ".cpp"), source(r, embeddable, sets))
    for s in sets:
        write(os.path.join(out, s[0] + ".h"), set_header(*s))


if __name__ == "__main__":
    main()
