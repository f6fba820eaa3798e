// The finder of the open form of an agricultural return from 2009 and its place in the print registry.
#include "esbbw202009/src/ORMIKBBW202009Document.h"
#include "esbbw202009/src/ORMIKBBW202009FormView.h"
#include "frame/DruckRegister.h"
#include "frame/MenueDispatch.h"
#include "frame/ORMIKApp.h"

ORMIKBBW202009Document* ORMIKApp::GetOpenBBW202009Document(const ORMIKBBW202009* record) {
  if (!record) return nullptr;
  CDocument* doc = MenueDispatch::SucheOffen(*this, {"ORMIKBBW202009Document"}, [record](CDocument& d) {
    auto* lafo = dynamic_cast<ORMIKBBW202009Document*>(&d);
    return lafo && lafo->GetORMIKBBW202009() == record;
  });
  return static_cast<ORMIKBBW202009Document*>(doc);
}

namespace {
// Place 20 of the print registry.
[[maybe_unused]] const bool kDruck =
    DruckRegister::Belege(20, RUNTIME_CLASS(ORMIKBBW202009Document), RUNTIME_CLASS(ORMIKBBW202009FormView));
}  // namespace

void ORMIKApp::DruckSetORMIKBBW202009() { DruckRegister::Melde(*this, {20}); }
