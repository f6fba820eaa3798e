#include "esbbw2/src/ORMIKBodenrichtwertPage4.h"

#include <string>

#include "kvdoc/TDX.h"
#include "records/ORMIKGrundstueck.h"

namespace {
constexpr const char* kNichtBekannt = "nicht bekannt";
}

ORMIKBodenrichtwertPage4::ORMIKBodenrichtwertPage4(const char* layout, CWnd* parent, ORMIKGrundstueck* grundstueck)
    : CNPropertyPage(layout, parent), m_pGrundstueck(grundstueck) {
  SetCaption("Berechnung");
}

CWnd* ORMIKBodenrichtwertPage4::GetView() const { return GetParent() ? GetParent()->GetParent() : nullptr; }

// Shown anew each time the page comes up, from what the other pages saved.
BOOL ORMIKBodenrichtwertPage4::OnSetActive() {
  UpdateData(FALSE);
  return TRUE;
}

void ORMIKBodenrichtwertPage4::Zeige(UINT id, const Wert& wert) {
  SetFormItemText(id, wert ? FormatBetrag(*wert, 2) : CString(kNichtBekannt));
}

void ORMIKBodenrichtwertPage4::DoDataExchange(CDataExchange* pDX) {
  const ORMIKGrundstueck* g = m_pGrundstueck;
  if (!g || pDX->m_bSaveAndValidate) return;
  const Wert r = Bekannt(g->m_Bodenrichtwert);
  const Wert k = g->KorrigierterBodenrichtwert();
  auto feld = [&](const double& f) { return g->IsNichtBekannt(&f) ? Wert() : Bekannt(f); };
  if (g->m_Wertkorrektur == 1) {
    Zeige(18470, r);
    Zeige(18476, k);
    Zeige(18452, feld(g->m_UmrechnungskoeffizientBewertung));
    Zeige(18454, feld(g->m_UmrechnungskoeffizientRichtwert));
  } else if (g->m_Wertkorrektur == 2) {
    Zeige(18190, r);
    Zeige(18478, k);
    Zeige(18456, Bekannt(g->m_KorrekturGroesse));
  }
  Zeige(18480, k);
  Zeige(18474, g->WertAusBodenrichtwert());
  SetFormItemText(18180, CString(std::to_string(g->m_Grundstuecksflaeche).c_str()));
}
