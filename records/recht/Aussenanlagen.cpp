#include "records/recht/Aussenanlagen.h"

namespace {
// Row 0 is the row of nothing chosen; rows 1 to 29 in the order of the forms' list.
constexpr AussenanlagenSatz kSaetze[AussenanlagenZeilen] = {
    {0, 0},     {65, 70},   {105, 110}, {130, 135}, {100, 105}, {145, 150}, {170, 180}, {130, 135},
    {205, 215}, {280, 295}, {70, 75},   {130, 135}, {160, 170}, {190, 200}, {250, 260}, {310, 325},
    {15, 15},   {45, 45},   {50, 50},   {40, 40},   {55, 60},   {55, 60},   {75, 80},   {100, 105},
    {100, 105}, {130, 135}, {250, 260}, {190, 200}, {500, 525}, {810, 850},
};
constexpr uint32_t kErstesSchwimmbecken = 27;
}  // namespace

std::optional<AussenanlagenSatz> Aussenanlagensatz(uint32_t zeile) {
  if (zeile == 0 || zeile >= AussenanlagenZeilen) return std::nullopt;
  return kSaetze[zeile];
}

int AussenanlagenNutzungsdauer(uint32_t zeile) { return zeile >= kErstesSchwimmbecken ? 30 : 40; }
