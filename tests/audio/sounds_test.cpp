// The game's synthesised sounds, measured: each is there, non-silent, below full scale, as long as
// it should be, made the same on every run, and sounds like what it is named (a thud is low, a
// swish is noise, a rim rings, a loop runs seamlessly into its start).
#include "audio/AudioFixture.h"
#include "content/Content.h"
#include "content/sounds/GameSounds.h"
#include "content/sounds/SoundNames.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Resources.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>

namespace hf {
namespace {
namespace names = content::sounds;
using Samples = std::vector<float>;
// Measures synthesised clips by level and spectrum and compares the numbers with a table holding a
// path, a length and a character check for each sound. The small helpers turn seconds into sample
// ranges and express what a thud, a noise or a tone means in numbers; the table's lambdas combine
// them. One test walks the table over clips loaded through Resources, others check lazy synthesis
// and repeatability, and the export tests run the game with a command-line option and read the
// written files back against the same table.
constexpr int kRate = 44100;

std::size_t At(double seconds) { return static_cast<std::size_t>(seconds * kRate); }
// Rms cuts the range at the clip's end and gives 0 for an empty one, so a window past the end
// reads as silence.
double Level(const Samples& s, double from, double to) { return test::Rms(s, At(from), At(to)); }
// n must be a power of two. 16384 samples cover about 0.37 s in bins of 2.7 Hz; 4096 cover 93 ms
// in bins of 10.8 Hz, trading pitch detail for timing. Samples past the clip's end count as zeros.
test::SpectrumFacts Spectrum(const Samples& s, double from = 0, std::size_t n = 16384) { return test::ClipFacts(s, kRate, At(from), n); }
// The loudest 50 ms of the clip and when it comes.
std::pair<double, double> LoudestWindow(const Samples& s) {
    // At(0.05) is 2205 samples; a shorter remainder is dropped, so the clip must last at least one
    // window or there is no maximum to read.
    const auto env = test::Envelope(s, At(0.05));
    const auto it = std::max_element(env.begin(), env.end());
    return {*it, 0.05 * double(it - env.begin())};
}

void Thud(const Samples& s) {
    EXPECT_LT(Spectrum(s).centroidHz, 400) << "low";
    EXPECT_LT(Level(s, 0.25, 0.3), 0.1 * LoudestWindow(s).first) << "and soon gone";
}
// With the default 16384 samples, topShare is the power in the strongest 81 of 8191 bins; a few
// pure tones would fill those and exceed the limit.
void Noisy(const Samples& s, double minCentroid, double maxCentroid, double maxTopShare = 0.5) {
    const auto f = Spectrum(s);
    EXPECT_LT(f.topShare, maxTopShare) << "spread like noise, not a few tones";
    EXPECT_GT(f.centroidHz, minCentroid);
    EXPECT_LT(f.centroidHz, maxCentroid);
}
// The 93 ms window keeps neighbouring notes apart. The 3% margin leaves 392 Hz about 12 Hz either
// way, just over one bin.
void Tone(const Samples& s, double from, double hz) {
    const auto f = Spectrum(s, from, 4096);
    EXPECT_GT(f.topShare, 0.8) << "a clear tone at " << from << " s";
    EXPECT_NEAR(f.peakHz, hz, hz * 0.03) << "at " << from << " s";
}
void Sustained(const Samples& s, double at) {
    EXPECT_GT(Level(s, at, at + 0.05), 0.5 * LoudestWindow(s).first) << "still held at " << at << " s";
}

struct SoundCase {
    std::string_view path;
    double seconds;  // how long it lasts
    std::function<void(const Samples&)> character;
};

const std::vector<SoundCase>& Cases() {
    static const std::vector<SoundCase> cases = {
        {names::kFloorBounce, 0.45, Thud},
        {names::kBoardHit, 0.55, Thud},
        {names::kRimHit, 1.8,
         [](const Samples& s) {
             EXPECT_NEAR(Spectrum(s).peakHz, 470, 10) << "the ring's lowest mode";
             EXPECT_GT(Spectrum(s, 0.1).topShare, 0.9) << "rings at a few modes";
             EXPECT_GT(Level(s, 0.4, 0.45), 0.15 * LoudestWindow(s).first) << "and keeps ringing";
         }},
        {names::kFenceHit, 0.7,
         [](const Samples& s) {
             EXPECT_GT(Spectrum(s).centroidHz, 2000) << "a jangle of small links";
             EXPECT_LT(Level(s, 0.5, 0.6), 0.1 * LoudestWindow(s).first);
         }},
        {names::kSwish, 0.55, [](const Samples& s) { Noisy(s, 2500, 9000); }},
        {names::kShot, 0.4, [](const Samples& s) { Noisy(s, 800, 5000); }},
        {names::kCrowd, 8.0,
         [](const Samples& s) {
             Noisy(s, 500, 3000);
             // Half-second windows smooth out brief bursts; 8 s gives 16 of them, and the quietest
             // must have over half the RMS of the loudest.
             const auto env = test::Envelope(s, At(0.5));
             const auto [lo, hi] = std::minmax_element(env.begin(), env.end());
             EXPECT_GT(*lo / *hi, 0.5) << "a steady murmur, no swell that marks the loop";
         }},
        {names::kCheer, 3.2,
         [](const Samples& s) {
             Noisy(s, 800, 4000, 0.7);  // the cheering voices are tones in the roar
             const auto [loudest, when] = LoudestWindow(s);
             EXPECT_GT(when, 0.1) << "swells";
             EXPECT_LT(when, 1.2);
             EXPECT_LT(Level(s, 2.8, 3.1), 0.2 * loudest) << "and dies away";
         }},
        {names::kFireLoop, 4.0,
         [](const Samples& s) {
             EXPECT_LT(Spectrum(s).centroidHz, 800) << "a deep roar";
             // Crackles: short bright clicks stand out of the roar above 2 kHz.
             std::vector<double> p = test::PowerSpectrum(s, 0, 65536);
             double high = 0, all = 0;
             // Bin 0, the constant offset, is skipped. The division is on integers: bin 2973 gives
             // 2000 and counts as low, bin 2974 gives 2001 and counts as high.
             for (std::size_t i = 1; i < p.size(); ++i) (i * kRate / 65536 > 2000 ? high : all) += p[i];
             EXPECT_GT(high / (high + all), 0.005);
         }},
        {names::kFireStart, 1.3,
         [](const Samples& s) {
             EXPECT_LT(Spectrum(s, 0.0, 4096).centroidHz, Spectrum(s, 0.35, 4096).centroidHz) << "the whoosh sweeps up";
         }},
        {names::kStarsLoop, 4.0, [](const Samples& s) { EXPECT_GT(Spectrum(s).peakHz, 1000) << "twinkles high up"; }},
        {names::kBonusAppear, 0.9,
         [](const Samples& s) {
             EXPECT_GT(Spectrum(s).topShare, 0.9);
             EXPECT_LT(Spectrum(s, 0.0, 2048).peakHz, Spectrum(s, 0.19, 4096).peakHz) << "a rising arpeggio";
         }},
        {names::kBonus, 1.1,
         [](const Samples& s) {
             EXPECT_GT(Spectrum(s).topShare, 0.9);
             EXPECT_GT(Spectrum(s).centroidHz, 1000);
         }},
        {names::kClockTick, 0.12, [](const Samples& s) { Tone(s, 0, 1150); }},
        {names::kHorn, 1.7,
         [](const Samples& s) {
             const auto f = Spectrum(s, 0.3, 4096);
             EXPECT_GT(f.topShare, 0.8) << "two buzzing tones";
             // Either tone may come out stronger, so both are accepted, each within about 3%; Tone
             // takes a single frequency and cannot express that.
             EXPECT_TRUE(std::abs(f.peakHz - 233) < 7 || std::abs(f.peakHz - 291) < 9) << f.peakHz;
             Sustained(s, 1.2);
         }},
        {names::kWhistle, 0.7,
         [](const Samples& s) {
             Tone(s, 0.2, 2900);
             Sustained(s, 0.45);
         }},
        {names::kClick, 0.06, [](const Samples& s) { EXPECT_NEAR(Spectrum(s).peakHz, 1800, 60); }},
        {names::kTada, 1.6,
         [](const Samples& s) {
             Tone(s, 0.0, 392);
             Sustained(s, 1.2);
         }},
        {names::kBeep, 0.17, [](const Samples& s) { Tone(s, 0.02, 880); }},
        {names::kAlert, 0.31,
         [](const Samples& s) {
             Tone(s, 0.0, 660);
             Tone(s, 0.15, 990);
         }},
        {names::kWarning, 0.46,
         [](const Samples& s) {
             Tone(s, 0.0, 523);
             Tone(s, 0.23, 392);
         }},
    };
    return cases;
}

bool IsLoop(std::string_view path) { return std::find(names::kLoops.begin(), names::kLoops.end(), path) != names::kLoops.end(); }

// Works one way: a name in kAll without a row in Cases() fails here, while a row for a name
// outside kAll goes unnoticed.
TEST(Sounds, EveryNameHasAMeasuredCase) {
    std::set<std::string_view> covered;
    for (const auto& c : Cases()) covered.insert(c.path);
    for (auto path : names::kAll) EXPECT_TRUE(covered.count(path)) << path;
}

TEST(Sounds, EachIsPresentAudibleUnclippedTimedAndLikeItsName) {
    content::RegisterAll();
    for (const auto& c : Cases()) {
        // Names the clip in failures raised inside the shared helpers, whose own line would not
        // tell which sound was measured.
        SCOPED_TRACE(std::string(c.path));
        const auto clip = Resources::Load<AudioClip>(c.path);
        ASSERT_TRUE(clip);
        const Samples& s = clip->samples();
        EXPECT_EQ(clip->frequency(), kRate);
        EXPECT_NEAR(clip->length(), c.seconds, 0.01);
        EXPECT_EQ(names::MakeSound(c.path).size(), clip->sampleCount()) << "the length known up front is what is made";
        // Compares magnitudes but returns the signed sample: of 0.5 and -0.7 it picks -0.7, hence
        // the abs below.
        const float peak = *std::max_element(s.begin(), s.end(), [](float a, float b) { return std::abs(a) < std::abs(b); });
        EXPECT_LT(std::abs(peak), 0.9f) << "headroom below full scale";
        EXPECT_GT(std::abs(peak), 0.2f);
        EXPECT_GT(test::Rms(s), 0.03) << "heard at the default volume";
        if (IsLoop(c.path)) {
            // Seamless: the step from the last sample to the first is like any other step, and the
            // level at the end matches the level at the start.
            double diffs = 0;
            for (std::size_t i = 1; i < s.size(); ++i) diffs += double(s[i] - s[i - 1]) * (s[i] - s[i - 1]);
            // The root is the RMS step between neighbours; the jump across the seam must stay
            // under four times that.
            EXPECT_LT(std::abs(s.back() - s.front()), 4 * std::sqrt(diffs / double(s.size())));
            const double head = Level(s, 0, 0.2), tail = Level(s, c.seconds - 0.2, c.seconds);
            EXPECT_LT(std::max(head, tail) / std::min(head, tail), 2.0);
        } else {
            EXPECT_LT(std::abs(s.front()), 1e-3f) << "starts without a click";
            EXPECT_LT(std::abs(s.back()), 1e-3f) << "ends without a click";
        }
        c.character(s);
    }
}

// A clip is made only when its samples are asked for: a silent run never pays for synthesis.
TEST(Sounds, AreMadeOnlyWhenHeard) {
    content::RegisterAll();
    // Without this, a clip already synthesised by an earlier test could come from the cache and
    // made() would be true.
    Resources::ClearCache();
    const auto clip = Resources::Load<AudioClip>(names::kCrowd);
    ASSERT_TRUE(clip);
    EXPECT_FALSE(clip->made());
    EXPECT_NEAR(clip->length(), 8.0, 1e-3);
    EXPECT_EQ(clip->samples().size(), clip->sampleCount());
    EXPECT_TRUE(clip->made());
}

TEST(Sounds, AreTheSameEveryTime) {
    for (auto path : {names::kCrowd, names::kFenceHit, names::kCheer, names::kFireLoop})
        EXPECT_EQ(names::MakeSound(path), names::MakeSound(path)) << path;
    EXPECT_TRUE(names::MakeSound("Sounds/none").empty());
}

// Each byte goes through uint8_t first, since where char is signed 0xAC would widen to a negative
// number. For 44100 the bytes 44 AC 00 00 give 68 + 172 * 256. Needs at + 3 inside the string.
std::uint32_t Le32(const std::string& b, std::size_t at) {
    return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 | std::uint32_t(std::uint8_t(b[at + 2])) << 16 |
           std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}

TEST(SoundExport, WritesEveryClipAsAWaveFile) {
    test::TempDir dir;
    const auto target = dir.path() / "sounds" / "new";  // made if missing
    const auto run = test::RunGame({"--export-sounds", target.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(run.err.empty()) << run.err;
    for (const auto& c : Cases()) {
        // Keeps what follows the last slash; with no slash, npos + 1 wraps to 0 and the whole path
        // is the name.
        const std::string name(c.path.substr(c.path.rfind('/') + 1));
        std::ifstream in(target / (name + ".wav"), std::ios::binary);
        ASSERT_TRUE(in) << name;
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        // A bare header is 44 bytes; stopping here keeps the fixed offsets below in range.
        ASSERT_GT(bytes.size(), 44u) << name;
        EXPECT_EQ(bytes.substr(0, 4), "RIFF");
        EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
        EXPECT_EQ(Le32(bytes, 24), std::uint32_t(kRate)) << name;
        EXPECT_EQ(bytes.substr(36, 4), "data");
        EXPECT_EQ(Le32(bytes, 40), bytes.size() - 44) << name;
        // Two bytes per sample: 0.45 s comes to about 39690 bytes.
        EXPECT_NEAR(double(Le32(bytes, 40)) / 2 / kRate, c.seconds, 0.01) << name;
    }
}

TEST(SoundExport, AFolderThatCannotBeUsedIsExitTwoWithOneLine) {
    test::TempDir dir;
    const auto file = dir.path() / "a-file";
    // The temporary stream closes at the end of this statement, so the file exists before the game
    // runs.
    std::ofstream(file) << "x";
    for (const std::string& target : {file.string(), (file / "below").string(), std::string()}) {
        const auto run = test::RunGame({"--export-sounds", target});
        EXPECT_EQ(run.exitCode, 2) << target;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_NE(run.err.find("--export-sounds"), std::string::npos) << run.err;
    }
    const auto help = test::RunGame({"--help"});
    EXPECT_NE(help.out.find("--export-sounds"), std::string::npos);
}

}  // namespace
}  // namespace hf
