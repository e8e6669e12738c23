#pragma once
// One button of the item palette, also the level's TNT button: a click toggles its selection, shown
// by a border that fades in and out and a glow that pulses while it stays selected.
#include <optional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/template.h"
#include "engine/core/tween.h"

namespace rb {

class Button;
class UiImage;
class UiText;
struct ItemStoreData;

class ItemView : public Component {
public:
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr float kGlowWaitSeconds = 0.3f;
    static constexpr float kGlowDisappearFrom = 0.5f;

    Button* button = nullptr;
    UiImage* view = nullptr;
    UiImage* border = nullptr;
    UiImage* glow = nullptr;
    UiText* title = nullptr;
    float glowAlphaMin = 0;
    float glowAlphaMax = 0.5f;
    // Raised on every click, before the selection toggles.
    Event<ItemView*> OnItemClicked;
    std::optional<Template> itemTemplate;

    bool IsSelected() const { return selected_; }

    // Without data: only the click handler and the deselected look.
    void Init();
    void Init(const ItemStoreData& item);
    void Item_Clicked();
    void Select();
    void Deselect();
    void SelectAnim(UiImage* image, float from, float to);
    void GlowAnim(float from, float to);
    void GlowDisappear();

private:
    bool selected_ = false;
    TweenHandle glowTween_;
};

}  // namespace rb
