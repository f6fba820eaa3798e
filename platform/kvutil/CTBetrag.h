// An amount of money with the host's rounding rules.
#pragma once

class CTBetrag {
 public:
  explicit CTBetrag(double betrag = 0.0) : m_dBetrag(betrag) {}

  double GetBetrag() const { return m_dBetrag; }
  // Rounds down (towards minus infinity), up (towards plus infinity) or commercially (half away from zero) to
  // the given decimals. A value within 1e-6 of a step is taken as that step first, so that the binary error of
  // sums like 0.1 + 0.2 never moves a value by a whole step.
  double dAbRunden(int nachkommastellen) const;
  double dAufRunden(int nachkommastellen) const;
  double dKaufmaennischRunden(int nachkommastellen) const;

  static constexpr double Toleranz = 1e-6;
  // 10 to the power of the decimals (0 to 12; others are clamped), exact.
  static double Skala(int nachkommastellen);

 private:
  double m_dBetrag;
};

// The amount rounded down to whole euros (a CTBetrag on it, dAbRunden with 0 decimals): the one rounding down that
// the data library, the dialogs and the printouts share.
double AbrundenAufEuro(double betrag);
// The amount rounded up to whole euros (dAufRunden with 0 decimals), as the age deductions of the valuation are.
double AufrundenAufEuro(double betrag);
