// The bot port reads its lines in bounded pieces: a stream without line ends
// (/dev/zero) is refused by its length instead of filling the memory, and a
// stop signal ends a wait for the next line.
#include "kit/input_line_reader.h"
#include "kit/replay_input.h"
#include "kit/stop_signals.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace {

using Outcome = kit::detail::InputLineReader::Outcome;

// A pipe whose far end the test writes and closes.
struct Pipe {
    int ends[2] = {-1, -1};
    Pipe() { EXPECT_EQ(::pipe(ends), 0); }
    ~Pipe() {
        for (const int end : ends)
            if (end >= 0) ::close(end);
    }
    void write(const std::string& bytes) const {
        ASSERT_EQ(::write(ends[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    void closeWriting() {
        ::close(ends[1]);
        ends[1] = -1;
    }
};

TEST(InputLineReader, LinesComeWithoutTheirEndsAndTheLastNeedsNone) {
    Pipe pipe;
    pipe.write("5 -\n\nstate\r\n1 up");
    pipe.closeWriting();
    kit::detail::InputLineReader reader(pipe.ends[0], 16);
    std::string line;
    for (const char* expected : {"5 -", "", "state\r", "1 up"}) {
        ASSERT_EQ(reader.next(line), Outcome::Line);
        EXPECT_EQ(line, expected);
    }
    EXPECT_EQ(reader.next(line), Outcome::End);
    EXPECT_EQ(reader.next(line), Outcome::End);
}

TEST(InputLineReader, ALineLongerThanTheLimitIsRefusedBeforeItIsAllRead) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"one byte too many, ended", std::string(17, 'x') + "\n"},
        {"one byte too many, never ended", std::string(17, 'x')},
        {"after a good line", "1 up\n" + std::string(40, 'x')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pipe pipe;
        pipe.write(c.bytes);
        pipe.closeWriting();
        kit::detail::InputLineReader reader(pipe.ends[0], 16);
        std::string line;
        Outcome outcome = reader.next(line);
        if (outcome == Outcome::Line) outcome = reader.next(line);
        EXPECT_EQ(outcome, Outcome::TooLong);
    }
    // A line of exactly the limit is a line.
    Pipe pipe;
    pipe.write(std::string(16, 'x') + "\n");
    pipe.closeWriting();
    kit::detail::InputLineReader reader(pipe.ends[0], 16);
    std::string line;
    EXPECT_EQ(reader.next(line), Outcome::Line);
    EXPECT_EQ(line.size(), 16u);
}

TEST(InputLineReader, AnEndlessStreamWithoutLineEndsIsRefused) {
    // What /dev/zero gives, for ever: the reader stops at the limit.
    const int zeros = ::open("/dev/zero", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(zeros, 0);
    kit::detail::InputLineReader reader(zeros, kit::detail::kLongestInputLine);
    std::string line;
    EXPECT_EQ(reader.next(line), Outcome::TooLong);
    EXPECT_TRUE(line.empty());
    ::close(zeros);
}

TEST(InputLineReader, AStopSignalEndsTheWaitForTheNextLine) {
    const kit::detail::StopSignals signals;
    Pipe pipe;  // never written: the reader waits
    kit::detail::InputLineReader reader(pipe.ends[0], 16);
    // The signal comes while the reader waits (or before it starts to: the
    // wait then ends at once), as a kill from outside would.
    std::thread killer([] { ::kill(::getpid(), SIGTERM); });
    std::string line;
    EXPECT_EQ(reader.next(line), Outcome::Stopped);
    killer.join();
    EXPECT_EQ(kit::detail::caughtStopSignal(), SIGTERM);
}

}  // namespace
