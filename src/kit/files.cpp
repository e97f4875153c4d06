// Data files (read-only, backslash paths inside the data folder) and save-folder
// files (the player's saves, the button file, settings).
#include "kit/file_writer.h"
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
    // Whatever a data file names stays inside the data folder: an absolute path
    // or a ".." part names nothing at all.
    const fs::path path(relative);
    if (path.is_absolute()) return {};
    for (const fs::path& part : path)
        if (part == "..") return {};
    return (fs::path(folders().data) / path).string();
}

std::string saveFilePath(const std::string& name) {
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos) return {};
    return (fs::path(folders().save) / name).string();
}

int openRegularFile(const std::string& path) {
    if (path.empty()) return -1;
    // Opened without waiting, so a FIFO at the name cannot block the game, and
    // refused unless it is a plain file: a device would be read without end.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool plainFileSize(const std::string& path, std::uint64_t& bytes) {
    const int fd = openRegularFile(path);
    if (fd < 0) return false;
    struct stat info {};
    const bool known = ::fstat(fd, &info) == 0;
    ::close(fd);
    bytes = known ? static_cast<std::uint64_t>(info.st_size) : 0;
    return known;
}

bool readWholeFile(const std::string& path, std::string& bytes, std::size_t maxBytes) {
    bytes.clear();
    const int fd = openRegularFile(path);
    if (fd < 0) return false;
    // Read straight into the string, sized for the file as it stands (a file
    // that grows meanwhile is read on in steps).
    struct stat info {};
    std::size_t room = 65536;
    if (::fstat(fd, &info) == 0 && info.st_size > 0) room = static_cast<std::size_t>(info.st_size) + 1;
    bool ok = true;
    while (bytes.size() < maxBytes) {
        const std::size_t had = bytes.size();
        const std::size_t want = std::min(room, maxBytes - had);
        bytes.resize(had + want);
        const ssize_t got = ::read(fd, bytes.data() + had, want);
        bytes.resize(had + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) ok = false;
        if (got <= 0) break;
        room = 65536;
    }
    ::close(fd);
    if (!ok) bytes.clear();
    return ok;
}

}  // namespace detail

// ---- data files -------------------------------------------------------------

bool TextFile::open(const std::string& dataPath, std::size_t largestBytes) {
    close();
    const std::string path = detail::dataFilePath(dataPath);
    // Its size first: nothing of a file too large is read. One that grows
    // meanwhile is read no further than one byte past the limit.
    std::uint64_t size = 0;
    if (!detail::plainFileSize(path, size)) return false;
    if (size <= largestBytes) {
        if (!detail::readWholeFile(path, bytes_, largestBytes + 1)) return false;
        opened_ = bytes_.size() <= largestBytes;
        if (opened_) return true;
        size = bytes_.size();
        bytes_.clear();
    }
    messageBox(utf8ToSjis("エラー!"),
               utf8ToSjis("データファイル " + sjisToUtf8(dataPath) + " は大きすぎるので読み込みません（" +
                          std::to_string(size) + " バイト。この種類のファイルは " + std::to_string(largestBytes) +
                          " バイトまで）。"));
    return false;
}

namespace {
// Shift-JIS lead bytes: the first byte of a two-byte character.
bool isSjisLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// True when `at` begins a character of the line that begins at `lineStart`.
// Every byte that cannot lead a two-byte character ends one, so the bytes
// after the last such byte pair up from there.
bool startsCharacter(const std::string& bytes, std::size_t lineStart, std::size_t at) {
    std::size_t leads = 0;
    while (at - leads > lineStart && isSjisLeadByte(static_cast<unsigned char>(bytes[at - leads - 1]))) ++leads;
    return leads % 2 == 0;
}

}  // namespace

std::string TextFile::readLine(std::size_t maxBytes) { return std::string(nextLine(maxBytes)); }

std::string_view TextFile::nextLine(std::size_t maxBytes) {
    if (atEnd()) return {};
    // Never return nothing while bytes remain: the caller would loop forever.
    if (maxBytes < 2) maxBytes = 2;
    const std::size_t start = position_;
    const std::size_t end = bytes_.size();
    // The usual line: its CR LF is found at once among the bytes the line may
    // hold, and is no second byte of a character.
    const std::size_t lineEnd = std::string_view(bytes_).substr(start, maxBytes + 2).find("\r\n");
    if (lineEnd != std::string_view::npos && lineEnd <= maxBytes && startsCharacter(bytes_, start, start + lineEnd)) {
        position_ = start + lineEnd + 2;
        return std::string_view(bytes_).substr(start, lineEnd);
    }
    std::size_t i = start;
    while (i < end) {
        if (bytes_[i] == '\r' && i + 1 < end && bytes_[i + 1] == '\n') {
            position_ = i + 2;
            return std::string_view(bytes_).substr(start, i - start);
        }
        std::size_t width = (isSjisLeadByte(static_cast<unsigned char>(bytes_[i])) && i + 1 < end) ? 2 : 1;
        // A long line is cut between characters, never inside one.
        if (i - start + width > maxBytes) break;
        i += width;
    }
    const std::string_view line = std::string_view(bytes_).substr(start, i - start);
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

std::vector<std::string> settingsLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t at = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    while (at < bytes.size()) {
        const std::size_t end = bytes.find_first_of("\r\n", at);
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(at));
            break;
        }
        lines.push_back(bytes.substr(at, end - at));
        at = end + ((bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n') ? 2 : 1);
    }
    return lines;
}

bool dataFileExists(const std::string& dataPath) { return detail::isRegularFile(detail::dataFilePath(dataPath)); }

bool dataFolderExists(const std::string& dataPath) {
    std::error_code error;
    return fs::is_directory(detail::dataFilePath(dataPath), error);
}

std::string dataFolder() { return detail::folders().data; }

bool readDataFile(const std::string& dataPath, std::string& bytes) {
    return detail::readWholeFile(detail::dataFilePath(dataPath), bytes, SIZE_MAX);
}

// ---- save-folder files ----------------------------------------------------------

bool saveFileExists(const std::string& name) { return detail::isRegularFile(detail::saveFilePath(name)); }

bool readSaveFile(const std::string& name, std::string& bytes, std::size_t maxBytes) {
    return detail::readWholeFile(detail::saveFilePath(name), bytes, maxBytes);
}

bool writeSaveFile(const std::string& name, const std::string& bytes) {
    const std::string path = detail::saveFilePath(name);
    if (path.empty()) return false;
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    // A failed write keeps the old save: the new bytes replace it only once on disk.
    if (!detail::writeFileReplacing(path, bytes)) return false;
    detail::saveFolderChanged();
    return true;
}

std::string saveFolder() { return detail::folders().save; }

// ---- files the player names ---------------------------------------------------------

std::string refusedOutputPath(const std::string& path) { return detail::refusedOutputPath(path); }

bool writeOutputFile(const std::string& path, const std::string& bytes) {
    return detail::writeFileReplacing(path, bytes);
}

}  // namespace kit
