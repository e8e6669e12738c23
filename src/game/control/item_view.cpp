/*
 * Runs one palette button that toggles between selected and not, showing the choice with a fading
 * border and a pulsing glow. Both Init forms end in the same wiring of the button, and a click
 * first tells the listeners, then toggles. The selected_ flag also governs the glow: its delayed
 * calls and fades check it and fall silent once it is cleared.
 */
#include "game/control/item_view.h"

#include "engine/core/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/level/items_holder.h"
#include "game/level/language.h"

namespace rb {

namespace {

void SetAlpha(UiImage* image, float alpha) {
    if (image) image->color.a = alpha;
}

}  // namespace

void ItemView::Init() {
    // The button is required, unlike the icon and title, which may be null.
    button->onClick.AddListener(this, [this] { Item_Clicked(); });
    Deselect();
}

void ItemView::Init(const ItemStoreData& item) {
    itemTemplate = item.itemTemplate;
    if (view) view->sprite = item.icon;
    if (title) title->text = Language::Text(item.title);
    Init();
}

void ItemView::Item_Clicked() {
    // Listeners run before the toggle, so selected_ still holds the state from before the click.
    if (OnItemClicked.HasListeners()) OnItemClicked.Invoke(this);
    if (selected_)
        Deselect();
    else
        Select();
}

void ItemView::Select() {
    selected_ = true;
    SelectAnim(border, 0, 1);
    GlowAnim(glowAlphaMin, glowAlphaMax);
}

void ItemView::Deselect() {
    selected_ = false;
    // A border that is already clear has nothing to fade, as when Init deselects a fresh view.
    if (!border || border->color.a == 0) return;
    SelectAnim(border, 1, 0);
    GlowDisappear();
}

void ItemView::SelectAnim(UiImage* image, float from, float to) {
    Tweens::Value(
        from, to, kFadeSeconds, Ease::OutQuad, [image](float alpha) { SetAlpha(image, alpha); }, this);
}

void ItemView::GlowAnim(float from, float to) {
    // One pulse at a time: a button selected again must not run two.
    Tweens::Kill(glowTween_);
    // The one handle holds first the wait and then the fade, so a single Kill stops the pulse in
    // either phase.
    glowTween_ = Tweens::DelayedCall(
        kGlowWaitSeconds,
        [this, from, to] {
            glowTween_ = Tweens::Value(
                from, to, kFadeSeconds, Ease::OutQuad,
                [this](float alpha) {
                    if (selected_) SetAlpha(glow, alpha);
                },
                this,
                [this, from, to] {
                    if (!selected_) return;
                    const auto swap = [this](float end) {
                        return end == glowAlphaMin ? glowAlphaMax : glowAlphaMin;
                    };
                    // The ends trade places, so a rise from minimum to maximum is followed, after
                    // another wait, by a fall; comparing floats is exact here because both are
                    // copies of the fields.
                    GlowAnim(swap(from), swap(to));
                });
        },
        this);
}

void ItemView::GlowDisappear() {
    // A pulse still running does not fight this fade, since its writes stop with selected_ false.
    Tweens::Value(
        kGlowDisappearFrom, 0, kFadeSeconds, Ease::OutQuad, [this](float alpha) { SetAlpha(glow, alpha); },
        this);
}

}  // namespace rb
