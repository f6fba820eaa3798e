#include "host/FallModul.h"

#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "frame/ORMIKDocument.h"
#include "frame/Vermoegensposten.h"
#include "frame/betrieb/St12Zuordnungsart.h"
#include "kvmodule/HostLog.h"
#include "mfc/DocumentRegistry.h"
#include "mfc/UserAgent.h"
#include "records/Abhaengigkeiten.h"
#include "records/ORMIKGebaeude.h"
#include "records/ERBVermoegensgegenstand.h"
#include "records/ORMIKBBW2.h"
#include "records/ORMIKBBW20.h"
#include "records/ORMIKBBW202009.h"
#include "records/ORMIKAnteileKapG.h"
#include "records/ORMIKBBW70.h"
#include "records/ORMIKBV2009.h"
#include "records/ORMIKSt12.h"
#include "records/ORMIKSt13.h"
#include "records/ORMIKSt18.h"

namespace {

const char* ClassName(CRuntimeClass* c) { return c ? c->m_lpszClassName : "-"; }

void Log(const std::string& what) { HostLog::Add("Provider " + what); }

void StoreReachable(FormularDimensionMapBase* rec, std::set<FormularDimensionMapBase*>& seen, int& rc);

// The records that the fields reach, also through embedded parts (the acquirers of an embedded Feststellung).
void StoreFieldsReach(MapBase& rec, std::set<FormularDimensionMapBase*>& seen, int& rc) {
  for (const FieldDesc* f : rec.GetFieldTable().All()) {
    for (int i = 0; i < f->count; ++i) {
      char* p = static_cast<char*>(f->address(rec)) + static_cast<size_t>(i) * f->elemSize;
      if (f->type == FieldType::Ref) StoreReachable(*reinterpret_cast<FormularDimensionMapBase**>(p), seen, rc);
      if (f->type == FieldType::Set)
        for (auto* e : reinterpret_cast<MapSet*>(p)->Elements()) StoreReachable(e, seen, rc);
      if (f->type == FieldType::Embedded) StoreFieldsReach(*reinterpret_cast<MapBase*>(p), seen, rc);
    }
  }
}

void StoreReachable(FormularDimensionMapBase* rec, std::set<FormularDimensionMapBase*>& seen, int& rc) {
  if (!rec || !seen.insert(rec).second) return;
  if (rec->Store(1, 0) != 0) rc = -1;
  StoreFieldsReach(*rec, seen, rc);
}

// The case takes a new record only when it and the case's list of it could be stored together; otherwise nothing
// of it stays and the person is told.
int TakeIntoCase(Fall& fall, MapSet& set, FormularDimensionMapBase* rec) {
  if (!rec) return -1;
  set.Append(rec);
  PtBase::Transaction tx(fall.GetBase());
  int rc = FallModul::StoreDeep(rec);
  if (fall.Speichern() != 0) rc = -1;
  if (tx.Commit() == 0 && rc == 0) return 0;
  set.RemoveAt(set.GetNum() - 1);
  rec->Delete();
  AfxMessageBox("Der neue Datensatz konnte nicht gespeichert werden.", MB_OK | MB_ICONEXCLAMATION);
  return -1;
}

// A new return record enters the case with its asset item and what the data library gives a new record of its
// class; null when the case could not take it.
template <class T>
T* NewReturnRecord(Fall& fall, MapSet& set, const char* name) {
  auto* rec = new T(fall.GetBase());
  if constexpr (requires { rec->LegeNutzungenAn(); }) rec->LegeNutzungenAn();
  auto* item = new ERBVermoegensgegenstand(fall.GetBase());
  item->m_Bezeichnung = name;
  rec->m_setVermoegensgegenstand.Append(item);
  bool taken = TakeIntoCase(fall, set, rec) == 0;
  // The case holds what it took: the provider's pins as their creator go.
  item->Forget();
  rec->Forget();
  if (taken) return rec;
  delete item;
  delete rec;
  return nullptr;
}

// The open forms of a record that is deleted close without storing: what they show is gone with it.
void CloseFormsOf(CRuntimeClass* documentClass, const FormularDimensionMapBase* rec, long teil) {
  for (CDocument* doc : AfxDocumentRegistry().Documents()) {
    auto* form = dynamic_cast<ORMIKDocument*>(doc);
    if (!form || (documentClass && !doc->IsKindOf(documentClass)) || !form->ZeigtDatensatz(rec, teil)) continue;
    doc->OnCloseDocument();
  }
}

void DropReferences(FormularDimensionMapBase* rec, const FormularDimensionMapBase* gone,
                    std::set<FormularDimensionMapBase*>& seen);

// The references of the record's fields (embedded parts included) to `gone` are removed; the holder is stored.
void DropFieldReferences(MapBase& rec, FormularDimensionMapBase& holder, const FormularDimensionMapBase* gone,
                         std::set<FormularDimensionMapBase*>& seen) {
  for (const FieldDesc* f : rec.GetFieldTable().All()) {
    for (int i = 0; i < f->count; ++i) {
      char* p = static_cast<char*>(f->address(rec)) + static_cast<size_t>(i) * f->elemSize;
      if (f->type == FieldType::Embedded) DropFieldReferences(*reinterpret_cast<MapBase*>(p), holder, gone, seen);
      if (f->type == FieldType::Ref) {
        auto*& ref = *reinterpret_cast<FormularDimensionMapBase**>(p);
        if (ref == gone) {
          ref = nullptr;
          holder.Store(1, 0);
        }
        DropReferences(ref, gone, seen);
      }
      if (f->type != FieldType::Set) continue;
      auto* set = reinterpret_cast<MapSet*>(p);
      if (!dynamic_cast<QRefMapSet*>(set)) {
        for (auto* e : set->Elements()) DropReferences(e, gone, seen);
        continue;
      }
      bool dropped = false;
      for (long at = set->IndexOf(gone); at >= 0; at = set->IndexOf(gone)) dropped = set->RemoveAt(at) == 0;
      if (dropped) holder.Store(1, 0);
    }
  }
}

void DropReferences(FormularDimensionMapBase* rec, const FormularDimensionMapBase* gone,
                    std::set<FormularDimensionMapBase*>& seen) {
  if (!rec || rec == gone || !seen.insert(rec).second) return;
  DropFieldReferences(*rec, *rec, gone, seen);
}

// No record of the case keeps a link to a deleted one: an Anlage Betriebsvermögen its property, participation or
// share, an Anlage Anteilsbewertung the Anlage it takes its value from.
void DropLinksTo(Fall& fall, const FormularDimensionMapBase* gone) {
  std::set<FormularDimensionMapBase*> seen;
  for (MapSet* set : std::initializer_list<MapSet*>{&fall.m_setSt12, &fall.m_setSt18, &fall.m_setBBW2,
                                                    &fall.m_setBBW20, &fall.m_setBV2009, &fall.m_setBBW202009,
                                                    &fall.m_setBBW70})
    for (auto* e : set->Elements()) DropReferences(e, gone, seen);
}

// The record goes with what it owns first, so that a failure leaves the case whole; then its links (`unlink` frees
// what only it linked), then the case's list. The list is stored before as well, so that the records of the case
// that the deleted one only refers to count as held. Every form of the record closes, whatever class the caller
// names: the forms of its annexes and of its Feststellung show it too.
int DeleteAt(Fall& fall, MapSet& set, long position,
             const std::function<void(FormularDimensionMapBase&)>& unlink = {}) {
  FormularDimensionMapBase* rec = nullptr;
  if (set.baseGet(rec, position, MapSet::SeekFromStart) != 0) return -1;
  set.baseUnget(rec);
  CloseFormsOf(nullptr, rec, -1);
  if (fall.Speichern() != 0 || rec->Delete() != 0) {
    AfxMessageBox("Der Datensatz konnte nicht gelöscht werden.", MB_OK | MB_ICONEXCLAMATION);
    return -1;
  }
  if (unlink) unlink(*rec);
  DropLinksTo(fall, rec);
  set.RemoveAt(position);
  return fall.Speichern();
}

int StoreOrFail(FormularDimensionMapBase* rec) { return rec ? FallModul::StoreDeep(rec) : -1; }

// The link sets of the case that hold the property: the real estate of each Anlage Betriebsvermögen and the
// Betriebswohnungen and Wohnteil of each agricultural return from 2009.
// The agricultural returns from 2009 of the case that link the property as Betriebswohnung or Wohnteil.
int FarmsHolding(Fall& fall, const ORMIKBBW2* property) {
  int holding = 0;
  for (long i = 0; i < fall.m_setBBW202009.GetNum(); ++i) {
    const ORMIKBBW202009* hof = fall.m_setBBW202009.At(i);
    if (hof && hof->m_setBBW2Verbindungen.IndexOf(property) >= 0) ++holding;
  }
  return holding;
}

int LinkSetsHolding(Fall& fall, const ORMIKBBW2* property) {
  int holding = FarmsHolding(fall, property);
  for (long i = 0; i < fall.m_setSt12.GetNum(); ++i) {
    const ORMIKSt12* owner = fall.m_setSt12.At(i);
    if (owner && owner->m_setInlBetriebsgrundstuecke.IndexOf(property) >= 0) ++holding;
  }
  return holding;
}

// A deleted owner lets go of the properties it links: one that no further link set holds is no Betriebsgrundstück any
// more, and each one's asset item carries again what no other return counts of it.
void GibGrundstueckeFrei(Fall& fall, ORMIKBBW2QSet& links) {
  std::vector<ORMIKBBW2*> grundstuecke;
  for (long i = 0; i < links.GetNum(); ++i)
    if (ORMIKBBW2* b = links.At(i)) grundstuecke.push_back(b);
  for (ORMIKBBW2* b : grundstuecke) {
    if (LinkSetsHolding(fall, b) > 1) continue;
    b->m_Betriebsgrundstueck = 0;
    b->Store(1, 0);
  }
  links.RemoveAll();
  for (ORMIKBBW2* b : grundstuecke) BerechneVermoegensposten(b->m_setVermoegensgegenstand);
}

}  // namespace

FallModul::FallModul(Fall& fall) : ORMIKApp(0, 0, fall.GetBase()), m_fall(fall) {
  m_objMandant = &fall.m_Mandant;
  m_objMandantenProjektVj = &fall.m_ProjektVj;
  SetStammBase(fall.GetStammBase());
  // The concrete module registers its printable forms once it is built.
  AddBaseClassFormulare();
}

FallModul::~FallModul() = default;

void FallModul::SetStoreFails(bool fails) { m_fall.GetBase()->SetStoreFails(fails); }

// One transaction: the record and what it reaches are stored together or not at all, and with them every record
// that takes a value from it, recalculated for the case's Stichtag.
int FallModul::StoreDeep(FormularDimensionMapBase* record) {
  if (!record) return -1;
  PtBase* base = record->GetBase();
  if (base) base->Begin();
  std::set<FormularDimensionMapBase*> seen;
  int rc = 0;
  Fall* fall = Fall::Von(base);
  Abhaengigkeiten::Nachfuehren(*record, fall ? fall->m_Stamm.m_Stichtag : PtDate(), [&](FormularDimensionMapBase& r) {
    // A record stored before it was recalculated is stored again.
    seen.erase(&r);
    StoreReachable(&r, seen, rc);
    return rc;
  });
  if (base && base->Commit() != 0) rc = -1;
  return rc;
}

int FallModul::NewSt12(ORMIKSt12*& selection) {
  Log("NewSt12");
  selection = NewReturnRecord<ORMIKSt12>(m_fall, m_fall.m_setSt12, "Betriebsvermögen - ");
  return selection ? 0 : -1;
}
int FallModul::DeleteSt12(long position, CRuntimeClass* c) {
  Log("DeleteSt12 " + std::to_string(position) + " " + ClassName(c));
  // Its Anlage Aufteilung goes with it, and so does that one's open form.
  if (position >= 0 && position < m_fall.m_setSt12.GetNum())
    if (ORMIKSt12* owner = m_fall.m_setSt12.At(position); owner && owner->m_objSt13)
      CloseFormsOf(nullptr, owner->m_objSt13, -1);
  // What only this Anlage linked is free to be linked again.
  return DeleteAt(m_fall, m_fall.m_setSt12, position, [this](FormularDimensionMapBase& rec) {
    auto& st12 = static_cast<ORMIKSt12&>(rec);
    GibGrundstueckeFrei(m_fall, st12.m_setInlBetriebsgrundstuecke);
    for (long i = 0; i < st12.m_setBeteiligungenPersG.GetNum(); ++i) {
      if (ORMIKSt12* teil = st12.m_setBeteiligungenPersG.At(i)) {
        teil->m_TeilEinerBeteiligung = 0;
        teil->Store(1, 0);
      }
    }
    for (long i = 0; st12.m_objAnteileKapG && i < st12.m_objAnteileKapG->m_setSt18.GetNum(); ++i) {
      if (ORMIKSt18* anteil = st12.m_objAnteileKapG->m_setSt18.At(i)) {
        anteil->m_TeilEinesAnteils = 0;
        anteil->Store(1, 0);
      }
    }
  });
}
int FallModul::StoreSt12(ORMIKSt12* r) { Log("StoreSt12"); return StoreOrFail(r); }
int FallModul::ConnectSt12(ORMIKSt12*) { Log("ConnectSt12"); return 0; }
int FallModul::DisconnectSt12(ORMIKSt12*) { Log("DisconnectSt12"); return 0; }
int FallModul::StoreSt13(ORMIKSt12* owner) { Log("StoreSt13"); return StoreOrFail(owner); }
// The Anlage Aufteilung goes with its rows and the owner no longer names it, both in one transaction; its open form
// closes without storing.
int FallModul::DeleteSt13(ORMIKSt12* owner, CRuntimeClass* c) {
  Log(std::string("DeleteSt13 ") + ClassName(c));
  ORMIKSt13* st13 = owner ? owner->m_objSt13 : nullptr;
  if (!st13) return -1;
  CloseFormsOf(c, st13, -1);
  PtBase::Transaction tx(m_fall.GetBase());
  owner->m_objSt13 = nullptr;
  int rc = StoreDeep(owner);
  if (rc == 0) rc = st13->Delete();
  if (tx.Commit() != 0) rc = -1;
  if (rc == 0) return 0;
  owner->m_objSt13 = st13;
  AfxMessageBox("Der Datensatz konnte nicht gelöscht werden.", MB_OK | MB_ICONEXCLAMATION);
  return -1;
}
int FallModul::NewSt18(ORMIKSt18*& record) {
  Log("NewSt18");
  return TakeIntoCase(m_fall, m_fall.m_setSt18, record);
}
int FallModul::DeleteSt18(long position, CRuntimeClass* c) {
  Log("DeleteSt18 " + std::to_string(position) + " " + ClassName(c));
  // The Anlage Betriebsvermögen it took its value from is free to be assigned again.
  return DeleteAt(m_fall, m_fall.m_setSt18, position, [](FormularDimensionMapBase& rec) {
    if (ORMIKSt12* quelle = static_cast<ORMIKSt18&>(rec).m_objBetriebsvermoegen.At(0)) {
      quelle->m_ZugeordnetAnteilsbewertung = 0;
      quelle->Store(1, 0);
    }
  });
}
int FallModul::StoreSt18(ORMIKSt18* r) { Log("StoreSt18"); return StoreOrFail(r); }
int FallModul::ZuordnungChangedSt18(ORMIKSt18*) { Log("ZuordnungChangedSt18"); return 0; }

int FallModul::NewBBW2(ORMIKBBW2*& selection) {
  Log("NewBBW2");
  if (m_nNewAnswer != 0) return m_nNewAnswer;
  ORMIKBBW2* neu = NewReturnRecord<ORMIKBBW2>(m_fall, m_fall.m_setBBW2, "Grundvermögen - ");
  if (!neu) return -1;
  selection = neu;
  return 0;
}
int FallModul::DeleteBBW2(long position, CRuntimeClass* c) {
  Log("DeleteBBW2 " + std::to_string(position) + " " + ClassName(c));
  return DeleteAt(m_fall, m_fall.m_setBBW2, position);
}
int FallModul::StoreBBW2(ORMIKBBW2* r) { Log("StoreBBW2"); return StoreOrFail(r); }
// A linked property is a Betriebsgrundstück, so the selection of properties to link no longer offers it.
int FallModul::ConnectBBW2(ORMIKBBW2* record) {
  Log("ConnectBBW2");
  if (!record) return -1;
  record->m_Betriebsgrundstueck = 1;
  return StoreOrFail(record);
}
// Called while the leaving link set still holds the property: it stays a Betriebsgrundstück as long as a further
// link set of the case holds it.
int FallModul::DisconnectBBW2(ORMIKBBW2* record) {
  Log("DisconnectBBW2");
  if (!record) return -1;
  if (LinkSetsHolding(m_fall, record) > 1) return 0;
  record->m_Betriebsgrundstueck = 0;
  return StoreOrFail(record);
}
// A further building of the property (position 1 on; 0 is the main building) with its rows. Every form of the
// building closes, whatever class the caller names (its Einlageblatt and its Ausstattungsbogen show it), and the
// forms of the later buildings follow them to their new positions.
int FallModul::DeleteBBW2a(ORMIKBBW2* owner, long building, CRuntimeClass* c) {
  Log("DeleteBBW2a " + std::to_string(building) + " " + ClassName(c));
  if (!owner || building < 1 || building >= owner->m_setGebaeude.GetNum()) return -1;
  CloseFormsOf(nullptr, owner->m_setGebaeude.At(building), -1);
  if (owner->m_setGebaeude.At(building)->Delete() != 0) return -1;
  owner->m_setGebaeude.RemoveAt(building);
  for (CDocument* doc : AfxDocumentRegistry().Documents())
    if (auto* form = dynamic_cast<ORMIKDocument*>(doc)) form->TeilGeloescht(owner, building);
  return StoreDeep(owner);
}

int FallModul::NewBBW20(ORMIKBBW20*& selection) {
  Log("NewBBW20");
  if (m_nNewAnswer != 0) return m_nNewAnswer;
  ORMIKBBW20* neu = NewReturnRecord<ORMIKBBW20>(m_fall, m_fall.m_setBBW20, "Land- und Forstwirtschaft - ");
  if (!neu) return -1;
  selection = neu;
  return 0;
}
int FallModul::DeleteBBW20(long position, CRuntimeClass* c) {
  Log("DeleteBBW20 " + std::to_string(position) + " " + ClassName(c));
  return DeleteAt(m_fall, m_fall.m_setBBW20, position);
}
int FallModul::StoreBBW20(ORMIKBBW20* r) { Log("StoreBBW20"); return StoreOrFail(r); }
// Einlageblatt `sheet` (from 0) goes with its rent rows and the return no longer holds it, both in one transaction;
// its open form closes without storing.
int FallModul::DeleteBBW20b(ORMIKBBW20* owner, long sheet, CRuntimeClass* c) {
  Log("DeleteBBW20b " + std::to_string(sheet) + " " + ClassName(c));
  ORMIKBBW20b* blatt = owner ? owner->m_setEinlageblaetter.At(sheet) : nullptr;
  if (!blatt) return -1;
  CloseFormsOf(c, owner, sheet);
  std::vector<FormularDimensionMapBase*> vorher = owner->m_setEinlageblaetter.Elements();
  PtBase::Transaction tx(m_fall.GetBase());
  owner->m_setEinlageblaetter.RemoveAt(sheet);
  int rc = StoreDeep(owner);
  if (rc == 0) rc = blatt->Delete();
  if (tx.Commit() != 0) rc = -1;
  if (rc == 0) return 0;
  owner->m_setEinlageblaetter.AssignElements(std::move(vorher));
  AfxMessageBox("Der Datensatz konnte nicht gelöscht werden.", MB_OK | MB_ICONEXCLAMATION);
  return -1;
}

int FallModul::NewBBW202009(ORMIKBBW202009* record) {
  Log("NewBBW202009");
  return TakeIntoCase(m_fall, m_fall.m_setBBW202009, record);
}
int FallModul::DeleteBBW202009(long position, CRuntimeClass* c) {
  Log("DeleteBBW202009 " + std::to_string(position) + " " + ClassName(c));
  return DeleteAt(m_fall, m_fall.m_setBBW202009, position, [this](FormularDimensionMapBase& rec) {
    ORMIKBBW2QSet& links = static_cast<ORMIKBBW202009&>(rec).m_setBBW2Verbindungen;
    // A property's Betriebswohnung and Wohnteil entries count only while a farm links it: unless a further farm
    // does, they go, as at Trennen, so that no later link takes them over.
    for (long i = 0; i < links.GetNum(); ++i) {
      ORMIKBBW2* b = links.At(i);
      if (!b || FarmsHolding(m_fall, b) > 1) continue;
      LoescheWohnangabenBBW2(*b);
      b->Store(1, 0);
    }
    GibGrundstueckeFrei(m_fall, links);
  });
}
int FallModul::StoreBBW202009(ORMIKBBW202009* r) {
  Log("StoreBBW202009");
  return m_bStoreBBW202009Fails ? -1 : StoreOrFail(r);
}

int FallModul::NewBV2009(ORMIKBV2009* record) {
  Log("NewBV2009");
  return TakeIntoCase(m_fall, m_fall.m_setBV2009, record);
}
int FallModul::DeleteBV2009(long position, CRuntimeClass* c) {
  Log("DeleteBV2009 " + std::to_string(position) + " " + ClassName(c));
  return DeleteAt(m_fall, m_fall.m_setBV2009, position);
}
int FallModul::StoreBV2009(ORMIKBV2009* r) { Log("StoreBV2009"); return StoreOrFail(r); }
int FallModul::ZuordnungChangedBV2009(ORMIKBV2009*) { Log("ZuordnungChangedBV2009"); return 0; }
int FallModul::ProviderOperationA() { Log("ProviderOperationA"); return 0; }
int FallModul::StoreSW2009(ORMIKBV2009* owner) { Log("StoreSW2009"); return StoreOrFail(owner); }

int FallModul::NewBBW70(ORMIKBBW70* record) {
  Log("NewBBW70");
  return TakeIntoCase(m_fall, m_fall.m_setBBW70, record);
}
int FallModul::DeleteBBW70(long position, CRuntimeClass* c) {
  Log("DeleteBBW70 " + std::to_string(position) + " " + ClassName(c));
  return DeleteAt(m_fall, m_fall.m_setBBW70, position);
}
int FallModul::StoreBBW70(ORMIKBBW70* r) { Log("StoreBBW70"); return StoreOrFail(r); }

ORMIKSt12Set* FallModul::GetSt12Set() { return &m_fall.m_setSt12; }
ORMIKSt18Set* FallModul::GetSt18Set() { return &m_fall.m_setSt18; }
ORMIKBBW2Set* FallModul::GetBBW2Set() { return &m_fall.m_setBBW2; }
ORMIKBBW20Set* FallModul::GetBBW20Set() { return &m_fall.m_setBBW20; }
ORMIKBV2009Set* FallModul::GetBV2009Set() { return &m_fall.m_setBV2009; }
int FallModul::ProviderOperationB() { Log("ProviderOperationB"); return 0; }
ORMIKBBW202009Set* FallModul::GetBBW202009Set() { return m_bOhneBBW202009Set ? nullptr : &m_fall.m_setBBW202009; }
ORMIKBBW70Set* FallModul::GetBBW70Set() { return &m_fall.m_setBBW70; }
StFormularDatum* FallModul::GetFormularDatum() { return &m_fall.m_FormularDatum; }

int FallModul::GetFallDaten(ORMIKStamm& out) {
  Log("GetFallDaten");
  if (m_fall.m_bFallDatenFehlen) return -1;
  out = m_fall.m_Stamm;
  return 0;
}

// The case matches a version vector when its edition is that version or a later one.
int FallModul::IsVersionMatch(std::vector<int>& version) {
  return m_fall.m_Edition >= version ? 1 : -1;
}

int FallModul::IsVersionMatchLafo12() {
  std::vector<int> lafo12{3, 7, 91, 0};
  return IsVersionMatch(lafo12);
}

bool FallModul::EnumErwerber(long i, ORMIKErwerber*& out) {
  if (i < 0 || i >= static_cast<long>(m_fall.m_Erwerber.size())) return false;
  out = new ORMIKErwerber(GetProjectBase());
  // The copy comes pinned, as every new record does; the caller releases it once it is stored or appended.
  out->CopyFieldsFrom(*m_fall.m_Erwerber[static_cast<size_t>(i)]);
  return true;
}

void FallModul::UpdateOpenViews() { HostLog::Add("UpdateOpenViews"); }

int FallModul::DoProjektSpeichern(bool save) {
  HostLog::Add(std::string("DoProjektSpeichern ") + (save ? "1" : "0"));
  return 0;
}
