// The heap of the benchmark program: every operator new counted, so a benchmark can say the most it held at once.
#pragma once
#include <cstddef>

namespace Heap {
// From now on the peak counts from what is held now.
void BeginneSpitze();
// The most bytes held at once since BeginneSpitze, beyond what was held then.
size_t Spitze();

// The resident set of the process, as the kernel counts it: BeginneResident hands freed heap back and restarts the
// kernel's high-water mark from what is resident now; ResidentSpitze is the most resident since, beyond that, in
// bytes (0 where the kernel does not let the mark be restarted).
void BeginneResident();
size_t ResidentSpitze();
}  // namespace Heap
