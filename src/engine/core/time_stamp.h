#pragma once
// Wall-clock stamps for names of things kept aside, so that a player can tell them apart by date.
#include <string>

namespace rb {

// The local date and time as "YYYYMMDD-HHMMSS", which sorts in time order.
std::string LocalTimeStamp();

}  // namespace rb
