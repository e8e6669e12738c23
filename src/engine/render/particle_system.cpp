/*
 * Emit and EmitPicture append particles to one list, Update ages and moves them and drops the
 * expired, and Draw turns the rest into quads. Particles with a picture of their own are drawn
 * rotated at that picture's size; the others are upright squares whose size follows their age.
 * Both kinds share gravity, colour, fade and the limit on live particles.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/graphics.h"

namespace rb {

void ParticleSystem::Start() {
    if (burstOnStart > 0) Emit(burstOnStart);
}

void ParticleSystem::Emit(int count) {
    Emit(count, transform().position());
}

void ParticleSystem::Emit(int count, Vec2 at) {
    // Can go negative when maxParticles was lowered while particles were out; then nothing is
    // emitted.
    count = std::min(count, maxParticles - aliveCount());
    for (int i = 0; i < count; ++i) {
        Particle p;
        p.position = at;
        // With direction 90 and spreadAngle 60 the angles run from 60 to 120 degrees.
        const float angle = direction + Random::Range(-0.5f, 0.5f) * spreadAngle;
        p.velocity = Vec2::FromAngle(angle) * Random::Range(speed.x, speed.y);
        // Draw divides by life, so it must stay above zero.
        p.life = std::max(Random::Range(lifetime.x, lifetime.y), 1e-3f);
        particles_.push_back(p);
    }
    if (count > 0) emitted_ = true;
}

void ParticleSystem::EmitPicture(Vec2 at, Vec2 velocity, const Sprite& picture, float spin) {
    if (aliveCount() >= maxParticles) return;
    Particle p;
    p.position = at;
    p.velocity = velocity;
    p.life = std::max(Random::Range(lifetime.x, lifetime.y), 1e-3f);
    p.picture = picture;
    p.spin = spin;
    particles_.push_back(p);
    emitted_ = true;
}

void ParticleSystem::Update() {
    const float dt = Time::deltaTime;
    for (Particle& p : particles_) {
        p.age += dt;
        // Speed changes before position: from rest, with gravity 10 and dt 0.1, the first step
        // already falls by 0.1.
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
        p.angle += p.spin * dt;
    }
    // Removing after ageing means that Draw sees only particles with age below life, so its t
    // stays under 1.
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.life; }),
                     particles_.end());
    // Without emitted_, a system still waiting for its first burst would destroy its object at
    // once.
    if (destroyWhenFinished && emitted_ && particles_.empty()) scene().Destroy(gameObject());
}

void ParticleSystem::Draw(DrawList& list, const Rect& visible) {
    const Sprite& picture = sprite.valid() ? sprite : Graphics::GetSprite("SoftDot");
    for (const Particle& p : particles_) {
        if (p.picture.valid()) {
            DrawPicture(list, visible, p);
            continue;
        }
        const float t = p.age / p.life;
        // Halfway through its life a particle going from 0.15 to 0.05 is 0.1 across, so half is
        // 0.05.
        const float half = Mathf::Lerp(startSize, endSize, t) * 0.5f;
        const Rect box{p.position.x - half, p.position.y - half, half * 2, half * 2};
        if (!box.Overlaps(visible)) continue;
        Color c = color;
        if (fade) c.a *= 1 - t;
        list.Rectangle(picture.texture, box, picture.uv, ToVertexColor(c));
    }
}

void ParticleSystem::DrawPicture(DrawList& list, const Rect& visible, const Particle& p) const {
    const Vec2 half = p.picture.size * 0.5f;
    // Half the diagonal covers the picture at any angle: a 6 x 8 picture has half (3, 4) and reach
    // 5.
    const float reach = half.Magnitude();
    if (!Rect{p.position.x - reach, p.position.y - reach, reach * 2, reach * 2}.Overlaps(visible)) return;
    const float radians = p.angle * Mathf::Deg2Rad;
    // ax and ay are the picture's half width and half height turned by the angle; their sums give
    // the corners in the order Quad expects.
    const Vec2 ax = Vec2{std::cos(radians), std::sin(radians)} * half.x;
    const Vec2 ay = Vec2{-std::sin(radians), std::cos(radians)} * half.y;
    const Vec2 corners[4] = {p.position - ax - ay, p.position + ax - ay, p.position + ax + ay,
                             p.position - ax + ay};
    Color c = color;
    if (fade) c.a *= 1 - p.age / p.life;
    list.Quad(p.picture.texture, corners, p.picture.uv, ToVertexColor(c));
}

}  // namespace rb
