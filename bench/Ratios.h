#pragma once

#include <map>
#include <string>

// Real time per run of every benchmark that ran, by name: the median when
// repetitions ran, else the single run.
using BenchTimes = std::map<std::string, double>;

// Comparisons between benchmarks that ran, printed after the table.
void PrintRatios(const BenchTimes& times);
