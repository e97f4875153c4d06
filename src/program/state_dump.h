// The JSON state dump of headless runs (--dump-state).
#pragma once

#include <string>

std::string buildStateDump();
bool writeStateDump(const std::string& filePath);
