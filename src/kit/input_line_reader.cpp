/*
 * Cuts a descriptor's byte stream into lines while staying responsive to stop signals. next()
 * serves lines from pending_ and calls readMore() only when no newline is buffered. Bytes past a
 * line's end stay in pending_ for the next call.
 */
#include "kit/input_line_reader.h"

#include "kit/stop_signals.h"

#include <cerrno>

#include <poll.h>
#include <unistd.h>

namespace kit::detail {
namespace {

// One read's worth: a pipe's usual page.
constexpr std::size_t kPieceBytes = 4096;

}  // namespace

InputLineReader::Outcome InputLineReader::next(std::string& line) {
    line.clear();
    std::size_t searched = 0;
    while (true) {
        const std::size_t end = pending_.find('\n', searched);
        if (end != std::string::npos) {
            // With longest_ 10, ten bytes before the newline pass and eleven do not; pending_ is
            // left uncut, so calling again gives TooLong again.
            if (end > longest_) return Outcome::TooLong;
            line.assign(pending_, 0, end);
            pending_.erase(0, end + 1);
            return Outcome::Line;
        }
        if (pending_.size() > longest_) return Outcome::TooLong;
        // Only newly appended bytes need searching next time round.
        searched = pending_.size();
        if (ended_) {
            if (pending_.empty()) return Outcome::End;
            line.swap(pending_);
            pending_.clear();
            return Outcome::Line;
        }
        Outcome outcome = Outcome::End;
        // End falls through to the loop, so an unterminated last line is still delivered before
        // End.
        if (!readMore(outcome) && outcome != Outcome::End) return outcome;
    }
}

bool InputLineReader::readMore(Outcome& outcome) {
    while (true) {
        if (caughtStopSignal() != 0) {
            outcome = Outcome::Stopped;
            return false;
        }
        // Wait for the input or for a stop signal, whichever comes first.
        pollfd waits[2] = {{fd_, POLLIN, 0}, {stopSignalWakeFd(), POLLIN, 0}};
        const int ready = ::poll(waits, waits[1].fd >= 0 ? 2 : 1, -1);
        if (ready < 0 && errno != EINTR) {
            outcome = Outcome::Failed;
            return false;
        }
        // A wake without input goes back to the stop check; a hang-up sets revents too, and read
        // then returns 0.
        if (ready <= 0 || waits[0].revents == 0) continue;
        char piece[kPieceBytes];
        const ssize_t got = ::read(fd_, piece, sizeof piece);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (got < 0) {
            outcome = Outcome::Failed;
            return false;
        }
        if (got == 0) {
            ended_ = true;
            outcome = Outcome::End;
            return false;
        }
        pending_.append(piece, static_cast<std::size_t>(got));
        return true;
    }
}

}  // namespace kit::detail
