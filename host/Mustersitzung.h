// The bundled session over the sample case (host/Mustersitzung.txt), built into the program so that `ormik demo`
// plays it wherever it runs.
#pragma once

class Mustersitzung {
 public:
  static const char* Text();
};
