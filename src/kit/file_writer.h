// Every file the game writes (saves, the button file, settings, screenshots,
// recordings, state dumps) goes through here: into a fresh temporary file
// beside the real one, created exclusively so that nothing planted at its name
// (a link, an old file) is ever opened, and renamed over the real one only
// once every byte is on disk. A failed write leaves the old file as it was and
// no temporary behind. Only a plain file or nothing is ever replaced: a
// device, a FIFO, a folder or a link at the name (--screenshot /dev/null)
// refuses the write.
#pragma once

#include <cstddef>
#include <string>
#include <sys/types.h>

namespace kit::detail {

// A file being written: bytes go to its temporary until commit() puts it in
// place. Destroyed without a commit, the temporary is removed.
class ReplacingFile {
public:
    ReplacingFile() = default;
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;
    ~ReplacingFile() { discard(); }

    // Creates the temporary "NAME.tmpXXXXXX" in the folder of `path`; false
    // (with errno set) when it cannot be created, or when something other than
    // a plain file is at `path` (refusedOutputPath says what).
    bool open(const std::string& path);
    bool isOpen() const { return fd_ >= 0; }
    // Appends; false on the first failure (a full disk), and every write after
    // it fails too, so a half file can never be committed.
    bool write(const std::string& bytes);
    // Flushes to disk and renames over the real file; false (and the temporary
    // removed) when any of it failed.
    bool commit();
    // Removes the temporary; the real file stays as it was.
    void discard();

private:
    int fd_ = -1;
    bool failed_ = false;
    std::string path_, temporary_;
};

// Why nothing may be written at `path` ("a FIFO, not a plain file"), or empty
// when a plain file or nothing is there.
std::string refusedOutputPath(const std::string& path);

// The whole file at once, through a ReplacingFile.
bool writeFileReplacing(const std::string& path, const std::string& bytes);

// Removes what an interrupted run may have left in the save folder: temporary
// files of the game's own names ("mv_save_1.dat.tmpAb3xYz", "settings.ini.tmp4711",
// "morvaine_....png.tmp..."). Links and files only; nothing else is touched.
void removeStaleTemporaries(const std::string& folder);

// Tests stand in for write(2) here to make the disk full; null puts it back.
using WriteCall = ssize_t (*)(int fd, const void* bytes, std::size_t count);
void setWriteCallForTests(WriteCall call);

}  // namespace kit::detail
