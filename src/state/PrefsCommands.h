#pragma once
// The preference store on the command line: every run opens it from --data-dir (or the default
// folder); --dump-prefs [--decoded] prints it and --reset-progress starts it afresh, instead of a run.
namespace hf {

void RegisterPrefsCommands();

}  // namespace hf
