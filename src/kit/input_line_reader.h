// Lines of the keys' input read from a descriptor as they come (--input -):
// in bounded pieces, never more than the longest line the input may have held
// at once, and a wait for the next line that a stop signal ends.
#pragma once

#include <cstddef>
#include <string>

namespace kit::detail {

class InputLineReader {
public:
    enum class Outcome {
        Line,     // `line` holds the next line, without its line end
        End,      // the input ended (a last line without its end came before)
        TooLong,  // a line went on past kLongestInputLine bytes
        Stopped,  // a stop signal came while waiting
        Failed,   // the descriptor could not be read
    };

    // `longest`: the most bytes a line may hold.
    InputLineReader(int fd, std::size_t longest) : fd_(fd), longest_(longest) {}
    Outcome next(std::string& line);

private:
    // Waits for bytes and appends what one read gives; false at the end of
    // the input, with `outcome` set when it was no plain end.
    bool readMore(Outcome& outcome);

    int fd_;
    std::size_t longest_;
    std::string pending_;  // bytes read after the last line handed out
    bool ended_ = false;
};

}  // namespace kit::detail
