// The person of a session, played from a script: one action a line. Every dialog and message box must be the one
// the script expects next; anything else ends the session with the script's line and what was shown.
#pragma once
#include <istream>
#include <string>
#include <vector>

#include "mfc/UserAgent.h"

class CWnd;
class Desk;
class FallModul;

class SkriptPerson : public UserAgent {
 public:
  // Reads the script; false with the line of the first fault.
  bool Lesen(std::istream& in, std::string& fehler);
  // Plays the script at the desk, then closes every open form as a person closes it; false with the line and
  // what went wrong.
  bool Spielen(FallModul& modul, Desk& desk, std::string& fehler);

  void OnDialog(CDialog& dialog) override;
  int OnMessageBox(const CString& text, const CString& caption, UINT type) override;

 private:
  enum class Aktion {
    Menu, Work, Open, Type, Click, Press, Select, Double, Leave, Tab, Close, Dialog, Answer, Page, Cell
  };
  struct Schritt {
    int zeile;
    Aktion aktion;
    unsigned zahl[3];
    std::string text;
  };

  static bool ImDialog(Aktion a);
  void Ausfuehren(const Schritt& s, CDialog* dialog);
  // What the person does in the window (a dialog or the front form): false with the reason.
  static bool Handeln(const Schritt& s, CWnd& wnd, std::string& why);
  CWnd* AktivesFormular();
  void Fehler(const std::string& was);
  void Fehler(int zeile, const std::string& was);

  std::vector<Schritt> m_schritte;
  size_t m_pos = 0;
  int m_zeile = 0;  // the line being played, 0 once the script has ended
  FallModul* m_pModul = nullptr;
  Desk* m_pDesk = nullptr;
  std::string m_fehler;
};
