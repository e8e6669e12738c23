// The item palette: the owned entries of the catalogue as buttons, one selected at a time and
// announced on the bus, the border fading and the glow pulsing while selected.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "game/control/item_view.h"
#include "game/interface/hud/panel_items.h"
#include "game/level/events_holder.h"
#include "game/profile/user.h"
#include "support/game_test.h"

namespace rb {
namespace {

// Holds a catalogue of ids 0, 5, 7 and 9 and one palette not yet initialised, because Init needs
// the profile each test chooses. Selections are recorded in the order they are announced, with a
// null for no selection.
class ItemPaletteTest : public test::GameTest {
protected:
    ItemPaletteTest() {
        for (int id : {0, 5, 7, 9}) {
            ItemStoreData entry;
            entry.id = id;
            entry.title = "item " + std::to_string(id);
            entry.itemTemplate = Template{entry.title, [](GameObject&) {}};
            catalogue.items.push_back(entry);
        }
        palette = NewPalette();
        EventsHolder::onItemViewClicked.AddListener([this](ItemView* view) { announced.push_back(view); });
    }
    // Wires a view as its template would. Border and glow begin transparent, so alpha seen later
    // comes from the selection.
    static void BuildView(GameObject& root) {
        auto* view = root.AddComponent<ItemView>();
        view->button = root.AddComponent<Button>();
        view->border = root.scene().CreateObject("border", &root.transform())->AddComponent<UiImage>();
        view->glow = root.scene().CreateObject("glow", &root.transform())->AddComponent<UiImage>();
        view->border->color.a = 0;
        view->glow->color.a = 0;
    }
    PanelItems* NewPalette() {
        auto* made = scene.CreateObject("panelItems")->AddComponent<PanelItems>();
        made->itemsParent = &made->transform();
        made->itemViewTemplate = Template{"ItemView", BuildView};
        return made;
    }
    static void Click(ItemView* view) { view->button->onClick.Invoke(); }
    // Frames of 1/60 s, as the game advances the tweens.
    static void Run(float seconds) {
        // Adding a half rounds to the nearest whole frame: 0.1 s is 6 steps, even if the product
        // comes out slightly below 6.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) Tweens::Advance(1.0f / 60);
    }

    Scene scene;
    ItemsHolder catalogue;
    PanelItems* palette = nullptr;
    std::vector<ItemView*> announced;
};

TEST_F(ItemPaletteTest, OnlyBoughtEntriesOfTheCatalogueGetButtons) {
    User profile;  // the default record: entry 0, bought
    palette->Init(catalogue, profile);
    ASSERT_EQ(palette->views.size(), 1u);
    EXPECT_EQ(palette->items.front().id, 0);

    PanelItems* other = NewPalette();
    User owner;
    // Entry 7 is recorded but not bought and 42 is not in the catalogue, which leaves 9 and 5. The
    // records name 9 first, so getting 5 and then 9 shows that the order is the catalogue's.
    owner.items = {{9, true}, {7, false}, {5, true}, {42, true}};
    other->Init(catalogue, owner);
    ASSERT_EQ(other->items.size(), 2u) << "a record not bought or not in the catalogue shows nothing";
    EXPECT_EQ(other->items[0].id, 5) << "in catalogue order";
    EXPECT_EQ(other->items[1].id, 9);
}

TEST_F(ItemPaletteTest, OneSelectionAtATimeCarriedOnTheBus) {
    User owner;
    owner.items = {{5, true}, {7, true}};
    palette->Init(catalogue, owner);
    ItemView* a = palette->views[0].Get();
    ItemView* b = palette->views[1].Get();
    for (const Ref<ItemView>& view : palette->views)
        EXPECT_FALSE(view->IsSelected()) << "deselected once made";

    Click(a);
    // Stops 0.05 s short of the border's fade, and the next Run ends 0.05 s past it, so the checks
    // do not hang on the exact frame where the fade completes.
    Run(ItemView::kFadeSeconds - 0.05f);
    EXPECT_TRUE(a->IsSelected());
    EXPECT_EQ(a->glow->color.a, 0) << "the glow waits 0.3 s";
    Run(0.1f);
    EXPECT_FLOAT_EQ(a->border->color.a, 1);
    Run(ItemView::kFadeSeconds);
    EXPECT_NEAR(a->glow->color.a, a->glowAlphaMax, 0.02f);
    Run(ItemView::kGlowWaitSeconds + ItemView::kFadeSeconds);
    EXPECT_NEAR(a->glow->color.a, a->glowAlphaMin, 0.02f) << "and pulses back";

    // Selecting b deselects a without a separate announcement: the list expected at the end has no
    // null between a and b.
    Click(b);
    Run(ItemView::kFadeSeconds + 0.05f);
    EXPECT_FALSE(a->IsSelected());
    EXPECT_TRUE(b->IsSelected());
    EXPECT_FLOAT_EQ(a->border->color.a, 0);
    EXPECT_FLOAT_EQ(a->glow->color.a, 0);
    EXPECT_FLOAT_EQ(b->border->color.a, 1);
    // Leaves time for a pulse step that was already waiting when a was deselected; it must see the
    // deselection and not raise the glow again.
    Run(1);
    EXPECT_FLOAT_EQ(a->glow->color.a, 0) << "a pulse step after deselection leaves the glow alone";

    // A click on the selected view clears the selection, and that is announced as a null.
    Click(b);
    EXPECT_FALSE(b->IsSelected());
    EXPECT_EQ(palette->lastSelected, nullptr);
    const std::vector<ItemView*> expected{a, b, nullptr};
    EXPECT_EQ(announced, expected) << "the bus carries A, then B, then none";
}

TEST_F(ItemPaletteTest, ASelectionAgainRunsOnePulse) {
    User owner;
    owner.items = {{5, true}};
    palette->Init(catalogue, owner);
    ItemView* view = palette->views[0].Get();
    // The three clicks select, deselect and select again with no frame between them, so whatever
    // the first selection started is still pending when the third arrives.
    Click(view);
    Click(view);
    Click(view);
    float highest = 0;
    // Samples two seconds frame by frame, because two pulses running together could push the glow
    // past its maximum between the ends of a fade.
    for (int i = 0; i < 120; ++i) {
        Run(1.0f / 60);
        highest = std::max(highest, view->glow->color.a);
    }
    EXPECT_LE(highest, view->glowAlphaMax + 1e-6f);
    // Counts the live tweens of the whole program, which works because the border's fade has ended
    // by now and leaves the pulse alone.
    EXPECT_EQ(Tweens::Count(), 1u) << "one pulse, not one per selection";
}

}  // namespace
}  // namespace rb
