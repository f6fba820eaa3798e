// The heap of the benchmark program: every operator new counted, so a benchmark can say the most it held at once.
#pragma once
#include <cstddef>

namespace Heap {
// From now on the peak counts from what is held now.
void BeginneSpitze();
// The most bytes held at once since BeginneSpitze, beyond what was held then.
size_t Spitze();
}  // namespace Heap
