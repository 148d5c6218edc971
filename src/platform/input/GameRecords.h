#pragma once
// Records the game keeps in a run's recording beside the player's input: text under a tag of the
// game's own, with the frame it was kept in. The input layer only carries them: what a tag and its
// text mean is the game's to say (the other side of a network match, so that its replay needs no
// network). A recording without records replays as it always did.
//
//   {"frame": 120, "record": "TAG", "data": "TEXT"}
#include <string>
#include <string_view>
#include <vector>

namespace hf {

class GameRecords {
public:
    // A tag: 1 to 32 of a-z, 0-9 and '-'. A record's text: at most kLongestData bytes.
    static constexpr std::size_t kLongestTag = 32, kLongestData = 4096;
    static bool ValidTag(std::string_view tag);

    // Keeps `data` under `tag` in the run's recording (when --record writes one), with this frame.
    static void Keep(std::string_view tag, std::string_view data);
    // A replay (--input): the script's records of `tag` whose frame has come and that were not taken
    // before, in the order of the file. Nothing without a script.
    static std::vector<std::string> TakeDue(std::string_view tag);
};

}  // namespace hf
