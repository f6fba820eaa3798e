// Field lookups by address, as every "not known" flag of a calculation makes them: a building's flags set and read.
#include <benchmark/benchmark.h>

#include "records/ORMIKGebaeude.h"

namespace {
void BM_NichtBekanntSetzenUndLesen(benchmark::State& state) {
  ORMIKGebaeude haus(nullptr);
  for (auto _ : state) {
    for (int i = 0; i < state.range(0); ++i) {
      haus.SetNichtBekannt(&haus.m_Alter, (i & 1) != 0);
      benchmark::DoNotOptimize(haus.IsNichtBekannt(&haus.m_Alter));
    }
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_NichtBekanntSetzenUndLesen)->RangeMultiplier(10)->Range(1000, 100000)->Complexity();
}  // namespace
