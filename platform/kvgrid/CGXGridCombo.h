// The grid kit's combo-box cell window: its window class is registered once before a grid shows choice lists.
#pragma once

class CGXGridCombo {
 public:
  static void RegisterClass() { Registriert() = true; }
  static bool IsRegistered() { return Registriert(); }

 private:
  static bool& Registriert() {
    static bool registriert = false;
    return registriert;
  }
};
