#include "bench/Heap.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<size_t> g_gehalten{0}, g_spitze{0}, g_anfang{0};

void* Hole(size_t bytes) {
  void* p = std::malloc(bytes ? bytes : 1);
  if (!p) throw std::bad_alloc();
  size_t jetzt = g_gehalten += malloc_usable_size(p);
  size_t spitze = g_spitze.load();
  while (jetzt > spitze && !g_spitze.compare_exchange_weak(spitze, jetzt)) {
  }
  return p;
}

void Gib(void* p) {
  if (!p) return;
  g_gehalten -= malloc_usable_size(p);
  std::free(p);
}
}  // namespace

void* operator new(size_t bytes) { return Hole(bytes); }
void* operator new[](size_t bytes) { return Hole(bytes); }
void operator delete(void* p) noexcept { Gib(p); }
void operator delete[](void* p) noexcept { Gib(p); }
void operator delete(void* p, size_t) noexcept { Gib(p); }
void operator delete[](void* p, size_t) noexcept { Gib(p); }

namespace Heap {
void BeginneSpitze() {
  g_anfang = g_gehalten.load();
  g_spitze = g_anfang.load();
}
size_t Spitze() { return g_spitze - g_anfang; }
}  // namespace Heap
