#pragma once
// What a page's script can watch of the running game (window.ragbrawlStatus): frames per second
// and the game's own milliseconds per frame over the last second, frames so far, the user's fighter's hip and
// state, the last game event, the wave played and the one in the profile, and whether the touch controls
// show. A run that ends by itself (a headless replay) leaves its figures there as "run".
#include <nlohmann/json.hpp>

namespace rb {

// Call once per frame with the seconds the frame's work took; does nothing when the game runs in
// no page.
void PublishPageStatus(double workSeconds);
// Call once when the run is over, with its figures; does nothing when the game runs in no page.
void PublishRunFigures(const nlohmann::ordered_json& figures);

}  // namespace rb
