// Reading one table file line by line.
#include "shared/table_reader.h"

#include "shared/error_box.h"
#include "shared/tables.h"
#include "kit/kit.h"
#include "shared/table_fields.h"

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

bool readTableFile(const char* dataPath, int rows, std::size_t minFields, const char* failMessage,
                   const std::function<void()>& clearTable,
                   const std::function<void(const TableFields&, int)>& storeRow) {
    kit::TextFile file;
    if (!file.open(dataPath, largestTableBytes(rows))) {
        showError(failMessage);
        return false;
    }
    clearTable();
    // A blank line is a line of one field, so it fails every table, even at the end.
    // The lines are cut where they lie in the file's bytes: nothing is copied
    // but what a row keeps.
    TableFields fields;
    for (int lineNumber = 0; !file.atEnd(); ++lineNumber) {
        fields.split(file.nextLine(kTableLineBytes), ',');
        if (fields.size() < minFields) {
            file.close();
            showError(failMessage);
            return false;
        }
        storeRow(fields, lineNumber);
    }
    file.close();
    return true;
}

int rowIndexOf(const TableFields& fields, int rowCount) {
    std::int32_t index = 0;
    if (readPlainDigits(fields[0], index)) return index < rowCount ? index : -1;
    // A first column that is no number names no row: such a line (a heading a
    // spreadsheet left behind) must not overwrite row 0.
    if (!tryReadNumber(fields[0], index)) return -1;
    if (index < 0 || index >= rowCount) return -1;
    return index;
}

void TableFields::split(std::string_view line, char separator) {
    // The room holds a line of the reader's own length; never write past it.
    if (line.size() > kTableLineBytes) line = line.substr(0, kTableLineBytes);
    std::string_view* field = views_.data();
    const char* start = line.data();
    const char* const end = start + line.size();
    const char* at = start;
    auto endField = [&](const char* separatorAt) {
        *field++ = std::string_view(start, static_cast<std::size_t>(separatorAt - start));
        start = separatorAt + 1;
    };
#if defined(__SSE2__)
    // Sixteen bytes at a time: one compare marks every separator among them.
    const __m128i separators = _mm_set1_epi8(separator);
    for (; end - at >= 16; at += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        for (auto found = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, separators))); found != 0;
             found &= found - 1) {
            endField(at + std::countr_zero(found));
        }
    }
#endif
    if constexpr (std::endian::native == std::endian::little) {
        // Eight bytes at a time: a byte equal to the separator turns on the
        // high bit of its place in `found` (exactly, with no carry between places).
        constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Fu;
        const std::uint64_t pattern = 0x0101010101010101u * static_cast<unsigned char>(separator);
        for (; end - at >= 8; at += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, at, sizeof word);
            const std::uint64_t x = word ^ pattern;
            for (std::uint64_t found = ~(((x & kLow7) + kLow7) | x | kLow7); found != 0; found &= found - 1) {
                endField(at + std::countr_zero(found) / 8);
            }
        }
    }
    for (; at != end; ++at) {
        if (*at == separator) endField(at);
    }
    *field++ = std::string_view(start, static_cast<std::size_t>(end - start));
    count_ = static_cast<std::size_t>(field - views_.data());
}
