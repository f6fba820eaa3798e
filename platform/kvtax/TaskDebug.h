// The host's task debug output: lines written only while its level is above 0.
#pragma once
#include <string>
#include <vector>

int GetTaskDebugLevel();
void SetTaskDebugLevel(int level);
// Writes "file, line: function" and a line feed when the level is above 0.
void TaskDebugOut(const char* file, int line, const char* function);
const std::vector<std::string>& TaskDebugLines();
void ClearTaskDebugLines();
