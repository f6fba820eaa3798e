/*
 * Builds the refusal in the host's message queue and then shows it; ShowMessage is not handed
 * these lines, so they must be queued before the call.
 */
#include "frame/betrieb/ZuordnungAbbruch.h"

#include "kvpick/MessageQueue.h"

void ZeigeZuordnungAbbruch(CWnd* parent, const char* ersteZeile, const char* anlage, const char* art) {
  MessageQueue& queue = GetMessageQueue();
  queue << ersteZeile << endl;
  queue << "ist bereits Teil einer Beteiligung an einer Personengesellschaft" << endl;
  queue << "oder Teil eines Anteils an einer Kapitalgesellschaft" << endl;
  queue << "der Anlage Betriebsvermögen '" << anlage << "'." << endl;
  ShowMessage(parent, art, "Die Zuordnung wurde abgebrochen.", 0);
}
