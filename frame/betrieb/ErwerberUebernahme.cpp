/*
 * Fetches acquirers by rising index, stores each and appends it to the set. The question and the
 * storing of the owner lie around that loop, so ErwerberAnhaengen can also run without them.
 */
#include "frame/betrieb/ErwerberUebernahme.h"

#include "frame/GeaenderterSatz.h"
#include "frame/ORMIKApp.h"
#include "mfc/UserAgent.h"
#include "records/ORMIKErwerber.h"
#include "records/ORMIKErwerberSet.h"

int ErwerberAnhaengen(ORMIKApp* app, ORMIKErwerberSet& erwerber) {
  int count = 0;
  ORMIKErwerber* copy = nullptr;
  // The pointer is null before each call, so the loop ends at the first index that delivers
  // nothing; without an application it ends at once.
  for (long i = 0; app && (app->EnumErwerber(i, copy), copy); ++i, copy = nullptr) {
    copy->Store(1, 0);
    erwerber.Append(copy);
    copy->Forget();
    ++count;
  }
  return count;
}

int ErwerberUebernehmen(CDocument* doc, ORMIKApp* app, ORMIKErwerberSet& erwerber, FormularDimensionMapBase* owner) {
  if (AfxMessageBox("Möchten Sie die Erwerber aus dem Mantelbogen übernehmen?\nDen Anteil am Erwerb können Sie "
                    "gegebenenfalls abändern.",
                    MB_YESNO | MB_ICONQUESTION) != IDYES)
    return 0;
  int count = ErwerberAnhaengen(app, erwerber);
  // The set changed: its owner is stored now, so no taken-over acquirer is lost.
  if (count > 0) GeaendertenSatzSpeichern(doc, owner);
  return count;
}
