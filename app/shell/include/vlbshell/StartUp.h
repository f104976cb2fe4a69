// What the program sets before its window system starts.
#pragma once

// A run with shell verbs that write output (or "/silent") has no user: its windows are made off
// screen, no box asks anything, and the messages of the run go to standard error.
bool IsRunWithoutUser(int argc, char** argv);
void PrepareRun(int argc, char** argv);
