#pragma once
// The command line of a match: --mode, --skip-tutorial, --autoplay, --autoplay-skill, --until, and
// the match's fields in the run's report.
namespace hf {

class GameScript;

namespace matchrun {
void Register();
// The results panel (or the tutorial's finished screen) is up: ends a run asked to stop there.
void OnGameOverShown(const GameScript& game);
}  // namespace matchrun

}  // namespace hf
