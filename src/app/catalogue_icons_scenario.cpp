/*
 * Paints each catalogue icon once and uses that picture twice, as its own PNG and as a cell of a
 * shared sheet. The whole job happens in Report, which takes nothing from the scene. Without an
 * existing folder the icons are still painted and counted, but no file is written.
 */
#include "app/catalogue_icons_scenario.h"

#include <filesystem>
#include <memory>
#include <string>

#include "app/pose_gallery_scenario.h"
#include "app/scenario.h"
#include "content/catalogue/items_catalogue.h"
#include "content/pictures/item_pictures.h"
#include "engine/platform/png_file.h"

namespace rb {

namespace {

constexpr int kIconPixels = 96;
constexpr int kSheetColumns = 6;
const Color32 kBackground{236, 238, 242, 255};

class CatalogueIconsScenario : public Scenario {
public:
    explicit CatalogueIconsScenario(std::string folder) : folder_(std::move(folder)) {}

    bool AfterFrame(Scene&) override { return true; }

    void Report(Scene&, nlohmann::ordered_json& figures) override {
        const auto& icons = CatalogueIcons();
        // Rounds up so that a part-filled last row has room: 13 icons give (13 + 5) / 6 = 3 rows.
        const int rows = (static_cast<int>(icons.size()) + kSheetColumns - 1) / kSheetColumns;
        Image sheet(kSheetColumns * kIconPixels, rows * kIconPixels, kBackground);
        std::error_code error;
        // With the error_code overload a path that cannot be examined gives false instead of
        // throwing.
        const bool write = !folder_.empty() && std::filesystem::is_directory(folder_, error);
        int index = 0, written = 0;
        for (const auto& icon : icons) {
            const Picture picture = PaintLook(icon.second, kIconPixels);
            const ItemStoreData* item = TheItemsHolder().Find(icon.first);
            // An icon without a store entry is still written, named by its id with an empty title.
            const std::string name = std::to_string(icon.first) + " " + (item ? item->title : "");
            // Cells fill from left to right, then down: index 7 lands at left 96, top 96.
            const int left = index % kSheetColumns * kIconPixels, top = index / kSheetColumns * kIconPixels;
            for (int y = 0; y < kIconPixels; ++y)
                for (int x = 0; x < kIconPixels; ++x) sheet.Blend(left + x, top + y, picture.image.At(x, y));
            // A failed write adds nothing, so "written" can end up below "icons".
            if (write)
                written += WritePng((std::filesystem::path(folder_) / (SafeFileName(name) + ".png")).string(),
                                    picture.image);
            ++index;
        }
        figures["icons"] = index;
        figures["written"] = written;
        if (write)
            figures["sheet"] = WritePng((std::filesystem::path(folder_) / "sheet.png").string(), sheet);
    }

private:
    std::string folder_;
};

}  // namespace

void RegisterCatalogueIconsScenario() {
    ScenarioRegistry::Register({"catalogue-icons", "Empty", [](const Options& options) {
                                    return std::make_unique<CatalogueIconsScenario>(options.report);
                                }});
}

}  // namespace rb
