// morvaine-databuild CONTENT_DIR DATA_DIR: writes the game's tables, floors and
// scenario texts from the authored content.
#include "content_build.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: morvaine-databuild CONTENT_DIR DATA_DIR\n");
        return 2;
    }
    std::vector<databuild::BuildError> errors;
    bool ok = databuild::buildDataFolder(argv[1], argv[2], errors);
    for (const auto& error : errors) {
        std::fprintf(stderr, "content/%s:%d: %s\n", error.file.c_str(), error.line, error.problem.c_str());
    }
    return ok ? 0 : 1;
}
