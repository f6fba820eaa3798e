/*
 * Moves acquirers between records and grid rows. ErwerberZelle formats a record for display,
 * PruefeZelle checks a share when its cell is left, and ZeileSchreiben carries the cells back.
 * Edits stand in the cells before they reach the records, so the takeover compares cell texts and
 * not record fields.
 */
#include "frame/betrieb/ErwerberZellenDaten.h"

#include "frame/GeaenderterSatz.h"
#include "frame/grid/GridZahlZelle.h"
#include "frame/ORMIKApp.h"
#include "frame/grid/Zellenart.h"
#include "kvdoc/TDX.h"
#include "kvgrid/CGXGridCore.h"
#include "records/ORMIKErwerber.h"
#include "records/ORMIKErwerberSet.h"

namespace {
constexpr ROWCOL kAnteil = 5;

// Maps a column to its text field for both directions, display and writing back. The share column
// gives null.
PtString* Textfeld(ORMIKErwerber& e, ROWCOL col) {
  switch (col) {
    case 1:
      return &e.m_Name;
    case 2:
      return &e.m_Vorname;
    case 3:
      return &e.m_Strasse;
    case 4:
      return &e.m_Ort;
    default:
      return nullptr;
  }
}
}  // namespace

ErwerberZellenDaten::ErwerberZellenDaten(ORMIKErwerberSet& set, ROWCOL cols)
    : GebundeneZellenDaten(set, cols), m_pSet(&set) {}

ORMIKErwerber* ErwerberZellenDaten::Erwerber(ROWCOL row) const {
  // The cast is unchecked. It holds because the rows get their elements from an acquirer set, from
  // the takeover or from the factory in InSatzSchreiben.
  return static_cast<ORMIKErwerber*>(ZeilenElement(row));
}

CString ErwerberZellenDaten::ZellenText(ROWCOL row, ROWCOL col) {
  CGXStyle zelle;
  return GetStyleRowCol(row, col, zelle, gxCopy, 0) ? zelle.GetValue() : CString();
}

void ErwerberZellenDaten::ErwerberZelle(CGXStyle& style, ROWCOL row, ROWCOL col) const {
  ORMIKErwerber* e = Erwerber(row);
  if (col == kAnteil) {
    if (e) ZelleFormatieren(style, Zellenart::Prozent, row, e->m_AnteilProzent);
    else ZelleFormatieren(style, Zellenart::Prozent, row);
    return;
  }
  // The column limits also guard the dereference, since Textfeld is null outside 1 to 4.
  if (e && col >= 1 && col < kAnteil) ZelleFormatieren(style, Zellenart::Text, row, CString(Textfeld(*e, col)->str()));
}

bool ErwerberZellenDaten::PruefeZelle(CGXGridCore& grid, ROWCOL row, ROWCOL col) {
  if (col != kAnteil || row == 0) return true;
  return ZahlAusZelle(grid, *this, row, col, 0.0, 100.0, kErwartetProzent);
}

void ErwerberZellenDaten::ZeileSchreiben(ROWCOL row, ORMIKErwerber& e) {
  for (ROWCOL col = 1; col <= kAnteil; ++col) {
    CGXStyle zelle;
    // A cell that yields no style leaves its field in the acquirer unchanged.
    if (!GetStyleRowCol(row, col, zelle, gxCopy, 0)) continue;
    if (PtString* feld = Textfeld(e, col)) *feld = zelle.GetValue();
    double anteil = 0;
    // A refused share gave way to what the cell took before when it was left, so what the cell holds reads.
    if (col == kAnteil && ZellenZahl(zelle, anteil)) e.m_AnteilProzent = anteil;
  }
}

int ErwerberZellenDaten::ErwerberUebernehmen(ORMIKApp* app, CGXGridCore& grid, CDocument* doc,
                                             FormularDimensionMapBase* owner) {
  if (!app || !owner) return 0;
  int neu = 0;
  ORMIKErwerber* copy = nullptr;
  for (long i = 0; (app->EnumErwerber(i, copy), copy); ++i, copy = nullptr) {
    bool doppelt = false;
    // The row count is read anew on each pass, so rows added earlier in this takeover are compared
    // too.
    for (ROWCOL r = 1; r <= GetRowCount() && !doppelt; ++r)
      doppelt = PtString(ZellenText(r, 1)) == copy->m_Name && PtString(ZellenText(r, 2)) == copy->m_Vorname;
    if (doppelt) {
      // A duplicate is released without being stored or appended.
      copy->Forget();
      continue;
    }
    copy->Store(1, 0);
    m_pSet->Append(copy);
    copy->Forget();
    ZeileAnhaengen(copy);
    ++neu;
  }
  if (neu == 0) return 0;
  GeaendertenSatzSpeichern(doc, owner);
  grid.Redraw(2, TRUE);
  CGXRangeList* list = grid.GetParam()->GetRangeList();
  list->DeleteAll();
  list->AddTail(CGXRange());
  // Read after the loop, so it names the last row added.
  ROWCOL letzte = GetRowCount();
  grid.SetSelection(0, letzte, 0, letzte, 0);
  return neu;
}

void ErwerberZellenDaten::InSatzSchreiben(PtBase* base, CDocument* doc, FormularDimensionMapBase* owner) {
  // Must run before the loop, which finds the new acquirers of Neu rows through Erwerber(r).
  // Without a base the factory makes none, and the loop skips a row that has no acquirer.
  InSatzUebernehmen([base]() -> FormularDimensionMapBase* { return base ? new ORMIKErwerber(base) : nullptr; });
  for (ROWCOL r = 1; r <= GetRowCount(); ++r) {
    ORMIKErwerber* e = Erwerber(r);
    if (!e) continue;
    ZeileSchreiben(r, *e);
    e->Store(0, 0);
  }
  GeaendertenSatzSpeichern(doc, owner);
}
