// The finder of the open Land- und forstw. Grundbesitzwert of the law until 2008 and its place in the print
// registry.
#include "esbbw20/src/ORMIKBBW20Document.h"
#include "esbbw20/src/ORMIKBBW20FormView.h"
#include "frame/DruckRegister.h"
#include "frame/MenueDispatch.h"
#include "frame/ORMIKApp.h"

ORMIKBBW20Document* ORMIKApp::GetOpenBBW20Document(const ORMIKBBW20* record) {
  if (!record) return nullptr;
  CDocument* doc = MenueDispatch::SucheOffen(*this, {"ORMIKBBW20Document"}, [record](CDocument& d) {
    auto* bbw20 = dynamic_cast<ORMIKBBW20Document*>(&d);
    return bbw20 && bbw20->GetORMIKBBW20() == record;
  });
  return static_cast<ORMIKBBW20Document*>(doc);
}

namespace {
// Place 21 of the print registry.
[[maybe_unused]] const bool kDruck =
    DruckRegister::Belege(21, RUNTIME_CLASS(ORMIKBBW20Document), RUNTIME_CLASS(ORMIKBBW20FormView));
}  // namespace

void ORMIKApp::DruckSetORMIKBBW20() { DruckRegister::Melde(*this, {21}); }
