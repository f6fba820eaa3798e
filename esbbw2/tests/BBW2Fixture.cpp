/*
 * Builds property records with buildings and rent rows, stores them and opens them on the desk.
 * The record must be made current before its document opens, because the desk is given classes but
 * no record.
 */
#include "esbbw2/tests/BBW2Fixture.h"

#include "records/ERBVermoegensgegenstand.h"
#include "testkit/NeuerDatensatz.h"

IMPLEMENT_DYNCREATE(LeereBBW2View, ORMIKFormView)

ORMIKBBW2* BBW2Fixture::AddProperty(const char* ort, const char* strasse, const char* nr) {
  ORMIKBBW2* rec = nullptr;
  GetModul().NewBBW2(rec);
  rec->m_Ort = ort;
  rec->m_Strasse = strasse;
  rec->m_Hausnummer = nr;
  FallModul::StoreDeep(rec);
  return rec;
}

ORMIKGebaeude* BBW2Fixture::GiveBuilding(ORMIKBBW2* rec, int rows, int filledFrom) {
  rec->m_setGebaeude.RemoveAll();
  auto* haus = NeuerDatensatz<ORMIKGebaeude>(GetFall().GetBase());
  for (int i = 1; i <= rows; ++i) {
    auto* raum = NeuerDatensatz<ORMIKRaum>(GetFall().GetBase());
    // With `rows` 5 and `filledFrom` 4, rows 4 and 5 get the text; 0 leaves the rows as created.
    if (filledFrom > 0 && i >= filledFrom) raum->m_Angabe1Text = "Laden";
    haus->m_setRaum.Append(raum);
  }
  rec->m_setGebaeude.Append(haus);
  FallModul::StoreDeep(rec);
  return haus;
}

ORMIKBBW2Document* BBW2Fixture::Open(ORMIKBBW2* rec, CRuntimeClass* view) {
  GetModul().m_objAktBBW2 = rec;
  auto* doc = dynamic_cast<ORMIKBBW2Document*>(GetDesk().Open(RUNTIME_CLASS(ORMIKBBW2Document), view));
  EXPECT_NE(doc, nullptr);
  return doc;
}
