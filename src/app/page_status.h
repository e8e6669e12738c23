#pragma once
// What a page's script can watch of the running game (window.ragbrawlStatus): frames per second
// and the game's own milliseconds per frame over the last second, frames so far, the user's fighter's hip and
// state, the last game event, the wave played and the one in the profile, and whether the touch controls
// show.
namespace rb {

// Call once per frame with the seconds the frame's work took; does nothing when the game runs in
// no page.
void PublishPageStatus(double workSeconds);

}  // namespace rb
