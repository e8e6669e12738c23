#pragma once
// The line of a results panel that gives the level's challenge code, for a friend to play the same
// level: "Code: 7K2M-Q9XA-4TR" ("Код: ..." in Russian), hidden when the level has none.
namespace rb {

class UiText;

void ShowChallengeCode(UiText* line);

}  // namespace rb
