// How a table file's columns are described: which field of the row each column
// fills (its width and signedness are the field's type), and the numbers sound
// data keeps to. The game's table reader stores rows by these descriptions and
// the data checker reads the same ones, so a column is described once. A
// description takes one field's text at a time, however the line was split.
#pragma once

#include "frame/tables.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <type_traits>
#include <variant>

// One element of a list field (an enemy's four actions, its four chances).
template <typename Row>
struct ListSlot {
    std::array<std::uint16_t, 4> Row::*list;
    std::size_t slot;
};

template <typename Row>
using ColumnField =
    std::variant<std::string Row::*, std::int16_t Row::*, std::uint16_t Row::*, std::int32_t Row::*, ListSlot<Row>>;

template <typename Row>
struct Column {
    const char* name;  // what the authors of the data call it
    ColumnField<Row> field;
    std::int32_t lowest;   // the numbers sound data keeps to; the game stores
    std::int32_t highest;  // whatever the width holds
    bool isText() const { return std::holds_alternative<std::string Row::*>(field); }
};

template <typename Row>
constexpr Column<Row> textColumn(const char* name, std::string Row::*field) {
    return {name, field, 0, 0};
}

// A number column; unless told otherwise it keeps to the field's width, from 0.
template <typename Row, typename Number>
constexpr Column<Row> numberColumn(const char* name, Number Row::*field, std::int32_t lowest = 0,
                                   std::int32_t highest = std::numeric_limits<Number>::max()) {
    return {name, field, lowest, highest};
}

template <typename Row>
constexpr Column<Row> slotColumn(const char* name, std::array<std::uint16_t, 4> Row::*list, std::size_t slot,
                                 std::int32_t lowest, std::int32_t highest) {
    return {name, ListSlot<Row>{list, slot}, lowest, highest};
}

template <typename Row>
struct TableLayout {
    const char* path;  // as the game asks for it
    int rows;
    bool rowsInLineOrder;                  // the level table; every other table names its row in column 1
    const char* failMessage;               // the error box when the file cannot be read or a line is short
    std::span<const Column<Row>> columns;  // in file order, after the row number if there is one

    // Fields a line must have; columns after them are ignored.
    std::size_t minimumFields() const { return firstField() + columns.size(); }
    // The field index (from 0) of the first described column.
    std::size_t firstField() const { return rowsInLineOrder ? 0 : 1; }
    // Column numbers count from 1, as the files are described to their authors.
    int columnNumber(std::size_t described) const { return static_cast<int>(firstField() + described) + 1; }
};

// Stores one field's text into the row as the game does: numbers read as
// decimal integers and cut to the field's width, texts exactly as they stand
// between the commas, spaces included.
template <typename Row, typename Text>
void storeColumn(const Column<Row>& column, const Text& text, Row& row) {
    std::visit(
        [&](auto field) {
            using Field = decltype(field);
            if constexpr (std::is_same_v<Field, std::string Row::*>) {
                (row.*field).assign(text);
            } else if constexpr (std::is_same_v<Field, ListSlot<Row>>) {
                (row.*field.list)[field.slot] = static_cast<std::uint16_t>(readNumber(text));
            } else {
                using Number = std::remove_reference_t<decltype(row.*field)>;
                row.*field = static_cast<Number>(readNumber(text));
            }
        },
        column.field);
}

// Every described column of one line; `fields` holds at least minimumFields().
template <typename Row, typename Fields>
void storeRow(const TableLayout<Row>& layout, const Fields& fields, Row& row) {
    for (std::size_t i = 0; i < layout.columns.size(); ++i) {
        storeColumn(layout.columns[i], fields[layout.firstField() + i], row);
    }
}
