/*
 * Ties the shared list dialog to the VorabSchuldenListe entry, from which it takes its title, grid
 * and data classes.
 */
#include "esst13/src/ORMIKVorabSchuldenDialog.h"

#include "esst13/src/St13Liste.h"

IMPLEMENT_DYNCREATE(ORMIKVorabSchuldenDialog, ORMIKDialog)

ORMIKVorabSchuldenDialog::ORMIKVorabSchuldenDialog() : ORMIKVorabSchuldenDialog(nullptr, nullptr, nullptr) {}

ORMIKVorabSchuldenDialog::ORMIKVorabSchuldenDialog(ORMIKSt13Document* doc, CWnd* parent, ORMIKVermoegensgegenstandSet* set)
    : ORMIKSt13ListenDialog(VorabSchuldenListe, doc, parent, set) {}
