// The module object: the one object through which the host works with this library.
#pragma once
#include <vector>
#include "frame/ORMIKStamm.h"
#include "kvtax/SteuerModul.h"
#include "mfc/CArrays.h"
#include "ptdb/PtString.h"

class CCmdUI;
class CNMDIFrameWnd;
class Mandant;
class MandantenProjektVj;
class ORMIKBBW1Document;
class ORMIKBBW2Document;
class ORMIKBBW2aDocument;
class ORMIKBBW2b2009Document;
class ORMIKBBW2c2016Document;
class ORMIKBBW2d2016Document;
class ORMIKBBW202009Document;
class ORMIKSt12Document;
class ORMIKSt13Document;
class ORMIKSt18Document;
class ORMIKBBW20Document;
class ORMIKBBW20bDocument;
class PtStringCSet;
class StFormularDatum;
class ORMIKSt12;
class ORMIKSt13;
class ORMIKSt18;
class ORMIKBBW1;
class ORMIKBBW2;
class ORMIKBBW20;
class ORMIKBBW20a;
class ORMIKBV2009;
class ORMIKBBW202009;
class ORMIKBBW70;
class ORMIKErwerber;
class ORMIKSt12Set;
class ORMIKSt18Set;
class ORMIKBBW2Set;
class ORMIKBBW20Set;
class ORMIKBV2009Set;
class ORMIKBBW202009Set;
class ORMIKBBW70Set;

class ORMIKApp : public SteuerModul {
 public:
  ORMIKApp(unsigned int modulId, int flags, PtBase* projectBase);
  ~ORMIKApp() override;

  // Data-provider operations: the concrete module class answers them from the case database.
  virtual int NewSt12(ORMIKSt12*& selection) = 0;
  virtual int DeleteSt12(long position, CRuntimeClass* documentClass) = 0;
  virtual int StoreSt12(ORMIKSt12* record) = 0;
  virtual int ConnectSt12(ORMIKSt12* record) = 0;
  virtual int DisconnectSt12(ORMIKSt12* record) = 0;
  virtual int StoreSt13(ORMIKSt12* owner) = 0;
  virtual int DeleteSt13(ORMIKSt12* owner, CRuntimeClass* documentClass) = 0;
  virtual int NewSt18(ORMIKSt18*& record) = 0;
  virtual int DeleteSt18(long position, CRuntimeClass* documentClass) = 0;
  virtual int StoreSt18(ORMIKSt18* record) = 0;
  virtual int ZuordnungChangedSt18(ORMIKSt18* record) = 0;
  virtual int NewBBW2(ORMIKBBW2*& selection) = 0;
  virtual int DeleteBBW2(long position, CRuntimeClass* documentClass) = 0;
  virtual int StoreBBW2(ORMIKBBW2* record) = 0;
  virtual int ConnectBBW2(ORMIKBBW2* record) = 0;
  virtual int DisconnectBBW2(ORMIKBBW2* record) = 0;
  virtual int DeleteBBW2a(ORMIKBBW2* owner, long building, CRuntimeClass* documentClass) = 0;
  virtual int NewBBW20(ORMIKBBW20*& selection) = 0;
  virtual int DeleteBBW20(long position, CRuntimeClass* documentClass) = 0;
  virtual int StoreBBW20(ORMIKBBW20* record) = 0;
  virtual int DeleteBBW20b(ORMIKBBW20* owner, long sheet, CRuntimeClass* documentClass) = 0;
  virtual int NewBBW202009(ORMIKBBW202009* record) = 0;
  virtual int DeleteBBW202009(long position, CRuntimeClass* documentClass) = 0;
  virtual int StoreBBW202009(ORMIKBBW202009* record) = 0;
  virtual int NewBV2009(ORMIKBV2009* record) = 0;
  virtual int DeleteBV2009(long position, CRuntimeClass* documentClass) = 0;
  virtual int StoreBV2009(ORMIKBV2009* record) = 0;
  virtual int ZuordnungChangedBV2009(ORMIKBV2009* record) = 0;
  virtual int ProviderOperationA() = 0;
  virtual int StoreSW2009(ORMIKBV2009* owner) = 0;
  virtual int NewBBW70(ORMIKBBW70* record) = 0;
  virtual int DeleteBBW70(long position, CRuntimeClass* documentClass) = 0;
  virtual int StoreBBW70(ORMIKBBW70* record) = 0;
  virtual ORMIKSt12Set* GetSt12Set() = 0;
  virtual ORMIKSt18Set* GetSt18Set() = 0;
  virtual ORMIKBBW2Set* GetBBW2Set() = 0;
  virtual ORMIKBBW20Set* GetBBW20Set() = 0;
  virtual ORMIKBV2009Set* GetBV2009Set() = 0;
  virtual int ProviderOperationB() = 0;
  virtual ORMIKBBW202009Set* GetBBW202009Set() = 0;
  virtual ORMIKBBW70Set* GetBBW70Set() = 0;
  virtual StFormularDatum* GetFormularDatum() = 0;
  virtual int GetFallDaten(ORMIKStamm& out) = 0;
  virtual int IsVersionMatch(std::vector<int>& version) = 0;
  virtual int IsVersionMatchLafo12() = 0;

  // The host's road to the forms: the rows the families registered; other ids are not the module's.
  int HandleMainMenu(Mandant* mandant, CNMDIFrameWnd* frame, UINT id) override;
  int HandleMainMenuUI(Mandant* mandant, CNMDIFrameWnd* frame, UINT id, CCmdUI* cmdUI) override;
  int HandleWorkId(Mandant* mandant, CNMDIFrameWnd* frame, unsigned long workId, PtStringCSet& texte) override;

  // The open Anlage Betriebsvermögen of the record; null for a null record.
  ORMIKSt12Document* GetOpenSt12Document(const ORMIKSt12* record);
  // The open Anlage Grundstückswert of the record in either edition; null for a null record.
  ORMIKBBW2Document* GetOpenBBW2Document(const ORMIKBBW2* record);
  // The open Feststellungserklärung of the record in either edition; null for a null record.
  ORMIKBBW1Document* GetOpenBBW1Document(const ORMIKBBW1* record);
  // The open form of the property's building; null for a null record or the building 0.
  ORMIKBBW2aDocument* GetOpenBBW2aDocument(const ORMIKBBW2* record, int building);
  ORMIKBBW2b2009Document* GetOpenBBW2b2009Document(const ORMIKBBW2* record, int building);
  ORMIKBBW2c2016Document* GetOpenBBW2c2016Document(const ORMIKBBW2* record, int building);
  ORMIKBBW2d2016Document* GetOpenBBW2d2016Document(const ORMIKBBW2* record, int building);
  // The open Anlage Aufteilung of the owner and its record; null when either is null.
  ORMIKSt13Document* GetOpenSt13Document(const ORMIKSt12* owner, const ORMIKSt13* record);
  // The open Anlage Anteilsbewertung of the record; null for a null record.
  ORMIKSt18Document* GetOpenSt18Document(const ORMIKSt18* record);
  // The open agricultural return from 2009 of the record; null for a null record.
  ORMIKBBW202009Document* GetOpenBBW202009Document(const ORMIKBBW202009* record);
  // The open Land- und forstw. Grundbesitzwert of the law until 2008 of the record; null for a null record.
  ORMIKBBW20Document* GetOpenBBW20Document(const ORMIKBBW20* record);
  // The open Einlageblatt `number` (from 1) of the return; null for a null record or the number 0.
  ORMIKBBW20bDocument* GetOpenBBW20bDocument(const ORMIKBBW20* record, int number);

  // Registers the printable pairs of one family with the host's form handler.
  void DruckSetORMIKSt12();
  void DruckSetORMIKSt13();
  void DruckSetORMIKSt18();
  void DruckSetORMIKBBW1();
  void DruckSetORMIKBBW2();
  void DruckSetORMIKBBW2a();
  void DruckSetORMIKBBW2b();
  void DruckSetORMIKBBW2c2016();
  void DruckSetORMIKBBW2d2016();
  void DruckSetORMIKBBW202009();
  void DruckSetORMIKBBW20();
  void DruckSetORMIKBBW20b();

  // The module object's own operations, with defaults that the concrete class may override.
  virtual bool EnumErwerber(long i, ORMIKErwerber*& out);
  virtual void UpdateOpenViews();
  virtual HINSTANCE SetResource(HINSTANCE h);
  virtual int DoProjektSpeichern(bool save);

  HINSTANCE GetORMIKInstanceHandle() const;
  MandantenProjektVj* GetMandantenProjektVj() const { return m_objMandantenProjektVj; }
  void GetFileVersion(PtString& out) const;

  Mandant* m_objMandant;
  void* m_pReserved1;
  void* m_pReserved2;
  void* m_pReserved3;
  MandantenProjektVj* m_objMandantenProjektVj;
  ORMIKSt12* m_objAktSt12;
  ORMIKSt13* m_objAktSt13;
  ORMIKSt18* m_objAktSt18;
  ORMIKBBW1* m_objAktBBW1;
  ORMIKBBW2* m_objAktBBW2;
  ORMIKBBW20* m_objAktBBW20;
  ORMIKBBW20a* m_objAktBBW20a;
  ORMIKBV2009* m_objAktBV2009;
  ORMIKBV2009* m_objAktSW2009;
  ORMIKBV2009* m_objAktEW2009;
  ORMIKBBW202009* m_objAktBBW202009;
  ORMIKBBW70* m_objAktBBW70;
  int m_nReserved1;
  int m_AktGebaeudeIndex;
  int m_AktBBW20bIndex;
  CDWordArray m_arrSeitenBV2009;
  CDWordArray m_arrSeitenBV2014_50_2;
  CDWordArray m_arrSeitenBV2014_50_3;
  CWordArray m_arrSeitenEW2009;
  CWordArray m_arrSeitenSW2009;
  CDWordArray m_arrReserved1;
  CDWordArray m_arrReserved2;
  CDWordArray m_arrReserved3;
  CDWordArray m_arrSeitenBBW70;
  int m_nReserved2;
  int m_nReserved3;

 protected:
  // Registers the module's printable pairs of every family, in their fixed order; called once by the concrete
  // module class after it is built.
  void AddBaseClassFormulare();
};
