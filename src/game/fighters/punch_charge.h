#pragma once
// What a punch tunes on the blast it sets off. The blast charge (explosives' TNT) carries these, so a
// punching body part reaches them without knowing the charge.
namespace rb {

struct PunchCharge {
    // World units of the push, cells of the terrain disc.
    int radius = 5;
    bool spawnEffect = true;
    int layerMask = ~0;
    // The first user fighter reached loses health; cleared once used.
    bool playerDamage = false;
};

}  // namespace rb
