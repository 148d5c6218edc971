#pragma once
// The game's global state, alive for the whole run and across every scene load: the player's
// choices, the flags and counters the match and the computer players share, and the store
// catalogue (3 arenas, 22 balls) whose lock state lives in the preference store.
#include "state/GameBonus.h"
#include "state/GameModes.h"
#include "state/MenuPages.h"
#include "state/StoreItem.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace hf {

class Setting {
public:
    Setting() = delete;

    using Catalogue = std::shared_ptr<std::vector<StoreItem>>;
    static constexpr std::int32_t kArenaCount = 3;
    static constexpr std::int32_t kBallCount = 22;

    //                                                          meaning
    static inline MenuPages currentPage = MenuPages::None;   // menu page; every Init sets Home
    static inline GameModes currentMode = GameModes::None;   // mode of the match being played or about to start
    static inline std::int32_t currentDifficulty = 0;        // 1 hides the power meter during play
    static inline bool multiMode = false;                    // a versus game is running (nothing sets it)
    static inline Catalogue storeArena;                      // arena catalogue, index = id; absent before Init
    static inline Catalogue storeBall;                       // ball catalogue, index = id; absent before Init
    static inline std::int32_t currentArena = 0;             // index of the selected arena
    static inline std::int32_t currentBall = 0;              // index of the selected ball
    static inline GameBonus currentBonus = GameBonus::None;  // bonus carried by the current bonus ball
    static inline bool isInit = false;                       // the once-per-run part of Init has run
    static inline bool gamePaused = false;                   // the match is paused
    static inline bool gameEnded = false;                    // the match (or tournament level) has ended
    static inline std::int32_t basketCounter = 0;            // streak counter of the scoring rules
    static inline std::int32_t fireCounter = 0;              // second streak counter of the scoring rules
    static inline std::int32_t fireMode = 0;                 // the player's fire mode
    static inline float levelCounter = 0;                    // fill of the level bar

    // Every entry scene calls it first: sets the page, rebuilds the catalogue and, once per run,
    // counts the run and reads the difficulty and the quality.
    static void Init();
    // Rebuilds both catalogue lists from the store (new lists, new entries) and reloads the selections.
    static void SetStoreItems();
    // Forgets all unlocks and selections and rebuilds the catalogue.
    static void ResetItems();
    // Stores the quality level and applies it to the engine.
    static void SetQuality(std::int32_t level);

    // The stored selection, or 0 (with one warning naming the key) when it is not in the catalogue:
    // a value from an older version or edited by hand must not index past the lists. The stored
    // value is left alone until the player selects an item.
    static std::int32_t StoredArena();
    static std::int32_t StoredBall();

private:
    static Catalogue MakeCatalogue(std::string_view prefix, std::int32_t count, std::string_view texture, std::int32_t firstTexture);
    static std::int32_t StoredSelection(std::string_view key, std::int32_t count);
};

}  // namespace hf
