// morvaine-check [--missing-files-are-warnings] [--strict] DIR
// Reads every table, floor and script of a data folder the way the game does and
// prints each problem as "file:line: problem". Exit code 1 when anything is
// wrong (with --strict, warnings count too), 2 for a bad command line.
#include "data_check.h"

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    datacheck::CheckOptions options;
    bool strict = false;
    std::string dir;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--missing-files-are-warnings") == 0)
            options.missingFilesAreWarnings = true;
        else if (std::strcmp(argv[i], "--strict") == 0)
            strict = true;
        else if (dir.empty())
            dir = argv[i];
        else
            dir.clear(), i = argc;
    }
    if (dir.empty()) {
        std::fprintf(stderr, "usage: morvaine-check [--missing-files-are-warnings] [--strict] DATA_DIR\n");
        return 2;
    }
    const datacheck::Report report = datacheck::checkDataFolder(dir, options);
    std::fputs(report.formatted().c_str(), stdout);
    const int errors = report.errorCount();
    const int warnings = report.warningCount();
    if (errors == 0 && warnings == 0)
        std::printf("%s: 問題はありません\n", dir.c_str());
    else
        std::printf("%s: エラー %d 件、警告 %d 件\n", dir.c_str(), errors, warnings);
    return errors > 0 || (strict && warnings > 0) ? 1 : 0;
}
