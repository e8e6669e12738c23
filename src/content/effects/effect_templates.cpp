/*
 * Builds a level's blood, effect and sound services and the templates they are given, with numbers
 * from two JSON assets. BuildEffectServices makes one object per service and fills its manager.
 * Flash and Blood return templates whose functions run later, when a copy is made; Picture is the
 * shared step that gives an object its sprite. AddExplosionEffect instead builds a real, hidden
 * object under its parent at once. Effects() serves everything but the sound, whose file is read
 * when BuildAudio runs.
 */
#include "content/effects/effect_templates.h"

#include <string>

#include "content/assets/asset_loader.h"
#include "content/fighter/fighter_rig.h"
#include "content/weapons/charge_templates.h"
#include "engine/audio/audio_clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "game/effects/audio_manager.h"
#include "game/effects/blood_manager.h"
#include "game/effects/effect_manager.h"
#include "game/effects/timed_fade.h"

namespace rb {

namespace {

// Blood and flashes draw above the ground and below the fighters' limbs.
constexpr int kSplashOrder = -5;
constexpr int kFlashOrder = 5000;

// Loaded on the first call and kept, so the references callers hold, such as `blood` and
// `explosion`, stay valid. If the load throws, the static stays unset and the next call tries
// again.
const nlohmann::json& Effects() {
    const NumberRule positive = NumberRule::Above(0);
    const NumberRule any = NumberRule::Finite();
    static const nlohmann::json effects =
        LoadJsonAsset("fx/effects.json", {{"/blood/splashSize", positive, 0.5},
                                          {"/blood/splashVariants", NumberRule::AtLeast(0), 1},
                                          {"/blood/dropSize", positive, 0.1},
                                          {"/blood/bulletSplashSize", positive, 0.3},
                                          {"/*/size", positive, 0.5},
                                          {"/*/ringSize", positive, 0.35},
                                          {"/*/sizePerRadius", positive, 1},
                                          {"/*/lifetime", positive, 0.3},
                                          {"/*/growth", any, 1}});
    return effects;
}

SpriteRenderer* Picture(GameObject& object, const char* picture, float size, Color color, int order) {
    auto* sprite = object.AddComponent<SpriteRenderer>(Graphics::GetSprite(picture));
    if (!sprite->sprite.valid()) {
        // Without the atlas (headless runs) the effect is a plain disc.
        sprite->shape = SpriteShape::Circle;
    }
    sprite->size = {size, size};
    sprite->color = color;
    sprite->SetSortingOrder(order);
    return sprite;
}

// The values are captured by copy because the function runs after Flash has returned. `picture` is
// kept as a bare pointer, so pass a string literal, which lives for the whole run.
Template Flash(const char* name, const char* picture, float size, Color color, float lifetime, float growth) {
    return Template{name, [=](GameObject& root) {
                        Picture(root, picture, size, color, kFlashOrder);
                        auto* fade = root.AddComponent<TimedFade>();
                        fade->lifetime = lifetime;
                        fade->growth = growth;
                    }};
}

Template Blood(const char* name, const char* picture, float size, Color color, int order) {
    return Template{name, [=](GameObject& root) { Picture(root, picture, size, color, order); }};
}

void BuildBlood(GameObject& object) {
    const auto& blood = Effects().at("blood");
    auto* manager = object.AddComponent<BloodManager>();
    manager->spriteColor = ParseHexColor(blood.at("spriteColor"));
    manager->color1 = ParseHexColor(blood.at("color1"));
    manager->color2 = ParseHexColor(blood.at("color2"));
    const float splash = blood.at("splashSize").get<float>();
    const int variants = blood.at("splashVariants").get<int>();
    // With splashVariants at 0, which its rule allows, the loop adds nothing and the splash list
    // stays empty.
    for (int i = 0; i < variants; ++i) {
        // Variants differ in size and shade, each a little darker.
        const float shade = 1.0f - 0.12f * static_cast<float>(i);
        // Variant i = 2 has a shade of 1 - 0.24 = 0.76 and 1.4 times the base size, so 0.7 for a
        // splashSize of 0.5. Alpha is left unscaled: variants get darker, not more transparent.
        const Color c = manager->spriteColor;
        manager->splashesTemplate.push_back(
            Blood("Blood Splash", "Splash", splash * (1 + 0.2f * static_cast<float>(i)),
                  {c.r * shade, c.g * shade, c.b * shade, c.a}, kSplashOrder));
    }
    manager->simpleTemplates.push_back(Blood("Blood Drop", "SoftDot", blood.at("dropSize").get<float>(),
                                             manager->spriteColor, kSplashOrder));
    // One order below the flashes: it draws over the ground splashes but under a flash at the same
    // spot.
    manager->bulletSplashTemplates.push_back(Blood("Bullet Splash", "Splash",
                                                   blood.at("bulletSplashSize").get<float>(),
                                                   manager->spriteColor, kFlashOrder - 1));
}

void BuildEffects(GameObject& object) {
    const auto& punch = Effects().at("punch");
    const auto& zombie = Effects().at("zombieSpawn");
    auto* manager = object.AddComponent<EffectManager>();
    manager->punchEffectTemplates.push_back(
        Flash("Punch Flash", "SoftDot", punch.at("size").get<float>(), ParseHexColor(punch.at("color")),
              punch.at("lifetime").get<float>(), punch.at("growth").get<float>()));
    // The ring has its own size and colour but derives its timing from the flash: a punch lifetime
    // of 0.3 gives it 0.45, so it is still spreading after the flash has ended.
    manager->punchEffectTemplates.push_back(
        Flash("Punch Ring", "Ring", punch.at("ringSize").get<float>(), ParseHexColor(punch.at("ringColor")),
              punch.at("lifetime").get<float>() * 1.5f, punch.at("growth").get<float>() * 1.4f));
    manager->spawnEffectZombieTemplate =
        Flash("Zombie Spawn", "SoftDot", zombie.at("size").get<float>(), ParseHexColor(zombie.at("color")),
              zombie.at("lifetime").get<float>(), zombie.at("growth").get<float>());
    manager->TNTasPunchTemplate = PunchBlastTemplate();
}

std::vector<AudioClipRef> ClipGroup(const nlohmann::json& clips, const char* field) {
    return AudioClips::Group(clips.at(field).get<std::string>());
}

void BuildAudio(GameObject& object) {
    const NumberRule positive = NumberRule::Above(0);
    // Local, unlike the effects document, because the manager takes copies of the numbers. `clips`
    // refers into it, so it has to live until the last ClipGroup call.
    const nlohmann::json audio =
        LoadJsonAsset("fx/audio.json", {{"/screemPitch", positive, 1},
                                        {"/noobSpawnPitch", positive, 1},
                                        {"/zombiePitch", positive, 1},
                                        {"/zombieVolume", NumberRule::Between(0, 1), 1},
                                        {"/noobVShokePitch/*", positive, 1}});
    const auto& clips = audio.at("clips");
    auto* manager = object.AddComponent<AudioManager>();
    // A sound gets an object of its own: spatialBlend 1 makes it fully positional, and the object
    // goes when the clip ends, so finished sounds do not pile up.
    manager->audioTemplate = Template{"Sound", [](GameObject& root) {
                                          auto* source = root.AddComponent<AudioSource>();
                                          source->spatialBlend = 1;
                                          source->destroyObjectWhenDone = true;
                                      }};
    manager->screems = ClipGroup(clips, "screems");
    manager->explosions = ClipGroup(clips, "explosions");
    manager->rockStrickes = ClipGroup(clips, "rockStrickes");
    manager->popadanieVSkaly = ClipGroup(clips, "popadanieVSkaly");
    manager->noobSpawn = ClipGroup(clips, "noobSpawn");
    manager->noobVShoke = ClipGroup(clips, "noobVShoke");
    manager->zombies = ClipGroup(clips, "zombies");
    manager->punchWindUp = ClipGroup(clips, "punchWindUp");
    manager->screemPitch = audio.at("screemPitch").get<float>();
    manager->noobSpawnPitch = audio.at("noobSpawnPitch").get<float>();
    manager->zombiePitch = audio.at("zombiePitch").get<float>();
    manager->zombieVolume = audio.at("zombieVolume").get<float>();
    // Element 0 is the lower bound and element 1 the upper; a shorter list makes at() throw.
    manager->noobVShokePitchMin = audio.at("noobVShokePitch").at(0).get<float>();
    manager->noobVShokePitchMax = audio.at("noobVShokePitch").at(1).get<float>();
}

}  // namespace

void AddExplosionEffect(GameObject& parent) {
    const auto& explosion = Effects().at("explosion");
    GameObject* effect = parent.scene().CreateObject("Explosion", &parent.transform());
    // The picture's size is a width, hence twice the radius: a sizePerRadius of 1 gives 2 units
    // for a blast of radius 1, and a charge scaling it by 3 gets a flash 6 wide.
    const float size = explosion.at("sizePerRadius").get<float>() * 2;
    Picture(*effect, "SoftDot", size, ParseHexColor(explosion.at("color")), kFlashOrder);
    GameObject* core = parent.scene().CreateObject("Core", &effect->transform());
    // Half the width and one order higher, so the larger disc does not hide it.
    Picture(*core, "SoftDot", size * 0.5f, ParseHexColor(explosion.at("coreColor")), kFlashOrder + 1);
    auto* fade = effect->AddComponent<TimedFade>();
    fade->lifetime = explosion.at("lifetime").get<float>();
    fade->growth = explosion.at("growth").get<float>();
    // The flash is built once along with its parent, so it must outlast its own fade.
    fade->destroyWhenDone = false;
    // Switched off last, once its parts are in place; the core is a child and is hidden with it.
    effect->SetActive(false);
}

void BuildEffectServices(Scene& scene) {
    BuildBlood(*scene.CreateObject("Blood Manager"));
    BuildEffects(*scene.CreateObject("Effect Manager"));
    BuildAudio(*scene.CreateObject("Audio Manager"));
}

}  // namespace rb
