/*
 * Replaces the global operator new and delete to keep a running count of held bytes and its
 * highest value, which Spitze reports less the count saved by BeginneSpitze. Hole and Gib both
 * measure a block with malloc_usable_size, so freeing takes off exactly what allocating added. The
 * resident figures come separately from the kernel's files under /proc/self.
 */
#include "bench/Heap.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <new>
#include <string>

namespace {
std::atomic<size_t> g_gehalten{0}, g_spitze{0}, g_anfang{0};
size_t g_residentAnfang = 0;
bool g_residentGemessen = false;

// A line "VmRSS:   1234 kB" of /proc/self/status, in bytes; 0 when there is none.
size_t StatusKilobytes(const std::string& name) {
  std::ifstream status("/proc/self/status");
  for (std::string zeile; std::getline(status, zeile);)
    if (zeile.compare(0, name.size() + 1, name + ":") == 0) return std::stoul(zeile.substr(name.size() + 1)) * 1024;
  return 0;
}

void* Hole(size_t bytes) {
  // malloc(0) may return null, which would look like exhausted memory here.
  void* p = std::malloc(bytes ? bytes : 1);
  if (!p) throw std::bad_alloc();
  size_t jetzt = g_gehalten += malloc_usable_size(p);
  size_t spitze = g_spitze.load();
  // A failed exchange reloads spitze, so the loop ends once this total is stored or another
  // thread's peak is at least as high.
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

void BeginneResident() {
  // Freed pages still resident would raise the starting value and hide later growth that reuses
  // them.
  malloc_trim(0);
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";  // restarts the peak resident set (VmHWM) from the resident set now
  clear.close();
  g_residentGemessen = clear.good();
  g_residentAnfang = StatusKilobytes("VmRSS");
}

size_t ResidentSpitze() {
  if (!g_residentGemessen) return 0;
  size_t spitze = StatusKilobytes("VmHWM");
  return spitze > g_residentAnfang ? spitze - g_residentAnfang : 0;
}
}  // namespace Heap
