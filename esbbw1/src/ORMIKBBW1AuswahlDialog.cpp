/*
 * Shows the records of up to seven sets in one list box and hands back the one chosen. InitListbox
 * writes the sets one after another as blocks, noting where each block starts and, for every line,
 * the record's position in its set. OnOK goes the other way, from line to block to record, and
 * pins the record for the getters. The pin lasts until the next choice or the end of the dialog,
 * so a caller that needs the record longer must pin it itself.
 */
#include "esbbw1/src/ORMIKBBW1AuswahlDialog.h"

#include "esbbw1/src/Feststellungseltern.h"

using namespace Feststellungseltern;

namespace {
constexpr UINT kListe = 20010;
constexpr UINT kOK = 11200;
constexpr UINT kNeu = 11201;
constexpr UINT kLoeschen = 11202;

// One block of the list: where it starts, the set it lists and the record chosen from it.
template <class T>
struct Block {
  // A reference to the dialog's member: what InitListbox stores here is still there when OnOK
  // builds its blocks anew.
  int& start;
  typename Art<T>::Set* set;
  // Also a reference, so assigning it sets the pointer that the getter returns.
  T*& chosen;
};
}  // namespace

BEGIN_MESSAGE_MAP(ORMIKBBW1AuswahlDialog, ORMIKDialog)
ON_COMMAND(kOK, OnOK)
ON_LBN_DBLCLK(kListe, OnOK)
ON_COMMAND(IDCANCEL, OnClose)
END_MESSAGE_MAP()

#define ORMIK_BBW1_AUSWAHL_SETS                                                                                    \
  m_pBBW2Set(bbw2), m_pBBW20Set(bbw20), m_pSt12Set(st12), m_pSt18Set(st18), m_pBV2009Set(bv2009),                \
      m_pBBW202009Set(bbw202009), m_pBBW70Set(bbw70), m_bAlle(alle)

ORMIKBBW1AuswahlDialog::ORMIKBBW1AuswahlDialog(const char* layout, CWnd* parent, ORMIKBBW2Set* bbw2,
                                               ORMIKBBW20Set* bbw20, ORMIKSt12Set* st12, ORMIKSt18Set* st18,
                                               ORMIKBV2009Set* bv2009, ORMIKBBW202009Set* bbw202009,
                                               ORMIKBBW70Set* bbw70, bool alle)
    : ORMIKDialog(layout, parent), ORMIK_BBW1_AUSWAHL_SETS {
  init();
}

ORMIKBBW1AuswahlDialog::ORMIKBBW1AuswahlDialog(UINT templateId, CWnd* parent, ORMIKBBW2Set* bbw2, ORMIKBBW20Set* bbw20,
                                               ORMIKSt12Set* st12, ORMIKSt18Set* st18, ORMIKBV2009Set* bv2009,
                                               ORMIKBBW202009Set* bbw202009, ORMIKBBW70Set* bbw70, bool alle)
    : ORMIKDialog(templateId, parent), ORMIK_BBW1_AUSWAHL_SETS {
  init();
}

ORMIKBBW1AuswahlDialog::ORMIKBBW1AuswahlDialog(CNFrameDesc* frame, CNDocument* document, CWnd* parent,
                                               ORMIKBBW2Set* bbw2, ORMIKBBW20Set* bbw20, ORMIKSt12Set* st12,
                                               ORMIKSt18Set* st18, ORMIKBV2009Set* bv2009,
                                               ORMIKBBW202009Set* bbw202009, ORMIKBBW70Set* bbw70, bool alle)
    : ORMIKDialog(frame, document, parent), ORMIK_BBW1_AUSWAHL_SETS {
  init();
}

#undef ORMIK_BBW1_AUSWAHL_SETS

// Shared by the three constructors. The chosen pointers must be null before Freigeben first runs,
// as it calls Forget on any that are not.
void ORMIKBBW1AuswahlDialog::init() {
  m_objBBW2 = nullptr;
  m_objBBW20 = nullptr;
  m_objSt12 = nullptr;
  m_objSt18 = nullptr;
  m_objBV2009 = nullptr;
  m_objBBW202009 = nullptr;
  m_objBBW70 = nullptr;
  // -1 marks a block without lines, since 0 is a valid start.
  m_nStartBBW2 = m_nStartBBW20 = m_nStartSt12 = m_nStartSt18 = -1;
  m_nStartBV2009 = m_nStartBBW202009 = m_nStartBBW70 = -1;
}

// Every chosen record is released here; a document that opens on it keeps a pin of its own.
ORMIKBBW1AuswahlDialog::~ORMIKBBW1AuswahlDialog() { Freigeben(); }

// Sets each pointer to null after releasing it, so the destructor does not release a record a
// second time after OnOK has run.
void ORMIKBBW1AuswahlDialog::Freigeben() {
  auto frei = [](auto*& rec) {
    if (rec) rec->Forget();
    rec = nullptr;
  };
  frei(m_objBBW2);
  frei(m_objBBW20);
  frei(m_objSt12);
  frei(m_objSt18);
  frei(m_objBV2009);
  frei(m_objBBW202009);
  frei(m_objBBW70);
}

namespace {
// The blocks in list order: Anteilsbewertung, Betriebsvermögen, business assets from 2009, agriculture from 2009 and
// before 2009, real estate, Vermögen und Schulden.
template <class F>
void FuerJedenBlock(F&& f, Block<ORMIKSt18> st18, Block<ORMIKSt12> st12, Block<ORMIKBV2009> bv2009,
                    Block<ORMIKBBW202009> bbw202009, Block<ORMIKBBW20> bbw20, Block<ORMIKBBW2> bbw2,
                    Block<ORMIKBBW70> bbw70) {
  // This order is the order of the lines on screen, because InitListbox appends while walking.
  f(st18);
  f(st12);
  f(bv2009);
  f(bbw202009);
  f(bbw20);
  f(bbw2);
  f(bbw70);
}
}  // namespace

// Builds the seven blocks from the members, so that filling and choosing work on the same triples
// of start, set and chosen pointer.
#define ORMIK_BBW1_BLOECKE                                                                                         \
  Block<ORMIKSt18>{m_nStartSt18, m_pSt18Set, m_objSt18}, Block<ORMIKSt12>{m_nStartSt12, m_pSt12Set, m_objSt12},   \
      Block<ORMIKBV2009>{m_nStartBV2009, m_pBV2009Set, m_objBV2009},                                              \
      Block<ORMIKBBW202009>{m_nStartBBW202009, m_pBBW202009Set, m_objBBW202009},                                  \
      Block<ORMIKBBW20>{m_nStartBBW20, m_pBBW20Set, m_objBBW20}, Block<ORMIKBBW2>{m_nStartBBW2, m_pBBW2Set, m_objBBW2}, \
      Block<ORMIKBBW70>{m_nStartBBW70, m_pBBW70Set, m_objBBW70}

BOOL ORMIKBBW1AuswahlDialog::OnInitDialog() {
  BOOL result = ORMIKDialog::OnInitDialog();
  SendMessage(WM_ORMIKINIT, 1, 0);
  HideItem(kNeu);
  HideItem(kLoeschen);
  InitListbox();
  // With nothing to choose, OK is disabled.
  if (GetListBox(kListe).GetCount() == 0) {
    EnableFormItem(kOK, FALSE);
    EnableFormItem(kLoeschen, FALSE);
  }
  SetWindowText("Auswahl der Feststellung");
  return result;
}

void ORMIKBBW1AuswahlDialog::InitListbox() {
  CListBox list = GetListBox(kListe);
  if (!list.IsValid()) return;
  list.ResetContent();
  // m_arrIndex runs parallel to the list lines, so both are emptied together. The list box must
  // also keep insertion order; a sorted one would break the match.
  m_arrIndex.RemoveAll();
  FuerJedenBlock(
      [&]<class T>(Block<T> b) {
        // Taken before any line is added, so it is the index of the block's first line.
        b.start = list.GetCount();
        T* rec = nullptr;
        long pos = 0;
        // A null set yields -1 at once and lists nothing. Otherwise the walk starts at the first
        // record and moves one on until baseGet fails.
        for (int rc = b.set ? b.set->baseGet(rec, 0, MapSet::SeekFromStart) : -1; rc == 0 && rec;
             rc = b.set->baseGet(rec, 1, MapSet::SeekRelative), ++pos) {
          if (m_bAlle || !Art<T>::Gesperrt(*rec)) {
            // The position counts skipped records too. If the middle one of three is locked, its
            // set contributes 0 and 2, and OnOK can seek straight to the right record.
            m_arrIndex.Add(static_cast<UINT>(pos));
            list.AddString(Art<T>::Zeile(*rec));
          }
          b.set->baseUnget(rec);
        }
        // No line was added, so the start is withdrawn; otherwise this block would share its start
        // with the next one.
        if (list.GetCount() == b.start) b.start = -1;
      },
      ORMIK_BBW1_BLOECKE);
  if (list.GetCount() > 0) list.SetCurSel(0);
}

void ORMIKBBW1AuswahlDialog::OnOK() {
  // Drops an earlier choice first, so at most one of the seven pointers is set afterwards.
  Freigeben();
  int sel = GetListBox(kListe).GetCurSel();
  if (sel >= 0) {
    // The block of the line: the last non-empty block that starts at or before it.
    int bestStart = -1;
    FuerJedenBlock(
        [&]<class T>(Block<T> b) {
          if (b.start >= 0 && b.start <= sel && b.start > bestStart) bestStart = b.start;
        },
        ORMIK_BBW1_BLOECKE);
    bool done = false;
    FuerJedenBlock(
        [&]<class T>(Block<T> b) {
          // The walk cannot be left early, so `done` turns the remaining calls into no-ops. The
          // size check guards the access to m_arrIndex.
          if (done || b.start != bestStart || !b.set || sel >= m_arrIndex.GetSize()) return;
          done = true;
          T* rec = nullptr;
          // If the record can no longer be fetched, nothing is chosen and the getters stay null.
          if (b.set->baseGet(rec, static_cast<long>(m_arrIndex.GetAt(sel)), MapSet::SeekFromStart) != 0 || !rec) return;
          // The own pin is taken before the set's is given back, so the record is held without a
          // gap.
          rec->Remember();
          b.set->baseUnget(rec);
          b.chosen = rec;
        },
        ORMIK_BBW1_BLOECKE);
    // A property gets its Feststellungserklärung when it is chosen; it is stored with the property's next store.
    if (m_objBBW2 && !m_objBBW2->m_objBBW1 && m_objApp) {
      m_objBBW2->m_objBBW1 = new ORMIKBBW1(m_objApp->GetProjectBase());
      m_objBBW2->m_objBBW1->Forget();
    }
  }
  // Comes last, because the caller reads the getters once the dialog has ended.
  ORMIKDialog::OnOK();
}

#undef ORMIK_BBW1_BLOECKE

// Handles Cancel. It chooses nothing, as only OnOK fills the chosen pointers.
void ORMIKBBW1AuswahlDialog::OnClose() {
  MeldeAllenDokumenten();
  ORMIKDialog::OnCancel();
}
