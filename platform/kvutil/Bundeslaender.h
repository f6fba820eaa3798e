// The host's list of the German Länder, index 1 to 16.
#pragma once

class Bundeslaender {
 public:
  static constexpr int Anzahl = 16;
  // The name of Land `index`; empty for 0 and any index outside 1 to 16.
  static const char* GetName(int index);
};
