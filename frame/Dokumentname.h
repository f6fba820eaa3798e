// How a form document takes a new name, and how it closes: the steps every form document shares.
#pragma once
#include "win/WinTypes.h"

class CDocument;
class CString;
class ORMIKDocument;

// Sets the document's title; when the program runs embedded in the document platform and the title changed, the
// platform learns the old and the new name.
void BenenneDokument(CDocument& doc, const CString& titel);

// SaveModified of a form over one record: a modified form with its record takes its views' data and is stored
// without a question (OnStoreObject); FALSE when that store failed, so that the form stays open and modified.
BOOL SchliesseMitSpeichern(ORMIKDocument& doc, const void* record);
