// CCSVReader: one data file's text as rows of text cells, with lookups of a data row's cell by header name.
#pragma once

#include <string>
#include <vector>

class CCSVReader {
public:
    explicit CCSVReader(const char* separator);
    ~CCSVReader();
    CCSVReader(const CCSVReader&) = delete;
    CCSVReader& operator=(const CCSVReader&) = delete;

    // Appends the lines of a NUL-terminated text as rows (row 0 is the header). False, and nothing
    // added, when the text is empty after an optional UTF-8 byte-order mark.
    bool CSVRead(const char* text);

    // atof of the cell under the first header cell equal to `name`; 0 when there is none.
    double getDataVal(int row, const char* name) const;
    // The cell under a header cell equal to `name` whose text is not exactly "-1", or null.
    // The text lives as long as the reader. A cell the row lacks reads as "".
    const char* getDataChar(int row, const char* name) const;

    int getRowCount() const { return int(m_rows.size()); }
    // The largest number of cells of any row.
    int getColumnCount() const { return m_columnCount; }
    int getCellCount(int row) const;
    // The cell by position: null for a row that does not exist, "" for a cell the row lacks.
    const char* getCell(int row, int column) const;

    // Cuts a text into lines at `delimiter` (LF). When the text holds an LF, each line that an LF
    // ends loses the one character before it (the CR of CR-LF); runs of LFs give no empty lines.
    static void StringSplit(const std::string& text, std::vector<std::string>& lines, char delimiter);
    // Cuts one line into cells; "%n" in a cell becomes a line feed.
    void split(std::vector<std::string>& cells, const std::string& line) const;
    // A quoted cell from i, just after the opening quote; returns where the cell ended.
    size_t advquoted(const std::string& line, std::string& cell, size_t i) const;
    // A plain cell from i; returns the position of the separator ending it, or the line's length.
    size_t advplain(const std::string& line, std::string& cell, size_t i) const;

private:
    const std::string* cellAt(int row, size_t column) const;

    std::vector<std::vector<std::string>> m_rows;
    std::string m_separator;
    int m_columnCount = 0;
};
