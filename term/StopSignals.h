#pragma once

// Ctrl+C and a polite kill (SIGINT, SIGTERM) ask the program to stop; it
// looks at its next tick and quits in order, the terminal put back.
void CatchStopSignals();
bool StopRequested();
