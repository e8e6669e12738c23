/*
 * Checks that interface labels turn Russian on a Russian system and stay English elsewhere. A test
 * first overrides the system language, then puts a text on a label in the fixture's scene. From
 * there the text goes either straight through Language::SetLanguage or through a LanguageFitter or
 * LanguageSetText component, which acts when a frame runs. The expected rows are compared with
 * what the labels show, while the check for duplicates reads the game's own table.
 */
#include "game/level/language.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/frame_loop.h"
#include "engine/core/scene.h"
#include "engine/platform/system_info.h"
#include "engine/ui/ui_text.h"
#include "game/interface/labels/language_fitter.h"
#include "game/interface/labels/language_set_text.h"
#include "support/game_test.h"

namespace rb {
namespace {

// The interface's authored rows as the game must show them, written out here rather than read from
// the code, so a wrong or missing row fails. Texts are exact, oddities included: a Latin "e" ends
// the first word of "Теневыe", two spaces follow "эволюции".
const LanguageRow kExpectedRows[] = {
    {"+exp", "+опыт"},
    {"= 1x Wave on the Endless Map", "= 1х за одну пройденную волну бесконечного уровня"},
    {"= Regeneration 30%", "= Регенерация 30%"},
    {"Armor", "Броня"},
    {"Battle Cudgel", "Боевая Дубина"},
    {"Blast Wave", "Взрывная Волна"},
    {"Blood Color", "Цвет Крови"},
    {"Candy", "Конфета"},
    {"Coins Earned:", "Монет Заработано:"},
    {"Cudgel", "Дубина"},
    {"Damage Factor", "Усиление Урона"},
    {"Earned:", "Заработано:"},
    {"Elixir", "Эликсир"},
    {"Endless Level is Over", "Бесконечный уровень окончен"},
    {"GAME OVER", "КОНЕЦ ИГРЫ"},
    {"Health Point", "Очки жизни"},
    {"Health Regen", "Регенерация"},
    {"Leave", "Выйти"},
    {"Level is Completed!", "Уровень завершен"},
    {"Level Up Evolution of Weapon!", "Новый уровень эволюции  Оружия!"},
    {"Level Up!", "Новый уровень!"},
    {"Loading...", "Загрузка..."},
    {"Menu", "Меню"},
    {"More Games", "Больше Игр"},
    {"New levels are in development. We are working on a project, soon we will add new weapons, abilities, "
     "maps, enemies and bosses.",
     "Новые уровни находятся в разработке. Мы работаем над проектом, скоро добавим новое оружие, "
     "способности, карты, врагов и боссов."},
    {"Now you're fighting differently", "Теперь у тебя другой стиль боя"},
    {"Restart", "Заново"},
    {"Resume", "Продолжить"},
    {"Scythe", "Коса"},
    {"Shadow Attack", "Теневой Удар"},
    {"Shadow Thorns", "Теневы\x65 Шипы"},
    {"SHOP", "МАГАЗИН"},
    {"Shovel", "Лопата"},
    {"Sounds Volume", "Громкость Звуков"},
    {"Staff", "Палка"},
    {"Stave", "Посох"},
    {"Sword", "Меч"},
    {"Wind Shuriken", "Ветрянной сюрекен"},
    {"You've got a new level!\nWhen you complete any map, a menu will open to improve the characteristics",
     "Вы получили новый уровень!\nКогда вы завершите любую карту, то откроется меню для улучшения "
     "характеристик"},
};

// Serves plain tests and, through the parameter interface, one that runs once per language name.
// GetParam works only in the TEST_P body, since the TEST_F ones have no parameter.
class LanguageTest : public test::GameTest, public ::testing::WithParamInterface<const char*> {
protected:
    // As --lang sets it.
    static void SystemLanguageIs(const char* language) { SystemInfo::SetLanguageOverride(language); }

    // Adds a new object on each call and never removes one, so labels from earlier calls are still
    // in the scene when a later frame runs.
    UiText* Label(const std::string& text) {
        auto* label = scene.CreateObject("label")->AddComponent<UiText>();
        label->text = text;
        return label;
    }
    std::string Translated(const std::string& text) {
        UiText* label = Label(text);
        Language::SetLanguage(label);
        return label->text;
    }

    Scene scene;
    FrameLoop loop;
};

TEST_F(LanguageTest, OnARussianSystemOnlyExactTextsTurnRussian) {
    SystemLanguageIs("ru_RU.UTF-8");
    EXPECT_TRUE(Language::Rus());
    // The lookup takes the whole text exactly: another case, a trailing space or an extra word
    // finds no row and leaves the label as it was.
    EXPECT_EQ(Translated("Menu"), "Меню");
    EXPECT_EQ(Translated("menu"), "menu");
    EXPECT_EQ(Translated("Menu "), "Menu ");
    EXPECT_EQ(Translated("MENU"), "MENU");
    EXPECT_EQ(Translated("Main Menu"), "Main Menu");
    EXPECT_EQ(Translated(""), "");
    // Texts stay exactly as authored, oddities included.
    EXPECT_EQ(Translated("Shadow Thorns"), "Теневы\x65 Шипы");
    EXPECT_EQ(Translated("Level Up Evolution of Weapon!"), "Новый уровень эволюции  Оружия!");
    EXPECT_EQ(
        Translated("You've got a new level!\nWhen you complete any map, a menu will open to improve the "
                   "characteristics"),
        "Вы получили новый уровень!\nКогда вы завершите любую карту, то откроется меню для улучшения "
        "характеристик");
    Language::SetLanguage(nullptr);  // a missing label is left alone
}

TEST_P(LanguageTest, ElsewhereNoLabelChanges) {
    SystemLanguageIs(GetParam());
    EXPECT_FALSE(Language::Rus());
    // The English side is both given and expected back, so a row that translated here by mistake
    // shows up by its text.
    for (const LanguageRow& row : kExpectedRows) EXPECT_EQ(Translated(row.english), row.english);
}
// The names vary in form, with region and encoding, with region only, or bare, and none of them
// begins with ru.
INSTANTIATE_TEST_SUITE_P(OtherSystems, LanguageTest, ::testing::Values("en_US.UTF-8", "de", "uk_UA", "ja"));

TEST_F(LanguageTest, EveryRowTurnsIntoItsOwnRussian) {
    SystemLanguageIs("ru");
    for (const LanguageRow& row : kExpectedRows) {
        EXPECT_EQ(Translated(row.english), row.russian) << row.english;
        // Looking up a Russian text must find no row, so running a label through the translation
        // twice gives the same result as once.
        EXPECT_EQ(Language::Russian(row.russian), nullptr) << "a Russian text is not translated again";
    }
}

TEST_F(LanguageTest, NoEnglishTextHasTwoRows) {
    std::set<std::string> english;
    // insert returns false in second when the text is already in the set, so the failure names the
    // repeated row.
    for (const LanguageRow& row : Language::Table())
        EXPECT_TRUE(english.insert(row.english).second)
            << "a second row would never be used: " << row.english;
}

TEST_F(LanguageTest, FitterTranslatesOnceWhenItsObjectStarts) {
    SystemLanguageIs("ru_RU");
    UiText* label = Label("Restart");
    label->gameObject()->AddComponent<LanguageFitter>();
    EXPECT_EQ(label->text, "Restart") << "nothing happens before the object starts";
    // The object starts within this frame. The second frame below runs with it already started, so
    // the new text Resume stays, though the table has a row for it.
    loop.RunFrame(scene, 1.0f / 60);
    EXPECT_EQ(label->text, "Заново");
    label->text = "Resume";
    loop.RunFrame(scene, 1.0f / 60);
    EXPECT_EQ(label->text, "Resume") << "a text set later is not translated again";
}

TEST_F(LanguageTest, SetTextPutsTheTemplateRussianOnlyOnARussianSystem) {
    for (const char* system : {"ru_RU.UTF-8", "en_GB"}) {
        SystemLanguageIs(system);
        UiText* label = Label("Wave");
        // Wave alone has no row in the expected table, so the Russian word can only come from the
        // component's value.
        label->gameObject()->AddComponent<LanguageSetText>()->value = "Волна";
        loop.RunFrame(scene, 1.0f / 60);
        EXPECT_EQ(label->text, std::string(system) == "en_GB" ? "Wave" : "Волна") << system;
    }
}

}  // namespace
}  // namespace rb
