// The types and sub-types of a building that the building-class and Regelherstellungskosten dialogs offer in
// their combos 20622 and 20620.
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

// Combo 20622 with the blank entry and the table rows from `versatz` + 1 on (entry i is the type i + versatz),
// the building's type selected; a type the list does not offer selects nothing.
template <class Name>
void FuelleTypen(CNFormBase& form, uint32_t art, uint32_t versatz, uint32_t zeilen, Name name) {
  CComboBox combo = form.GetComboBox(20622);
  combo.ResetContent();
  combo.AddString(" ");
  for (uint32_t row = versatz + 1; row < zeilen; ++row) combo.AddString(name(row));
  combo.SetCurSel(art > versatz && art < zeilen ? static_cast<int>(art - versatz) : -1);
}
