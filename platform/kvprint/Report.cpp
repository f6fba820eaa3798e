#include "kvprint/Report.h"

#include "kvprint/RepLayouts.h"

namespace {
void SammleTexte(const _RepObj& obj, const std::string& name, std::vector<RepText>& texte) {
  if (!obj.GetText().empty()) texte.push_back({name, obj.GetOrdnung(), obj.GetText()});
  for (const auto& child : obj.GetChildren()) {
    SammleTexte(*child, name.empty() ? child->GetName() : name + "/" + child->GetName(), texte);
  }
}

// The texts of the object's tree outside the branch `ausser`, which goes onto the page on its own.
void SammleTexteAusser(const _RepObj& obj, const _RepObj* ausser, const std::string& name, std::vector<RepText>& texte) {
  if (&obj == ausser) return;
  if (!obj.GetText().empty()) texte.push_back({name, obj.GetOrdnung(), obj.GetText()});
  for (const auto& child : obj.GetChildren())
    SammleTexteAusser(*child, ausser, name.empty() ? child->GetName() : name + "/" + child->GetName(), texte);
}

// A text anywhere in the object's tree, leaving out the branch `ausser`.
bool HatText(const _RepObj& obj, const _RepObj* ausser) {
  if (&obj == ausser) return false;
  if (!obj.GetText().empty()) return true;
  for (const auto& child : obj.GetChildren()) {
    if (HatText(*child, ausser)) return true;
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

bool Report::Platziere(_RepObj& obj, int flag) {
  RepSeite& seite = AktuelleSeite();
  std::vector<RepText> texte;
  SammleTexte(obj, "", texte);
  // Empty content takes no room.
  if (flag != 0 && texte.empty()) return true;

  // An object whose lines came onto the page with a child placed before it takes no further room.
  int eigen = m_geoeffnet.count(&obj) ? 0 : obj.GetHoehe();
  int bedarf = eigen;
  std::vector<std::pair<_RepObj*, const _RepObj*>> oeffnen;  // parent and the branch below it being placed
  // A parent's lines come onto the page with its first placed child, when it has texts of its own: texts in
  // its tree outside the branch that leads to the placed object.
  const _RepObj* zweig = &obj;
  for (_RepObj* a = obj.GetParent(); a && a != this; zweig = a, a = a->GetParent()) {
    if (m_geoeffnet.count(a) || !HatText(*a, zweig)) continue;
    bedarf += a->GetHoehe();
    oeffnen.push_back({a, zweig});
  }
  if (m_nBelegt + bedarf > m_nSeitenhoehe) {
    m_bKomplett = false;
    seite.aufrufe.push_back("passt nicht " + obj.GetPfad());
    return false;
  }
  // An opened parent's own lines (a section's title) go onto the page now, above what opened it, so that
  // clearing the section later cannot take them off the page.
  for (auto it = oeffnen.rbegin(); it != oeffnen.rend(); ++it) {
    auto [parent, zweig] = *it;
    std::vector<RepText> eigene;
    SammleTexteAusser(*parent, zweig, "", eigene);
    seite.objekte.push_back({parent->GetPfad(), parent->GetOrdnung(), flag, m_nBelegt, parent->GetHoehe(), std::move(eigene)});
    m_nBelegt += parent->GetHoehe();
    LeereTexteAusser(*parent, zweig);
    m_geoeffnet.insert(parent);
  }
  seite.objekte.push_back({obj.GetPfad(), obj.GetOrdnung(), flag, m_nBelegt, eigen, std::move(texte)});
  m_nBelegt += eigen;
  m_geoeffnet.erase(&obj);
  obj.LeereTexte();
  return true;
}
