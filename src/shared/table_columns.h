// How a table file's columns are described: which field of the row each column
// fills (its width and signedness are the field's type), and the numbers sound
// data keeps to. The game's table reader stores rows by these descriptions and
// the data checker reads the same ones, so a column is described once. Each
// table's rows are stored by one function compiled from its description.
#pragma once

#include "shared/tables.h"
#include "shared/table_fields.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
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
    using RowType = Row;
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

// Stores the described columns of one line into a row; the fields hold at
// least the layout's minimumFields().
template <typename Row>
using RowStorer = void (*)(std::span<const std::string_view> fields, Row& row);

template <typename Row>
struct TableLayout {
    const char* path;  // as the game asks for it
    int rows;
    bool rowsInLineOrder;                  // the level table; every other table names its row in column 1
    const char* failMessage;               // the error box when the file cannot be read or a line is short
    std::span<const Column<Row>> columns;  // in file order, after the row number if there is one
    RowStorer<Row> storeRow;               // the game's reader, compiled for these columns

    // Fields a line must have; columns after them are ignored.
    std::size_t minimumFields() const { return firstField() + columns.size(); }
    // The field index (from 0) of the first described column.
    std::size_t firstField() const { return rowsInLineOrder ? 0 : 1; }
    // Column numbers count from 1, as the files are described to their authors.
    int columnNumber(std::size_t described) const { return static_cast<int>(firstField() + described) + 1; }
};

// Column `index` of `columns` stored from its text as the game does: numbers
// read as decimal integers and cut to the field's width, texts exactly as they
// stand between the commas, spaces included. The column is a constant here,
// so each one compiles to its own store: a table of 40,000 rows looks nothing
// up per field.
template <const auto& columns, std::size_t index, typename Row>
void storeKnownColumn(std::string_view text, Row& row) {
    constexpr ColumnField<Row> field = columns[index].field;
    constexpr auto member = std::get<field.index()>(field);
    if constexpr (std::is_same_v<decltype(member), std::string Row::*const>) {
        (row.*member).assign(text);
    } else if constexpr (std::is_same_v<decltype(member), const ListSlot<Row>>) {
        (row.*member.list)[member.slot] = static_cast<std::uint16_t>(readNumber(text));
    } else {
        using Number = std::remove_reference_t<decltype(row.*member)>;
        row.*member = static_cast<Number>(readNumber(text));
    }
}

// The row type a list of column descriptions fills.
template <const auto& columns>
using RowOf = typename std::remove_cvref_t<decltype(columns[0])>::RowType;

template <const auto& columns, std::size_t firstField>
void storeDescribedRow(std::span<const std::string_view> fields, RowOf<columns>& row) {
    [&]<std::size_t... index>(std::index_sequence<index...>) {
        (storeKnownColumn<columns, index>(fields[firstField + index], row), ...);
    }
    (std::make_index_sequence<std::size(columns)>{});
}

// A table whose row is named by the number in its first column.
template <const auto& columns, typename Row = RowOf<columns>>
constexpr TableLayout<Row> numberedTable(const char* path, int rows, const char* failMessage) {
    return {path, rows, false, failMessage, columns, &storeDescribedRow<columns, 1>};
}

// A table whose rows follow its lines (the level table).
template <const auto& columns, typename Row = RowOf<columns>>
constexpr TableLayout<Row> lineOrderedTable(const char* path, int rows, const char* failMessage) {
    return {path, rows, true, failMessage, columns, &storeDescribedRow<columns, 0>};
}
