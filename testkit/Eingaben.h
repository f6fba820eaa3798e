// The hostile and ordinary texts a person types, one table for every reader of typed input, and how a test runs
// them through one kind of item or grid cell as the person types them.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "mfc/CWnd.h"

class ScriptedUser;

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

// The texts one session types into one item or cell, each with whether it is taken.
using Getippt = std::vector<std::pair<const char*, bool>>;

// One kind of item or cell of a form or grid family.
struct Eingabefeld {
  std::string name;
  // The message that refuses a text.
  std::string meldung;
  // What the field holds after the text (in the form of `feld`), none when the text is refused.
  std::function<std::optional<std::string>(const Eingabe&)> soll;
  // Gives the field its value before each session.
  std::function<void()> vorher;
  // The field as `soll` writes it.
  std::function<std::string()> feld;
  // One session: opens the form or dialog, types each text and leaves the item or cell, then stores (OK).
  std::function<void(const Getippt&)> tippe;
};

// Every text of the table, each in a session of its own: a text taken lands exactly as the table says, a refused
// one is told with one message and leaves the field as it was.
void JedeEingabe(ScriptedUser& user, const Eingabefeld& feld);
// A text taken, then one refused in the same session: the refusal is told once and the field holds the first.
void AngenommenDannAbgelehnt(ScriptedUser& user, const Eingabefeld& feld, const char* angenommen, const char* abgelehnt);

// A number as the cell tables compare it: every digit, and "-0" apart from "0".
std::string Zahltext(double wert);
// The table's value of a number cell (`art` ZellenBetrag, or Betrag for a cell without the mask) within lo to hi,
// as Zahltext writes it; none when the cell refuses the text.
std::optional<std::string> ZellenZahl(const Eingabe& e, EingabeArt art, double lo, double hi);
// Types the text into cell (row, col) of the grid in item `grid` and leaves it; the cell then shows the text as
// typed, or, when it is refused, what it showed before.
void TippeInZelle(CWnd& wnd, UINT grid, unsigned long row, unsigned long col, const char* text, bool angenommen);
