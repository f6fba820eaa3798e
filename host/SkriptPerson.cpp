#include "host/SkriptPerson.h"

#include <cstdlib>
#include <map>
#include <sstream>

#include "esbbw2/src/ORMIKBBW2Document.h"
#include "ptdb/PtStringCSet.h"
#include "esbbw2/src/ORMIKBBW2FormView.h"
#include "esbbw202009/src/ORMIKBBW202009Document.h"
#include "esbbw202009/src/ORMIKBBW202009FormView.h"
#include "esbbw20/src/ORMIKBBW20Document.h"
#include "esbbw20/src/ORMIKBBW20FormView.h"
#include "host/Desk.h"
#include "host/FallModul.h"
#include "kvform32/CNFormBase.h"
#include "kvform32/CNPropertyPage.h"
#include "kvform32/CNPropertySheet.h"
#include "kvform32/UserInput.h"
#include "kvgrid/CGXGridCore.h"
#include "mfc/CDialog.h"
#include "mfc/CDocument.h"
#include "mfc/CView.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKBBW202009.h"
#include "records/ORMIKBBW20.h"
#include "records/ORMIKBBW20Set.h"

namespace {

// How a line of each action goes on after its word: numbers, then (for some) a text to the end of the line.
struct Form {
  int aktion;
  int zahlen;
  bool text;
};

const std::map<std::string, Form>& Woerter() {
  static const std::map<std::string, Form> woerter = {
      {"menu", {0, 1, false}},  {"work", {1, 1, false}},    {"open", {2, 1, false}},    {"type", {3, 1, true}},
      {"click", {4, 1, false}}, {"press", {5, 1, false}},   {"select", {6, 2, false}}, {"double", {7, 2, false}},
      {"leave", {8, 1, false}}, {"tab", {9, 2, false}},     {"close", {10, 0, false}}, {"dialog", {11, 0, true}},
      {"answer", {12, 0, true}}, {"page", {13, 1, false}},  {"cell", {14, 3, true}},
  };
  return woerter;
}

const std::map<std::string, int>& Knoepfe() {
  static const std::map<std::string, int> knoepfe = {{"ok", IDOK}, {"cancel", IDCANCEL}, {"yes", IDYES}, {"no", IDNO}};
  return knoepfe;
}

bool Zahl(const std::string& wort, unsigned& out) {
  if (wort.empty() || wort.size() > 9 || wort.find_first_not_of("0123456789") != std::string::npos) return false;
  out = static_cast<unsigned>(std::strtoul(wort.c_str(), nullptr, 10));
  return true;
}

// "\n" in a text of the script stands for a line break.
std::string Zeilenumbrueche(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += s[i];
    }
  }
  return out;
}

std::string Zeile(int zeile) { return zeile > 0 ? "Zeile " + std::to_string(zeile) : "Ende des Skripts"; }

// The answer that lets the program go on once the session has failed: it never counts as the person's.
int Ausweg(UINT type) {
  for (int answer : {IDCANCEL, IDNO, IDOK})
    if (IsAnswerOf(type, answer)) return answer;
  return IDOK;
}


// The property sheet in an item of the window, with that item's id; null when the window holds none.
CNPropertySheet* Register(CNFormBase& form, UINT& id) {
  for (UINT i : form.GetItemIds())
    if (auto* blatt = dynamic_cast<CNPropertySheet*>(form.FindItem(i)->GetLinkedWnd())) {
      id = i;
      return blatt;
    }
  return nullptr;
}

// Where an action on item `id` lands: in the window, or on the shown page of its property sheet when the id is
// neither an item nor a command of the window itself.
CWnd& Ziel(CWnd& wnd, UINT id) {
  auto* form = dynamic_cast<CNFormBase*>(&wnd);
  UINT blattId = 0;
  CNPropertySheet* blatt = form && !form->HasItem(id) && !wnd.HasCommand(id) ? Register(*form, blattId) : nullptr;
  CNPropertyPage* seite = blatt ? blatt->GetActivePage() : nullptr;
  return seite ? *seite : wnd;
}

// A click on a button, or a command such as OK. A button that a declared page does not hold is refused; on an open
// layout the button comes into being as the person sees it, unless the id is a command of the window.
bool Knopf(CWnd& wnd, UINT id, std::string& why) {
  auto* form = dynamic_cast<CNFormBase*>(&wnd);
  if (form && !form->HasItem(id) && !wnd.HasCommand(id)) {
    if (form->IsDeclared()) {
      why = "auf der Seite gibt es keinen Knopf " + std::to_string(id);
      return false;
    }
    form->FindItemOfKind(id, ItemKind::Button);
  }
  if (CNItemBase* item = form && form->HasItem(id) ? form->FindItem(id) : nullptr;
      item && (item->GetKind() == ItemKind::Mark || item->GetKind() == ItemKind::Radio)) {
    why = "das Feld " + std::to_string(id) + " ist kein Knopf; Marken und Optionsfelder klickt click an";
    return false;
  }
  return UserInput::Press(wnd, id, &why);
}

// The grid in item `id` of the window, when the item is there and holds one.
CGXGridCore* Tabelle(CWnd& wnd, UINT id) {
  auto* form = dynamic_cast<CNFormBase*>(&wnd);
  return form && form->HasItem(id) ? dynamic_cast<CGXGridCore*>(form->FindItem(id)->GetLinkedWnd()) : nullptr;
}

}  // namespace

bool SkriptPerson::ImDialog(Aktion a) {
  return a == Aktion::Type || a == Aktion::Click || a == Aktion::Press || a == Aktion::Select ||
         a == Aktion::Double || a == Aktion::Leave || a == Aktion::Tab || a == Aktion::Page || a == Aktion::Cell;
}

bool SkriptPerson::Lesen(std::istream& in, std::string& fehler) {
  m_schritte.clear();
  int zeile = 0;
  for (std::string line; std::getline(in, line);) {
    ++zeile;
    // A script saved by an editor may begin with a byte-order mark and end its lines with CR LF.
    if (zeile == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    std::string rest = line.substr(start);
    auto wort = [&rest]() {
      size_t end = rest.find_first_of(" \t");
      std::string w = rest.substr(0, end);
      size_t next = end == std::string::npos ? rest.size() : rest.find_first_not_of(" \t", end);
      rest = next == std::string::npos ? std::string() : rest.substr(next);
      return w;
    };
    std::string name = wort();
    auto it = Woerter().find(name);
    if (it == Woerter().end()) {
      fehler = Zeile(zeile) + ": unbekannte Aktion \"" + name + "\"";
      return false;
    }
    const Form& form = it->second;
    Schritt s{zeile, static_cast<Aktion>(form.aktion), {0, 0, 0}, {}};
    if (s.aktion == Aktion::Open) {
      // The host opens the Anlage Grundstückswert and the agricultural returns by their position in the case.
      s.text = wort();
      if (s.text != "BBW2" && s.text != "BBW202009" && s.text != "BBW20") {
        fehler = Zeile(zeile) + ": open kennt nur BBW2, BBW202009 und BBW20, nicht \"" + s.text + "\"";
        return false;
      }
    }
    for (int i = 0; i < form.zahlen; ++i) {
      std::string w = wort();
      if (!Zahl(w, s.zahl[i])) {
        fehler = Zeile(zeile) + ": " + name + " erwartet eine Zahl, nicht \"" + w + "\"";
        return false;
      }
    }
    if (s.aktion == Aktion::Answer) {
      std::string knopf = wort();
      auto k = Knoepfe().find(knopf);
      if (k == Knoepfe().end()) {
        fehler = Zeile(zeile) + ": answer erwartet ok, cancel, yes oder no, nicht \"" + knopf + "\"";
        return false;
      }
      s.zahl[0] = static_cast<unsigned>(k->second);
    }
    if (form.text) s.text = Zeilenumbrueche(rest);
    else if (!rest.empty()) {
      fehler = Zeile(zeile) + ": nach " + name + " steht noch \"" + rest + "\"";
      return false;
    }
    m_schritte.push_back(std::move(s));
  }
  return true;
}

void SkriptPerson::Fehler(const std::string& was) { Fehler(m_zeile, was); }

void SkriptPerson::Fehler(int zeile, const std::string& was) {
  if (m_fehler.empty()) m_fehler = Zeile(zeile) + ": " + was;
}

bool SkriptPerson::Spielen(FallModul& modul, Desk& desk, std::string& fehler) {
  m_pModul = &modul;
  m_pDesk = &desk;
  m_pos = 0;
  m_fehler.clear();
  while (m_pos < m_schritte.size() && m_fehler.empty()) {
    const Schritt& s = m_schritte[m_pos++];
    m_zeile = s.zeile;
    Ausfuehren(s, nullptr);
  }
  if (m_fehler.empty()) {
    // The person closes every form; a question the script does not answer fails the session.
    m_zeile = 0;
    desk.CloseAll();
    for (CDocument* doc : desk.OpenDocuments())
      Fehler("das Formular \"" + doc->GetTitle().str() + "\" lässt sich nicht schließen");
  }
  fehler = m_fehler;
  return m_fehler.empty();
}

CWnd* SkriptPerson::AktivesFormular() {
  std::vector<CDocument*> docs = m_pDesk->OpenDocuments();
  return docs.empty() ? nullptr : Desk::FirstView(docs.back());
}

void SkriptPerson::Ausfuehren(const Schritt& s, CDialog* dialog) {
  m_zeile = s.zeile;
  switch (s.aktion) {
    case Aktion::Menu:
      if (m_pModul->HandleMainMenu(nullptr, nullptr, static_cast<UINT>(s.zahl[0])) != 0) Fehler("das Menü " + std::to_string(s.zahl[0]) + " gehört nicht zum Modul");
      return;
    case Aktion::Work:
    {
      PtStringCSet texte;
      m_pModul->HandleWorkId(nullptr, nullptr, static_cast<unsigned long>(s.zahl[0]), texte);
    }
      return;
    case Aktion::Open: {
      if (s.text == "BBW202009") {
        ORMIKBBW202009Set* set = m_pModul->GetBBW202009Set();
        ORMIKBBW202009* rec = set ? set->At(static_cast<long>(s.zahl[0]) - 1) : nullptr;
        if (!rec)
          return Fehler("der Fall hat keinen land- und forstw. Grundbesitzwert ab 2009 Nummer " +
                        std::to_string(s.zahl[0]));
        m_pModul->m_objAktBBW202009 = rec;
        m_pDesk->Open(RUNTIME_CLASS(ORMIKBBW202009Document), RUNTIME_CLASS(ORMIKBBW202009FormView));
        return;
      }
      long position = static_cast<long>(s.zahl[0]) - 1;
      if (s.text == "BBW20") {
        ORMIKBBW20* hof = m_pModul->GetBBW20Set()->At(position);
        if (!hof)
          return Fehler("der Fall hat keinen Land- und forstw. Grundbesitzwert bis 2008 Nummer " +
                        std::to_string(s.zahl[0]));
        m_pModul->m_objAktBBW20 = hof;
        m_pDesk->Open(RUNTIME_CLASS(ORMIKBBW20Document), RUNTIME_CLASS(ORMIKBBW20FormView));
        return;
      }
      ORMIKBBW2* rec = m_pModul->GetBBW2Set()->At(position);
      if (!rec) return Fehler("der Fall hat keine Anlage Grundstückswert Nummer " + std::to_string(s.zahl[0]));
      m_pModul->m_objAktBBW2 = rec;
      m_pDesk->Open(RUNTIME_CLASS(ORMIKBBW2Document), RUNTIME_CLASS(ORMIKBBW2FormView));
      return;
    }
    case Aktion::Close: {
      std::vector<CDocument*> docs = m_pDesk->OpenDocuments();
      if (docs.empty()) return Fehler("kein Formular ist offen");
      m_pDesk->Close(docs.back());
      return;
    }
    case Aktion::Dialog: return Fehler("der Dialog \"" + s.text + "\" kam nicht");
    case Aktion::Answer: return Fehler("das Meldungsfenster \"" + s.text + "\" kam nicht");
    default: break;
  }
  CWnd* wnd = dialog ? static_cast<CWnd*>(dialog) : AktivesFormular();
  if (!wnd) return Fehler("kein Formular ist offen");
  std::string why;
  if (!Handeln(s, *wnd, why)) Fehler(why.empty() ? std::string("die Aktion ging nicht") : why);
}

bool SkriptPerson::Handeln(const Schritt& s, CWnd& wnd, std::string& why) {
  UINT id = s.zahl[0];
  CWnd& ziel = Ziel(wnd, id);
  switch (s.aktion) {
    case Aktion::Type: return UserInput::Type(ziel, id, s.text.c_str(), &why);
    case Aktion::Click: {
      // A button takes a click as it takes a press; a mark or radio changes.
      auto* form = dynamic_cast<CNFormBase*>(&ziel);
      CNItemBase* item = form && form->HasItem(id) ? form->FindItem(id) : nullptr;
      bool knopf = item ? item->GetKind() == ItemKind::Button : !form || ziel.HasCommand(id);
      return knopf ? Knopf(ziel, id, why) : UserInput::Click(ziel, id, &why);
    }
    case Aktion::Press: return Knopf(ziel, id, why);
    case Aktion::Select:
    case Aktion::Double: {
      bool doppelt = s.aktion == Aktion::Double;
      // A grid counts its rows from 1 (row 0 is its head), a list from 0.
      if (Tabelle(ziel, id)) {
        if (s.zahl[1] < 1) {
          why = "die Tabelle im Feld " + std::to_string(id) + " zählt ihre Zeilen ab 1";
          return false;
        }
        return UserInput::SelectGridRow(ziel, id, s.zahl[1], doppelt, &why);
      }
      return UserInput::Select(ziel, id, static_cast<int>(s.zahl[1]), doppelt, &why);
    }
    case Aktion::Leave: return UserInput::Leave(ziel, id, &why);
    case Aktion::Tab: return UserInput::SelectTab(ziel, id, static_cast<int>(s.zahl[1]), &why);
    case Aktion::Cell: return UserInput::TypeIntoCell(ziel, id, s.zahl[1], s.zahl[2], s.text.c_str(), &why);
    case Aktion::Page: {
      // The page of the window's property sheet, counted from 1 as its tabs show them.
      auto* form = dynamic_cast<CNFormBase*>(&wnd);
      UINT blattId = 0;
      CNPropertySheet* blatt = form ? Register(*form, blattId) : nullptr;
      if (!blatt) {
        why = "hier gibt es kein Register mit Seiten";
        return false;
      }
      if (id < 1 || id > static_cast<UINT>(blatt->GetPageCount())) {
        why = "das Register hat keine Seite " + std::to_string(id) + ", nur die Seiten 1 bis " +
              std::to_string(blatt->GetPageCount());
        return false;
      }
      return UserInput::SelectTab(wnd, blattId, static_cast<int>(id) - 1, &why);
    }
    default: return true;
  }
}

void SkriptPerson::OnDialog(CDialog& dialog) {
  std::string title = dialog.GetTitle().str();
  int zeile = m_zeile;
  if (m_fehler.empty()) {
    if (m_pos >= m_schritte.size() || m_schritte[m_pos].aktion != Aktion::Dialog || m_schritte[m_pos].text != title) {
      Fehler("unerwarteter Dialog \"" + title + "\"");
    } else {
      ++m_pos;
      while (!dialog.HasEnded() && m_fehler.empty()) {
        if (m_pos >= m_schritte.size() || !ImDialog(m_schritte[m_pos].aktion)) {
          Fehler(m_pos < m_schritte.size() ? m_schritte[m_pos].zeile : 0,
                 "der Dialog \"" + title + "\" ist noch offen");
          break;
        }
        Ausfuehren(m_schritte[m_pos++], &dialog);
      }
    }
  }
  if (!dialog.HasEnded()) dialog.SendMessage(WM_COMMAND, IDCANCEL, 0);
  m_zeile = zeile;
}

int SkriptPerson::OnMessageBox(const CString& text, const CString&, UINT type) {
  if (!m_fehler.empty()) return Ausweg(type);
  if (m_pos >= m_schritte.size() || m_schritte[m_pos].aktion != Aktion::Answer || m_schritte[m_pos].text != text.str()) {
    Fehler("unerwartetes Meldungsfenster \"" + text.str() + "\"");
    return Ausweg(type);
  }
  const Schritt& s = m_schritte[m_pos++];
  int answer = static_cast<int>(s.zahl[0]);
  if (!IsAnswerOf(type, answer)) {
    Fehler(s.zeile, "das Meldungsfenster \"" + text.str() + "\" hat diesen Knopf nicht");
    return Ausweg(type);
  }
  return answer;
}
