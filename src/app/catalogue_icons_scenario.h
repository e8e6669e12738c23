#pragma once
namespace rb {

// "catalogue-icons": writes the picture of every catalogue entry into the --report folder, one PNG
// per entry named "<id> <title>.png", and one sheet of them all at the size the store shows them.
void RegisterCatalogueIconsScenario();

}  // namespace rb
