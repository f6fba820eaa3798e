// Taking over the acquirers of the main return into a return that has none: one question, then every acquirer
// the module object delivers is stored, appended to the set and released, and the set's owner stored.
#pragma once

class CDocument;
class FormularDimensionMapBase;
class ORMIKApp;
class ORMIKErwerberSet;

// Every acquirer the module object delivers, stored, appended to the set and released; how many came.
int ErwerberAnhaengen(ORMIKApp* app, ORMIKErwerberSet& erwerber);

// Asks "Möchten Sie die Erwerber aus dem Mantelbogen übernehmen? ..."; on Yes takes over every acquirer of the
// main return. When at least one came, the owner is stored (1, 0) and the document marked modified (a failed
// store is told to the person). Returns how many acquirers were taken over, 0 after No.
int ErwerberUebernehmen(CDocument* doc, ORMIKApp* app, ORMIKErwerberSet& erwerber, FormularDimensionMapBase* owner);
