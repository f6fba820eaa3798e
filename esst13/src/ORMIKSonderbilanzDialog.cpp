/*
 * Ties ORMIKSt13ListenDialog to the list SonderbilanzListe; the default constructor, needed by
 * IMPLEMENT_DYNCREATE, passes null for document, parent and set.
 */
#include "esst13/src/ORMIKSonderbilanzDialog.h"

#include "esst13/src/St13Liste.h"

IMPLEMENT_DYNCREATE(ORMIKSonderbilanzDialog, ORMIKDialog)

ORMIKSonderbilanzDialog::ORMIKSonderbilanzDialog() : ORMIKSonderbilanzDialog(nullptr, nullptr, nullptr) {}

ORMIKSonderbilanzDialog::ORMIKSonderbilanzDialog(ORMIKSt13Document* doc, CWnd* parent, ORMIKVermoegensgegenstandSet* set)
    : ORMIKSt13ListenDialog(SonderbilanzListe, doc, parent, set) {}
