// What the dialogs opened from the Anlage Anteilsbewertung's form reach through their document.
#pragma once

class CNDialog;
class ORMIKSt18;
class ORMIKSt18Document;

// The dialog's document when it is an Anlage Anteilsbewertung, else null.
ORMIKSt18Document* St18Dokument(const CNDialog& dlg);
// Its record; null without one.
ORMIKSt18* St18Datensatz(const CNDialog& dlg);
// Each view of that document exchanges its page (TRUE: into the record). 0.
int St18AnsichtenAustauschen(const CNDialog& dlg, int bSaveAndValidate);
