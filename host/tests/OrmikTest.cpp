#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {
std::string RunOrmik(const std::string& args, int* status = nullptr) {
  std::string out;
  FILE* p = popen((std::string(ORMIK_EXE) + " " + args).c_str(), "r");
  if (!p) return out;
  char buf[512];
  while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  int rc = pclose(p);
  if (status) *status = rc;
  return out;
}
}  // namespace

TEST(Ormik, PrintsTheLibraryVersionAndTheSampleCase) {
  int status = -1;
  EXPECT_EQ(RunOrmik("--version", &status), "tormik.dll " ORMIK_VERSION_TEXT "\n");
  EXPECT_EQ(status, 0);
  std::string out = RunOrmik("case", &status);
  EXPECT_EQ(status, 0);
  for (const char* line : {"Fall 4711: Muster, Max (Erbfall)", "Stichtag: 15.03.2010", "Finanzamt: Finanzamt Musterstadt",
                           "Aktenzeichen: 12/345", "Anlage Grundstückswert"})
    EXPECT_NE(out.find(line), std::string::npos) << line << " in\n" << out;
  RunOrmik("nonsense", &status);
  EXPECT_NE(status, 0);
}
