#include "frame/Vermoegensposten.h"
#include "frame/grundbesitz/Grundstuecksdokument.h"

#include <cstdlib>
#include <string>

#include "mfc/CString.h"

#include "frame/FinanzamtAktenzeichen.h"
#include "frame/GeholtesElement.h"
#include "frame/ORMIKApp.h"
#include "frame/ORMIKDocument.h"
#include "mfc/CView.h"
#include "mfc/UserAgent.h"
#include "records/ERBVermoegensgegenstand.h"
#include "records/ORMIKBBW1.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKGebaeude.h"
#include "records/ORMIKRaum.h"
#include "records/Rechtsstand.h"
#include "frame/AnsichtenAustauschen.h"

void MeldeGrundstueckNichtGespeichert() { AfxMessageBox(kGrundstueckNichtGespeichert, MB_OK | MB_ICONEXCLAMATION); }

void UpdateFinanzamtAktenzeichen(ORMIKDocument& doc, ORMIKBBW2* bbw2) {
  UpdateFinanzamtAktenzeichen(doc, bbw2 ? bbw2->m_objBBW1 : nullptr, bbw2 && bbw2->m_ZurFeststellung);
}

bool SpeichereGrundstueck(ORMIKApp& app, ORMIKBBW2& bbw2) {
  if (app.StoreBBW2(&bbw2) != 0) {
    MeldeGrundstueckNichtGespeichert();
    return false;
  }
  BerechneVermoegensposten(bbw2.m_setVermoegensgegenstand);
  return true;
}

bool ErgaenzeMietzeilen(ORMIKGebaeude& haus, long zeilen, PtBase* base) {
  bool gespeichert = true;
  while (haus.m_setRaum.GetNum() < zeilen) {
    auto* raum = new ORMIKRaum(base);
    gespeichert = raum->Store(1, 0) == 0 && gespeichert;
    haus.m_setRaum.Append(raum);
    raum->Forget();
  }
  return gespeichert;
}

namespace {
// The whole number that begins right after the last `zeichen` of the text; none without that sign or digits.
bool ZahlNach(const CString& text, char zeichen, long& zahl) {
  std::string s = text.str();
  size_t pos = s.rfind(zeichen);
  if (pos == std::string::npos || pos + 1 >= s.size() || s[pos + 1] < '0' || s[pos + 1] > '9') return false;
  zahl = std::strtol(s.c_str() + pos + 1, nullptr, 10);
  return true;
}
}  // namespace

bool DruckzeileNummern(const CString& line, long& nummer, long& gebaeude) {
  return ZahlNach(line, '(', nummer) && ZahlNach(line, '/', gebaeude);
}

CString Druckzeile(const ORMIKBBW2& rec, long nummer, long gebaeude) {
  CString ort(rec.m_Ort.str());
  if (!rec.m_Strasse.IsEmpty()) ort += CString(", ") + rec.m_Strasse.c_str() + " " + rec.m_Hausnummer.c_str();
  CString line;
  line.Format("%s Nr. %ld (%ld/%ld)", ort.GetString(), gebaeude, nummer, gebaeude);
  return line;
}

int SpeichereGrundstuecksdokument(ORMIKDocument& doc, ORMIKBBW2* bbw2) {
  ORMIKApp* app = doc.GetORMIKApp();
  if (!bbw2 || !app) return 0;
  if (!SpeichereGrundstueck(*app, *bbw2)) return 0;
  doc.SetModifiedFlag(FALSE);
  return 1;
}

BOOL SchliesseGrundstuecksdokument(ORMIKDocument& doc, ORMIKBBW2* bbw2) {
  if (!doc.IsModified() || !bbw2) return TRUE;
  AnsichtenAustauschen(&doc, TRUE);
  return doc.OnStoreObject() == 1 ? TRUE : FALSE;
}
