// The one way every table file is read: CRLF lines of comma-separated fields.
#pragma once

#include "kit/kit.h"

#include <cstddef>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

// The longest line a table reads at once; a longer line goes on as the next line.
inline constexpr std::size_t kTableLineBytes = 1279;

// The fields of one line, as views into the file's bytes: valid only while the
// row is being stored. A line of kTableLineBytes holds at most one field more
// than that, so the room is taken once and never grown while a table is read.
class TableFields {
public:
    TableFields() : views_(kTableLineBytes + 1) {}
    // Cuts `line` at every separator: n separators give n + 1 fields, no quoting.
    // Only the first kTableLineBytes of a longer line are looked at (the
    // reader's lines are never longer).
    void split(std::string_view line, char separator);
    std::size_t size() const { return count_; }
    std::string_view operator[](std::size_t index) const { return views_[index]; }
    operator std::span<const std::string_view>() const { return {views_.data(), count_}; }

private:
    std::vector<std::string_view> views_;
    std::size_t count_ = 0;
};

// The largest table file of `rows` rows: a line for each row and one for a
// heading, each at the line limit. A larger file is refused unread.
constexpr std::size_t largestTableBytes(int rows) {
    return kit::textFileBytes(static_cast<std::size_t>(rows) + 1, kTableLineBytes);
}

// Reads every line of `dataPath`, hands its fields to `storeRow` with the line's
// number (from 0), and fails with `failMessage` in the error box when the file
// cannot be opened, is larger than a table of `rows` rows can be, or a line
// has fewer than `minFields` fields. `clearTable` runs once the file is open,
// before the first row is stored.
bool readTableFile(const char* dataPath, int rows, std::size_t minFields, const char* failMessage,
                   const std::function<void()>& clearTable,
                   const std::function<void(const TableFields&, int)>& storeRow);

// The row a line names in its first column, or -1 when that is no row of a
// table of `rowCount` rows (outside it, or not a number at all).
int rowIndexOf(const TableFields& fields, int rowCount);
