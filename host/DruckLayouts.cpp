/*
 * Builds the trees of named print objects that the reports print into and registers each tree with
 * RepLayouts under a layout name. Simple lists go through DeclareListe, the agricultural printouts
 * share the tree of LandUndForstLayout, and the remaining printouts spell out their own. The trees
 * are built from the inside out, because a parent takes its children as they stand when it is
 * made. The object names are the link to the reports, so a renamed object must be renamed on both
 * sides.
 */
#include "host/DruckLayouts.h"

#include "kvprint/RepLayouts.h"

namespace {
// A field one line high without children, fixed text or a width of its own; zeile is the line it
// stands on within its parent, 0 being the first.
RepObjDecl feld(const char* n, int zeile = 0) { return RepObjDecl(n, 1, {}, "", 0, zeile); }

// A list of one-line rows of the columns, with its title line above and the sums below.
void DeclareListe(const std::string& name, int seitenhoehe, std::vector<const char*> spalten,
                  std::vector<const char*> summen) {
  // The list starts with its title line, so the order of the children is title, row, sums.
  std::vector<RepObjDecl> zeile, liste{feld("Titelzeile")};
  for (const char* s : spalten) zeile.push_back(feld(s));
  liste.emplace_back("Listzeile", 1, zeile);
  for (const char* s : summen) liste.push_back(feld(s, 1));
  RepLayouts::Declare(name, {seitenhoehe, false,
                             {{"Abstand_Kopf", 1, {}}, {"Abstand_Fuss", 1, {}}, RepObjDecl("Liste", 1, liste)}});
}

// The rows of the agricultural printouts under "Unterabschnitt", with their fields: one table for every class; a
// printout that prints a further row adds it here.
struct LandUndForstZeile {
  // The name of the row object; reports address the row by it.
  const char* name;
  std::vector<const char*> felder;
};
// LandUndForstLayout puts these rows into each agricultural layout, so a change here reaches all
// of those printouts at once. The first field of a row has a special role: it becomes the wide
// label.
const LandUndForstZeile kLandUndForstZeilen[] = {
    {"Listzeile", {"Text", "Wert", "Spalte 1", "Spalte 2"}},
    {"Listzeile4Sp",
     {"Spalte 1", "Spalte 2", "Spalte 3", "Spalte 4", "Spalte 1 fett", "Spalte 2 fett", "Spalte 3 fett",
      "Spalte 4 fett"}},
    {"Listzeile5Sp",
     {"Spalte 1", "Spalte 2", "Spalte 3", "Spalte 4", "Spalte 5", "Spalte 1 fett", "Spalte 2 fett", "Spalte 3 fett",
      "Spalte 4 fett", "Spalte 5 fett"}},
    {"Summenzeile", {"Summentext", "Summe"}},
};
// The row the Betriebsteil and lease printouts of the law before 2009 print straight on the section.
const LandUndForstZeile kLandUndForstAbschnittZeile = {
    "Listzeile", {"Spalte 1", "Text", "Spalte 2", "Spalte 3", "Spalte 3l", "Spalte 4", "Wert"}};
}  // namespace

namespace DruckLayouts {

// Builds the common tree afresh on each call and returns it by value, so a caller such as
// DeclareBBW20Wohnteil can alter its copy without touching the other printouts.
RepLayoutDecl LandUndForstLayout(int seitenhoehe) {
  constexpr int breit = 120;
  // The width is decided before the field is added, so only the first one finds the vector empty.
  // In "Listzeile" the field "Text" gets 120 and "Spalte 1" gets 0.
  auto zeile = [](const LandUndForstZeile& z) {
    std::vector<RepObjDecl> felder;
    // The first field is the row's label: it takes the width of a line.
    for (const char* f : z.felder) felder.emplace_back(f, 1, std::vector<RepObjDecl>{}, "", felder.empty() ? breit : 0);
    return RepObjDecl(z.name, 1, std::move(felder));
  };
  std::vector<RepObjDecl> zeilen;
  for (const LandUndForstZeile& z : kLandUndForstZeilen) zeilen.push_back(zeile(z));
  // "Listzeile" exists twice in this tree: once under "Unterabschnitt" from the table, once
  // straight under "Abschnitt" with other fields. They stay apart only through their different
  // parents.
  RepObjDecl abschnitt{"Abschnitt", 0,
                       {{"Titel", 1, {}, {}, breit},
                        {"Unterabschnitt", 0, std::move(zeilen)},
                        zeile(kLandUndForstAbschnittZeile)}};
  RepObjDecl body{"Body", 0,
                  {{"Titelzeile", 2, {}, {}, breit},
                   {"Hauptabschnitt", 0, {{"Titel1", 1, {}, {}, breit}, {"Titel", 1, {}, {}, breit}, abschnitt}}}};
  return {seitenhoehe, false, {{"Abstand_Kopf", 1}, {"Abstand_Fuss", 1}, body}};
}

// This and the following functions differ in their default names alone. They stay separate
// functions because the print driver keeps a pointer to one per printout; default arguments do not
// travel with such a pointer, so a call through it must pass both name and height.
void DeclareBBW202009Berechnung(const std::string& name, int seitenhoehe) {
  RepLayouts::Declare(name, LandUndForstLayout(seitenhoehe));
}

void DeclareBBW202009Bewertung(const std::string& name, int seitenhoehe) {
  RepLayouts::Declare(name, LandUndForstLayout(seitenhoehe));
}

void DeclareBBW202009Aufteilung(const std::string& name, int seitenhoehe) {
  RepLayouts::Declare(name, LandUndForstLayout(seitenhoehe));
}

void DeclareBBW202009VereinfachteBewertung(const std::string& name, int seitenhoehe) {
  RepLayouts::Declare(name, LandUndForstLayout(seitenhoehe));
}

void DeclareBBW20Betriebsteil(const std::string& name, int seitenhoehe) {
  RepLayouts::Declare(name, LandUndForstLayout(seitenhoehe));
}

void DeclareBBW20Pacht(const std::string& name, int seitenhoehe) {
  RepLayouts::Declare(name, LandUndForstLayout(seitenhoehe));
}

void DeclareBBW20Berechnung(const std::string& name, int seitenhoehe) {
  RepLayouts::Declare(name, LandUndForstLayout(seitenhoehe));
}

void DeclareBBW20Wohnteil(const std::string& name, int seitenhoehe) {
  RepLayoutDecl layout = LandUndForstLayout(seitenhoehe);
  for (RepObjDecl& obj : layout.objekte)
    if (obj.name == "Body")
      obj.kinder.insert(obj.kinder.begin() + 1, RepObjDecl("Bewertungsverfahren", 1, {}, {}, 120, 2));
  RepLayouts::Declare(name, std::move(layout));
}

void DeclareSt12Anlage2(const std::string& name, int seitenhoehe) {
  // The formula is a child of the row, not of the list, so it is printed together with the values
  // it explains.
  RepObjDecl formel("Formel", 1, {feld("Term 1"), feld("Zaehler"), feld("Nenner"), feld("Ergebnis")});
  RepObjDecl listzeile("Listzeile", 1,
                       {feld("Spalte 1"), feld("Spalte 1 fett"), feld("Spalte 2"), feld("Spalte 3"), formel});
  RepObjDecl subliste("Subliste", 1,
                      {feld("Titel"), feld("Titel 1", 1), listzeile, feld("Text Summe", 2), feld("Summe Sp 2", 2),
                       feld("Summe Sp 3", 2)});
  RepObjDecl liste("Liste", 1,
                   {feld("Titelzeile"), feld("Titel", 1), feld("Titel 1", 2), feld("Titel 2", 2), feld("Titel 3", 2),
                    subliste, feld("Text Summe", 3), feld("Summe Sp 2", 3), feld("Summe Sp 3", 3)});
  RepLayouts::Declare(name, {seitenhoehe, false, {{"Abstand_Kopf", 1, {}}, {"Abstand_Fuss", 1, {}}, liste}});
}

void DeclareBBW2Berechnung(const std::string& name, int seitenhoehe, const std::string& methode) {
  constexpr int breit = 120;
  // The innermost section is shared: copies of it go into both the inner and the outer
  // "Abschnitt", so the rows are the same at either depth.
  RepObjDecl unterabschnitt{"Unterabschnitt", 0,
                            {{"Titel", 1, {}, {}, breit},
                             {"Listzeile", 1, {{"Text", 1, {}, {}, breit}, {"Wert", 1}, {"Spalte 1", 1, {}, {}, breit},
                                               {"Spalte 2", 1}}},
                             {"Summenzeile", 1, {{"Summentext", 1, {}, {}, breit}, {"Summe", 1}}},
                             {"Listzeile3Sp", 1, {{"Spalte 1", 1, {}, {}, breit}, {"Spalte 2", 1}, {"Spalte 3", 1}}}}};
  RepObjDecl innen{"Abschnitt", 0, {{"Titel", 1, {}, {}, breit}, unterabschnitt}};
  // An "Abschnitt" may hold another "Abschnitt", one level deep and no more, because innen has no
  // such child itself.
  RepObjDecl abschnitt{"Abschnitt", 0, {{"Titel", 1, {}, {}, breit}, unterabschnitt, innen}};
  // The Erbbaurecht sections run the Mindestwert on a "Hauptabschnitt" inside the main one.
  RepObjDecl innererHauptabschnitt{"Hauptabschnitt", 0, {{"Titel", 1, {}, {}, breit}, innen}};
  RepObjDecl body{"Body", 0,
                  {{"Titelzeile", 2, {}, {}, breit},
                   {"Bewertungsverfahren", 1, {}, methode, breit, 2},
                   {"Hauptabschnitt", 0, {{"Titel", 1, {}, {}, breit}, abschnitt, innererHauptabschnitt}}}};
  RepLayouts::Declare(name, {seitenhoehe, false, {{"Abstand_Kopf", 1}, {"Abstand_Fuss", 1}, body}});
}

void DeclareBBW1Erwerber(const std::string& name, int seitenhoehe) {
  // The row is as high as its first column, three lines; the other columns take one line each.
  RepObjDecl zeile{"Listzeile", 3, {{"Spalte 1", 3}, {"Spalte 2", 1}, {"Spalte 3", 1}, {"Spalte 4", 1}}};
  RepLayouts::Declare(name, {seitenhoehe, false,
                             {{"Abstand_Kopf", 1}, {"Abstand_Fuss", 1}, {"Liste", 2, {{"Titelzeile", 2}, zeile}}}});
}

void DeclareBBWErbbaurecht(const std::string& name, int seitenhoehe) {
  // The one column is the whole line, hence the full width of 120.
  RepObjDecl zeile{"Listzeile", 1, {{"Spalte 1", 1, {}, {}, 120}}};
  RepLayouts::Declare(name, {seitenhoehe, false,
                             {{"Abstand_Kopf", 1}, {"Abstand_Fuss", 1}, {"Liste", 2, {{"Titelzeile", 2}, zeile}}}});
}

void DeclareSt18Anlage2(const std::string& name, int seitenhoehe) {
  RepObjDecl formel("Formel", 1,
                    {feld("Term 1"), feld("Term 1 fett"), feld("Zaehler"), feld("Nenner"), feld("Zaehler 2"),
                     feld("Nenner 2"), feld("Ergebnis 2")});
  // The row is assembled in a vector so that the formula can follow the loop's columns as the last
  // child.
  std::vector<RepObjDecl> spalten;
  for (const char* s : {"Spalte 1", "Spalte 1 kurz", "Spalte 1 lang", "Spalte 1a", "Spalte 1a fett", "Spalte 2",
                        "Spalte 2 fett", "Spalte 2 Line", "Spalte 3", "Spalte 3 fett", "Spalte 3 Line"})
    spalten.push_back(feld(s));
  spalten.push_back(formel);
  RepObjDecl liste("Liste", 1,
                   {feld("Titelzeile"), feld("Titel", 1), feld("Titel 1", 2), feld("Titel 2", 3),
                    RepObjDecl("Listzeile", 1, spalten), feld("Text Summe", 4), feld("Summe Sp 1a", 4),
                    feld("Summe Sp 2", 4), feld("Summe Sp 3", 4)});
  RepLayouts::Declare(name, {seitenhoehe, false, {{"Abstand_Kopf", 1, {}}, {"Abstand_Fuss", 1, {}}, liste}});
}

void DeclareSt13Anlage2(const std::string& name, int seitenhoehe) {
  // The labels take a line of their own width.
  constexpr int breit = 120;
  RepObjDecl listzeile("Listzeile", 1,
                       {RepObjDecl("Spalte 1", 1, {}, "", breit), RepObjDecl("Spalte 1 fett", 1, {}, "", breit),
                        feld("Spalte 2"), feld("Spalte 3")});
  RepObjDecl liste("Liste", 1,
                   {RepObjDecl("Titelzeile", 1, {}, "", breit), feld("Titel", 1), listzeile,
                    feld("Text Summe", 2), feld("Summe Sp 3", 2)});
  RepLayouts::Declare(name, {seitenhoehe, false, {{"Abstand_Kopf", 1, {}}, {"Abstand_Fuss", 1, {}}, liste}});
}

void DeclareSt12Anlagen(const std::string& name, int seitenhoehe) {
  DeclareListe(name, seitenhoehe, {"Spalte 1", "Spalte 2"}, {"Summe Sp 2"});
}

void DeclareSt18Erwerber(const std::string& name, int seitenhoehe) {
  DeclareListe(name, seitenhoehe, {"Spalte 1", "Spalte 2a", "Spalte 2b", "Spalte 3", "Spalte 4"},
               {"Summe Sp 3", "Summe Sp 4"});
}

void DeclareSt18Verkaeufe(const std::string& name, int seitenhoehe) {
  // Sales are listed without a total, so the list of sums is empty.
  DeclareListe(name, seitenhoehe, {"Spalte 1", "Spalte 2", "Spalte 3", "Spalte 4"}, {});
}

}  // namespace DruckLayouts
