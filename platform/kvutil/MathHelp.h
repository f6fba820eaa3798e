// The host's numeric helpers for forms.
#pragma once

class MathHelp {
 public:
  // The value at the given number of decimals, rounded commercially (half away from zero).
  static double Round(double value, int decimals);
};
