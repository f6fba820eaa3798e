/*
 * Fills the base page's Berechnung from the record for one part; the record is read through a
 * const pointer, so showing the page changes nothing in it.
 */
#include "frame/grundbesitz/ORMIKBodenrichtwert20Page3.h"

#include "kvdoc/TDX.h"
#include "mfc/Messages.h"
#include "records/Ergebnisfeld.h"
#include "records/ORMIKBBW20b.h"

BEGIN_MESSAGE_MAP(ORMIKBodenrichtwert20Page3, BodenrichtwertBerechnungsseite)
END_MESSAGE_MAP()

ORMIKBodenrichtwert20Page3::ORMIKBodenrichtwert20Page3(const char* layout, int teil, CWnd* parent,
                                                       ORMIKBBW20b* objekt)
    : BodenrichtwertBerechnungsseite(layout, parent), m_objBBW20b(objekt), m_Teil(teil) {}

bool ORMIKBodenrichtwert20Page3::Berechne(Berechnung& b) const {
  const ORMIKBBW20b* o = m_objBBW20b;
  // False reports that there is nothing to show, and b stays untouched. It also keeps m_Teil from
  // being used as an index without a record.
  if (!o) return false;
  const int p = m_Teil;
  b.korrektur = o->m_Wertkorrektur[p];
  b.bodenrichtwert = Bekannt(o->m_Bodenrichtwert[p]);
  b.korrigiert = o->KorrigierterBodenrichtwert(p);
  b.koeffBewertung = LiesWert(*o, o->m_UmrechnungskoeffizientBewertung[p]);
  b.koeffRichtwert = LiesWert(*o, o->m_UmrechnungskoeffizientRichtwert[p]);
  b.korrekturGroesse = Bekannt(o->m_KorrekturGroesse[p]);
  b.bodenwert = o->WertAusBodenrichtwert(p);
  b.flaeche = FormatBetrag(o->Bodenwertflaeche(p), 2);
  return true;
}
