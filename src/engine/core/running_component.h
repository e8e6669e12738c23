#pragma once
// The component whose FixedUpdate, Update, LateUpdate or routine the scene runs at this moment; null
// between them. Services that answer by who asks (input while a screen is on top) look here.
namespace rb {

class Component;

class RunningComponent {
public:
    static Component* Get();

    // Marks `component` as running until the scope ends, then whatever ran before it again.
    class Scope {
    public:
        explicit Scope(Component* component);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Component* previous_;
    };
};

}  // namespace rb
