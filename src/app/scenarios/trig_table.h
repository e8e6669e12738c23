#pragma once
// The bits the simulation's trigonometry must give on every build, for inputs where C libraries
// differ: checked by the desktop's tests and, through the "trig-table" scenario, in the browser.
#include <string>
#include <vector>

namespace rb {

// One line per value that differs from the table, through the game's functions, the C library
// names Box2D calls, and Box2D's own rotation; empty when every bit agrees.
std::vector<std::string> TrigTableMismatches();
// How many values the table checks.
int TrigTableSize();

// "trig-table": reports `checked` and `mismatches` (with `first_mismatch`) of the table above.
void RegisterTrigTableScenario();

}  // namespace rb
