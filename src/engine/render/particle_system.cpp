#include "engine/render/particle_system.h"

#include <algorithm>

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
    count = std::min(count, maxParticles - aliveCount());
    for (int i = 0; i < count; ++i) {
        Particle p;
        p.position = at;
        const float angle = direction + Random::Range(-0.5f, 0.5f) * spreadAngle;
        p.velocity = Vec2::FromAngle(angle) * Random::Range(speed.x, speed.y);
        p.life = std::max(Random::Range(lifetime.x, lifetime.y), 1e-3f);
        particles_.push_back(p);
    }
    if (count > 0) emitted_ = true;
}

void ParticleSystem::Update() {
    const float dt = Time::deltaTime;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.life; }),
                     particles_.end());
    if (destroyWhenFinished && emitted_ && particles_.empty()) scene().Destroy(gameObject());
}

void ParticleSystem::Draw(DrawList& list, const Rect& visible) {
    const Sprite& picture = sprite.valid() ? sprite : Graphics::GetSprite("SoftDot");
    for (const Particle& p : particles_) {
        const float t = p.age / p.life;
        const float half = Mathf::Lerp(startSize, endSize, t) * 0.5f;
        const Rect box{p.position.x - half, p.position.y - half, half * 2, half * 2};
        if (!box.Overlaps(visible)) continue;
        Color c = color;
        if (fade) c.a *= 1 - t;
        list.Rectangle(picture.texture, box, picture.uv, ToVertexColor(c));
    }
}

}  // namespace rb
