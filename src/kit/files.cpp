// Data files (read-only, backslash paths inside the data folder) and save-folder
// files (the player's saves, the button file, settings).
#include "kit/kit.h"
#include "kit/platform.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace kit {
namespace detail {
namespace {

struct Folders {
    std::string data = "data";
    std::string save = ".";
};

Folders& folders() {
    static Folders f;
    return f;
}

bool isRegularFile(const std::string& path) {
    std::error_code error;
    return !path.empty() && fs::is_regular_file(path, error);
}

}  // namespace

void setFolders(const std::string& dataDir, const std::string& saveDir) {
    folders().data = dataDir.empty() ? "." : dataDir;
    folders().save = saveDir.empty() ? "." : saveDir;
}

std::string dataFilePath(const std::string& dataPath) {
    // The game names files in Shift-JIS, where the second byte of a full-width
    // character may be 0x5C; convert to the file system's UTF-8 first, so only a
    // real backslash becomes a separator.
    std::string relative = sjisToUtf8(dataPath);
    for (char& c : relative)
        if (c == '\\') c = '/';
    return (fs::path(folders().data) / relative).string();
}

std::string saveFilePath(const std::string& name) {
    if (name.empty() || name == "." || name == ".." ||
        name.find_first_of("/\\") != std::string::npos)
        return {};
    return (fs::path(folders().save) / name).string();
}

bool readWholeFile(const std::string& path, std::string& bytes, std::size_t maxBytes) {
    bytes.clear();
    // A folder opens fine with fopen on Linux and then fails every read: refuse it first.
    if (!isRegularFile(path)) return false;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    char buffer[65536];
    bool ok = true;
    while (bytes.size() < maxBytes) {
        std::size_t want = std::min(sizeof buffer, maxBytes - bytes.size());
        std::size_t got = std::fread(buffer, 1, want, file);
        bytes.append(buffer, got);
        if (got < want) {
            ok = !std::ferror(file);
            break;
        }
    }
    std::fclose(file);
    if (!ok) bytes.clear();
    return ok;
}

}  // namespace detail

// ---- data files -------------------------------------------------------------

bool TextFile::open(const std::string& dataPath) {
    close();
    opened_ = detail::readWholeFile(detail::dataFilePath(dataPath), bytes_, SIZE_MAX);
    return opened_;
}

namespace {
// Shift-JIS lead bytes: the first byte of a two-byte character.
bool isSjisLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }
}  // namespace

std::string TextFile::readLine(std::size_t maxBytes) {
    std::string line;
    if (atEnd()) return line;
    // Never return nothing while bytes remain: the caller would loop forever.
    if (maxBytes < 2) maxBytes = 2;
    std::size_t i = position_;
    const std::size_t end = bytes_.size();
    while (i < end) {
        if (bytes_[i] == '\r' && i + 1 < end && bytes_[i + 1] == '\n') {
            position_ = i + 2;
            return line;
        }
        std::size_t width = (isSjisLeadByte(static_cast<unsigned char>(bytes_[i])) && i + 1 < end) ? 2 : 1;
        // A long line is cut between characters, never inside one.
        if (line.size() + width > maxBytes) break;
        line.append(bytes_, i, width);
        i += width;
    }
    // A line cut exactly before its line end must not leave an empty line behind.
    if (i + 1 < end && bytes_[i] == '\r' && bytes_[i + 1] == '\n') i += 2;
    position_ = i;
    return line;
}

void TextFile::close() {
    bytes_.clear();
    position_ = 0;
    opened_ = false;
}

bool dataFileExists(const std::string& dataPath) {
    return detail::isRegularFile(detail::dataFilePath(dataPath));
}

bool dataFolderExists(const std::string& dataPath) {
    std::error_code error;
    return fs::is_directory(detail::dataFilePath(dataPath), error);
}

std::string dataFolder() { return detail::folders().data; }

bool readDataFile(const std::string& dataPath, std::string& bytes) {
    return detail::readWholeFile(detail::dataFilePath(dataPath), bytes, SIZE_MAX);
}

// ---- save-folder files ----------------------------------------------------------

bool saveFileExists(const std::string& name) {
    return detail::isRegularFile(detail::saveFilePath(name));
}

bool readSaveFile(const std::string& name, std::string& bytes, std::size_t maxBytes) {
    return detail::readWholeFile(detail::saveFilePath(name), bytes, maxBytes);
}

bool writeSaveFile(const std::string& name, const std::string& bytes) {
    const std::string path = detail::saveFilePath(name);
    if (path.empty()) return false;
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    // The new bytes go to a temporary file beside the old one and replace it
    // only once they are safely on disk, so a failed write keeps the old save.
    const std::string temporary = path + ".tmp" + std::to_string(::getpid());
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = true;
    std::size_t written = 0;
    while (ok && written < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) ok = (errno == EINTR);
        else written += static_cast<std::size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) std::remove(temporary.c_str());
    if (ok) detail::saveFolderChanged();
    return ok;
}

std::string saveFolder() { return detail::folders().save; }

}  // namespace kit
