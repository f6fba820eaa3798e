// The grid kit's application data: the decimal point its cells show.
#pragma once
#include <string>

class CGXAppData {
 public:
  // The kit's own decimal point, as the desk shows numbers.
  static char GetDecimalPoint() { return ','; }
  // Replaces the "C" decimal point of a number text by the kit's own.
  static void PutPointInString(std::string& text) {
    for (char& c : text)
      if (c == '.') c = GetDecimalPoint();
  }
};
