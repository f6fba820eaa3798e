// What every real-estate document does with its property: tax office and file number, storing, telling a failure.
#pragma once
#include "win/WinTypes.h"

#include <cstdint>

class CString;
class FormularDimensionMapBase;
class ORMIKApp;
class ORMIKBBW2;
class ORMIKDocument;
class ORMIKErbbaurecht;
class ORMIKGebaeude;
class ORMIKRaumSet;
class PtBase;
struct PtDate;

// The one text that tells the person a property could not be stored.
inline constexpr const char* kGrundstueckNichtGespeichert = "Das Grundstück konnte nicht gespeichert werden.";
void MeldeGrundstueckNichtGespeichert();

// The document's tax office and file number: from 2007 (or without a Stichtag) those of the property's
// Feststellungserklärung, whose empty ones take the case's; before, the case's, unless the property is declared
// in its Feststellungserklärung.
void UpdateFinanzamtAktenzeichen(ORMIKDocument& doc, ORMIKBBW2* bbw2);

// Hands the property to the provider's store and then recalculates and stores its asset item; false (and the
// person told) when the provider could not store it.
bool SpeichereGrundstueck(ORMIKApp& app, ORMIKBBW2& bbw2);

// Adds new rent rows to the building until it holds `zeilen`, each stored at once; false when a store failed (the
// rows are in the building all the same, so that the document's next store writes them).
bool ErgaenzeMietzeilen(ORMIKGebaeude& haus, long zeilen, PtBase* base);
// The same for a set of rent rows whose layout grows in the middle: when the set has a row at index `vor`, `davor`
// new rows go in before it first; then new rows are appended until the set holds `zeilen`.
bool ErgaenzeMietzeilen(ORMIKRaumSet& raeume, long zeilen, PtBase* base, long vor = 0, long davor = 0);

// A remaining term of the Erbbaurecht typed in years becomes its end: the Stichtag that many years later (29
// February gives 28 February in a common year). Nothing without a Stichtag or with an end already given; the term
// is cleared only when a valid end was written. True when it was converted.
bool LaufzeitAlsEnde(ORMIKErbbaurecht& erbbau, const PtDate& stichtag);

// The property number and building number of a print line "… (n/k)": the numbers right after the last "(" and the
// last "/"; false for a line without either sign or without digits after it.
bool DruckzeileNummern(const CString& line, long& nummer, long& gebaeude);
// The number right after the last "(" of a print line "… (n)"; false without that sign or without digits after it.
bool DruckzeileNummer(const CString& line, long& nummer);
// The print line of building `gebaeude` of property `nummer`: "Ort[, Straße Nr] Nr. gebaeude (nummer/gebaeude)".
CString Druckzeile(const ORMIKBBW2& bbw2, long nummer, long gebaeude);
// The same for sheet `blatt` of the record `nummer` at the location `lage`: "lage Nr. blatt (nummer/blatt)".
CString Druckzeile(const CString& lage, long nummer, long blatt);

// OnStoreObject of a property's form: 1 when the property was stored (the document then unmodified); 0 without a
// property or app, or when the store failed (the person told, the document still modified).
int SpeichereGrundstuecksdokument(ORMIKDocument& doc, ORMIKBBW2* bbw2);
// SaveModified of a property's form: a modified form takes its views' data and is stored without a question;
// FALSE when that store failed, so that the form stays open.
BOOL SchliesseGrundstuecksdokument(ORMIKDocument& doc, ORMIKBBW2* bbw2);

// ZeigtDatensatz of the form of one building (position `gebaeude`) of a property: the property (every building when
// `teil` is negative) and the building's own record.
bool ZeigtGebaeude(const ORMIKBBW2* bbw2, int32_t gebaeude, const FormularDimensionMapBase* record, long teil);
// TeilGeloescht of such a form: when the deleted building of its property stood before its own, the form follows its
// building to the position one lower, and its title and items name that position.
void FolgeGebaeude(ORMIKDocument& doc, const ORMIKBBW2* bbw2, int32_t& gebaeude, const FormularDimensionMapBase* record,
                   long teil);
