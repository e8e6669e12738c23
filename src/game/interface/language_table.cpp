/*
 * Holds the translations as one constant list, built on the first call and shared by reference
 * from then on. Language indexes the rows by their English text and keeps references to the
 * strings, so the list must not change after that.
 */
#include "game/interface/language_table.h"

namespace rb {

// An English text must equal the label's whole text, with its case, punctuation and line breaks.
// "Coins Earned:" and "Earned:" are therefore separate rows, and "= Regeneration 30%" does not
// serve a label with another percentage. Neighbouring string literals join into one text, so the
// blank that ends the first piece of a split row is part of the key. Row order matters only for a
// repeated English text, where the first row wins.
const std::vector<LanguageRow>& LanguageTable() {
    // English text of a label, and the Russian text that replaces it, exactly as shown.
    static const std::vector<LanguageRow> rows = {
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
        {"New levels are in development. We are working on a project, soon we will add new weapons, "
         "abilities, maps, enemies and bosses.",
         "Новые уровни находятся в разработке. Мы работаем над проектом, скоро добавим новое оружие, "
         "способности, карты, врагов и боссов."},
        {"Now you're fighting differently", "Теперь у тебя другой стиль боя"},
        {"Restart", "Заново"},
        {"Resume", "Продолжить"},
        {"Scythe", "Коса"},
        {"Shadow Attack", "Теневой Удар"},
        {"Shadow Thorns", "Теневыe Шипы"},
        {"SHOP", "МАГАЗИН"},
        {"Shovel", "Лопата"},
        {"Sounds Volume", "Громкость Звуков"},
        {"Staff", "Палка"},
        {"Stave", "Посох"},
        {"Sword", "Меч"},
        {"Wind Shuriken", "Ветрянной сюрекен"},
        {"You've got a new level!\nWhen you complete any map, a menu will open to improve the "
         "characteristics",
         "Вы получили новый уровень!\nКогда вы завершите любую карту, то откроется меню для улучшения "
         "характеристик"},
    };
    // The reference stays valid until the program's static objects are destroyed, which lets
    // Language store views and pointers instead of copies.
    return rows;
}

}  // namespace rb
