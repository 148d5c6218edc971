#pragma once
namespace hf::content {
// Registers every scene with its name and build index.
void RegisterScenes();
}
