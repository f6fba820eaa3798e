// A new property of a case, made with Neu and its kind chosen in the kind-of-property dialog, as a tax adviser
// starts one; its record, main building and stored asset item.
#pragma once
#include <functional>

#include "frame/grundbesitz/BBW2ItemIds.h"
#include "esbbw2/src/ORMIKBBW22016Document.h"
#include "esbbw2/src/ORMIKBBW22016FormView.h"
#include "esbbw2/tests/BBW2FormViewFixture.h"
#include "frame/MenueDispatch.h"
#include "records/ERBVermoegensgegenstand.h"

class BBW2NeuFixture : public BBW2FormViewFixture {
 protected:
  // The combo indexes of the kind-of-property dialog and its method radios.
  static constexpr int kEinfamilienhaus = 0, kMietwohngrundstueck = 1, kWohnungseigentum = 2, kTeileigentum = 4,
                       kGeschaeftsgrundstueck = 5;
  // The same in the list of the 2016 forms.
  static constexpr int kMietwohngrundstueck2016 = 4, kGeschaeftsgrundstueck2016 = 11;
  static constexpr UINT kErtragswert = 22222, kVergleichswert = 22232, kSachwert = 22231;

  // A new property of a case of that Stichtag, made with Neu in the form of the case's edition as the menu opens
  // it, its kind and method chosen in its dialog (the methods open on the dialog's second opening; `art` is the
  // entry of that dialog's list), with `imDialog` typing what else the dialog asks; one parcel as the land-value
  // sheet leaves it (page 1 only shows parcels).
  ORMIKBBW2FormView& Neu(const PtDate& stichtag, int art, UINT verfahren, int32_t flaeche, double bodenrichtwert,
                         std::function<void(CDialog&)> imDialog = {}) {
    GetFall().m_Stamm.m_Stichtag = stichtag;
    m_neu = nullptr;
    EXPECT_EQ(GetModul().NewBBW2(m_neu), 0);
    GetModul().m_objAktBBW2 = m_neu;
    const bool ausgabe2016 = MenueDispatch::Ausgabe2016(GetModul());
    m_doc = dynamic_cast<ORMIKBBW2Document*>(
        ausgabe2016 ? GetDesk().Open(RUNTIME_CLASS(ORMIKBBW22016Document), RUNTIME_CLASS(ORMIKBBW22016FormView))
                    : GetDesk().Open(RUNTIME_CLASS(ORMIKBBW2Document), RUNTIME_CLASS(ORMIKBBW2FormView)));
    auto& view = *dynamic_cast<ORMIKBBW2FormView*>(Desk::FirstView(m_doc));
    // The methods open once the kind is chosen, at the latest on the dialog's next opening.
    auto waehle = [&](CDialog& d) {
      auto& form = dynamic_cast<CNFormBase&>(d);
      if (form.FindItem(verfahren)->IsEnabled() && !form.GetXItemMark(verfahren)) ClickOn(d, verfahren);
    };
    User().ExpectDialog("Auswahl der Grundstücksart", [&](CDialog& d) {
      ClickOn(d, 22190);  // bebaut
      SelectRow(d, 20622, art);
      waehle(d);
      PressButton(d, IDOK);
    });
    PressButton(view, 10441);
    User().ExpectDialog("Auswahl der Grundstücksart", [&](CDialog& d) {
      waehle(d);
      if (imDialog) imDialog(d);
      PressButton(d, IDOK);
    });
    PressButton(view, 10441);
    auto* p = NeuerDatensatz<ORMIKGrundstueck>(GetFall().GetBase());
    p->m_Grundstuecksflaeche = flaeche;
    p->m_Bodenrichtwert = bodenrichtwert;
    p->Store(1, 0);
    m_neu->m_setGrundstueck.Append(p);
    return view;
  }

  // Page 1: the year of Bezugsfertigkeit (which creates the main building); page 2: one rent row of area × rate
  // with its agreed rent.
  static void Gebaeude(ORMIKBBW2FormView& view, const char* baujahr, const char* flaeche, const char* satz,
                       const char* vereinbart) {
    Baujahr(view, baujahr);
    GoTo(view, 2);
    TypeInto(view, BBW2ItemIds::MietzeileIds(1)[BBW2ItemIds::kAngabeZahl], flaeche);
    TypeInto(view, BBW2ItemIds::MietzeileIds(1)[BBW2ItemIds::kMietAngabeBetrag], satz);
    TypeInto(view, BBW2ItemIds::MietzeileIds(1)[BBW2ItemIds::kVereinbarteMiete], vereinbart);
  }

  static void Baujahr(ORMIKBBW2FormView& view, const char* baujahr) {
    GoTo(view, 1);
    TypeInto(view, 22260, baujahr);
  }

  ORMIKBBW2& Neu() { return *m_neu; }
  ORMIKGebaeude& Haupthaus() { return *m_neu->m_setGebaeude.At(0); }

  // The stored asset item's value; not known gives -1.
  double Posten() {
    ERBVermoegensgegenstand* item = m_neu->m_setVermoegensgegenstand.At(0);
    EXPECT_NE(item, nullptr);
    if (!item) return -2;
    EXPECT_TRUE(item->IsStored());
    return item->IsNichtBekannt(&item->m_Wert) ? -1 : item->m_Wert;
  }

 private:
  ORMIKBBW2* m_neu = nullptr;
  ORMIKBBW2Document* m_doc = nullptr;
};

