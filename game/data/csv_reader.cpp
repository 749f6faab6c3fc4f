// CCSVReader: line and cell cutting of the game's CSV files, and header-name lookups.
#include "data/csv_reader.h"

#include <cstdlib>
#include <cstring>

namespace {

const char kEmpty[] = "";

// Every "%n" becomes a line feed. One left-to-right pass finds what searching again from the start
// after each replacement finds: a line feed never forms a new "%n".
std::string withLineBreaks(const std::string& cell) {
    std::string out;
    out.reserve(cell.size());
    for (size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] == '%' && i + 1 < cell.size() && cell[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += cell[i];
        }
    }
    return out;
}

}  // namespace

CCSVReader::CCSVReader(const char* separator) : m_separator(separator ? separator : ",") {}

CCSVReader::~CCSVReader() = default;

bool CCSVReader::CSVRead(const char* text) {
    if (text == nullptr) return false;
    if (std::strncmp(text, "\xEF\xBB\xBF", 3) == 0) text += 3;
    if (*text == '\0') return false;
    std::vector<std::string> lines;
    StringSplit(text, lines, '\n');
    for (const std::string& line : lines) {
        std::vector<std::string> cells;
        split(cells, line);
        if (int(cells.size()) > m_columnCount) m_columnCount = int(cells.size());
        m_rows.push_back(std::move(cells));
    }
    return true;
}

void CCSVReader::StringSplit(const std::string& text, std::vector<std::string>& lines, char delimiter) {
    const bool hasDelimiter = text.find(delimiter) != std::string::npos;
    size_t start = text.find_first_not_of(delimiter);
    while (start != std::string::npos) {
        const size_t end = text.find(delimiter, start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            return;
        }
        // The data files end lines with CR-LF: whatever stands before the LF is dropped.
        lines.push_back(hasDelimiter ? text.substr(start, end - start - 1) : text.substr(start, end - start));
        start = text.find_first_not_of(delimiter, end);
    }
}

void CCSVReader::split(std::vector<std::string>& cells, const std::string& line) const {
    if (line.empty()) return;
    size_t i = 0;
    size_t j = 0;
    do {
        std::string cell;
        if (i < line.size() && line[i] == '"')
            j = advquoted(line, cell, i + 1);
        else
            j = advplain(line, cell, i);
        cells.push_back(withLineBreaks(cell));
        i = j + 1;
    } while (j < line.size());
}

size_t CCSVReader::advplain(const std::string& line, std::string& cell, size_t i) const {
    size_t j = line.find_first_of(m_separator, i);
    if (j == std::string::npos) j = line.size();
    cell = line.substr(i, j - i);
    return j;
}

size_t CCSVReader::advquoted(const std::string& line, std::string& cell, size_t i) const {
    cell.clear();
    for (size_t j = i; j < line.size(); ++j) {
        if (line[j] != '"') {
            cell += line[j];
        } else if (j + 1 < line.size() && line[j + 1] == '"') {
            cell += '"';
            ++j;
        } else {
            // Closing quote: whatever follows up to the separator belongs to the cell as it is.
            size_t k = line.find_first_of(m_separator, j + 1);
            if (k == std::string::npos) k = line.size();
            cell.append(line, j + 1, k - (j + 1));
            return k;
        }
    }
    return line.size();
}

int CCSVReader::getCellCount(int row) const {
    if (row < 0 || row >= int(m_rows.size())) return 0;
    return int(m_rows[row].size());
}

const char* CCSVReader::getCell(int row, int column) const {
    if (row < 0 || row >= int(m_rows.size()) || column < 0) return nullptr;
    const std::vector<std::string>& cells = m_rows[row];
    return size_t(column) < cells.size() ? cells[column].c_str() : kEmpty;
}

// The row's cell in `column`, or null when the row is shorter (a valid row index assumed).
const std::string* CCSVReader::cellAt(int row, size_t column) const {
    const std::vector<std::string>& cells = m_rows[row];
    return column < cells.size() ? &cells[column] : nullptr;
}

double CCSVReader::getDataVal(int row, const char* name) const {
    if (name == nullptr || m_rows.empty() || row < 0 || row >= int(m_rows.size())) return 0;
    const std::vector<std::string>& header = m_rows[0];
    for (size_t c = 0; c < header.size(); ++c) {
        if (header[c] != name) continue;
        const std::string* cell = cellAt(row, c);
        return cell ? std::atof(cell->c_str()) : 0;
    }
    return 0;
}

const char* CCSVReader::getDataChar(int row, const char* name) const {
    if (name == nullptr || m_rows.empty() || row < 0 || row >= int(m_rows.size())) return nullptr;
    const std::vector<std::string>& header = m_rows[0];
    for (size_t c = 0; c < header.size(); ++c) {
        if (header[c] != name) continue;
        const std::string* cell = cellAt(row, c);
        if (cell == nullptr) return kEmpty;
        // "-1" marks a cell without text; a later column of the same name may still give one.
        if (*cell == "-1") continue;
        return cell->c_str();
    }
    return nullptr;
}
