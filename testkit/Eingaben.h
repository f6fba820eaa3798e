// The hostile and ordinary texts a person types, one table for every reader of typed input, and how a test runs
// them through one kind of item or grid cell as the person types them.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "testkit/ScriptedUser.h"

// The kinds of items (amount, whole number, percentage, date, year, share on the forms of the Anlage Grundstückswert)
// and of grid cells that read a text differently from the item of their kind: an amount cell with the mask ".," also
// takes the "C" form with one point, a date cell takes "0.0.0" as the empty date.
enum EingabeArt { Betrag, Ganzzahl, Prozent, Datum, Jahr, Anteil, ItemArten, ZellenBetrag = ItemArten, ZellenDatum,
                  EingabeArten };

// One text and what each kind makes of it: the field's value (an amount or percentage as "%.2f" for items, exactly
// for cells; a date as "dd.mm.yyyy"; a share as "Zähler/Nenner" over the Nenner 4), or nullptr when it is refused.
struct Eingabe {
  const char* text;
  const char* feld[EingabeArten];
};

extern const std::vector<Eingabe> kEingaben;

// One kind of cell of a grid family: cell (row, col) of the grid in item `grid`.
struct Zellenfeld {
  std::string name;
  // The message that refuses a text.
  std::string meldung;
  // What the field holds after the text (in the form of `feld`), none when the cell refuses it.
  std::function<std::optional<std::string>(const Eingabe&)> soll;
  // Gives the field its value before each session.
  std::function<void()> vorher;
  // The field behind the cell, as `soll` writes it.
  std::function<std::string()> feld;
  UINT grid;
  unsigned long row, col;
  // Opens the grid's dialog as the person does, who then follows the script in it.
  std::function<void(ScriptedUser::DialogScript)> oeffne;
};

// Every text of the table, each in a session of its own ending with OK: a text taken lands exactly as the table
// says, a refused one is told with one message, the cell shows again what it showed before, and the field stays.
void JedeEingabe(ScriptedUser& user, const Zellenfeld& zelle);
// A text taken, then one refused in the same session: the refusal is told once, the cell shows the first text again
// and OK writes it.
void AngenommenDannAbgelehnt(ScriptedUser& user, const Zellenfeld& zelle, const char* angenommen, const char* abgelehnt);

// The table's value of a kind as it stands there; none when that kind refuses the text.
std::optional<std::string> Spalte(const Eingabe& e, EingabeArt art);
// A number as the cell tables compare it: every digit, and "-0" apart from "0".
std::string Zahltext(double wert);
// The table's value of a number cell (`art` ZellenBetrag, or Betrag for a cell without the mask, Ganzzahl for a
// whole-number cell) within lo to hi, as Zahltext writes it; none when the cell refuses the text.
std::optional<std::string> ZellenZahl(const Eingabe& e, EingabeArt art, double lo, double hi);
