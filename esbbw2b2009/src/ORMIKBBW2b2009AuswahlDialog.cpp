/*
 * Fills a list with the buildings of the Sachwert properties and hands back the chosen one as
 * property and position. OnInitDialog starts the list helper, which was given InitListbox as its
 * callback; InitListbox adds the lines between Beginne and Ende. ListetGebaeude lets a derived
 * dialog leave buildings out without touching the loop. OnOK, reached by the button or a double
 * click, copies the chosen line into the public result members.
 */
#include "esbbw2b2009/src/ORMIKBBW2b2009AuswahlDialog.h"

#include <string>

#include "frame/GeholtesElement.h"
#include "records/Grundstueckscodes.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKBBW2Set.h"
#include "records/ORMIKGebaeude.h"

namespace {
constexpr UINT kListe = Auswahlliste<GebaeudeAuswahl>::kListe;
constexpr UINT kOK = Auswahlliste<GebaeudeAuswahl>::kOK;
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

ORMIKBBW2b2009AuswahlDialog::~ORMIKBBW2b2009AuswahlDialog() = default;

// Shared by the three constructors, so the result reads as null and -1 until OnOK finds a chosen
// line.
void ORMIKBBW2b2009AuswahlDialog::init() {
  m_objBBW2 = nullptr;
  m_nGebaeudeIndex = -1;
}

BOOL ORMIKBBW2b2009AuswahlDialog::OnInitDialog() {
  BOOL result = ORMIKDialog::OnInitDialog();
  m_auswahl.Starte(false, "Auswahl Ausstattungsbogen");
  return result;
}

void ORMIKBBW2b2009AuswahlDialog::InitListbox() {
  if (!m_auswahl.Beginne() || !m_pBBW2Set) return;
  ORMIKBBW2* rec = nullptr;
  // The walk ends at the first position baseGet does not deliver. A record it did deliver is given
  // back with baseUnget at the end of the pass, also when the property is skipped or the inner
  // loop breaks off.
  for (long i = 0; m_pBBW2Set->baseGet(rec, i, MapSet::SeekFromStart) == 0 && rec; ++i) {
    if (rec->m_Bewertungsverfahren == Bewertungsverfahren::Sachwert) {
      std::string adresse = rec->m_Ort.str() + ", " + rec->m_Strasse.str() + " " + rec->m_Hausnummer.str();
      for (long b = 0; b < rec->m_setGebaeude.GetNum(); ++b) {
        GeholtesElement<ORMIKGebaeude> haus(rec->m_setGebaeude, b);
        if (!haus) break;
        // Skipping a building does not shift the count: b stays its position in the property,
        // which is what the caller needs to fetch it again.
        if (!ListetGebaeude(*haus)) continue;
        auto* eintrag = new GebaeudeAuswahl;
        eintrag->m_objBBW2 = rec;
        eintrag->m_nGebaeudeIndex = static_cast<int32_t>(b);
        // The first building shows the bare address, the one at position 2 the address followed by
        // " Nr. 2".
        m_auswahl.Fuege(eintrag, (b > 0 ? adresse + " Nr. " + std::to_string(b) : adresse).c_str());
      }
    }
    m_pBBW2Set->baseUnget(rec);
  }
  m_auswahl.Ende();
}

void ORMIKBBW2b2009AuswahlDialog::OnOK() {
  // No line chosen: the dialog hands back no property.
  if (const GebaeudeAuswahl* eintrag = m_auswahl.Gewaehlt()) {
    m_objBBW2 = eintrag->m_objBBW2;
    m_nGebaeudeIndex = eintrag->m_nGebaeudeIndex;
  }
  ORMIKDialog::OnOK();
}

void ORMIKBBW2b2009AuswahlDialog::OnClose() { ORMIKDialog::OnCancel(); }
