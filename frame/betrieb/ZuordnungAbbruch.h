// The refusal of a link that would make an annex part of itself: four lines in the host's message queue, shown
// under the kind of the link with "Die Zuordnung wurde abgebrochen.".
#pragma once

class CWnd;

// `ersteZeile` names the annex that would become part of itself; the last line names the Anlage Betriebsvermögen
// `anlage` through which it would.
void ZeigeZuordnungAbbruch(CWnd* parent, const char* ersteZeile, const char* anlage, const char* art);
