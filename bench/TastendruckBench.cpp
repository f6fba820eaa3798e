// One keystroke in the Anlage Grundstückswert as the scripted person types it: an amount typed into the rate of a
// rent row and the item left (EN_CHANGE, 7286), the property recalculated, the results shown. The property has 1 or
// 20 buildings of 10 rent rows each.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "bench/Sitzung.h"
#include "bench/Verteilung.h"
#include "esbbw20/src/ORMIKBBW20Document.h"
#include "esbbw20/src/ORMIKBBW20FormView.h"
#include "esbbw202009/src/ORMIKBBW202009Document.h"
#include "esbbw202009/src/ORMIKBBW202009FormView.h"
#include "esbbw2/src/ORMIKBBW2Document.h"
#include "esbbw2/src/ORMIKBBW2FormView.h"
#include "frame/grundbesitz/BBW2ItemIds.h"
#include "kvform32/UserInput.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKBBW20.h"
#include "records/ORMIKBBW202009.h"
#include "records/ORMIKBBW202009Set.h"
#include "records/ORMIKBBW20Set.h"
#include "records/ORMIKGebaeude.h"
#include "records/ORMIKRaum.h"

namespace {
constexpr int kMietzeilen = 10;

void ErgaenzeMietzeilen(Fall& fall, ORMIKGebaeude& haus) {
  while (haus.m_setRaum.GetNum() < kMietzeilen) {
    auto* raum = new ORMIKRaum(fall.GetBase());
    raum->m_AngabeZahl = 50;
    raum->m_objMietermittlung[0].m_AngabeBetrag = 6.5;
    haus.m_setRaum.Append(raum);
    raum->Forget();
  }
}

// Keystroke n types the text into the item `taste(n)` names and leaves it; each is timed alone.
template <class Taste>
void Tippe(benchmark::State& state, CView& view, Taste taste) {
  std::vector<double> zeiten;
  zeiten.reserve(static_cast<size_t>(state.max_iterations));
  std::string warum;
  long n = 0;
  for (auto _ : state) {
    const auto [id, text] = taste(n);
    auto start = std::chrono::steady_clock::now();
    bool getippt = UserInput::Type(view, id, text, &warum);
    auto ende = std::chrono::steady_clock::now();
    if (!getippt) {
      state.SkipWithError(warum.c_str());
      break;
    }
    zeiten.push_back(std::chrono::duration<double, std::micro>(ende - start).count());
    ++n;
  }
  MeldeVerteilung(state, std::move(zeiten));
  state.SetComplexityN(state.range(0));
}

void BM_Tastendruck(benchmark::State& state) {
  Sitzung s(true);
  Fall& fall = s.GetFall();
  fall.m_Stamm.m_Stichtag = PtDate(2010, 3, 15);
  ORMIKBBW2* haus = fall.m_setBBW2.At(0);
  ErgaenzeMietzeilen(fall, *haus->m_setGebaeude.At(0));
  while (haus->m_setGebaeude.GetNum() < state.range(0)) {
    auto* weiteres = new ORMIKGebaeude(fall.GetBase());
    weiteres->m_Gebaeudeart = 2;
    weiteres->m_Bezugsfertigkeit = PtDate(1990, 1, 1);
    ErgaenzeMietzeilen(fall, *weiteres);
    haus->m_setGebaeude.Append(weiteres);
    weiteres->Forget();
  }
  s.GetModul().m_objAktBBW2 = haus;
  CDocument* doc = s.GetDesk().Open(RUNTIME_CLASS(ORMIKBBW2Document), RUNTIME_CLASS(ORMIKBBW2FormView));
  CView* view = Desk::FirstView(doc);
  if (!view) {
    state.SkipWithError("the form did not open");
    return;
  }
  std::string warum;
  if (!UserInput::Press(*view, 10903, &warum)) {  // page 2: the rent rows
    state.SkipWithError(warum.c_str());
    return;
  }
  Tippe(state, *view, [](long n) {
    UINT id = BBW2ItemIds::MietzeileIds(static_cast<int>(n % kMietzeilen) + 1)[BBW2ItemIds::kMietAngabeBetrag];
    return std::pair{id, (n / kMietzeilen) % 2 ? "7,25" : "7,00"};
  });
}
BENCHMARK(BM_Tastendruck)->Arg(1)->Arg(20)->Iterations(10000)->Unit(benchmark::kMicrosecond);

// One keystroke in the agricultural return from 2009: an area of page 2 typed and left, page 2 read, the record
// calculated once (its area totals and livestock units), the two totals shown. The case has 1 or 20 such returns.
void BM_TastendruckLaFo09(benchmark::State& state) {
  Sitzung s(true);
  Fall& fall = s.GetFall();
  fall.m_Stamm.m_Stichtag = PtDate(2012, 1, 1);
  while (fall.m_setBBW202009.GetNum() < state.range(0)) {
    auto* hof = new ORMIKBBW202009(fall.GetBase());
    fall.m_setBBW202009.Append(hof);
    hof->Forget();
  }
  s.GetModul().m_objAktBBW202009 = fall.m_setBBW202009.At(0);
  CDocument* doc = s.GetDesk().Open(RUNTIME_CLASS(ORMIKBBW202009Document), RUNTIME_CLASS(ORMIKBBW202009FormView));
  CView* view = Desk::FirstView(doc);
  std::string warum;
  if (!view || !UserInput::Press(*view, 10903, &warum)) {  // page 2: landwirtschaftliche Nutzung
    state.SkipWithError(view ? warum.c_str() : "the form did not open");
    return;
  }
  Tippe(state, *view, [](long n) { return std::pair{UINT{15470}, n % 2 ? "12,5" : "13"}; });
}
BENCHMARK(BM_TastendruckLaFo09)->Arg(1)->Arg(20)->Iterations(10000)->Unit(benchmark::kMicrosecond);

// One keystroke in the agricultural return until 2008: the rent amount of a row of page 1 typed and left, the row's
// rent shown and the record calculated once. The case has 1 or 20 such returns, each with the nine rent rows of 2007.
void BM_TastendruckBBW20(benchmark::State& state) {
  Sitzung s(true);
  Fall& fall = s.GetFall();
  fall.m_Stamm.m_Stichtag = PtDate(2008, 3, 15);
  while (fall.m_setBBW20.GetNum() < state.range(0)) {
    auto* hof = new ORMIKBBW20(fall.GetBase());
    fall.m_setBBW20.Append(hof);
    hof->Forget();
  }
  s.GetModul().m_objAktBBW20 = fall.m_setBBW20.At(0);
  CDocument* doc = s.GetDesk().Open(RUNTIME_CLASS(ORMIKBBW20Document), RUNTIME_CLASS(ORMIKBBW20FormView));
  CView* view = Desk::FirstView(doc);
  if (!view) {
    state.SkipWithError("the form did not open");
    return;
  }
  // The amounts of rent rows 0 to 4 of page 1.
  Tippe(state, *view, [](long n) {
    return std::pair{UINT{22572} + 15 * static_cast<UINT>(n % 5), (n / 5) % 2 ? "6,25" : "6,00"};
  });
}
BENCHMARK(BM_TastendruckBBW20)->Arg(1)->Arg(20)->Iterations(10000)->Unit(benchmark::kMicrosecond);
}  // namespace
