#include "kit/file_writer.h"
#include "kit/host.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace kit::detail {
namespace {

constexpr const char* kTemporaryMark = ".tmp";

WriteCall& writeCall() {
    static WriteCall call = nullptr;
    return call;
}

ssize_t writeSome(int fd, const void* bytes, std::size_t count) {
    if (WriteCall call = writeCall()) return call(fd, bytes, count);
    return ::write(fd, bytes, count);
}

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The names the game writes into the save folder.
bool isGameFileName(const std::string& name) {
    if (name == "zb_config.ini" || name == "settings.ini") return true;
    if (name.size() == 13 && name.compare(0, 8, "mv_save_") == 0 && endsWith(name, ".dat")) return true;
    return name.compare(0, 9, "morvaine_") == 0 && endsWith(name, ".png");
}

// "NAME.tmpXXXX": a game file name, the mark, then letters and digits (the
// six of mkstemp, or the process number older versions used).
bool isStaleTemporary(const std::string& entry) {
    const std::size_t mark = entry.rfind(kTemporaryMark);
    if (mark == std::string::npos || mark == 0) return false;
    const std::string tail = entry.substr(mark + 4);
    if (tail.empty()) return false;
    for (char c : tail)
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return isGameFileName(entry.substr(0, mark));
}

}  // namespace

std::string refusedOutputPath(const std::string& path) {
    struct stat status {};
    // The name itself, not what a link there points at: the rename replaces the name.
    if (::lstat(path.c_str(), &status) != 0) return {};  // nothing there, or the write will say why
    const mode_t type = status.st_mode & S_IFMT;
    if (type == S_IFREG) return {};
    const char* what = type == S_IFDIR    ? "a folder"
                       : type == S_IFLNK  ? "a link"
                       : type == S_IFIFO  ? "a FIFO"
                       : type == S_IFSOCK ? "a socket"
                                          : "a device";
    return std::string(what) + ", not a plain file";
}

void setWriteCallForTests(WriteCall call) { writeCall() = call; }

bool ReplacingFile::open(const std::string& path) {
    discard();
    path_ = path;
    failed_ = false;
    if (!refusedOutputPath(path).empty()) {
        errno = EEXIST;
        return false;
    }
    std::string pattern = path + kTemporaryMark + "XXXXXX";
    // mkstemp creates with O_CREAT | O_EXCL under a name nobody could guess.
    fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd_ < 0) return false;
    temporary_ = pattern;
    ::fchmod(fd_, playerFileMode());
    return true;
}

bool ReplacingFile::write(const std::string& bytes) {
    if (fd_ < 0 || failed_) return false;
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = writeSome(fd_, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            failed_ = true;
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

bool ReplacingFile::commit() {
    if (fd_ < 0) return false;
    bool ok = !failed_ && ::fsync(fd_) == 0;
    ok = ::close(fd_) == 0 && ok;
    fd_ = -1;
    // Asked again at the last moment: something may have been put there meanwhile.
    ok = ok && refusedOutputPath(path_).empty() && std::rename(temporary_.c_str(), path_.c_str()) == 0;
    if (!ok) std::remove(temporary_.c_str());
    temporary_.clear();
    return ok;
}

void ReplacingFile::discard() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporary_.empty()) std::remove(temporary_.c_str());
    temporary_.clear();
}

bool writeFileReplacing(const std::string& path, const std::string& bytes) {
    ReplacingFile file;
    return file.open(path) && file.write(bytes) && file.commit();
}

void removeStaleTemporaries(const std::string& folder) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const fs::file_status status = entry->symlink_status(error);
        if (error) break;
        if (!fs::is_regular_file(status) && !fs::is_symlink(status)) continue;
        if (!isStaleTemporary(entry->path().filename().string())) continue;
        std::error_code ignored;
        fs::remove(entry->path(), ignored);  // a link goes, never what it points at
    }
}

}  // namespace kit::detail
