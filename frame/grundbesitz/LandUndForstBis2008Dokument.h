// What the forms of an agricultural return of the law until 2008 do alike as documents: they store the whole return
// with its asset item, and tell a store that failed.
#pragma once
class ORMIKBBW20;
class ORMIKDocument;

// The one text that tells the person the return could not be stored.
inline constexpr const char* kLandUndForstBis2008NichtGespeichert =
    "Der Land- und forstw. Grundbesitzwert konnte nicht gespeichert werden.";
void MeldeLandUndForstBis2008NichtGespeichert();
// After opening: what opening added and could not store is told, and the document stays modified, so that its next
// store writes it.
void NachOeffnen(ORMIKDocument& doc, bool gespeichert);

// OnStoreObject of a form of the return: the provider stores the return, then its asset item is recalculated and
// stored, and the document is unmodified; 1 then. 0 without a return or app, or when a store failed (the person
// told, the document still modified, the asset item left alone after a failed store of the return).
int SpeichereLandUndForstBis2008(ORMIKDocument& doc, ORMIKBBW20* r);
