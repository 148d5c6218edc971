#pragma once
// The texts of the second participant: its board, the versus messages, banner and results, added to
// each language's catalogue.
namespace hf::content {
void RegisterVersusTexts();
}  // namespace hf::content
