#include "esbbw2/src/ORMIKBBW22016FormView.h"

#include "esbbw2/src/ORMIKBBW2Document.h"
#include "frame/Modernisierungspunkte.h"
#include "frame/ORMIKBBW2aAuswahlGebaeudeklasse2016Dialog.h"
#include "frame/ORMIKRegelherstellungskosten2016Dialog.h"
#include "records/ORMIKBBW2.h"
#include "records/Grundstueckscodes.h"

IMPLEMENT_DYNCREATE(ORMIKBBW22016FormView, ORMIKBBW2FormView)

BEGIN_MESSAGE_MAP(ORMIKBBW22016FormView, ORMIKBBW2FormView)
END_MESSAGE_MAP()

ORMIKBBW22016FormView::ORMIKBBW22016FormView(const char* layout)
    : ORMIKBBW2FormView(layout ? layout : "*GRUND16_1.RRC") {}

ORMIKBBW22016FormView::~ORMIKBBW22016FormView() = default;

int ORMIKBBW22016FormView::GetModernisierungpunkte(int bit) {
  return ::GetModernisierungpunkte(Modernisierungspunkte2016, bit);
}

// The layout is the one the view was built with: the 2016 form has no older law to choose from.
void ORMIKBBW22016FormView::OnInitialUpdate() { InitialUpdate(); }

void ORMIKBBW22016FormView::DoDataExchange(CDataExchange* pDX) {
  ORMIKBBW2FormView::DoDataExchange(pDX);
  ORMIKBBW2Document* doc = GetBBW2Document();
  ORMIKBBW2* b = GetBBW2();
  if (!doc || !b || pDX->m_bSaveAndValidate) return;
  if (doc->m_AktSeite == 1) {
    ZeigeMarke(pDX, 22291, b->m_Grundstuecksart == 9);
    ZeigeMarke(pDX, 22292, b->m_Grundstuecksart == 16);
    ZeigeMarke(pDX, 22293, b->m_Grundstuecksart == 17);
  } else if (doc->m_AktSeite == 2) {
    bool ertragswert = b->m_Bewertungsverfahren == Bewertungsverfahren::Ertragswert;
    for (UINT id : {22521u, 20610u, 20560u, 20562u, 22520u, 20627u, 20563u, 20557u, 20558u, 20612u, 20561u, 20559u,
                    22522u, 20565u, 20564u, 20566u})
      if (HasItem(id)) EnableFormItem(id, ertragswert);
  }
}

INT_PTR ORMIKBBW22016FormView::GebaeudeklasseDialog(ORMIKBBW2& bbw2, PtString& layout) {
  ORMIKBBW2aAuswahlGebaeudeklasse2016Dialog dlg(&bbw2, 0, this, layout);
  return dlg.DoModal();
}

INT_PTR ORMIKBBW22016FormView::RegelherstellungskostenDialog(ORMIKBBW2& bbw2, ORMIKGebaeude& haus) {
  PtString layout = "*BBWRHK_2016.RRC";
  ORMIKRegelherstellungskosten2016Dialog dlg(&bbw2, &haus, this, layout);
  return dlg.DoModal();
}
