#include "kvprint/Report.h"

#include <algorithm>

#include "kvprint/RepLayouts.h"
#include "kvprint/RepZeilen.h"

namespace {
bool IstUnter(const _RepObj* obj, const _RepObj& oben) {
  for (; obj; obj = obj->GetParent()) {
    if (obj == &oben) return true;
  }
  return false;
}
}  // namespace

Report::Report() : RepObj("", 0, nullptr, nullptr), m_nSeitenhoehe(RepLayouts::StandardSeitenhoehe) {
  m_pReport = this;
}

Report::~Report() = default;

int Report::Error(int code) {
  m_nStatus = code;
  m_transkript.fehler.push_back("Fehler " + std::to_string(code));
  return code;
}

void Report::LadeLayout(const RepLayoutDecl* decl) {
  if (!decl) {
    m_bOffen = true;
    return;
  }
  RemoveChildren();
  m_bOffen = decl->offen;
  SetSeitenhoehe(decl->seitenhoehe);
  for (const RepObjDecl& o : decl->objekte) Erzeuge(*this, o);
}

void Report::Erzeuge(_RepObj& parent, const RepObjDecl& decl) {
  RepObj* obj = parent.AddChild(decl.name, decl.hoehe);
  obj->m_festText = decl.text;
  obj->m_nBreite = decl.breite;
  obj->m_nZeile = decl.zeile;
  for (const RepObjDecl& k : decl.kinder) Erzeuge(*obj, k);
}

RepSeite& Report::AktuelleSeite() {
  if (!m_bSeiteOffen) BeginnePage();
  return m_seite;
}

void Report::BeginnePage() {
  if (m_bSeiteOffen) SchliessePage();
  m_seite = RepSeite{};
  m_seite.nummer = static_cast<int>(m_transkript.seiten.size()) + 1;
  m_geoeffnet.clear();
  m_bUnplatzierbar = false;
  m_nBelegt = 0;
  m_bKomplett = true;
  m_bSeiteOffen = true;
}

bool Report::SchliessePage() {
  if (!m_bSeiteOffen) return false;
  m_bSeiteOffen = false;
  m_seite.komplett = m_bKomplett;
  bool inhalt = m_seite.HatInhalt();
  // A page routine that is called once more after the body completed places nothing: no empty page for it.
  if (inhalt || m_transkript.seiten.empty()) m_transkript.seiten.push_back(std::move(m_seite));
  return inhalt;
}

void Report::LeereTexteAusser(_RepObj& obj, const _RepObj* ausser) {
  if (&obj == ausser) return;
  obj.m_text.clear();
  for (auto& child : obj.m_children) LeereTexteAusser(*child, ausser);
}

void Report::Protokolliere(const std::string& aufruf) { AktuelleSeite().aufrufe.push_back(aufruf); }

int Report::PrintPage(int, int) {
  AktuelleSeite().ausgegeben = true;
  return 1;
}

void Report::Sammle(const _RepObj& obj, const std::string& name, const Auswahl& a, bool fest,
                    std::vector<RepText>& texte) const {
  if (&obj == a.ausser) return;
  if (!obj.m_text.empty()) {
    texte.push_back({name, obj.GetOrdnung(), obj.m_text, false, obj.GetBreite(), obj.m_nZeile});
  } else if (fest && !obj.m_festText.empty()) {
    std::vector<int> ordnung = obj.GetOrdnung();
    bool zeigen = true;
    if (a.grenze && a.seite < 0) zeigen = ordnung < *a.grenze;
    if (a.grenze && a.seite > 0) {
      bool imZweig = ordnung.size() >= a.grenze->size() && std::equal(a.grenze->begin(), a.grenze->end(), ordnung.begin());
      zeigen = ordnung > *a.grenze && !imZweig;
    }
    if (zeigen) texte.push_back({name, std::move(ordnung), obj.m_festText, true, obj.GetBreite(), obj.m_nZeile});
  }
  for (const auto& child : obj.m_children) {
    // A child that the printout places by itself shows its fixed texts with its own placements.
    bool kindFest = fest && !m_eigenPlatziert.count(child.get());
    Sammle(*child, name.empty() ? child->m_name : name + "/" + child->m_name, a, kindFest, texte);
  }
}

void Report::Vergiss(const _RepObj& obj) {
  for (auto it = m_geoeffnet.begin(); it != m_geoeffnet.end();) {
    it = IstUnter(it->first, obj) ? m_geoeffnet.erase(it) : std::next(it);
  }
}

bool Report::Platziere(_RepObj& obj, int flag) {
  RepSeite& seite = AktuelleSeite();
  m_eigenPlatziert.insert(&obj);
  auto offen = m_geoeffnet.find(&obj);
  bool istOffen = offen != m_geoeffnet.end();
  // An object whose lines came onto the page with a child placed before it adds its closing texts now: the fixed
  // ones after that child, and every text set since.
  std::vector<RepText> texte;
  Auswahl eigen;
  if (istOffen) eigen = {nullptr, &offen->second.zweig, 1};
  Sammle(obj, "", eigen, true, texte);
  // Empty content takes no room.
  if (flag != 0 && texte.empty()) {
    Vergiss(obj);
    return true;
  }
  int zeilen = RepZeilen::Anzahl(texte);
  int bedarf = istOffen ? std::max(0, zeilen - offen->second.frei) : std::max(obj.GetHoehe(), zeilen);

  // A parent's lines come onto the page with its first placed child, when it has texts of its own: texts set in its
  // tree outside the branch that leads to the placed object, and the fixed texts that stand before that branch.
  struct Oeffnung {
    _RepObj* parent;
    const _RepObj* zweig;
    std::vector<RepText> texte;
    int hoehe;
  };
  std::vector<Oeffnung> oeffnen;
  int zusatz = 0;
  const _RepObj* zweig = &obj;
  for (_RepObj* a = obj.GetParent(); a && a != this; zweig = a, a = a->GetParent()) {
    if (m_geoeffnet.count(a)) continue;
    std::vector<int> grenze = zweig->GetOrdnung();
    std::vector<RepText> t;
    Sammle(*a, "", {zweig, &grenze, -1}, true, t);
    if (t.empty()) continue;
    int hoehe = std::max(a->GetHoehe(), RepZeilen::Anzahl(t));
    zusatz += hoehe;
    oeffnen.push_back({a, zweig, std::move(t), hoehe});
  }
  if (m_nBelegt + bedarf + zusatz > m_nSeitenhoehe) {
    m_bKomplett = false;
    // Nothing before it on the page: no later page offers more room.
    if (!seite.HatInhalt()) m_bUnplatzierbar = true;
    seite.aufrufe.push_back("passt nicht " + obj.GetPfad());
    return false;
  }
  // An opened parent's own lines (a section's title) go onto the page now, above what opened it, so that
  // clearing the section later cannot take them off the page.
  for (auto it = oeffnen.rbegin(); it != oeffnen.rend(); ++it) {
    int eigeneZeilen = RepZeilen::Anzahl(it->texte);
    seite.objekte.push_back({it->parent->GetPfad(), it->parent->GetOrdnung(), flag, m_nBelegt, it->hoehe, std::move(it->texte)});
    m_nBelegt += it->hoehe;
    LeereTexteAusser(*it->parent, it->zweig);
    m_geoeffnet[it->parent] = {it->hoehe - eigeneZeilen, it->zweig->GetOrdnung()};
  }
  seite.objekte.push_back({obj.GetPfad(), obj.GetOrdnung(), flag, m_nBelegt, bedarf, std::move(texte)});
  m_nBelegt += bedarf;
  obj.LeereTexte();
  // Placed whole: printing it again (re-titled) starts it anew.
  Vergiss(obj);
  return true;
}
