#pragma once
// The command line of a match: --mode, --skip-tutorial, --autoplay, --autoplay-skill, --until, and
// the match's fields in the run's report.
#include "platform/app/Options.h"

#include "platform/net/NetLink.h"

#include <memory>
#include <string>

namespace hf::matchrun {
void Register();
// A run that found no display: one that names nothing to run (no scene, no frame count) becomes a
// demonstration, a whole automatic Arcade match with its report, on a store in memory so that the
// player's progress is left alone. Says so on stderr and returns true; false leaves the run as asked.
bool PlayDemoWithoutDisplay(Options& options);
// The results panel (or the tutorial's finished screen) is up: ends a run asked to stop there.
void OnGameOverShown(bool aimGuide = false);  // a match with the aim guide on reports its own best
// The versus results are up, naming the winner ("player", "opponent" or "draw"; "host", "joiner" or
// "draw" on the network): reported, and the run ends there when asked to stop at the results. A
// match whose two sides never met (`neverMet`: "nobodyJoined", "noGameToJoin") ends a headless run
// there, with that end reason and exit status 1.
void OnVersusResultsShown(const std::string& winner, bool peerLost = false, const std::string& neverMet = {});
// The link of a versus game over the network, opened at start-up by --host or --join (null when
// there is none): the scene's driver takes it.
std::unique_ptr<net::Link> TakeNetworkLink();
}  // namespace hf::matchrun
