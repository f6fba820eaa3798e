#include "host/DruckLayouts.h"

#include "kvprint/RepLayouts.h"

namespace DruckLayouts {

void DeclareSt12Anlage2(const std::string& name, int seitenhoehe) {
  auto feld = [](const char* n, int zeile = 0) { return RepObjDecl(n, 1, {}, "", 0, zeile); };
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

}  // namespace DruckLayouts
