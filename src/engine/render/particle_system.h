#pragma once
// Bursts of small pictures flying out of a point: each particle lives `lifetime` seconds, leaves
// at a speed drawn from `speed` in a direction within `spreadAngle` of `direction`, falls with
// `gravity`, shrinks from `startSize` to `endSize`, and fades out when `fade` is set. Particles are
// in world space: moving the emitter does not drag those already out.
#include <vector>

#include "engine/core/math.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace rb {

class ParticleSystem : public Renderer {
public:
    Vec2 lifetime{0.6f, 1.0f};  // seconds, drawn per particle between the two
    Vec2 speed{2.0f, 5.0f};     // units per second
    float direction = 90;       // degrees, 90 is up
    float spreadAngle = 360;    // full width of the cone of directions
    float gravity = 9.81f;      // units per second squared, downwards
    float startSize = 0.15f;    // world units across
    float endSize = 0.05f;
    Color color = Color::White();
    bool fade = true;
    int maxParticles = 2000;           // a burst beyond this drops the excess
    int burstOnStart = 0;              // particles emitted when the component starts
    bool destroyWhenFinished = false;  // the object goes once a burst has fully died out
    Sprite sprite;                     // the picture of a particle; the soft dot when invalid

    // A burst at the object's position, or at `at`.
    void Emit(int count);
    void Emit(int count, Vec2 at);
    // One particle of its own picture and velocity that turns at `spin` degrees per second and keeps
    // its size (`startSize` only scales the system's own picture).
    void EmitPicture(Vec2 at, Vec2 velocity, const Sprite& picture, float spin);
    void Clear() { particles_.clear(); }
    int aliveCount() const { return static_cast<int>(particles_.size()); }

    void Start() override;
    void Update() override;
    void Draw(DrawList& list, const Rect& visible) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float life = 1;
        Sprite picture;  // invalid: the system's own, sized by startSize and endSize
        float angle = 0, spin = 0;
    };
    void DrawPicture(DrawList& list, const Rect& visible, const Particle& p) const;
    std::vector<Particle> particles_;
    bool emitted_ = false;
};

}  // namespace rb
