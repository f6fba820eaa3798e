/*
 * Gathers the steps that documents on a real-estate record share: saving, filling up room rows,
 * composing print lines and reading them back, and following the shown building. A save stores the
 * record before its asset entries are recalculated, and the document's modified flag is cleared
 * only when the store succeeded. The print-line readers depend on the ending that Druckzeile
 * writes, so both sides must change together.
 */
#include "frame/Vermoegensposten.h"
#include "frame/grundbesitz/Grundstuecksdokument.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "mfc/CString.h"

#include "frame/Dokumentname.h"
#include "frame/Druckeintrag.h"
#include "frame/FinanzamtAktenzeichen.h"
#include "frame/GeholtesElement.h"
#include "frame/ORMIKApp.h"
#include "frame/ORMIKDocument.h"
#include "mfc/CView.h"
#include "mfc/UserAgent.h"
#include "records/ERBVermoegensgegenstand.h"
#include "records/ORMIKBBW1.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKErbbaurecht.h"
#include "records/ORMIKGebaeude.h"
#include "records/ORMIKRaum.h"
#include "records/ORMIKRaumSet.h"
#include "records/Rechtsstand.h"

void MeldeGrundstueckNichtGespeichert() { AfxMessageBox(kGrundstueckNichtGespeichert, MB_OK | MB_ICONEXCLAMATION); }

void UpdateFinanzamtAktenzeichen(ORMIKDocument& doc, ORMIKBBW2* bbw2) {
  UpdateFinanzamtAktenzeichen(doc, bbw2 ? bbw2->m_objBBW1 : nullptr, bbw2 && bbw2->m_ZurFeststellung);
}

bool SpeichereGrundstueck(ORMIKApp& app, ORMIKBBW2& bbw2) {
  // StoreBBW2 reports success with 0; after a failure the asset entries are not recalculated.
  if (app.StoreBBW2(&bbw2) != 0) {
    MeldeGrundstueckNichtGespeichert();
    return false;
  }
  BerechneVermoegensposten(bbw2.m_setVermoegensgegenstand);
  return true;
}

bool ErgaenzeMietzeilen(ORMIKGebaeude& haus, long zeilen, PtBase* base) {
  return ErgaenzeMietzeilen(haus.m_setRaum, zeilen, base);
}

// Inserts davor new rows before index vor, then appends until the set has at least zeilen rows; it
// removes none. With 3 rows, vor 1, davor 2 and zeilen 6, two rows go in after the first and one
// is appended. A vor outside the existing rows skips the insertion. The result is false if a row
// failed to store, yet that row still joins the set.
bool ErgaenzeMietzeilen(ORMIKRaumSet& raeume, long zeilen, PtBase* base, long vor, long davor) {
  bool gespeichert = true;
  auto neueZeile = [&] {
    auto* raum = new ORMIKRaum(base);
    // Store stands before && so that it runs for each new row, even after an earlier one failed.
    gespeichert = raum->Store(1, 0) == 0 && gespeichert;
    return raum;
  };
  if (davor > 0 && vor >= 0 && vor < raeume.GetNum()) {
    std::vector<FormularDimensionMapBase*> zeilenNeu = raeume.Elements();
    std::vector<FormularDimensionMapBase*> neue;
    for (long i = 0; i < davor; ++i) neue.push_back(neueZeile());
    zeilenNeu.insert(zeilenNeu.begin() + vor, neue.begin(), neue.end());
    raeume.AssignElements(std::move(zeilenNeu));
    // The set holds the rows: the pins as their creator go.
    for (FormularDimensionMapBase* raum : neue) raum->Forget();
  }
  while (raeume.GetNum() < zeilen) {
    ORMIKRaum* raum = neueZeile();
    raeume.Append(raum);
    raum->Forget();
  }
  return gespeichert;
}

// Replaces a term by the end date counted from stichtag, but only while no end date is set. The
// term is zeroed afterwards, so a second call returns false and changes nothing.
bool LaufzeitAlsEnde(ORMIKErbbaurecht& erbbau, const PtDate& stichtag) {
  if (erbbau.m_LaufzeitJahre == 0 || !erbbau.m_Ende.IsEmpty() || !stichtag.IsValid()) return false;
  // The term as the record keeps it: a 16-bit year count.
  PtDate ende = stichtag.AddYears(static_cast<int>(erbbau.m_LaufzeitJahre & 0xFFFF));
  // Leaves both fields as they were when the date cannot be formed.
  if (!ende.IsValid()) return false;
  erbbau.m_Ende = ende;
  erbbau.m_LaufzeitJahre = 0;
  return true;
}

namespace {
// The whole number that begins right after the last `zeichen` of the text; none without that sign or digits.
bool ZahlNach(const CString& text, char zeichen, long& zahl) {
  std::string s = text.str();
  // The last sign counts, since the location text may contain the same one: in "Weg 1/3 (Hof) Nr.
  // 2 (5/2)" the last '(' gives 5 and the last '/' gives 2.
  size_t pos = s.rfind(zeichen);
  if (pos == std::string::npos || pos + 1 >= s.size() || s[pos + 1] < '0' || s[pos + 1] > '9') return false;
  zahl = std::strtol(s.c_str() + pos + 1, nullptr, 10);
  return true;
}
}  // namespace

bool DruckzeileNummer(const CString& line, long& nummer) { return ZahlNach(line, '(', nummer); }

bool DruckzeileNummern(const CString& line, long& nummer, long& gebaeude) {
  // If only the second search fails, nummer has already been written although the result is false.
  return ZahlNach(line, '(', nummer) && ZahlNach(line, '/', gebaeude);
}

CString Druckzeile(const ORMIKBBW2& rec, long nummer, long gebaeude) { return Druckzeile(Lagetext(rec), nummer, gebaeude); }

CString Druckzeile(const CString& lage, long nummer, long blatt) {
  CString line;
  line.Format("%s Nr. %ld (%ld/%ld)", lage.GetString(), blatt, nummer, blatt);
  return line;
}

int SpeichereGrundstuecksdokument(ORMIKDocument& doc, ORMIKBBW2* bbw2) {
  ORMIKApp* app = doc.GetORMIKApp();
  if (!bbw2 || !app) return 0;
  if (!SpeichereGrundstueck(*app, *bbw2)) return 0;
  doc.SetModifiedFlag(FALSE);
  return 1;
}

BOOL SchliesseGrundstuecksdokument(ORMIKDocument& doc, ORMIKBBW2* bbw2) { return SchliesseMitSpeichern(doc, bbw2); }

// Records are compared by address. For the property itself, a negative teil matches any building
// and another value only that index; any other record must be the building at the shown index.
bool ZeigtGebaeude(const ORMIKBBW2* bbw2, int32_t gebaeude, const FormularDimensionMapBase* record, long teil) {
  if (!record || !bbw2) return false;
  if (record == bbw2) return teil < 0 || teil == gebaeude;
  return record == bbw2->m_setGebaeude.At(gebaeude);
}

// Lowers the shown index when teil lies before it: 3 with teil 1 becomes 2, while teil 3 leaves it
// alone. The index is the caller's own variable and already has its new value when the views are
// set up again.
void FolgeGebaeude(ORMIKDocument& doc, const ORMIKBBW2* bbw2, int32_t& gebaeude, const FormularDimensionMapBase* record,
                   long teil) {
  if (!record || record != bbw2 || gebaeude <= teil) return;
  --gebaeude;
  for (CView* view : doc.GetViews()) view->OnInitialUpdate();
}
