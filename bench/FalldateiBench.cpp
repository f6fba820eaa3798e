// The case file as the case grows: N properties created through the provider, stored again, stored through the
// form's Store (10033) one by one, loaded, and one press of Store on a form of such a case. Each property has one
// building with 3 rent rows, one parcel and its asset item, as a person enters them.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/Sitzung.h"
#include "bench/Verteilung.h"
#include "esbbw2/src/ORMIKBBW2Document.h"
#include "esbbw2/src/ORMIKBBW2FormView.h"
#include "kvform32/UserInput.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKGebaeude.h"
#include "records/ORMIKGrundstueck.h"
#include "records/ORMIKRaum.h"

namespace {
// A folder of its own for the case file, gone with it.
class Ordner {
 public:
  explicit Ordner(const std::string& name)
      : m_pfad(std::filesystem::temp_directory_path() / ("ormik-bench-" + name + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(m_pfad);
    std::filesystem::create_directories(m_pfad);
  }
  ~Ordner() { std::filesystem::remove_all(m_pfad); }
  std::string Datei() const { return (m_pfad / "fall.ormik").string(); }

 private:
  std::filesystem::path m_pfad;
};

// A new property through the provider with what a person enters, stored as the forms store it.
bool NeuesGrundstueck(Sitzung& s, int nummer) {
  ORMIKBBW2* rec = nullptr;
  if (s.GetModul().NewBBW2(rec) != 0 || !rec) return false;
  PtBase* base = s.GetFall().GetBase();
  rec->m_Ort = "Musterstadt";
  rec->m_Strasse = "Gartenweg";
  rec->m_Hausnummer = std::to_string(nummer);
  rec->m_Bebauung = 16;
  rec->m_Bewertungsverfahren = 1;
  rec->m_Grundstuecksart = 2;
  auto* haus = new ORMIKGebaeude(base);
  haus->m_Gebaeudeart = 2;
  haus->m_Bezugsfertigkeit = PtDate(1985, 1, 1);
  for (int i = 0; i < 3; ++i) {
    auto* raum = new ORMIKRaum(base);
    raum->m_AngabeZahl = 70 + i;
    raum->m_objMietermittlung[0].m_AngabeBetrag = 7.0;
    haus->m_setRaum.Append(raum);
    raum->Forget();
  }
  rec->m_setGebaeude.Append(haus);
  haus->Forget();
  auto* parzelle = new ORMIKGrundstueck(base);
  parzelle->m_Grundstuecksflaeche = 640;
  parzelle->m_Bodenrichtwert = 180;
  rec->m_setGrundstueck.Append(parzelle);
  parzelle->Forget();
  return FallModul::StoreDeep(rec) == 0;
}

// A case of N properties in its file.
bool Fuelle(Sitzung& s, const Ordner& ordner, long n) {
  std::string fehler;
  if (!s.GetFall().Anlegen(ordner.Datei(), fehler)) return false;
  for (long i = 0; i < n; ++i)
    if (!NeuesGrundstueck(s, static_cast<int>(i + 1))) return false;
  return true;
}

void BM_GrundstueckeAnlegen(benchmark::State& state) {
  for (auto _ : state) {
    Ordner ordner("anlegen");
    Sitzung s(false);
    std::string fehler;
    if (!s.GetFall().Anlegen(ordner.Datei(), fehler)) state.SkipWithError(fehler.c_str());
    auto start = std::chrono::steady_clock::now();
    for (long i = 0; i < state.range(0); ++i)
      if (!NeuesGrundstueck(s, static_cast<int>(i + 1))) state.SkipWithError("a property was not stored");
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.SetComplexityN(state.range(0));
}

void BM_AllesWiederSpeichern(benchmark::State& state) {
  Ordner ordner("speichern");
  Sitzung s(false);
  if (!Fuelle(s, ordner, state.range(0))) state.SkipWithError("the case was not made");
  for (auto _ : state) {
    ORMIKBBW2Set& set = s.GetFall().m_setBBW2;
    for (long i = 0; i < set.GetNum(); ++i)
      if (FallModul::StoreDeep(set.At(i)) != 0) state.SkipWithError("a property was not stored");
  }
  state.SetComplexityN(state.range(0));
}

void BM_Laden(benchmark::State& state) {
  Ordner ordner("laden");
  {
    Sitzung s(false);
    if (!Fuelle(s, ordner, state.range(0))) state.SkipWithError("the case was not made");
  }
  for (auto _ : state) {
    Sitzung s(false);
    std::string fehler;
    auto start = std::chrono::steady_clock::now();
    if (!s.GetFall().Oeffnen(ordner.Datei(), fehler)) state.SkipWithError(fehler.c_str());
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.SetComplexityN(state.range(0));
}

// Every property of the case opened in its form and stored with Store (10033), as a person goes through them.
void BM_JedesFormularSpeichern(benchmark::State& state) {
  Ordner ordner("formular");
  Sitzung s(false);
  if (!Fuelle(s, ordner, state.range(0))) state.SkipWithError("the case was not made");
  s.GetFall().m_Stamm.m_Stichtag = PtDate(2010, 3, 15);
  std::string warum;
  for (auto _ : state) {
    ORMIKBBW2Set& set = s.GetFall().m_setBBW2;
    for (long i = 0; i < set.GetNum(); ++i) {
      s.GetModul().m_objAktBBW2 = set.At(i);
      CDocument* doc = s.GetDesk().Open(RUNTIME_CLASS(ORMIKBBW2Document), RUNTIME_CLASS(ORMIKBBW2FormView));
      CView* view = Desk::FirstView(doc);
      if (!view || !UserInput::Press(*view, 10033, &warum)) state.SkipWithError("the form did not store");
      s.GetDesk().Close(doc);
    }
  }
  state.SetComplexityN(state.range(0));
}

// One press of Store on the form of a property in the middle of the case.
void BM_SpeichernDruecken(benchmark::State& state) {
  Ordner ordner("druecken");
  Sitzung s(false);
  if (!Fuelle(s, ordner, state.range(0))) state.SkipWithError("the case was not made");
  s.GetFall().m_Stamm.m_Stichtag = PtDate(2010, 3, 15);
  s.GetModul().m_objAktBBW2 = s.GetFall().m_setBBW2.At(state.range(0) / 2);
  CDocument* doc = s.GetDesk().Open(RUNTIME_CLASS(ORMIKBBW2Document), RUNTIME_CLASS(ORMIKBBW2FormView));
  CView* view = Desk::FirstView(doc);
  if (!view) {
    state.SkipWithError("the form did not open");
    return;
  }
  std::vector<double> zeiten;
  std::string warum;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    bool gedrueckt = UserInput::Press(*view, 10033, &warum);
    auto ende = std::chrono::steady_clock::now();
    if (!gedrueckt) {
      state.SkipWithError(warum.c_str());
      break;
    }
    zeiten.push_back(std::chrono::duration<double, std::micro>(ende - start).count());
  }
  MeldeVerteilung(state, std::move(zeiten));
  state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_GrundstueckeAnlegen)->Arg(1000)->Arg(10000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllesWiederSpeichern)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JedesFormularSpeichern)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Laden)->Arg(1000)->Arg(10000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpeichernDruecken)->Arg(1000)->Arg(10000)->Iterations(1000)->Unit(benchmark::kMicrosecond);
}  // namespace
