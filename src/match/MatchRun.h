#pragma once
// The command line of a match: --mode, --skip-tutorial, --autoplay, --autoplay-skill, --until, and
// the match's fields in the run's report.
namespace hf::matchrun {
void Register();
// The results panel (or the tutorial's finished screen) is up: ends a run asked to stop there.
void OnGameOverShown();
}  // namespace hf::matchrun
