/*
 * Holds the jump lists as constant tables, which a dispatch row hands to the toolbar when its form
 * is opened. A table carries no length, so its reader depends on the closing row. Within a table
 * the rows stand in ascending order of page command, the second value.
 */
#include "frame/JumpListen.h"

// Must stay the last row of every table, or a reader would run past the end. The third value is 1
// here as in the other rows, so it cannot mark the end.
#define JUMPLIST_ENDE {"", 0, 1, 0}

const JumpListEntry JumpListSt12[] = {
    {"Allgemeine Angaben", 10902, 1, 10093},
    {"Rohbetriebsvermögen und Schulden", 10903, 1, 21000},
    {"Schuldposten", 10904, 1, 21305},
    JUMPLIST_ENDE};

// A list without jumps still needs its closing row, so that a reader stops at once.
const JumpListEntry JumpListSt13[] = {JUMPLIST_ENDE};

// Three rows share page command 10903 and differ in their last number, so the page command alone
// does not identify a row.
const JumpListEntry JumpListSt18[] = {
    {"Allgemeine Angaben", 10902, 1, 10093},
    {"Wertermittlung aus Verkäufen", 10903, 1, 11155},
    {"Wertermittlung bei Neugründungen", 10903, 1, 21695},
    {"Schätzung des gemeinen Werts", 10903, 1, 21705},
    JUMPLIST_ENDE};

const JumpListEntry JumpListBBW1[] = {
    {"Lage des Grundstücks / des Betriebs", 10902, 1, 19628},
    {"Voreigentümer / bisheriger Rechtsträger", 10902, 1, 18730},
    {"Bekanntgabe", 10902, 1, 10069},
    {"Erwerber", 10903, 1, 11125},
    JUMPLIST_ENDE};

const JumpListEntry JumpListBBW2[] = {
    {"Lage des Grundstücks", 10902, 1, 10097},
    {"Angaben zum Grund und Boden...", 10902, 1, 11165},
    {"Grundstück im Zustand der Bebauung", 10902, 1, 18390},
    {"Angaben zum Gebäude bei Bewertung...", 10903, 1, 22260},
    {"Sonstige Angaben", 10904, 1, 22210},
    {"Bewertung der Sonderfälle", 10905, 1, 22930},
    {"Gebäude für den Zivilschutz", 10905, 1, 22950},
    {"Verkehrswert", 10905, 1, 22975},
    JUMPLIST_ENDE};

// Both last numbers also occur in JumpListBBW2, but the page command belongs to the form: 22930
// goes with 10905 there and with 10903 here. Rows cannot be copied between tables unchecked.
const JumpListEntry JumpListGebaeude[] = {
    {"Angaben zum Gebäude bei Bewertung...", 10902, 1, 22260},
    {"Bewertung der Sonderfälle", 10903, 1, 22930},
    JUMPLIST_ENDE};

// 17002 stands in two rows with different page commands, so the last number is not unique within a
// table either.
const JumpListEntry JumpListBBW20[] = {
    {"Lage des Grundstücks", 10902, 1, 10097},
    {"Wohnteil", 10902, 1, 17002},
    {"Betriebswohnungen", 10903, 1, 17002},
    {"Sonstige Angaben zum Wohnteil...", 10903, 1, 18426},
    {"Betriebsteil", 10904, 1, 14317},
    {"Sonstige Angaben zum Betriebsteil", 10905, 1, 14421},
    JUMPLIST_ENDE};

const JumpListEntry JumpListBBW20a[] = {
    {"Landwirtschaftliche Nutzung", 10902, 1, 14439},
    {"Weinbauliche Nutzung", 10902, 1, 14455},
    {"Gärtnerische Nutzung", 10902, 1, 14600},
    {"Sonstige Angaben zum Betriebsteil", 10903, 1, 14421},
    {"Weitere Erläuterungen...", 10903, 1, 14750},
    JUMPLIST_ENDE};

const JumpListEntry JumpListBBW20b[] = {
    {"Wohnteil", 10902, 1, 17002},
    {"Betriebswohnungen", 10902, 1, 17002},
    {"Sonstige Angaben zum Wohnteil...", 10903, 1, 18426},
    JUMPLIST_ENDE};
