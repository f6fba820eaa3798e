/*
 * Supplies the base page with pointers to the fields of one part, so the base class can work on
 * the record without knowing its type or the part index.
 */
#include "frame/grundbesitz/ORMIKBodenrichtwert20Page2.h"

#include "mfc/Messages.h"
#include "records/ORMIKBBW20b.h"

BEGIN_MESSAGE_MAP(ORMIKBodenrichtwert20Page2, BodenrichtwertGfzSeite)
ON_BN_CLICKED(18432, OnUKExistNot)
END_MESSAGE_MAP()

ORMIKBodenrichtwert20Page2::ORMIKBodenrichtwert20Page2(const char* layout, int teil, CWnd* parent,
                                                       ORMIKBBW20b* objekt)
    : BodenrichtwertGfzSeite(layout, parent), m_objBBW20b(objekt), m_Teil(teil) {}

BodenrichtwertGfzSeite::Felder ORMIKBodenrichtwert20Page2::GetFelder() const {
  ORMIKBBW20b* o = m_objBBW20b;
  // Returns before m_Teil is used as an index, since the part may be out of range when there is no
  // record.
  if (!o) return {};
  const int p = m_Teil;
  // The initialisers are positional, so their order has to follow the members of Felder.
  return {o,
          &o->m_UmrechnungskoeffizientVorhanden[p],
          &o->m_GFZBewertung[p],
          &o->m_GFZRichtwert[p],
          &o->m_UmrechnungskoeffizientBewertung[p],
          &o->m_UmrechnungskoeffizientRichtwert[p],
          &o->m_KorrekturGroesse[p]};
}

void ORMIKBodenrichtwert20Page2::BerechneKoeffizienten() {
  if (m_objBBW20b) m_objBBW20b->BerechnenKorrektur();
}

void ORMIKBodenrichtwert20Page2::OnUKExistNot() {
  BodenrichtwertGfzSeite::OnUKExistNot();
  OnGFZBewertungsGrdst();
  OnGFZRichtwertGrdst();
}
