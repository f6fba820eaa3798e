/*
 * Connects the items of one page directly with the elements of an ORMIKBBW20b that belong to
 * m_Teil, in both directions through DoDataExchange, and sets the state of one item when the page
 * opens.
 */
#include "frame/grundbesitz/ORMIKBodenrichtwert20Page1.h"

#include "frame/GanzzahlBetrag.h"
#include "kvdoc/TDX.h"
#include "records/ORMIKBBW20b.h"
#include "records/bewertung/BodenwertAusRichtwert.h"

namespace {
constexpr UINT kSelbstermittelt = 18472;
constexpr UINT kOhne = 18482, kGfz = 18484, kGroesse = 18486;
}  // namespace

ORMIKBodenrichtwert20Page1::ORMIKBodenrichtwert20Page1(const char* layout, int teil, CWnd* parent,
                                                       ORMIKBBW20b* objekt)
    : Bodenrichtwertseite(layout, parent, "Bodenrichtwert"), m_objBBW20b(objekt), m_Teil(teil) {}

BOOL ORMIKBodenrichtwert20Page1::OnInitDialog() {
  BOOL result = Bodenrichtwertseite::OnInitDialog();
  const bool selbst =
      m_objBBW20b && m_objBBW20b->m_Wertkorrektur[m_Teil] == BodenwertAusRichtwert::KorrekturSelbstermittelt;
  // Enabled only if the record already holds KorrekturSelbstermittelt; without a record the item
  // is disabled.
  EnableFormItem(kSelbstermittelt, selbst ? TRUE : FALSE);
  return result;
}

void ORMIKBodenrichtwert20Page1::DoDataExchange(CDataExchange* pDX) {
  ORMIKBBW20b* o = m_objBBW20b;
  // This must come before m_Teil is used as an index, because the sheet passes no record for a
  // part other than 0 or 1.
  if (!o) return;
  const int p = m_Teil;
  TDX_BetragNichtNegativ(pDX, 18470, o->m_Bodenrichtwert[p], *o);
  TDX_BetragNichtNegativ(pDX, 18180, o->m_Grundstuecksflaeche[p], *o);
  TDX_BetragNichtNegativ(pDX, 22350, o->m_BebauteFlaeche[p], *o);
  // One mark per kind; a later mark wins when several are ticked.
  uint32_t& korrektur = o->m_Wertkorrektur[p];
  _TDX_Mark(pDX, kOhne, korrektur, 0u);
  _TDX_Mark(pDX, kGfz, korrektur, BodenwertAusRichtwert::KorrekturGfz);
  _TDX_Mark(pDX, kGroesse, korrektur, BodenwertAusRichtwert::KorrekturGroesse);
}
