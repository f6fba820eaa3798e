/*
 * Collects debug lines in memory while the level is above 0; lowering the level keeps what is
 * already there.
 */
#include "kvtax/TaskDebug.h"

namespace {
int g_level = 0;
std::vector<std::string>& Lines() {
  static std::vector<std::string> lines;
  return lines;
}
}  // namespace

int GetTaskDebugLevel() { return g_level; }
void SetTaskDebugLevel(int level) { g_level = level; }

void TaskDebugOut(const char* file, int line, const char* function) {
  if (g_level <= 0) return;
  // A null file or function becomes empty text, since std::string must not be built from null.
  Lines().push_back(std::string(file ? file : "") + ", " + std::to_string(line) + ": " + (function ? function : "") + "\n");
}

const std::vector<std::string>& TaskDebugLines() { return Lines(); }
void ClearTaskDebugLines() { Lines().clear(); }
