// The item ids of the form's repeated rows, against the layout's numbering and the record's fields.
#include <gtest/gtest.h>

#include "esbbw202009/src/LaFo09ItemIds.h"
#include "ptdb/PtBase.h"
#include "records/ORMIKBBW202009.h"

using namespace LaFo09ItemIds;

TEST(LaFo09ItemIds, TheRowsFollowTheLayoutsNumberingAndTheRecordsFields) {
  EXPECT_EQ(Kultur(0), 15494u);
  EXPECT_EQ(Kultur(Kulturen - 1), 15606u);
  EXPECT_EQ(BaumartFlaeche(0, 0), 15662u);
  // First and last id together fix the whole block of rows; a wrong step or a wrong count moves
  // the last one.
  EXPECT_EQ(BaumartFlaeche(Baumarten - 1, Ertragsklassen - 1), 15706u);
  // The Altersklassen count from 1 up to and including Altersklassen, unlike the other arguments,
  // which start at 0.
  EXPECT_EQ(BaumartAltersklasse(0, 1, 0), 15727u);
  EXPECT_EQ(BaumartAltersklasse(Baumarten - 1, Altersklassen, Ertragsklassen - 1), 15846u);
  EXPECT_EQ(EigentumsflaecheGartenbau(GaertnerischeNutzungen - 1), 15932u);
  EXPECT_EQ(BesatzkapitalflaecheGartenbau(GaertnerischeNutzungen - 1), 15968u);
  EXPECT_EQ(ReingewinnNebenbetrieb(Nebenbetriebe - 1), 14415u);
  EXPECT_EQ(BesatzkapitalNebenbetrieb(Nebenbetriebe - 1), 14417u);
  EXPECT_EQ(Tiere()[9], 15631u);
  // The id at index 10 leaves the sequence, where 15632 would be expected; index 11 resumes it
  // with 15633. A formula of base plus index would therefore hit a wrong item.
  EXPECT_EQ(Tiere()[10], 14361u);
  EXPECT_EQ(Tiere()[11], 15633u);
  EXPECT_EQ(Tiere()[19], 15641u);
  // On page 7 each entry is followed directly by its result, so the ids of either list advance by
  // two.
  EXPECT_EQ(EingabeVieheinheitenSeite7()[8], 16157u);
  EXPECT_EQ(ErgebnisVieheinheitenSeite7()[8], 16158u);
  EXPECT_EQ(EingabeVieheinheitenSeite8()[19], 16197u);
  // From index 20 on the ids no longer continue the run that ends at 16197, so they come from a
  // list.
  EXPECT_EQ(EingabeVieheinheitenSeite8()[20], 16202u);
  EXPECT_EQ(EingabeVieheinheitenSeite8()[21], 16211u);
  EXPECT_EQ(EingabeVieheinheitenSeite8()[29], 16227u);
  EXPECT_EQ(ErgebnisSeite8()[20], 16203u);
  EXPECT_EQ(ErgebnisSeite8()[29], 16228u);
  // One result more than there are entries: index 30 lies behind the last row and holds the result
  // for the page as a whole.
  EXPECT_EQ(ErgebnisSeite8()[30], 16229u);

  // Each row has a field element, and each element a row.
  PtBase base;
  // The record takes the base by pointer, so the base is declared first and is destroyed last.
  ORMIKBBW202009 r(&base);
  EXPECT_EQ(std::size(r.m_FlaecheKultur), static_cast<size_t>(Kulturen));
  EXPECT_EQ(std::size(r.m_AnzahlTiere), static_cast<size_t>(Tierarten));
  EXPECT_EQ(std::size(r.m_FlaecheBaumart), static_cast<size_t>(Baumarten));
  EXPECT_EQ(std::size(r.m_FlaecheBaumart[0]), static_cast<size_t>(Ertragsklassen));
  // The field is indexed by Baumart, Ertragsklasse and Altersklasse, while BaumartAltersklasse
  // takes the Altersklasse before the Ertragsklasse. The one extra element keeps the index
  // Altersklassen valid, as the classes count from 1.
  EXPECT_EQ(std::size(r.m_FlaecheBaumart[0][0]), static_cast<size_t>(Altersklassen + 1));
  EXPECT_EQ(std::size(r.m_EigentumsflaecheGartenbau), static_cast<size_t>(GaertnerischeNutzungen));
  EXPECT_EQ(std::size(r.m_ReingewinnSonstigeNutzung), static_cast<size_t>(SonstigeNutzungen));
  EXPECT_EQ(std::size(r.m_ReingewinnNebenbetrieb), static_cast<size_t>(Nebenbetriebe));
  EXPECT_EQ(std::size(r.m_EingabeVieheinheitenSeite7), static_cast<size_t>(VieheinheitenSeite7));
  EXPECT_EQ(std::size(r.m_ErgebnisVieheinheiten), static_cast<size_t>(VieheinheitenSeite7));
  EXPECT_EQ(std::size(r.m_EingabeVieheinheitenSeite8), static_cast<size_t>(VieheinheitenSeite8));
  EXPECT_EQ(std::size(r.m_ErgebnisSeite8), static_cast<size_t>(VieheinheitenSeite8 + 1));
}
