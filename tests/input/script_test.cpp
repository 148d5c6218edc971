// Input scripts: what a bad line says, when lines play, and recordings that replay a run exactly.
#include "platform/input/InputScript.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>

namespace hf {
namespace {

// Checks input scripts at two levels. The InputScript tests stay in process: they parse text into
// actions and records, or format lines and parse them back. The InputRuns tests write a script
// into a temporary folder, start the game headless with it, and judge the run by its exit code,
// its error output and the JSON report that "--report -" sends to standard output. Recordings tie
// the two together, since a recorded run is itself a script that can be played again.
TEST(InputScript, BadLinesNameTheirLineAndTheFault) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"{\"frame\": 1, \"key\": \"Back\"}\n{nope", "line 2: not valid JSON"},
        {"# comment\n\n{\"touch\": \"down\", \"x\": 1, \"y\": 2}", "line 3: give the time as one of \"frame\" or \"at\""},
        {"{\"frame\": 1, \"at\": 2, \"key\": \"Back\"}", "line 1: give the time"},
        {"{\"frame\": -1, \"key\": \"Back\"}", "line 1: \"frame\" must be a whole number"},
        {"{\"frame\": 1.5, \"key\": \"Back\"}", "line 1: \"frame\" must be a whole number"},
        {"{\"at\": 1, \"key\": \"Home\"}", "line 1: \"key\" must name a key"},
        {"{\"at\": 1, \"key\": \"Back\", \"state\": \"pressed\"}", "line 1: \"state\" must be"},
        {"{\"at\": 1, \"touch\": \"tap\", \"x\": 1, \"y\": 2}", "line 1: \"touch\" must be"},
        {"{\"at\": 1, \"touch\": \"down\", \"x\": 1}", "line 1: \"y\" is missing"},
        {"{\"at\": 1, \"touch\": \"down\", \"x\": \"1\", \"y\": 2}", "line 1: \"x\" must be a number"},
        {"{\"at\": 1, \"touch\": \"down\", \"x\": 1, \"y\": 2, \"id\": 12}", "line 1: \"id\" must be"},
        {"{\"at\": 1, \"swipe\": {\"from\": [1, 2], \"to\": [3], \"seconds\": 1}}", "line 1: \"to\" must be [x, y]"},
        {"{\"at\": 1, \"swipe\": {\"from\": [1, 2], \"to\": [3, 4], \"seconds\": 0}}", "line 1: \"seconds\" of a swipe must be above 0"},
        {"{\"at\": 1, \"tap\": \"\"}", "line 1: \"tap\" must name an object"},
        {"{\"at\": 1, \"tap\": \"A\", \"key\": \"Back\"}", "line 1: say what happens with one of"},
        {"{\"at\": 1}", "line 1: say what happens"},
        {"{\"at\": 1, \"tapp\": \"A\"}", "line 1: unknown field \"tapp\""},
        {"{\"seed\": -4}", "line 1: \"seed\" must be a whole number"},
        {"{\"seed\": 3, \"frame\": 1}", "line 1: the header line"},
        {"{\"frame\": 3, \"end\": false}", "line 1: \"end\" must be true"},
        {"[1, 2]", "line 1: not a JSON object"},
        {"{\"at\": 1, \"dt\": 0.016}", "line 1: \"dt\" must be"},
        {"{\"frame\": 2, \"dt\": 0}", "line 1: \"dt\" must be"},
        {"{\"frame\": 2, \"dt\": 0.01}\n{\"frame\": 2, \"dt\": 0.01}", "line 2: frame times must come in increasing frames"},
        {"{\"seed\": 1, \"screen\": [0, 720]}", "line 1: \"screen\" must be"},
        {"{\"at\": 1, \"key\": \"Back\", \"wait\": 3}", "line 1: \"wait\" belongs to a \"tap\" line"},
        {"{\"at\": 1, \"tap\": \"A\", \"wait\": -1}", "line 1: \"wait\" must be a number of seconds"},
        {"{\"at\": 1, \"tap\": \"A\", \"wait\": \"30\"}", "line 1: \"wait\" must be a number of seconds"},
        {"{\"at\": 1, \"record\": \"versus\", \"data\": \"x\"}", "line 1: \"record\" must be a tag"},
        {"{\"frame\": 1, \"record\": \"Versus\", \"data\": \"x\"}", "line 1: \"record\" must be a tag"},
        {"{\"frame\": 1, \"record\": \"\", \"data\": \"x\"}", "line 1: \"record\" must be a tag"},
        {"{\"frame\": 1, \"record\": \"versus\"}", "line 1: a record's \"data\" must be a text"},
        {"{\"frame\": 1, \"record\": \"versus\", \"data\": 3}", "line 1: a record's \"data\" must be a text"},
        {"{\"frame\": 1, \"key\": \"Back\", \"data\": \"x\"}", "line 1: \"data\" belongs to a \"record\" line"},
        {"{\"frame\": 1, \"record\": \"a\", \"data\": \"x\", \"key\": \"Back\"}", "line 1: say what happens"},
        {"{\"frame\": 5, \"record\": \"a\", \"data\": \"x\"}\n{\"frame\": 4, \"record\": \"a\", \"data\": \"y\"}",
         "line 2: records must come in frame order"},
        {"{\"at\": 1, \"text\": \"\"}", "line 1: \"text\" must be what was typed"},
        {"{\"at\": 1, \"text\": 7}", "line 1: \"text\" must be what was typed"},
        {"{\"at\": 1, \"text\": \"a\", \"key\": \"Back\"}", "line 1: say what happens with one of"},
        {"{\"at\": 1, \"focus\": \"away\"}", "line 1: \"focus\" must be \"lost\" or \"gained\""},
        {"{\"at\": 1, \"focus\": false}", "line 1: \"focus\" must be \"lost\" or \"gained\""},
    };
    for (const auto& c : cases) {
        // Script and error are new for each row, so a message left by one row cannot satisfy the
        // next.
        InputScript s;
        std::string error;
        EXPECT_FALSE(ParseInputScript(c.text, s, error)) << c.text;
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test. A message that merely contains the expected text further in gives another
        // result and fails.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << "\n  said: " << error;
    }
}

TEST(InputScript, RecordedLinesReadBackAsTheSameEvents) {
    InputEvent touch;
    touch.type = InputEvent::Type::TouchMove;
    touch.id = 2;
    touch.position = {640.25f, 0.1f};  // not exact in decimal: must still come back bit for bit
    InputEvent key;
    key.type = InputEvent::Type::KeyUp;
    key.key = KeyCode::GamepadA;
    InputEvent stick;
    stick.type = InputEvent::Type::StickX;
    // Like the touch position, this has no exact binary form. It is compared with plain equality
    // below, so the written line must carry enough digits to give back the same float.
    stick.value = -0.3f;
    InputEvent stickY;
    stickY.type = InputEvent::Type::StickY;
    stickY.value = 0.7f;
    InputEvent typed;
    typed.type = InputEvent::Type::Text;
    typed.text = "a\"b\\ ñ";  // a quote, a backslash and a character beyond ASCII survive the line
    InputEvent lost, gained;
    // The lost event keeps the default value, which must be 0, as the check after parsing
    // confirms; 1 marks the focus as gained.
    lost.type = gained.type = InputEvent::Type::Focus;
    gained.value = 1;
    // Five of the events share frame 9, so the checks by index also show that lines of one frame
    // keep their written order.
    const std::string text = FormatHeaderLine(42, 1280, 720) + "\n" + FormatEventLine(7, touch) + "\n" + FormatEventLine(8, key) + "\n" +
                             FormatEventLine(9, stick) + "\n" + FormatEventLine(9, stickY) + "\n" + FormatEventLine(9, typed) + "\n" +
                             FormatEventLine(9, lost) + "\n" + FormatEventLine(9, gained) + "\n" + FormatEndLine(10) + "\n";
    InputScript s;
    std::string error;
    ASSERT_TRUE(ParseInputScript(text, s, error)) << error;
    EXPECT_EQ(s.seed, 42u);
    // Seven events and the end line make 8 actions; the header sets the seed and adds none. This
    // has to be an ASSERT, because the lines below index up to 7.
    ASSERT_EQ(s.actions.size(), 8u);
    EXPECT_EQ(s.actions[0].frame, 7);
    EXPECT_EQ(s.actions[0].event.type, InputEvent::Type::TouchMove);
    EXPECT_EQ(s.actions[0].event.id, 2);
    EXPECT_EQ(s.actions[0].event.position, touch.position);
    EXPECT_EQ(s.actions[1].event.key, KeyCode::GamepadA);
    EXPECT_EQ(s.actions[1].event.type, InputEvent::Type::KeyUp);
    EXPECT_EQ(s.actions[2].event.value, -0.3f);
    EXPECT_EQ(s.actions[3].event.type, InputEvent::Type::StickY);
    EXPECT_EQ(s.actions[3].event.value, 0.7f);
    EXPECT_EQ(s.actions[4].event.type, InputEvent::Type::Text);
    EXPECT_EQ(s.actions[4].event.text, typed.text);
    EXPECT_EQ(s.actions[5].event.type, InputEvent::Type::Focus);
    EXPECT_EQ(s.actions[5].event.value, 0.0f) << "lost";
    EXPECT_EQ(s.actions[6].event.value, 1.0f) << "gained";
    EXPECT_EQ(s.actions[7].kind, ScriptAction::Kind::End);
    EXPECT_EQ(s.actions[7].frame, 10);
}

TEST(InputScript, GameRecordsReadBackAsKeptAndPlayNothing) {
    // The game's text is opaque to the input layer: quotes, backslashes and line breaks come back as kept.
    const std::string data = "end \"quoted\" \\ and\na second line";
    // A script holds one entry a line, so the break inside the data must be written escaped.
    // Written raw it would split the record in two and the parse would fail.
    const std::string text = FormatHeaderLine(1, 1280, 720) + "\n" + FormatRecordLine(3, "versus", data) + "\n" +
                             FormatRecordLine(3, "versus-side", "host") + "\n" + FormatEndLine(9) + "\n";
    InputScript s;
    std::string error;
    ASSERT_TRUE(ParseInputScript(text, s, error)) << error;
    ASSERT_EQ(s.records.size(), 2u);
    EXPECT_EQ(s.records[0].frame, 3);
    EXPECT_EQ(s.records[0].line, 2);
    EXPECT_EQ(s.records[0].tag, "versus");
    EXPECT_EQ(s.records[0].data, data);
    EXPECT_EQ(s.records[1].tag, "versus-side");
    // Records go into a list of their own, which leaves the end line as the single action.
    ASSERT_EQ(s.actions.size(), 1u) << "a record is no input event";
    EXPECT_EQ(s.actions[0].kind, ScriptAction::Kind::End);
}

std::string Write(const test::TempDir& dir, const char* name, const std::string& text) {
    const std::string path = (dir.path() / name).string();
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file. The game started afterwards therefore finds the whole text.
    std::ofstream(path) << text;
    return path;
}

TEST(InputRuns, ABrokenLineStopsTheRunBeforeItStarts) {
    test::TempDir dir;
    const std::string path = Write(dir, "bad.jsonl", "{\"at\": 1, \"tap\": \"PlayButton1\"}\n\n{\"at\": 2, \"key\": \"Nope\"}\n");
    const auto run = test::RunGame({"--headless", "--scene", "UiDemo", "--input", path, "--report", "-"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.empty()) << "no run, so no report";
    // One line break means the fault is told in a single line, with no follow-up messages.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find("bad.jsonl: line 3:"), std::string::npos) << run.err;
    // A script that does not exist is refused with the same status 2 as a broken one.
    const auto missing = test::RunGame({"--headless", "--input", (dir.path() / "none.jsonl").string()});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.err.find("cannot read"), std::string::npos) << missing.err;
    // The recording's folder does not exist, so the file cannot be created. That too must end the
    // run with status 2 and not go on without a recording.
    const auto folder = test::RunGame({"--headless", "--record", (dir.path() / "no" / "such" / "rec.jsonl").string()});
    EXPECT_EQ(folder.exitCode, 2);
    EXPECT_NE(folder.err.find("--record"), std::string::npos) << folder.err;
}

TEST(InputRuns, ARecordedRunReplaysToTheSameReport) {
    test::TempDir dir;
    // The script mixes both ways of giving the time, seconds with "at" and a frame number with
    // "frame", and both kinds of key line, with and without a state. The recording made from it
    // has to bring all of them back.
    const std::string script = Write(dir, "play.jsonl", R"({"at": 0.5, "tap": "PlayButton2"}
{"at": 1.0, "swipe": {"from": [300, 280], "to": [600, 280], "seconds": 0.3}}
{"at": 1.5, "key": "Space", "state": "down"}
{"at": 1.8, "key": "Left", "state": "down"}
{"at": 2.0, "key": "Left", "state": "up"}
{"at": 2.2, "key": "Space", "state": "up"}
{"frame": 160, "tap": "PlayButton3"}
{"at": 3.0, "key": "Back"}
)");
    const std::string record = (dir.path() / "rec.jsonl").string();
    // The time a run took on the clock differs from run to run, so it is left out of the
    // comparison. The report is taken by value, and the caller's copy keeps the field.
    auto strip = [](nlohmann::json j) {
        j.erase("wallSeconds");
        return j;
    };
    // The seed 77 and the length of 240 frames are given to this run alone. The replay gets
    // neither on its command line, so it matches only if the recording carries both.
    const auto first = test::RunGame(
        {"--headless", "--scene", "UiDemo", "--input", script, "--record", record, "--seed", "77", "--frames", "240", "--report", "-"});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const auto a = first.Report();
    // The two clicks are the taps on PlayButton2 and PlayButton3; the swipe and the keys must
    // press no button.
    EXPECT_EQ(a["buttonClicks"], 2);
    EXPECT_GT(a["input"]["events"].get<int>(), 20) << "the taps, the drag, the keys and the keyboard shot's swipe";
    // The replay takes its seed and its length from the recording.
    const auto replay = test::RunGame({"--headless", "--scene", "UiDemo", "--input", record, "--report", "-"});
    ASSERT_EQ(replay.exitCode, 0) << replay.err;
    // Everything else in the report has to be equal, the input digest included.
    EXPECT_EQ(strip(replay.Report()), strip(a));
    // A different run is told apart: the digest follows what was pressed and when.
    const std::string shifted = Write(dir, "late.jsonl", R"({"at": 0.6, "tap": "PlayButton2"})");
    const auto late = test::RunGame({"--headless", "--scene", "UiDemo", "--input", shifted, "--frames", "240", "--report", "-"});
    const std::string early = Write(dir, "early.jsonl", R"({"at": 0.5, "tap": "PlayButton2"})");
    const auto onTime = test::RunGame({"--headless", "--scene", "UiDemo", "--input", early, "--frames", "240", "--report", "-"});
    EXPECT_NE(late.Report()["input"]["digest"], onTime.Report()["input"]["digest"]);
}

TEST(InputRuns, ATapOnAWidgetThatIsNotThereIsAWarning) {
    test::TempDir dir;
    // The line is well formed, so parsing accepts it. Whether the widget exists shows only when
    // the tap is due during the run.
    const std::string path = Write(dir, "tap.jsonl", "{\"at\": 0.2, \"tap\": \"NoSuchButton\"}\n");
    const auto run = test::RunGame({"--headless", "--scene", "UiDemo", "--input", path, "--frames", "30", "--report", "-"});
    // The run carries on to its end and succeeds; the missed tap shows as one warning in the
    // report and a message naming the script's line and the widget.
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.Report()["warnings"], 1);
    EXPECT_NE(run.err.find("line 1"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("NoSuchButton"), std::string::npos) << run.err;
}

TEST(InputRuns, AWaitingTapWaitsForItsWidgetAndHoldsBackTheLinesAfterIt) {
    // The main menu opens half a second after start-up. The first tap waits for a widget that
    // never comes and gives up after 1 s with one warning; only then does the plain tap behind it
    // play, and by then the menu's button is there to press.
    test::TempDir dir;
    // The second tap is also due at 0 but has no wait of its own. Were it not held back, it would
    // be tried before the menu opens and add a second warning. The third is due at 1.2 s and may
    // wait up to 30 s for its button, which leaves time for the screen behind the first button to
    // appear.
    const std::string path = Write(dir, "wait.jsonl", R"({"at": 0, "tap": "NoSuchButton", "wait": 1}
{"at": 0, "tap": "BtnPlay"}
{"at": 1.2, "tap": "BtnArcade", "wait": 30}
)");
    // No scene is named here, unlike in the runs above, so the game goes through its own start-up
    // to the main menu.
    const auto run = test::RunGame(
        {"--headless", "--data-dir", dir.str(), "--skip-tutorial", "--input", path, "--frames", "150", "--report", "-"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto report = run.Report();
    // The single warning is that of the first tap, so neither menu tap was tried too early.
    EXPECT_EQ(report["warnings"], 1) << run.err;
    EXPECT_NE(run.err.find("line 1: the widget \"NoSuchButton\" was not on screen to tap within 1 s"), std::string::npos) << run.err;
    EXPECT_EQ(report["buttonClicks"], 2) << "both menu taps landed";
    // Ending in this scene shows that the taps also took effect in order, the first opening the
    // way to the second.
    EXPECT_EQ(report["scene"], "GameScene");
}

}  // namespace
}  // namespace hf
