// The one pattern of the acquirer lists of the Anlage Betriebsvermögen and the Anlage Anteilsbewertung: title, a
// row per acquirer with its name column and further columns, and the sums once, under the last row. What differs between the
// two stands in their rows of the table below.
#pragma once
#include "records/ORMIKErwerber.h"
#include "records/ORMIKErwerberSet.h"
#include "reports/CTORMIKReport.h"

struct ErwerberListe {
  // What differs between the two lists.
  struct Art {
    const char* titel;  // the prefix of "Titelzeile" before the record's name
    bool mitVorname;    // the name column carries ", " and the first name
    // Fills the further columns of a row.
    void (*spalten)(RepObj* zeile, const ORMIKErwerber& e);
    // Sets the sum fields from the shares and amounts of the printed rows.
    void (*summen)(RepObj* liste, double summeAnteile, double summeWert);
  };
  static const Art St12;
  static const Art St18;

  // "Titelzeile" of the list.
  static CString Titel(const Art& art, const PtString& bezeichnung);
  // The name column: the name (with the first name where the list has it), street and place on lines of their own.
  static CString NameSpalte(const Art& art, const ORMIKErwerber& e);
  // The rows from `position` on (CTORMIKReport::DruckeZeilen); a missing row object prints no rows. The running
  // sums of shares and amounts (null: the list has none) grow only by printed rows.
  static bool Zeilen(const Art& art, RepObj* zeile, ORMIKErwerberSet& set, int& position, double& summeAnteile,
                     double* summeWert);
};
