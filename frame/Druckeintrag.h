// The print entries of a form family whose every record is one entry: the names, and the set-up of a page, during
// which the document shows the entry's record.
#pragma once
#include <cstdio>

#include "frame/ORMIKDocument.h"
#include "kvfieldmap/MapSet.h"
#include "kvform32/CNPageInfo.h"

// One line per record of the set, in set order, named by its m_Bezeichnung.
template <class Set>
void DruckeintraegeNachBezeichnung(CNPageInfo& info, Set* set) {
  if (!set) return;
  typename Set::Element* rec = nullptr;
  for (int rc = set->baseGet(rec, 0, MapSet::SeekFromStart); rc == 0 && rec;
       rc = set->baseGet(rec, 1, MapSet::SeekRelative)) {
    info << rec->m_Bezeichnung.c_str();
    set->baseUnget(rec);
  }
}

// Sets up page m_nDruckSeite of entry m_nDruckEintrag: the entry's record stands in `record` while `vorbereiten` runs
// and the page "<formKey>_<'0' + page>,<page>" is changed to; then `record` holds what it held before. FALSE for an
// entry beyond the set.
template <class Set, class Vorbereiten>
BOOL DruckseiteEinrichten(ORMIKDocument& doc, Set* set, typename Set::Element*& record, const CString& formKey,
                          Vorbereiten vorbereiten) {
  typename Set::Element* kept = record;
  typename Set::Element* rec = nullptr;
  if (!set || doc.m_nDruckEintrag < 0 || set->baseGet(rec, doc.m_nDruckEintrag, MapSet::SeekFromStart) != 0 || !rec)
    return FALSE;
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
