// Reading one table file line by line.
#include "frame/table_reader.h"

#include "frame/error_box.h"
#include "frame/tables.h"
#include "kit/kit.h"

bool readTableFile(const char* dataPath, std::size_t minFields, const char* failMessage,
                   const std::function<void()>& clearTable,
                   const std::function<void(const std::vector<std::string>&, int)>& storeRow) {
    kit::TextFile file;
    if (!file.open(dataPath)) {
        showError(failMessage);
        return false;
    }
    clearTable();
    // A blank line is a line of one field, so it fails every table, even at the end.
    std::vector<std::string> fields;
    for (int lineNumber = 0; !file.atEnd(); ++lineNumber) {
        splitFieldsInto(file.nextLine(kTableLineBytes), ',', fields);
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

int rowIndexOf(const std::vector<std::string>& fields, int rowCount) {
    std::int32_t index = 0;
    // A first column that is no number names no row: such a line (a heading a
    // spreadsheet left behind) must not overwrite row 0.
    if (!tryReadNumber(fields[0], index)) return -1;
    if (index < 0 || index >= rowCount) return -1;
    return index;
}
