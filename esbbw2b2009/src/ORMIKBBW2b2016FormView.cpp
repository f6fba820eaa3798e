/*
 * Adapts the 2009 view to another layout, with commands for two further standards and the 2016
 * cost calculation. Clicks and page exchange still run in the base class, which calls back into
 * ZeigeKopf and Ermittle here. OnInitialUpdate has to store the address first, because ZeigeKopf
 * takes it from there for page 2.
 */
#include "esbbw2b2009/src/ORMIKBBW2b2016FormView.h"

#include <string>

#include "esbbw2b2009/src/ORMIKBBW2b2009Document.h"
#include "kvdoc/TDX.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKGebaeude.h"

IMPLEMENT_DYNCREATE(ORMIKBBW2b2016FormView, ORMIKBBW2b2009FormView)

BEGIN_MESSAGE_MAP(ORMIKBBW2b2016FormView, ORMIKBBW2b2009FormView)
ON_COMMAND(22336, OnClickArtDerAusstattungAufwendig)
ON_COMMAND(22341, OnClickArtDerAusstattungEinfachst)
END_MESSAGE_MAP()

ORMIKBBW2b2016FormView::ORMIKBBW2b2016FormView(const char* layout)
    : ORMIKBBW2b2009FormView(layout ? layout : "*AUSSTATTUNG_2B_16_1.RRC") {}

ORMIKBBW2b2016FormView::~ORMIKBBW2b2016FormView() = default;

// Unlike the 2009 form nothing is recalculated when the form starts.
void ORMIKBBW2b2016FormView::OnInitialUpdate() {
  ORMIKBBW2b2009Document* doc = GetBBW2bDocument();
  if (ORMIKBBW2* b = GetBBW2()) {
    // Kept as a member, since the heading of page 2 shows it again later; without a property it
    // stays unchanged.
    m_strAdresse = b->m_Ort.str() + ", " + b->m_Strasse.str() + " " + b->m_Hausnummer.str();
    std::string titel = "Anlage Ausstattungsbogen - " + m_strAdresse.str();
    if (doc->m_nGebaeudeIndex > 0) titel += " - Nr. " + std::to_string(doc->m_nGebaeudeIndex);
    doc->SetTitle(titel.c_str());
  }
  CTSteuerAccelFormView::OnInitialUpdate();
}

void ORMIKBBW2b2016FormView::ZeigeKopf(CDataExchange* pDX, ORMIKBBW2b2009Document* doc, int seite) {
  // The base class supplies the address on page 1 and the position; page 2 gets the address here,
  // in the same item 10150.
  ORMIKBBW2b2009FormView::ZeigeKopf(pDX, doc, seite);
  if (seite == 2) {
    CString adresse(m_strAdresse.str());
    _TDX_Text(pDX, 10150, adresse);
  }
}

// Replaces the 2009 calculation after a click on a mark.
void ORMIKBBW2b2016FormView::Ermittle(ORMIKGebaeude& haus, const PtDate& stichtag) {
  haus.ErmittleRegelherstellungskosten2016(stichtag);
}
