#pragma once
// "PhysicsDemo": balls dropped one after another over a bare hoop and arena, some clean through the
// ring, some off the rim or the board. Headless runs report what happened under "physicsDemo".
namespace hf::content {

void BuildPhysicsDemo();
// The report section; registered once at start-up, written only by runs of the demo.
void RegisterPhysicsDemoReport();

}  // namespace hf::content
