#pragma once
// Seconds since the program started, for the time to the first frame on screen.
namespace rb {

// Call first thing in main.
void MarkLaunch();
double SecondsSinceLaunch();

}  // namespace rb
