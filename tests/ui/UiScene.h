#pragma once
// An in-process run of a real scene with the input and UI systems installed, as the game has them,
// and a way to draw its overlay into memory.
#include "content/Content.h"
#include "platform/app/Screen.h"
#include "platform/core/Scene.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/debug/OverlayRasterizer.h"
#include "support/TestSupport.h"

#include <memory>

namespace hf::test {

class UiScene {
public:
    explicit UiScene(const char* scene = nullptr, std::optional<InputScript> script = std::nullopt, int width = 1280, int height = 720) {
        content::RegisterAll();
        Screen::SetSize(width, height);
        Localization::SetLanguage("en");
        InputSystem::Settings s;
        s.script = std::move(script);
        input = std::make_unique<InputSystem>(std::move(s));
        fx.engine().AddSystem(input.get());
        fx.engine().AddSystem(&ui);
        if (scene) fx.engine().scenes().LoadNow(scene);
    }
    ~UiScene() {
        fx.engine().RemoveSystem(&ui);
        fx.engine().RemoveSystem(input.get());
    }
    void Frames(int n) { fx.Frames(n); }
    RgbaImage Draw(std::uint32_t background = 0xFF000000u) {
        OverlayList list;
        ui.BuildOverlay(list, Screen::width(), Screen::height());
        RgbaImage img(Screen::width(), Screen::height(), background);
        RasterizeOverlay(list, img);
        return img;
    }

    EngineFixture fx;
    std::unique_ptr<InputSystem> input;
    UiSystem ui;
};

}  // namespace hf::test
