#pragma once
// The game's process-wide services: its own adverts (unless turned off) and the settings the
// version check and the promotion button read.
#include "app/options.h"
#include "game/services/services_options.h"

namespace rb {

class BuiltInAdverts;

// The command line's switches over the settings (adverts stay off when either turns them off).
ServicesOptions ServicesOptionsFor(const Options& options, ServicesOptions settings = {});
void StartGameServices(const ServicesOptions& services);
// Once per frame: the advert on screen counts down on real time.
void TickGameServices(float realSeconds);
void StopGameServices();
const ServicesOptions& GameServicesOptions();
// The game's own adverts, to draw the one on screen; null when adverts are off.
BuiltInAdverts* GameAdverts();

}  // namespace rb
