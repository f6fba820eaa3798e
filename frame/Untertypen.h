// The sub-types of a building that the building-class and Regelherstellungskosten dialogs offer in combo 20620.
#pragma once
#include "kvform32/CNFormBase.h"

// Entry i + 1 of the combo (entry 0 is empty) is ORMIKGebaeude::m_GebaeudeartDetail i + 1.
inline constexpr const char* UntertypenHaus2009[] = {
    "Dachgeschoss ausgebaut mit Keller",        "Dachgeschoss nicht ausgebaut mit Keller", "Flachdach mit Keller",
    "Dachgeschoss ausgebaut ohne Keller",       "Dachgeschoss nicht ausgebaut ohne Keller", "Flachdach ohne Keller"};
inline constexpr const char* UntertypenVerwaltung2009[] = {
    "Verwaltungsgebäude ein- bis zweigeschossig nicht unterkellert", "Verwaltungsgebäude zwei- bis fünfgeschossig",
    "Verwaltungsgebäude sechs- und mehrgeschossig"};
inline constexpr const char* UntertypenWohnungseigentum2016[] = {"Wohnungseigentum in Häusern mit bis zu 6 WE",
                                                                 "Wohnungseigentum in Häusern mit 7 bis 20 WE",
                                                                 "Wohnungseigentum in Häusern mit mehr als 20 WE"};
inline constexpr const char* UntertypenHaus2016[] = {
    "Keller mit EG, DG ausgebaut",           "Keller mit EG, DG nicht ausgebaut",
    "Keller mit EG, flaches Dach",           "Keller mit EG und OG, DG ausgebaut",
    "Keller mit EG und OG, DG nicht ausgebaut", "Keller mit EG und OG, flaches Dach",
    "Kein Keller mit EG, DG ausgebaut",      "Kein Keller mit EG, DG nicht ausgebaut",
    "Kein Keller mit EG, flaches Dach",      "Kein Keller mit EG und OG, DG ausgebaut",
    "Kein Keller mit EG und OG, DG nicht ausgebaut", "Kein Keller mit EG und OG, flaches Dach"};

// Combo 20620 of a form: enabled when the sub-types apply, then refilled with the empty entry and the sub-types;
// otherwise its entries stay and `auswahlWennAus` is selected (-1: none).
template <int N>
void FuelleUntertypen(CNFormBase& form, bool enabled, const char* const (&texte)[N], int auswahlWennAus) {
  form.EnableFormItem(20620, enabled);
  CComboBox combo = form.GetComboBox(20620);
  if (!enabled) {
    combo.SetCurSel(auswahlWennAus);
    return;
  }
  combo.ResetContent();
  combo.AddString("");
  for (const char* text : texte) combo.AddString(text);
}
