// The two header texts of a form (tax office and file number) from the case or the return's Feststellungserklärung.
#pragma once

class ORMIKBBW1;
class ORMIKDocument;

// From 2007 (or without a Stichtag): those of the Feststellungserklärung, whose empty ones first take the case's;
// without one the document keeps its texts. Before 2007: the case's, replaced by those of the Feststellungserklärung
// when `festVor2007` and there is one (which is not changed then).
void UpdateFinanzamtAktenzeichen(ORMIKDocument& doc, ORMIKBBW1* fest, bool festVor2007);
