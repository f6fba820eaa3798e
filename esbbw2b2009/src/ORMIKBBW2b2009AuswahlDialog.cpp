#include "esbbw2b2009/src/ORMIKBBW2b2009AuswahlDialog.h"

#include <string>

#include "esbbw2b2009/src/GebaeudeAuswahl.h"
#include "frame/GeholtesElement.h"
#include "records/Grundstueckscodes.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKBBW2Set.h"
#include "records/ORMIKGebaeude.h"

namespace {
constexpr UINT kListe = 20010;
constexpr UINT kOK = 11200;
constexpr UINT kNeu = 11201;
constexpr UINT kLoeschen = 11202;
}  // namespace

BEGIN_MESSAGE_MAP(ORMIKBBW2b2009AuswahlDialog, ORMIKDialog)
ON_COMMAND(kOK, OnOK)
ON_LBN_DBLCLK(kListe, OnOK)
ON_COMMAND(IDCANCEL, OnClose)
END_MESSAGE_MAP()

ORMIKBBW2b2009AuswahlDialog::ORMIKBBW2b2009AuswahlDialog(const char* layout, CWnd* parent, ORMIKBBW2Set* set)
    : ORMIKDialog(layout, parent), m_pBBW2Set(set), m_listAuswahl(10) {
  init();
}

ORMIKBBW2b2009AuswahlDialog::ORMIKBBW2b2009AuswahlDialog(UINT templateId, CWnd* parent, ORMIKBBW2Set* set)
    : ORMIKDialog(templateId, parent), m_pBBW2Set(set), m_listAuswahl(10) {
  init();
}

ORMIKBBW2b2009AuswahlDialog::ORMIKBBW2b2009AuswahlDialog(CNFrameDesc* frame, CNDocument* document, CWnd* parent,
                                                         ORMIKBBW2Set* set)
    : ORMIKDialog(frame, document, parent), m_pBBW2Set(set), m_listAuswahl(10) {
  init();
}

ORMIKBBW2b2009AuswahlDialog::~ORMIKBBW2b2009AuswahlDialog() { LeereAuswahl(); }

void ORMIKBBW2b2009AuswahlDialog::init() {
  m_objBBW2 = nullptr;
  m_nGebaeudeIndex = -1;
}

void ORMIKBBW2b2009AuswahlDialog::LeereAuswahl() {
  for (POSITION pos = m_listAuswahl.GetHeadPosition(); pos;)
    delete static_cast<GebaeudeAuswahl*>(m_listAuswahl.GetNext(pos));
  m_listAuswahl.RemoveAll();
}

BOOL ORMIKBBW2b2009AuswahlDialog::OnInitDialog() {
  BOOL result = ORMIKDialog::OnInitDialog();
  InitListbox();
  if (HasItem(kListe) && GetListBox(kListe).GetCount() == 0) EnableFormItem(kOK, FALSE);
  HideItem(kNeu);
  HideItem(kLoeschen);
  SetWindowText("Auswahl Ausstattungsbogen");
  return result;
}

void ORMIKBBW2b2009AuswahlDialog::InitListbox() {
  if (!HasItem(kListe)) return;
  CListBox list = GetListBox(kListe);
  list.ResetContent();
  LeereAuswahl();
  if (!m_pBBW2Set) return;
  ORMIKBBW2* rec = nullptr;
  for (long i = 0; m_pBBW2Set->baseGet(rec, i, MapSet::SeekFromStart) == 0 && rec; ++i) {
    if (rec->m_Bewertungsverfahren == Bewertungsverfahren::Sachwert) {
      std::string adresse = rec->m_Ort.str() + ", " + rec->m_Strasse.str() + " " + rec->m_Hausnummer.str();
      for (long b = 0; b < rec->m_setGebaeude.GetNum(); ++b) {
        GeholtesElement<ORMIKGebaeude> haus(rec->m_setGebaeude, b);
        if (!haus) break;
        if (!ListetGebaeude(*haus)) continue;
        auto* eintrag = new GebaeudeAuswahl;
        eintrag->m_objBBW2 = rec;
        eintrag->m_nGebaeudeIndex = static_cast<int32_t>(b);
        m_listAuswahl.AddTail(eintrag);
        list.AddString((b > 0 ? adresse + " Nr. " + std::to_string(b) : adresse).c_str());
      }
    }
    m_pBBW2Set->baseUnget(rec);
  }
  if (list.GetCount() > 0) list.SetCurSel(list.GetCount() - 1);
}

void ORMIKBBW2b2009AuswahlDialog::OnOK() {
  if (HasItem(kListe)) {
    int sel = GetListBox(kListe).GetCurSel();
    if (auto* eintrag = static_cast<GebaeudeAuswahl*>(m_listAuswahl.GetAt(m_listAuswahl.FindIndex(sel)))) {
      m_objBBW2 = eintrag->m_objBBW2;
      m_nGebaeudeIndex = eintrag->m_nGebaeudeIndex;
    }
  }
  ORMIKDialog::OnOK();
}

void ORMIKBBW2b2009AuswahlDialog::OnClose() { ORMIKDialog::OnCancel(); }
