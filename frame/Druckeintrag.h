// The print entries of a form family whose every record is one entry: the names, and the set-up of a page, during
// which the document shows the entry's record.
#pragma once
#include <cstdio>

#include "frame/ORMIKDocument.h"
#include "kvfieldmap/MapSet.h"
#include "kvform32/CNPageInfo.h"

// One line per record of the set, in set order, named by `name` (record -> text); nothing for a null set.
template <class Set, class Name>
void Druckeintraege(CNPageInfo& info, Set* set, Name name) {
  if (!set) return;
  typename Set::Element* rec = nullptr;
  for (int rc = set->baseGet(rec, 0, MapSet::SeekFromStart); rc == 0 && rec;
       rc = set->baseGet(rec, 1, MapSet::SeekRelative)) {
    info << name(*rec);
    set->baseUnget(rec);
  }
}

// One line per record of the set, named by its m_Bezeichnung.
template <class Set>
void DruckeintraegeNachBezeichnung(CNPageInfo& info, Set* set) {
  Druckeintraege(info, set, [](const typename Set::Element& rec) { return rec.m_Bezeichnung.c_str(); });
}

// "Ort", or "Ort, Straße Nr" when the record has a street: how a piece of land is named in a list.
template <class Rec>
CString Lagetext(const Rec& rec) {
  CString text(rec.m_Ort.str());
  if (!rec.m_Strasse.IsEmpty()) text += CString(", ") + rec.m_Strasse.c_str() + " " + rec.m_Hausnummer.c_str();
  return text;
}

// One line per record of the set, named by its location.
template <class Set>
void DruckeintraegeNachLage(CNPageInfo& info, Set* set) {
  Druckeintraege(info, set, [](const typename Set::Element& rec) { return Lagetext(rec); });
}

// Sets up page m_nDruckSeite of the record at set index `index`: the record stands in `record` while `vorbereiten`
// runs and the page "<formKey>_<'0' + page>,<page>" is changed to; then `record` holds what it held before. FALSE for
// an index outside the set.
template <class Set, class Vorbereiten>
BOOL DruckseiteEinrichten(ORMIKDocument& doc, Set* set, typename Set::Element*& record, const CString& formKey,
                          long index, Vorbereiten vorbereiten) {
  typename Set::Element* kept = record;
  typename Set::Element* rec = nullptr;
  if (!set || index < 0 || set->baseGet(rec, index, MapSet::SeekFromStart) != 0 || !rec) return FALSE;
  record = rec;
  vorbereiten();
  int page = doc.m_nDruckSeite + 1;
  char key[81];
  std::snprintf(key, sizeof key, "%s_%c,%d", formKey.GetString(), static_cast<char>('0' + page), page);
  doc.ChangePage(key, 0);
  set->baseUnget(rec);
  record = kept;
  return TRUE;
}

// The same for the record of entry m_nDruckEintrag, where every record of the set is one entry.
template <class Set, class Vorbereiten>
BOOL DruckseiteEinrichten(ORMIKDocument& doc, Set* set, typename Set::Element*& record, const CString& formKey,
                          Vorbereiten vorbereiten) {
  return DruckseiteEinrichten(doc, set, record, formKey, doc.m_nDruckEintrag, vorbereiten);
}
