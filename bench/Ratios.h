#pragma once

#include <map>
#include <string>

// Real time per run of every benchmark that ran, by name: the median when
// repetitions ran, else the single run.
using BenchTimes = std::map<std::string, double>;

// Comparisons between benchmarks that ran, printed after the table.
void PrintRatios(const BenchTimes& times);
// A scan at 200 % over one at 100 %, beside the same ratio for a memcpy of
// the window's bytes: the least any reader of every pixel pays.
void PrintScanRatios(const BenchTimes& times);
