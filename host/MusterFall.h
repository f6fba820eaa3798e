// The bundled sample case: an inheritance with master data and one record of each family.
#pragma once
#include "host/Fall.h"

class MusterFall {
 public:
  // Fills an empty case with the sample's master data and records, and the host's master data beside it, and stores
  // it with the results of its inputs computed (Berechnen).
  static void Fuellen(Fall& fall);
  // The same on another Stichtag: the sample's balance drawn up on the Stichtag is drawn up on that one.
  static void Fuellen(Fall& fall, const PtDate& stichtag);
  // The sample's own Stichtag.
  static constexpr PtDate Stichtag{2010, 3, 15};
  // Computes and stores the results of the case's properties, Anlagen Betriebsvermögen and Anlagen
  // Anteilsbewertung as their forms do, each after what it takes values from.
  static void Berechnen(Fall& fall);
  // The host's master data beside every case: tax offices, the sample's client, the firm stamp.
  static void Stammdaten(StammBase& stamm);
};
