#include "esbbw20/src/ORMIKBBW20FormView.h"

#include "esbbw20/src/ORMIKBBW20Document.h"
#include "records/ORMIKBBW20.h"

IMPLEMENT_DYNCREATE(ORMIKBBW20FormView, ORMIKFormView)

BEGIN_MESSAGE_MAP(ORMIKBBW20FormView, ORMIKFormView)
END_MESSAGE_MAP()

ORMIKBBW20FormView::ORMIKBBW20FormView(const char* layout) : ORMIKFormView(layout ? layout : "*BBW20_1.RRC") {}

ORMIKBBW20FormView::~ORMIKBBW20FormView() = default;

ORMIKBBW20Document* ORMIKBBW20FormView::GetBBW20Document() const {
  return dynamic_cast<ORMIKBBW20Document*>(GetDocument());
}

CString ORMIKBBW20FormView::Fenstertitel(const ORMIKBBW20& r) {
  return CString("Land- und forstw. Grundbesitzwert - ") + r.m_Ort.c_str() + ", " + r.m_Strasse.c_str() + " " +
         r.m_Hausnummer.c_str() + " - " + ORMIKBBW20Document::Bebauungstext(r.m_Bebauung);
}

void ORMIKBBW20FormView::OnInitialUpdate() {
  if (ORMIKBBW20Document* doc = GetBBW20Document()) {
    if (ORMIKBBW20::IstRechtAb2007(doc->m_Stamm.m_Stichtag)) SetLayoutName("*LAND_1.RRC");
    const ORMIKBBW20* r = doc->GetORMIKBBW20();
    if (r && r->m_objWohnteil.m_Belegt != 0) doc->SetTitle(Fenstertitel(*r));
  }
  CTSteuerAccelFormView::OnInitialUpdate();
}

void ORMIKBBW20FormView::InitFormularInfo() { SetFormularInfo({10902, 10903, 10904, 10905}, 4); }
