#include "kit/save_folder.h"

#include "kit/file_writer.h"
#include "kit/host.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace kit::detail {
namespace {

bool isAbsolute(const char* path) { return path && path[0] == '/'; }

// The descriptor the claim holds its lock through.
int claimedFolder = -1;

}  // namespace

std::string xdgSaveFolder(const char* xdgDataHome, const char* home) {
    if (isAbsolute(xdgDataHome)) return std::string(xdgDataHome) + "/Morvaine";
    if (isAbsolute(home)) return std::string(home) + "/.local/share/Morvaine";
    return {};
}

std::string chooseSaveFolder(const std::string& named) {
    const std::string folder = named.empty() ? playerSaveFolder() : named;
    if (folder.empty()) {
        // Never the current folder: saves would land wherever the game
        // happened to be started, and its clean-up would run there.
        std::fprintf(stderr,
                     "morvaine: there is no home folder to keep the saves in (HOME is unset or not an absolute path); "
                     "name a folder with --save-dir DIR\n");
        return {};
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return folder;
}

void claimSaveFolder(const std::string& folder) {
    if (!saveFolderMayBeShared()) {
        removeStaleTemporaries(folder);
        return;
    }
    if (claimedFolder >= 0) ::close(claimedFolder);  // also lets go of its lock
    claimedFolder = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (claimedFolder < 0) return;
    // Alone in the folder: whatever temporary is there was left by a run
    // that ended in the middle of a write.
    if (::flock(claimedFolder, LOCK_EX | LOCK_NB) == 0) removeStaleTemporaries(folder);
    // From here on every game in the folder holds it shared; this waits only
    // while another game clears its leftovers.
    ::flock(claimedFolder, LOCK_SH);
}

}  // namespace kit::detail
