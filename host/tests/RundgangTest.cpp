// The round trip over every form the module opens from its menu and work ids, in every edition: on each page the
// person types a valid text into every input item that takes typing, clicks every mark and radio, stores, closes and
// opens the form again; each item shows what it showed when it was stored. An item that would lose what it took must be
// display only, and so disabled. A family is in the round trip by registering its menu and work-id rows and declaring
// its layouts; every form layout the module installs must be met.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "frame/DispatchZeile.h"
#include "frame/MenueDispatch.h"
#include "kvform32/CNFormBase.h"
#include "kvform32/CNLayouts.h"
#include "kvform32/UserInput.h"
#include "kvgrid/CGXGridCore.h"
#include "kvtax/CTSteuerFormView.h"
#include "mfc/CDialog.h"
#include "mfc/CDocument.h"
#include "mfc/CListBox.h"
#include "mfc/CView.h"
#include "mfc/Messages.h"
#include "mfc/UserAgent.h"
#include "ptdb/PtDate.h"
#include "ptdb/PtStringCSet.h"
#include "records/ERBVermoegensgegenstand.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKBBW20.h"
#include "records/ORMIKGebaeude.h"
#include "host/MusterFall.h"
#include "testkit/ModulFixture.h"

namespace {

// One valid text per kind of item.
const char* GueltigerText(ItemKind kind) {
  switch (kind) {
    case ItemKind::Text: return "G";
    case ItemKind::Amount: return "1.234";
    case ItemKind::Percent: return "12,5";
    case ItemKind::Date: return "15.03.2005";
    // A whole number that is a valid year as well: some whole-number items hold a year.
    case ItemKind::Integer: return "1990";
    case ItemKind::Year: return "1990";
    default: return nullptr;
  }
}

// A text item with an input mask (a tax number) takes a text of its mask: a digit for every '9'.
std::string Maskiert(CNItemBase& item, const char* text) {
  std::string maske = item.GetMaske().str();
  if (maske.empty()) return text;
  for (char& c : maske)
    if (c == '9') c = '1';
  return maske;
}

bool Zahlenart(ItemKind kind) {
  return kind == ItemKind::Amount || kind == ItemKind::Percent || kind == ItemKind::Integer || kind == ItemKind::Year;
}

// A number as the item shows it, in German form; false for a text that is none.
bool Zahl(std::string text, double& wert) {
  std::string plain;
  for (char c : text)
    if (c != '.' && c != ' ') plain += c == ',' ? '.' : c;
  if (plain.empty()) {
    wert = 0;
    return true;
  }
  char* end = nullptr;
  wert = std::strtod(plain.c_str(), &end);
  return end && *end == '\0';
}

// The person of the round trip: a list chooses the line asked for and goes on with OK, any other dialog on the
// way to the form is ended with OK, and a dialog a click opens while typing is cancelled. Every message box is
// answered with its first button and noted.
class Person : public UserAgent {
 public:
  int m_nZeile = 0;
  bool m_bOeffnen = true;
  bool m_bZeileFehlt = false;
  std::vector<std::string> m_boxen;

  void OnDialog(CDialog& dialog) override {
    auto* form = dynamic_cast<CNFormBase*>(&dialog);
    if (!m_bOeffnen || !form) {
      UserInput::Press(dialog, IDCANCEL);
      return;
    }
    // A grid in place of the list: its rows count from 1.
    auto* grid = form->HasItem(20010) ? dynamic_cast<CGXGridCore*>(form->FindItem(20010)->GetLinkedWnd()) : nullptr;
    if (grid) {
      int zeile = m_bErsteListe ? m_nZeile : 0;
      m_bErsteListe = false;
      if (static_cast<ROWCOL>(zeile) >= grid->GetRowCount()) {
        m_bZeileFehlt = true;
        UserInput::Press(dialog, IDCANCEL);
        return;
      }
      UserInput::SelectGridRow(dialog, 20010, static_cast<unsigned long>(zeile) + 1, false);
    } else if (form->HasItem(20010) && form->FindItem(20010)->GetKind() == ItemKind::List) {
      CListBox liste = form->GetListBox(20010);
      // The first list of the road chooses the record; a list after it (a building of the property) its first line.
      int zeile = m_bErsteListe ? m_nZeile : 0;
      m_bErsteListe = false;
      if (zeile >= liste.GetCount()) {
        m_bZeileFehlt = true;
        UserInput::Press(dialog, IDCANCEL);
        return;
      }
      UserInput::Select(dialog, 20010, zeile, false);
    }
    UserInput::Press(dialog, IDOK);
    if (dialog.GetSafeHwnd() && !dialog.HasEnded()) UserInput::Press(dialog, IDCANCEL);
  }
  int OnMessageBox(const CString& text, const CString&, UINT type) override {
    m_boxen.push_back(text.str());
    UINT buttons = type & 0x0F;
    return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? IDYES : IDOK;
  }
  void NeuerWeg(int zeile) {
    m_nZeile = zeile;
    m_bOeffnen = true;
    m_bErsteListe = true;
    m_bZeileFehlt = false;
  }

 private:
  bool m_bErsteListe = true;
};

// Findings not mended yet, each with its reason: the layout (upper case), the page and the item, 0 for every item
// of the page. The round trip fails on any other finding, and on an entry here that no longer meets a finding.
struct Offen {
  const char* layout;
  int seite;
  UINT item;
  const char* grund;
};
const std::vector<Offen> kOffen = {};

const Offen* OffenerBefund(std::string layout, int seite, UINT item) {
  for (char& c : layout) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const Offen& o : kOffen)
    if (layout == o.layout && seite == o.seite && (o.item == 0 || o.item == item)) return &o;
  return nullptr;
}

struct Ausgabe {
  const char* name;
  PtDate stichtag;
  std::vector<int> edition;
};

const Ausgabe kAusgaben[] = {
    {"bis 2001", PtDate(2001, 5, 10), {3, 7, 91, 0}}, {"bis 2006", PtDate(2005, 5, 10), {3, 7, 91, 0}},
    {"bis 2008", PtDate(2008, 3, 15), {3, 7, 91, 0}}, {"2009", PtDate(2010, 3, 15), {3, 7, 90, 0}},
    {"2012", PtDate(2010, 3, 15), {3, 7, 91, 0}},     {"2016", PtDate(2017, 6, 1), {3, 11, 0, 0}},
};

// What an item shows: its text, its mark or its combo line.
struct Anblick {
  ItemKind kind;
  std::string text;
  bool mark = false;
  int zeile = -1;
};

bool Nutzbar(CNFormBase& form, CNItemBase& item) {
  return item.IsEnabled() && item.IsVisible() && (item.GetLayer() == 0 || form.IsLayerOn(item.GetLayer()));
}

Anblick Sieh(CNItemBase& item) {
  return {item.GetKind(), item.GetText().str(), item.GetMark(), item.GetListData().cur};
}

// Whether the item shows again what it showed: numbers by value, a flag item (any text stands for the flag) as 1.
bool Gleich(const Anblick& vorher, const Anblick& nachher) {
  switch (vorher.kind) {
    case ItemKind::Mark:
    case ItemKind::Radio: return vorher.mark == nachher.mark;
    case ItemKind::Combo: return vorher.zeile == nachher.zeile;
    default: break;
  }
  if (Zahlenart(vorher.kind)) {
    double a = 0, b = 0;
    return Zahl(vorher.text, a) && Zahl(nachher.text, b) && std::fabs(a - b) < 0.005;
  }
  return vorher.text == nachher.text || (vorher.kind == ItemKind::Text && !vorher.text.empty() && nachher.text == "1");
}

std::string Zeige(const Anblick& a) {
  if (a.kind == ItemKind::Mark || a.kind == ItemKind::Radio) return a.mark ? "[x]" : "[ ]";
  if (a.kind == ItemKind::Combo) return "line " + std::to_string(a.zeile);
  return "\"" + a.text + "\"";
}

class RundgangTest : public ModulFixture {
 protected:
  // Every form the menu opens: the families of both laws in one case.
  RundgangTest() : ModulFixture(Muster::BeideRechte) {}
  void SetUp() override {
    ModulFixture::SetUp();
    Gebaeude();
    m_vorher = AfxSetUserAgent(&m_person);
  }

  // What the sample case lacks for the round trip to meet every form: a further building of the property valued
  // by its rents (the Einlageblatt), a property valued by the Sachwertverfahren whose buildings are of each of the
  // three 2016 Ausstattungsbogen forms (a dwelling, a building that is none, another kind), and an agricultural
  // return of the law until 2008.
  void Gebaeude() {
    Fall& fall = GetFall();
    ASSERT_EQ(FallModul::StoreDeep(MusterFall::LandUndForstBis2008(fall)), 0);
    PtBase* base = fall.GetBase();
    auto neuesGebaeude = [base](ORMIKBBW2& haus, uint32_t art) {
      auto* g = new ORMIKGebaeude(base);
      g->m_Gebaeudeart = art;
      g->m_Bezugsfertigkeit = PtDate(1995, 1, 1);
      haus.m_setGebaeude.Append(g);
      g->Forget();
    };
    ORMIKBBW2* ertrag = fall.m_setBBW2.At(0);
    ASSERT_NE(ertrag, nullptr);
    neuesGebaeude(*ertrag, 2);
    auto* sachwert = new ORMIKBBW2(base);
    sachwert->m_Plz = "12345";
    sachwert->m_Ort = "Musterstadt";
    sachwert->m_Strasse = "Lindenallee";
    sachwert->m_Hausnummer = "9";
    sachwert->m_Bebauung = 16;
    sachwert->m_Bewertungsverfahren = 4;
    sachwert->m_Grundstuecksart = 1;
    auto* posten = new ERBVermoegensgegenstand(base);
    posten->m_Bezeichnung = "Grundvermögen - Musterstadt,  Lindenallee 9";
    sachwert->m_setVermoegensgegenstand.Append(posten);
    posten->Forget();
    for (uint32_t art : {1u, 8u, 28u}) neuesGebaeude(*sachwert, art);
    fall.m_setBBW2.Append(sachwert);
    sachwert->Forget();
    PtBase::Transaction tx(base);
    ASSERT_EQ(FallModul::StoreDeep(ertrag), 0);
    ASSERT_EQ(FallModul::StoreDeep(sachwert), 0);
    tx.Commit();
  }
  // The walk through page 3 of the agricultural return until 2008 answers each Sondernutzung last with Nein, which
  // deletes its annex: before each road the farms answer Hopfen Ja again, so that the annex has its return.
  void HopfenJa() {
    for (auto* el : GetFall().m_setBBW20.Elements()) {
      auto* hof = static_cast<ORMIKBBW20*>(el);
      MusterFall::HopfenJa(*hof);
      ASSERT_EQ(FallModul::StoreDeep(hof), 0);
    }
  }
  void TearDown() override {
    GetDesk().DiscardAll();
    AfxSetUserAgent(m_vorher);
    ModulFixture::TearDown();
  }

  // A road to forms: a menu row, whose selection chooses line `zeile`, or the session's `open` of record `zeile`.
  struct Weg {
    std::string name;
    std::function<void(RundgangTest&, int zeile)> oeffne;
  };
  std::vector<Weg> Wege() {
    std::vector<Weg> wege;
    for (unsigned long menue : MenueDispatch::Ids(DispatchZeile::Art::Menue))
      wege.push_back({"menu " + std::to_string(menue), [menue](RundgangTest& t, int) {
                        t.GetModul().HandleMainMenu(nullptr, nullptr, static_cast<UINT>(menue));
                      }});
    for (unsigned long work : MenueDispatch::Ids(DispatchZeile::Art::WorkId))
      wege.push_back({"work " + std::to_string(work), [work](RundgangTest& t, int) {
                        PtStringCSet argumente;
                        t.GetModul().HandleWorkId(nullptr, nullptr, work, argumente);
                      }});
    return wege;
  }

  // The form that the road opens on line `zeile`; null when the road has no such line.
  CTSteuerFormView* Oeffne(const Weg& weg, int zeile) {
    m_person.NeuerWeg(zeile);
    std::vector<CDocument*> offen = GetDesk().OpenDocuments();
    weg.oeffne(*this, zeile);
    m_person.m_bOeffnen = false;
    for (CDocument* doc : GetDesk().OpenDocuments())
      if (std::find(offen.begin(), offen.end(), doc) == offen.end()) {
        m_doc = doc;
        return dynamic_cast<CTSteuerFormView*>(Desk::FirstView(doc));
      }
    return nullptr;
  }
  // The page as a person turns to it: its page command, registered or the host's "Seite N" button the document
  // answers (a form may register none, as the old Einlageblatt).
  static void Seite(CTSteuerFormView& view, int seite) {
    const std::vector<UINT>& befehle = view.GetFormularPageCommands();
    if (seite == view.GetPage()) return;
    UINT seitenknopf = kSeite1Befehl + static_cast<UINT>(seite - 1);
    if (static_cast<size_t>(seite) <= befehle.size()) UserInput::Press(view, befehle[static_cast<size_t>(seite - 1)]);
    else if (view.HasCommand(seitenknopf)) UserInput::Press(view, seitenknopf);
    else view.SendMessage(CTSteuerFormView::WM_SHOWPAGE, static_cast<WPARAM>(seite), 0);
  }
  static constexpr UINT kSeite1Befehl = 10902;

  // Types and clicks through the page; what every input item shows afterwards.
  std::map<UINT, Anblick> Fuelle(CTSteuerFormView& view, std::vector<std::string>& fehler, const std::string& wo) {
    for (UINT id : view.GetItemIds()) {
      CNItemBase* item = view.FindItem(id);
      if (!item || !Nutzbar(view, *item)) continue;
      size_t boxen = m_person.m_boxen.size();
      if (const char* text = GueltigerText(item->GetKind())) {
        UserInput::Type(view, id, Maskiert(*item, text).c_str());
      } else if (item->GetKind() == ItemKind::Mark || item->GetKind() == ItemKind::Radio) {
        UserInput::Click(view, id);
      } else if (item->GetKind() == ItemKind::Combo) {
        CComboBox combo = view.GetComboBox(id);
        if (combo.GetCount() > 0) UserInput::Select(view, id, combo.GetCount() > 1 ? 1 : 0, false);
      }
      if (!GetDesk().OpenDocuments().empty() && m_person.m_boxen.size() > boxen)
        fehler.push_back(wo + " item " + std::to_string(id) + " refused its valid text: " + m_person.m_boxen.back());
    }
    std::map<UINT, Anblick> gesehen;
    for (UINT id : view.GetItemIds()) {
      CNItemBase* item = view.FindItem(id);
      if (item && Nutzbar(view, *item) && (GueltigerText(item->GetKind()) || item->GetKind() == ItemKind::Mark ||
                                           item->GetKind() == ItemKind::Radio || item->GetKind() == ItemKind::Combo))
        gesehen[id] = Sieh(*item);
    }
    return gesehen;
  }

  Person m_person;
  UserAgent* m_vorher = nullptr;
  CDocument* m_doc = nullptr;
};

TEST_F(RundgangTest, EveryInputItemOfEveryFormShowsAfterStoreAndReopeningWhatItTook) {
  std::set<std::string> getroffen;
  std::set<const Offen*> getroffenOffen;
  std::vector<std::string> fehler;
  for (const Ausgabe& a : kAusgaben) {
    for (const Weg& weg : Wege()) {
      HopfenJa();
      for (int zeile = 0; zeile < 8; ++zeile) {
        GetFall().m_Stamm.m_Stichtag = a.stichtag;
        GetFall().m_Edition = a.edition;
        CTSteuerFormView* view = Oeffne(weg, zeile);
        if (!view) break;
        std::string layout = view->GetLayoutName().str();
        std::string titel = m_doc->GetTitle().str();
        int seiten = view->GetPageCount();
        GetDesk().CloseAll();
        for (int seite = 1; seite <= seiten; ++seite) {
          std::string wo = std::string(a.name) + " " + weg.name + " line " + std::to_string(zeile) + " " + layout +
                           " page " + std::to_string(seite) + " (" + titel + ")";
          CTSteuerFormView* v = Oeffne(weg, zeile);
          ASSERT_NE(v, nullptr) << wo;
          Seite(*v, seite);
          std::map<UINT, Anblick> gesehen = Fuelle(*v, fehler, wo);
          m_person.m_bOeffnen = true;
          UserInput::Press(*v, 10033);
          size_t boxen = m_person.m_boxen.size();
          GetDesk().CloseAll();
          if (!GetDesk().OpenDocuments().empty() || m_person.m_boxen.size() > boxen) {
            fehler.push_back(wo + ": the form did not close after Store");
            GetDesk().DiscardAll();
          }
          CTSteuerFormView* wieder = Oeffne(weg, zeile);
          ASSERT_NE(wieder, nullptr) << wo << " does not open again";
          Seite(*wieder, seite);
          for (const auto& [id, vorher] : gesehen) {
            CNItemBase* item = wieder->FindItem(id);
            Anblick nachher = item ? Sieh(*item) : Anblick{vorher.kind, "", false, -1};
            if (Gleich(vorher, nachher)) continue;
            if (const Offen* o = OffenerBefund(layout, seite, id)) {
              getroffenOffen.insert(o);
              continue;
            }
            fehler.push_back(wo + " item " + std::to_string(id) + " (" + ItemKindName(vorher.kind) + "): stored " +
                               Zeige(vorher) + ", shows " + Zeige(nachher));
          }
          GetDesk().DiscardAll();
        }
        getroffen.insert(layout);
        for (char& c : layout) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        getroffen.insert(layout);
      }
    }
  }
  std::string liste;
  for (const std::string& f : fehler) liste += f + "\n";
  EXPECT_TRUE(fehler.empty()) << fehler.size() << " items lose what they took:\n" << liste;
  for (const Offen& o : kOffen)
    EXPECT_TRUE(getroffenOffen.count(&o)) << o.layout << " page " << o.seite << " item " << o.item
                                          << " is mended: take it off the list of open findings (" << o.grund << ")";
  for (const std::string& name : CNLayouts::InstalledNames()) {
    if (CNLayouts::Find(name)->form) {
      EXPECT_TRUE(getroffen.count(name)) << name << " is not reached from any menu or open in any edition";
    }
  }
}

}  // namespace
