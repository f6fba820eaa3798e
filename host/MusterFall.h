// The bundled sample case: an inheritance with master data and one record of each family.
#pragma once
#include "host/Fall.h"

class MusterFall {
 public:
  // Fills an empty case with the sample's master data and records.
  static void Fuellen(Fall& fall);
};
