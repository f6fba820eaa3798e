// The host's data-exchange handler of a module object.
#pragma once

class TModulDll;

class TExchangeHandler {
 public:
  explicit TExchangeHandler(TModulDll* modul) : m_pModul(modul) {}
  virtual ~TExchangeHandler() = default;
  TModulDll* GetModul() const { return m_pModul; }

 private:
  TModulDll* m_pModul;
};
