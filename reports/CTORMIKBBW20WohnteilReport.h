// The printout of the Wohnteil (part 0) or of the Betriebswohnungen (part 1) of an agricultural return until 2008:
// for a built property the Ertragswert (§ 146 BewG), the Mindestwert from the land and the value after the 15 %
// of § 143 Abs. 3, for the return's own Grundstück and each Einlageblatt; for one im Zustand der Bebauung the value
// of § 149; for an Erbbaurecht or a building on land of others the split of §§ 148, 148a before and from 2007; then
// a self-determined Grundbesitzwert and the share. It prints the record's fields and its valuation's steps.
#pragma once
#include <initializer_list>

#include "records/ORMIKBBW20.h"
#include "reports/CTORMIKLandUndForstReport.h"

class CTORMIKBBW20WohnteilReport : public CTORMIKLandUndForstReport {
 public:
  // `teil` 0 the Wohnteil, any other value the Betriebswohnungen.
  CTORMIKBBW20WohnteilReport(CWnd* parent, const char* layout, const CTKDXProtokollInfo& info, PrinterInfo* printer,
                             ORMIKStamm* stamm, ORMIKBBW20* bbw20, int teil);
  ~CTORMIKBBW20WohnteilReport() override;

  // Where a path or section stands among the objects: the return's own Grundstück done, the next Einlageblatt.
  struct Objektstand {
    bool bEigenes = false;
    long nBlatt = 0;
  };
  // Where printing resumes on the next page; one printout of the class at a time, and every constructor resets it.
  struct Zustand {
    // 10 or more: the valuation part is done; 11 the self-determined value is due, 12 the shares.
    int nSchritt = 0;
    Objektstand ertragswert, inBebauung;
    // The sections of the object being printed that are on paper (Ertragswert path), and the rows of the unit
    // being printed that are.
    int nAbschnitte = 0;
    int nZeilen = 0;
    // The Erbbaurecht sections: 5 or more, the objects are done and the closing rows are due.
    int nErbbaurecht = 0, nErbbaurechtNeu = 0, nErbbaurechtBelastetNeu = 0;
    Objektstand erbbaurecht, erbbaurechtNeu, erbbaurechtBelastet, erbbaurechtBelastetNeu;
  };
  static const Zustand& GetZustand();

 protected:
  bool Obj_Inhalt(RepObj* body) override;
  void ZustandZuruecksetzen() override;

 private:
  bool Bewertungsteil(RepObj* body, RepObj* haupt);
  bool Ertragswertpfad(RepObj* haupt);
  bool Objektblock(RepObj* haupt, RepObj* abschnitt, ORMIKBBW20b& o, long nummer);
  bool InBebauungpfad(RepObj* haupt);
  bool Sonderfallpfad(RepObj* body, RepObj* haupt);
  bool Schlussteil(RepObj* haupt);

  unsigned char Obj_Ertragswertverfahren(RepObj* abschnitt, ORMIKBBW20b* o);
  unsigned char Obj_Mindestwert(RepObj* abschnitt, ORMIKBBW20b* o);
  unsigned char Obj_BodenwertGFZAbweichend(RepObj* abschnitt, ORMIKBBW20b* o);
  unsigned char Obj_BodenwertGrdstKGroesseAbweichend(RepObj* abschnitt, ORMIKBBW20b* o);
  unsigned char Obj_BodenwertOhneKorrektur(RepObj* abschnitt, ORMIKBBW20b* o);
  unsigned char Obj_Grundbesitzwert(RepObj* abschnitt, ORMIKBBW20b* o);
  unsigned char Obj_InBebauung2(RepObj* abschnitt, ORMIKBBW20b* o);
  unsigned char Obj_GrundbesitzwertAnteil(RepObj* abschnitt);
  unsigned char Obj_Erbbaurecht(RepObj* abschnitt);
  unsigned char Obj_ErbbaurechtNeu(RepObj* haupt);
  unsigned char Obj_ErbbaurechtBelastet(RepObj* abschnitt);
  unsigned char Obj_ErbbaurechtBelastetNeu(RepObj* haupt);

  // The rows of a land-value section: the area, the rows between it and the Bodenrichtwert, the value before and
  // after the 20 % of § 145 Abs. 3.
  struct Zwischenzeile {
    const char* text;
    CString wert;
  };
  bool Bodenwertabschnitt(RepObj* abschnitt, const ORMIKBBW20b& o, const char* titel,
                          std::initializer_list<Zwischenzeile> zwischen);
  // The Ertragswert of an object in a special case, its 15 % and its value (§ 146 with § 143 Abs. 3).
  bool Objektzeilen(RepObj* abschnitt, ORMIKBBW20b& o);
  // The object loop of a path or section: the own Grundstück unless done, then the Einlageblätter from the one due;
  // `drucke`(object, number: 0 the own, else the sheet's position from 1) true when the object fitted. Each sheet is
  // given back to the set whether it fitted or not. True when every object is done.
  template <class Drucke>
  bool Objekte(Objektstand& stand, Drucke drucke);
  // The share row of the Erbbaurecht split from 2007 by the claim and the remaining term as the valuation took them;
  // `belastet` the side of the burdened land.
  bool Anteilszeile(RepObj* abschnitt, bool belastet) const;
  // The objects of a section from 2007 on the main section, each sheet under its title; its closing rows
  // (`zeilen` on the section's rows) under "Ermittlung des Grundbesitzwerts".
  bool ObjekteAb2007(RepObj* haupt, Objektstand& stand);
  template <class Zeilenfolge>
  bool SchlussAb2007(RepObj* haupt, Zeilenfolge zeilen);

  bool Ab2007() const;
  // The part's figures of the valuation's split of §§ 148, 148a.
  const BewertungsschritteBis2008::ErbbaurechtTeil& Split() const;
  const double& WertDesTeils() const;

  ORMIKBBW20* m_pBBW20;
  int m_Teil;
};
