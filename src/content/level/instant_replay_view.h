#pragma once
// The instant replay of a level and what the player sees of it: a small "Replay" button in the
// bottom right corner while a critical punch's replay is offered, and while it plays a "Replay"
// banner at the top with a bar of its progress and the button to end it.
namespace rb {

class InstantReplay;
class Scene;

InstantReplay* BuildInstantReplay(Scene& scene);

}  // namespace rb
