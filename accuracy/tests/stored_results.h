// SPDX-License-Identifier: MIT
#pragma once

// The rows of accuracy/results.csv, each a map from column to cell.

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using Row = std::map<std::string, std::string>;

inline std::vector<std::string> split(const std::string &line)
{
    std::vector<std::string> cells;
    std::istringstream in(line);
    for (std::string cell; std::getline(in, cell, ',');)
        cells.push_back(cell);
    return cells;
}

// The file named by ACCURACY_RESULTS.
inline std::vector<Row> stored_results()
{
    std::ifstream file(ACCURACY_RESULTS);
    std::string line;
    std::getline(file, line);
    const std::vector<std::string> header = split(line);
    std::vector<Row> rows;
    while (std::getline(file, line)) {
        const std::vector<std::string> cells = split(line);
        Row row;
        for (std::size_t column = 0; column < header.size() && column < cells.size(); ++column)
            row[header[column]] = cells[column];
        rows.push_back(row);
    }
    return rows;
}

inline double number(const Row &row, const std::string &column)
{
    return std::stod(row.at(column));
}

inline std::string name(const Row &row)
{
    return row.at("volts") + " V, " + row.at("amperes") + " A, " + row.at("ripple_percent") + " %, " +
           row.at("hertz") + " Hz, " + row.at("source") + " source, " + row.at("load") + " load";
}
