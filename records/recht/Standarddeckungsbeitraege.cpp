// The one place where the Standarddeckungsbeiträge are entered: a published row goes into its set below.
#include "records/recht/Standarddeckungsbeitraege.h"

#include "records/Rechtsstand.h"
#include "records/recht/Fassung.h"
#include "records/recht/Regierungsbezirke.h"

namespace {
template <size_t N>
using Zellen = std::array<std::optional<int>, N>;

// The columns that hold the same value in every row of every set.
constexpr std::nullopt_t kWieJedeZeile = std::nullopt;
constexpr Zellen<SDBKulturen> kKulturenJederZeile = {
    kWieJedeZeile, kWieJedeZeile, kWieJedeZeile, kWieJedeZeile, kWieJedeZeile, kWieJedeZeile, kWieJedeZeile,
    kWieJedeZeile, kWieJedeZeile, kWieJedeZeile, kWieJedeZeile, kWieJedeZeile, kWieJedeZeile, kWieJedeZeile,
    878,  // Sämereien
    500,  // Sonstige Ackerkulturen
    50,   // Schwarzbrache ohne Beihilfe
    kWieJedeZeile,
    6448,  // Tabak
    4003,  // Hopfen
    kWieJedeZeile, kWieJedeZeile, kWieJedeZeile,
    555,  // Leinsamen
    kWieJedeZeile,
    628,  // Flachs
    632,  // Hanf
    628,  // Andere Textilpflanzen
    kWieJedeZeile,
};
constexpr Zellen<SDBGruenlandarten> kGruenlandJederZeile = {kWieJedeZeile, 99};
constexpr Zellen<SDBTierarten> kTiereJederZeile = {
    186,  // Einhufer
    kWieJedeZeile, kWieJedeZeile, kWieJedeZeile, kWieJedeZeile, kWieJedeZeile, kWieJedeZeile, kWieJedeZeile,
    kWieJedeZeile,
    266,  // Sonstige Kühe
    44,   // Mutterschafe
    22,   // Sonstige Schafe
    39,   // Ziegen
    kWieJedeZeile, kWieJedeZeile, kWieJedeZeile,
    133,  // Masthähnchen
    kWieJedeZeile,
    703,  // Sonstige Geflügel
    133,  // Mutterkaninchen
};
constexpr size_t kRaps = 20, kAndereHandelsgewaechse = 28;

// A row of a region: its own published cells, the columns of every row, and crop 28 equal to crop 20 (Raps).
template <size_t N>
constexpr Zellen<N> Zeile(const Zellen<N>& jede, Zellen<N> eigene) {
  for (size_t i = 0; i < N; ++i)
    if (!eigene[i]) eigene[i] = jede[i];
  return eigene;
}
constexpr SDBKulturenZeile Kulturen(SDBKulturenZeile eigene = {}) {
  SDBKulturenZeile z = Zeile(kKulturenJederZeile, eigene);
  if (!z[kAndereHandelsgewaechse]) z[kAndereHandelsgewaechse] = z[kRaps];
  return z;
}
constexpr SDBGruenlandZeile Gruenland(SDBGruenlandZeile eigene = {}) { return Zeile(kGruenlandJederZeile, eigene); }
constexpr SDBTiereZeile Tiere(SDBTiereZeile eigene = {}) { return Zeile(kTiereJederZeile, eigene); }

// A set whose published rows are not known here: the columns of every row only.
template <size_t R>
struct Unbekannt {
  SDBKulturenZeile kulturen[R];
  SDBGruenlandZeile gruenland[R];
  SDBTiereZeile tiere[R];
  constexpr Unbekannt() {
    for (size_t r = 0; r < R; ++r) {
      kulturen[r] = Kulturen();
      gruenland[r] = Gruenland();
      tiere[r] = Tiere();
    }
  }
};

// Bayern: Oberbayern's row is known; the other six are not.
constexpr SDBKulturenZeile kBayernKulturen[] = {
    Kulturen({598, 619, 402, 516, 491, 703, 464, 326, 2327, 2416, 660, 296, 886, 422, kWieJedeZeile, kWieJedeZeile,
              kWieJedeZeile, 190, kWieJedeZeile, kWieJedeZeile, 584, 488, 320, kWieJedeZeile, 587, kWieJedeZeile,
              kWieJedeZeile, kWieJedeZeile, 584}),
    Kulturen(), Kulturen(), Kulturen(), Kulturen(), Kulturen(), Kulturen(),
};
constexpr SDBGruenlandZeile kBayernGruenland[] = {
    Gruenland({421, kWieJedeZeile}), Gruenland(), Gruenland(), Gruenland(), Gruenland(), Gruenland(), Gruenland(),
};
constexpr SDBTiereZeile kBayernTiere[] = {
    Tiere({kWieJedeZeile, 636, 479, 287, 582, 137, 397, 137, 1270, kWieJedeZeile, kWieJedeZeile, kWieJedeZeile,
           kWieJedeZeile, 67, 371, 67, kWieJedeZeile, 754, kWieJedeZeile, kWieJedeZeile}),
    Tiere(), Tiere(), Tiere(), Tiere(), Tiere(), Tiere(),
};

// The Länder with Regierungsbezirke have the rows of the master data's list; every other Land one row.
constexpr const char* const (&kBadenWuerttemberg)[4] = kRegierungsbezirkeBadenWuerttemberg;
constexpr const char* const (&kBayern)[7] = kRegierungsbezirkeBayern;
constexpr const char* kStadtstaaten[] = {"Stadtstaaten"};
constexpr const char* kBrandenburg[] = {"Brandenburg"};
constexpr const char* const (&kHessen)[3] = kRegierungsbezirkeHessen;
constexpr const char* kMecklenburgVorpommern[] = {"Mecklenburg-Vorpommern"};
constexpr const char* const (&kNiedersachsen)[4] = kRegierungsbezirkeNiedersachsen;
constexpr const char* const (&kNordrheinWestfalen)[5] = kRegierungsbezirkeNordrheinWestfalen;
constexpr const char* kRheinlandPfalz[] = {"Rheinland-Pfalz"};
constexpr const char* kSaarland[] = {"Saarland"};
constexpr const char* const (&kSachsen)[3] = kRegierungsbezirkeSachsen;
constexpr const char* const (&kSachsenAnhalt)[3] = kRegierungsbezirkeSachsenAnhalt;
constexpr const char* kSchleswigHolstein[] = {"Schleswig-Holstein"};
constexpr const char* kThueringen[] = {"Thüringen"};

constexpr Unbekannt<4> kUnbekannt4;
constexpr Unbekannt<5> kUnbekannt5;
constexpr Unbekannt<3> kUnbekannt3;
constexpr Unbekannt<1> kUnbekannt1;

template <size_t R>
constexpr LandTabellensatz Satz(const char* const (&regionen)[R], const Unbekannt<R>& zeilen) {
  return {regionen, zeilen.kulturen, zeilen.gruenland, zeilen.tiere};
}

// In the order of the Länder, the Stadtstaaten at the place of Berlin.
constexpr LandTabellensatz kSaetze2009[] = {
    Satz(kBadenWuerttemberg, kUnbekannt4),
    {kBayern, kBayernKulturen, kBayernGruenland, kBayernTiere},
    Satz(kStadtstaaten, kUnbekannt1),
    Satz(kBrandenburg, kUnbekannt1),
    Satz(kHessen, kUnbekannt3),
    Satz(kMecklenburgVorpommern, kUnbekannt1),
    Satz(kNiedersachsen, kUnbekannt4),
    Satz(kNordrheinWestfalen, kUnbekannt5),
    Satz(kRheinlandPfalz, kUnbekannt1),
    Satz(kSaarland, kUnbekannt1),
    Satz(kSachsen, kUnbekannt3),
    Satz(kSachsenAnhalt, kUnbekannt3),
    Satz(kSchleswigHolstein, kUnbekannt1),
    Satz(kThueringen, kUnbekannt1),
};

const StandarddeckungsbeitraegeFassung kFassungen[] = {
    {DatumAb2009,
     "Standarddeckungsbeiträge nach § 163 Abs. 3 Satz 3 bis 5 BewG, vom Bundesministerium der Finanzen im "
     "Bundessteuerblatt veröffentlicht (nicht im Gesetzesordner); bekannt nur Oberbayern und die in allen Ländern "
     "gleichen Spalten, nicht am Text geprüft",
     false, kSaetze2009, 11111},
};
}  // namespace

std::span<const StandarddeckungsbeitraegeFassung> StandarddeckungsbeitraegeFassungen() { return kFassungen; }

const StandarddeckungsbeitraegeFassung* StandarddeckungsbeitraegeFassungAm(const PtDate& stichtag) {
  return FassungAm(kFassungen, stichtag);
}
