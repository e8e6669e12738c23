/*
 * Keeps the running adverts and the options in one static holder, which the functions here reach
 * through Current. StartGameServices builds the adverts and gives Advertising a plain pointer to
 * them, while the holder keeps ownership. Ticks do nothing when there are no adverts, and the
 * options stay readable after StopGameServices.
 */
#include "app/game_services_setup.h"

#include <memory>

#include "content/menu/adverts_def.h"
#include "engine/core/log.h"
#include "game/services/advertising.h"
#include "game/services/built_in_adverts.h"

namespace rb {

namespace {

struct Services {
    ServicesOptions options;
    std::unique_ptr<BuiltInAdverts> adverts;
};

Services& Current() {
    static Services services;
    return services;
}

}  // namespace

ServicesOptions ServicesOptionsFor(const Options& options, ServicesOptions settings) {
    // The switch can only turn adverts off; without it the value from the settings stands.
    if (options.noAds) settings.adverts = false;
    return settings;
}

void StartGameServices(const ServicesOptions& services) {
    Services& current = Current();
    current.options = services;
    if (services.adverts) {
        current.adverts = std::make_unique<BuiltInAdverts>(LoadBuiltInAdvertsDef());
        Advertising::SetService(current.adverts.get());
    } else {
        Log::Debug("Adverts are off");
        Advertising::SetService(nullptr);
    }
}

void TickGameServices(float realSeconds) {
    if (BuiltInAdverts* adverts = Current().adverts.get()) adverts->Tick(realSeconds);
}

void StopGameServices() {
    // The pointer is withdrawn first, so Advertising is not left holding a destroyed object.
    Advertising::SetService(nullptr);
    Current().adverts.reset();
}

BuiltInAdverts* GameAdverts() {
    return Current().adverts.get();
}

const ServicesOptions& GameServicesOptions() {
    return Current().options;
}

}  // namespace rb
