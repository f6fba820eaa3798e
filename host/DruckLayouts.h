// The host's report layouts of the product printouts, as its layout files lay them out.
#pragma once
#include <string>

#include "kvprint/RepLayouts.h"

namespace DruckLayouts {

// The layout name the print driver hands the printout of the Anlage Betriebsvermögen.
inline constexpr const char* St12Anlage2 = "ERBSt12Anlage2";

// The layout of the printout of the Anlage Betriebsvermögen under that name: the spacers; the list with its title
// line, titles, sub-list and sum; the sub-list with its titles, row and sum; the row with its label (plain or bold),
// both values and the formula of the pro-rata profit.
void DeclareSt12Anlage2(const std::string& name = St12Anlage2, int seitenhoehe = 60);

// The layout names of the calculation printout until 2008, the acquirer list of the Feststellungserklärung and the
// Erbbaurecht printout.
inline constexpr const char* BBW2Berechnung = "ERBBBW2Berechnung";
inline constexpr const char* BBW1Erwerber = "ERBBBW1Erwerber";
inline constexpr const char* BBWErbbaurecht = "ERBBBWErbbaurecht";

// The calculation printout: the spacers; the body with its title of two lines, the method line (`methode`, its
// fixed text) and the main section with its title, its section and a nested main section (the Erbbaurecht cases);
// the section with its title, its rows (text and value, or two columns; the sum; three columns for the acquirers)
// under a title and, for the Grundstückswert, a nested section. Texts take up to 120 characters.
void DeclareBBW2Berechnung(const std::string& name = BBW2Berechnung, int seitenhoehe = 60,
                           const std::string& methode = "");
// The acquirer list: the spacers; the list with its title of two lines and its lines of four columns, the first
// of three lines (name, street, town).
void DeclareBBW1Erwerber(const std::string& name = BBW1Erwerber, int seitenhoehe = 60);
// The Erbbaurecht printout: the spacers; the list with its title of two lines and its one-column lines.
void DeclareBBWErbbaurecht(const std::string& name = BBWErbbaurecht, int seitenhoehe = 60);

// The printout of the Anlage Anteilsbewertung: the list with its title line, titles and sum line (the three years'
// sums side by side); its line with the label in three widths, three columns plain, bold and underlined, and the
// formula (term, fraction, the fraction in figures and its result).
inline constexpr const char* St18Anlage2 = "ERBSt18Anlage2";
void DeclareSt18Anlage2(const std::string& name = St18Anlage2, int seitenhoehe = 60);

// The printout of the Anlage Aufteilung: the list with its title line, title and sum line; its row with the label
// plain or bold and the two columns.
inline constexpr const char* St13Anlage2 = "ERBSt13Anlage2";
void DeclareSt13Anlage2(const std::string& name = St13Anlage2, int seitenhoehe = 60);

// The lists of the acquirers of the Anlage Betriebsvermögen and of the Anlage Anteilsbewertung and of the sales of
// shares: the list with its title line, its row of columns and the sums.
inline constexpr const char* St12Anlagen = "ERBSt12Anlagen";
inline constexpr const char* St18Erwerber = "ERBSt18Erwerber";
inline constexpr const char* St18Verkaeufe = "ERBSt18Verkaeufe";
void DeclareSt12Anlagen(const std::string& name = St12Anlagen, int seitenhoehe = 60);
void DeclareSt18Erwerber(const std::string& name = St18Erwerber, int seitenhoehe = 60);
void DeclareSt18Verkaeufe(const std::string& name = St18Verkaeufe, int seitenhoehe = 60);

// The agricultural printouts of both laws, one layout each, all of the one tree of their frame: the spacers; "Body"
// with "Titelzeile" (two lines) and "Hauptabschnitt" with its "Titel1" (a group heading), "Titel" and "Abschnitt";
// the section with its "Titel", "Unterabschnitt" and the row "Listzeile" of the Betriebsteil and lease printouts
// until 2008 (its label "Spalte 1" or "Text", then "Spalte 2" to "Spalte 4", "Spalte 3l" and "Wert"); under the subsection every row of
// the table of rows in DruckLayouts.cpp ("Listzeile" with "Text" and "Wert" or "Spalte 1" and "Spalte 2",
// "Listzeile4Sp" and "Listzeile5Sp" with their columns and bold heads, "Summenzeile" with "Summentext" and "Summe",
// and the rows a further printout adds there). Texts take up to 120 characters.
RepLayoutDecl LandUndForstLayout(int seitenhoehe = 60);
inline constexpr const char* BBW202009Berechnung = "ERBBBW202009Berechnung";
inline constexpr const char* BBW202009Bewertung = "ERBBBW202009Bewertung";
inline constexpr const char* BBW202009Aufteilung = "ERBBBW202009Aufteilung";
inline constexpr const char* BBW202009VereinfachteBewertung = "ERBBBW202009VereinfachteBewertung";
void DeclareBBW202009Berechnung(const std::string& name = BBW202009Berechnung, int seitenhoehe = 60);
void DeclareBBW202009Bewertung(const std::string& name = BBW202009Bewertung, int seitenhoehe = 60);
void DeclareBBW202009Aufteilung(const std::string& name = BBW202009Aufteilung, int seitenhoehe = 60);
void DeclareBBW202009VereinfachteBewertung(const std::string& name = BBW202009VereinfachteBewertung,
                                           int seitenhoehe = 60);
inline constexpr const char* BBW20Betriebsteil = "ERBBBW20Betriebsteil";
inline constexpr const char* BBW20Pacht = "ERBBBW20Pacht";
inline constexpr const char* BBW20Berechnung = "ERBBBW20Berechnung";
void DeclareBBW20Betriebsteil(const std::string& name = BBW20Betriebsteil, int seitenhoehe = 60);
void DeclareBBW20Pacht(const std::string& name = BBW20Pacht, int seitenhoehe = 60);
void DeclareBBW20Berechnung(const std::string& name = BBW20Berechnung, int seitenhoehe = 60);
// The Wohnteil printout until 2008: that tree with the method line "Bewertungsverfahren" under "Body", below the
// title line.
inline constexpr const char* BBW20Wohnteil = "ERBBBW20Wohnteil";
void DeclareBBW20Wohnteil(const std::string& name = BBW20Wohnteil, int seitenhoehe = 60);

}  // namespace DruckLayouts
