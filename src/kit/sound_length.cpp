#include "kit/sound_length.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace kit::detail {
namespace {

constexpr std::size_t kOggHeaderBytes = 27;
// The Vorbis identification packet: type, "vorbis", version, channels, rate,
// three bit rates, the block sizes and the framing flag.
constexpr std::size_t kVorbisIdentificationBytes = 30;
// An Ogg page is at most 27 + 255 + 255 * 255 bytes: the last one starts
// within this many bytes of the end.
constexpr long kOggLastPageReach = 65307;

std::uint32_t little32(const unsigned char* p) {
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
}
std::uint16_t little16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

class File {
public:
    explicit File(const std::string& path) : file_(std::fopen(path.c_str(), "rb")) {}
    ~File() {
        if (file_) std::fclose(file_);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    bool isOpen() const { return file_ != nullptr; }
    long size() {
        if (std::fseek(file_, 0, SEEK_END) != 0) return -1;
        return std::ftell(file_);
    }
    // `count` bytes from `offset`; false when fewer are there.
    bool read(long offset, std::size_t count, std::vector<unsigned char>& bytes) {
        bytes.resize(count);
        return std::fseek(file_, offset, SEEK_SET) == 0 && std::fread(bytes.data(), 1, count, file_) == count;
    }

private:
    std::FILE* file_;
};

// RIFF WAVE with plain PCM or float samples: the data chunk's frames at the
// format chunk's rate.
bool wavLength(File& file, long fileSize, std::int64_t& milliseconds) {
    std::vector<unsigned char> head;
    if (!file.read(0, 12, head) || std::memcmp(head.data(), "RIFF", 4) != 0 ||
        std::memcmp(head.data() + 8, "WAVE", 4) != 0)
        return false;
    std::uint32_t rate = 0, blockAlign = 0;
    for (long at = 12; at + 8 <= fileSize;) {
        std::vector<unsigned char> chunk;
        if (!file.read(at, 8, chunk)) return false;
        const std::uint32_t size = little32(chunk.data() + 4);
        const long body = at + 8;
        if (std::memcmp(chunk.data(), "fmt ", 4) == 0) {
            std::vector<unsigned char> format;
            if (size < 16 || !file.read(body, 16, format)) return false;
            const std::uint16_t encoding = little16(format.data());
            if (encoding != 1 && encoding != 3) return false;  // compressed: let the decoder measure it
            rate = little32(format.data() + 4);
            blockAlign = little16(format.data() + 12);
        } else if (std::memcmp(chunk.data(), "data", 4) == 0) {
            if (rate == 0 || blockAlign == 0) return false;
            // A data chunk cut short plays only what is there.
            const std::int64_t bytes = std::min<std::int64_t>(size, fileSize - body);
            milliseconds = soundMilliseconds(static_cast<std::uint64_t>(bytes) / blockAlign, rate);
            return milliseconds >= 0;
        }
        at = body + static_cast<long>(size) + (size & 1);
    }
    return false;
}

// Ogg Vorbis: the rate from the identification header of the first page, the
// frames from the granule position of the last page.
bool oggLength(File& file, long fileSize, std::int64_t& milliseconds) {
    std::vector<unsigned char> first;
    if (!file.read(0, std::min<long>(fileSize, 512), first) || first.size() < kOggHeaderBytes + 1 ||
        std::memcmp(first.data(), "OggS", 4) != 0)
        return false;
    const std::size_t packet = kOggHeaderBytes + first[26];
    if (packet + kVorbisIdentificationBytes > first.size() || first[packet] != 1 ||
        std::memcmp(first.data() + packet + 1, "vorbis", 6) != 0)
        return false;
    const std::uint32_t rate = little32(first.data() + packet + 12);
    // The longer of the two block sizes, 64 to 8192 samples: no packet gives
    // more than half of it.
    const int longBlockBits = first[packet + 28] >> 4;
    if (rate == 0 || longBlockBits < 6 || longBlockBits > 13) return false;
    const std::uint64_t framesPerPacket = std::uint64_t{1} << (longBlockBits - 1);
    const long tailStart = std::max<long>(0, fileSize - kOggLastPageReach);
    std::vector<unsigned char> tail;
    if (!file.read(tailStart, static_cast<std::size_t>(fileSize - tailStart), tail)) return false;
    for (std::size_t at = tail.size() >= kOggHeaderBytes ? tail.size() - kOggHeaderBytes + 1 : 0; at-- > 0;) {
        if (std::memcmp(tail.data() + at, "OggS", 4) != 0 || tail[at + 4] != 0) continue;
        std::uint64_t frames = 0;
        for (int k = 7; k >= 0; --k) frames = frames << 8 | tail[at + 6 + static_cast<std::size_t>(k)];
        // 0, or "no packet ends on this page" (all ones, negative as signed): a broken file.
        if (frames == 0 || frames >= std::uint64_t{1} << 63) return false;
        // Every audio packet takes a byte of its own and a byte of its page's
        // table: a file holds at most half its size in packets. A last page
        // that claims more lies, and the decoder must measure.
        if (frames / framesPerPacket > static_cast<std::uint64_t>(fileSize) / 2) return false;
        milliseconds = soundMilliseconds(frames, rate);
        return milliseconds >= 0;
    }
    return false;
}

}  // namespace

std::int64_t soundMilliseconds(std::uint64_t frames, std::uint32_t rate) {
    if (rate == 0) return -1;
    // Whole seconds first: frames * 1000 alone could overflow.
    const std::uint64_t seconds = frames / rate;
    if (seconds > static_cast<std::uint64_t>(kLongestSoundMs / 1000)) return -1;
    const auto milliseconds = static_cast<std::int64_t>(seconds * 1000 + (frames % rate) * 1000 / rate);
    return milliseconds > kLongestSoundMs ? -1 : milliseconds;
}

std::int64_t decodedMilliseconds(double seconds) {
    if (!(seconds > 0)) return 0;  // none, or not a number
    if (seconds * 1000.0 >= static_cast<double>(kLongestSoundMs)) return kLongestSoundMs;
    return static_cast<std::int64_t>(seconds * 1000.0);
}

bool soundLengthFromHeader(const std::string& filePath, std::int64_t& milliseconds) {
    File file(filePath);
    if (!file.isOpen()) return false;
    const long size = file.size();
    if (size <= 0) return false;
    return wavLength(file, size, milliseconds) || oggLength(file, size, milliseconds);
}

}  // namespace kit::detail
