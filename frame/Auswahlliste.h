// The list of a selection dialog: the list box 20010 and, line for line, the entries the dialog keeps in its own
// list member, with what every selection does alike: Neu and Löschen only when managing, OK's choice within the
// list, the delete question, and listing again when the case refused a delete.
#pragma once
#include <functional>
#include <optional>
#include <utility>

#include "frame/Loeschfrage.h"
#include "kvfieldmap/MapSet.h"
#include "frame/ORMIKDialog.h"
#include "mfc/CListBox.h"
#include "mfc/CPtrList.h"
#include "mfc/UserAgent.h"

// E is the entry of a line: a record, pinned while it is listed, or an entry of the dialog's own, owned by the list.
template <class E>
class Auswahlliste {
 public:
  static constexpr UINT kListe = 20010;
  static constexpr UINT kOK = 11200;
  static constexpr UINT kNeu = 11201;
  static constexpr UINT kLoeschen = 11202;

  // `fuellen` is the dialog's InitListbox, run again after a refused delete.
  Auswahlliste(ORMIKDialog& dialog, CPtrList& eintraege, std::function<void()> fuellen)
      : m_dialog(dialog), m_eintraege(eintraege), m_fuellen(std::move(fuellen)) {}
  ~Auswahlliste() { Leere(); }
  Auswahlliste(const Auswahlliste&) = delete;
  Auswahlliste& operator=(const Auswahlliste&) = delete;

  // The dialog start after the base's: Neu and Löschen hidden unless managing, the list filled, OK and Löschen
  // disabled on an empty list, the title.
  void Starte(bool verwalten, const char* titel) {
    m_bVerwalten = verwalten;
    if (!verwalten) {
      m_dialog.HideItem(kNeu);
      m_dialog.HideItem(kLoeschen);
    }
    m_fuellen();
    KnoepfeFreigeben();
    m_dialog.SetWindowText(titel);
  }
  bool Verwalten() const { return m_bVerwalten; }

  // Filling: Beginne empties list box and entries (false without a list box: nothing is listed), Fuege appends a
  // line, Ende selects the last line (or the first).
  bool Beginne() {
    CListBox list = m_dialog.GetListBox(kListe);
    if (!list.IsValid()) return false;
    list.ResetContent();
    Leere();
    return true;
  }
  void Fuege(E* eintrag, const CString& zeile) {
    Pin(eintrag);
    m_eintraege.AddTail(eintrag);
    m_dialog.GetListBox(kListe).AddString(zeile);
  }
  void Ende(bool ersteZeile = false) {
    CListBox list = m_dialog.GetListBox(kListe);
    if (list.GetCount() > 0) list.SetCurSel(ersteZeile ? 0 : list.GetCount() - 1);
  }

  // The usual filling: a line for each record of the set in the set's order for which `zeile` answers a text, the
  // last line selected.
  template <class Set, class Zeile>
  void Fuelle(Set* set, Zeile&& zeile) {
    if (!Beginne() || !set) return;
    E* rec = nullptr;
    for (int rc = set->baseGet(rec, 0, MapSet::SeekFromStart); rc == 0 && rec;
         rc = set->baseGet(rec, 1, MapSet::SeekRelative)) {
      if (std::optional<CString> text = zeile(*rec)) Fuege(rec, *text);
      set->baseUnget(rec);
    }
    Ende();
  }

  // The selected line, -1 when there is none or it has no entry.
  int Zeile() const {
    int sel = m_dialog.GetListBox(kListe).GetCurSel();
    return sel >= 0 && sel < m_eintraege.GetCount() ? sel : -1;
  }
  E* Eintrag(int zeile) const { return static_cast<E*>(m_eintraege.GetAt(m_eintraege.FindIndex(zeile))); }
  // The entry of the selected line, null when no line is selected.
  E* Gewaehlt() const { return Eintrag(Zeile()); }

  // Löschen in three steps, so that a family can look at the entry between them: Frage asks the delete question
  // (host string `frage` with the line as its argument) and answers the line when the person said Yes, else -1;
  // Entferne takes the line and its entry away and selects the line before; Geloescht takes the provider's
  // result: a record the case could not delete is still there, so the list shows the case again.
  int Frage(UINT frage) const {
    if (!m_bVerwalten) return -1;
    int zeile = Zeile();
    if (zeile < 0) return -1;
    CString text = m_dialog.GetListBox(kListe).GetText(zeile);
    return AfxMessageBox(Loeschfrage(frage, text), MB_YESNO | MB_ICONQUESTION) == IDYES ? zeile : -1;
  }
  void Entferne(int zeile) {
    CListBox list = m_dialog.GetListBox(kListe);
    list.DeleteString(zeile);
    list.SetCurSel(zeile - 1);
    POSITION pos = m_eintraege.FindIndex(zeile);
    // The pin goes before the record does, so that none outlives it.
    Frei(static_cast<E*>(m_eintraege.GetAt(pos)));
    m_eintraege.RemoveAt(pos);
  }
  void Geloescht(int ergebnis) {
    if (ergebnis != 0) m_fuellen();
    KnoepfeFreigeben();
  }

  // OK and Löschen exactly while the list has lines.
  void KnoepfeFreigeben() {
    BOOL zeilen = m_dialog.GetListBox(kListe).GetCount() > 0;
    m_dialog.EnableFormItem(kOK, zeilen);
    m_dialog.EnableFormItem(kLoeschen, zeilen);
  }

 private:
  static void Pin(E* e) {
    if constexpr (requires { e->Remember(); }) e->Remember();
  }
  static void Frei(E* e) {
    if (!e) return;
    if constexpr (requires { e->Forget(); })
      e->Forget();
    else
      delete e;
  }
  void Leere() {
    for (POSITION pos = m_eintraege.GetHeadPosition(); pos;) Frei(static_cast<E*>(m_eintraege.GetNext(pos)));
    m_eintraege.RemoveAll();
  }

  ORMIKDialog& m_dialog;
  CPtrList& m_eintraege;
  std::function<void()> m_fuellen;
  bool m_bVerwalten = true;
};

// The message map every selection dialog has: OK (11200) and a double click on a line choose, Neu (11201), Löschen
// (11202), Cancel.
#define ORMIK_AUSWAHL_MESSAGE_MAP(klasse)   \
  BEGIN_MESSAGE_MAP(klasse, ORMIKDialog)    \
  ON_COMMAND(11200, OnOK)                   \
  ON_LBN_DBLCLK(20010, OnOK)                \
  ON_COMMAND(11201, OnNeu)                  \
  ON_COMMAND(11202, OnDelete)               \
  ON_COMMAND(IDCANCEL, OnClose)             \
  END_MESSAGE_MAP()
