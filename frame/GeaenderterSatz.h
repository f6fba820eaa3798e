// A stored set changed (an entry deleted, taken over or added): its owner is stored at once and the document marked.
#pragma once

class CDocument;
class FormularDimensionMapBase;

// Marks the document modified and stores the owner with (1, 0). 0 when stored; otherwise the person is told and
// the document stays modified, so closing it stores again.
int GeaendertenSatzSpeichern(CDocument* doc, FormularDimensionMapBase* owner);

// A link made or removed: the record whose link flag or reference changed is stored at once with (1, 0), then its
// owner as above. 0 when both were stored; otherwise the person is told once.
int GeaenderteVerbindungSpeichern(CDocument* doc, FormularDimensionMapBase* owner, FormularDimensionMapBase* record);
