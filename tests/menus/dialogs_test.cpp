// The message box and the alert box on their real objects: the button layout by kind, the sounds,
// the answers reaching their callbacks, a question replaced by the next, and queued notices.
#include "MenuFixture.h"

#include "menus/AlertBox.h"
#include "menus/MessageBox.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/ui/Label.h"
#include "services/SoundManager.h"

#include <gtest/gtest.h>

namespace hf::test {
namespace {

// One row of the button table: which parts a kind shows, and where the shown buttons sit. The
// position of a hidden button is left empty and is not compared.
struct Layout {
    MessageBoxType type;
    bool ok, cancel, watch;
    Vec3 okAt, cancelAt;
};

// Works on the message box that the real main menu brings along, and finds its parts by path below
// the box's own object.
class MessageBoxTest : public ::testing::Test {
protected:
    // Must stay the first member: loading the menu is what creates the box that the next line
    // dereferences.
    MenuFixture f{"MainMenu"};
    MessageBox& box = *MessageBox::instance();
    GameObject* Part(const char* path) { return box.gameObject()->FindChild(path); }
    AudioSource& MainSource() { return *GameObject::Find("SoundManager")->GetComponent<AudioSource>(); }
    // The clip of the last voice in the main source's list, or null when it has none. The tests
    // compare it with the loaded resource by pointer.
    std::shared_ptr<AudioClip> LastOneShot() {
        const auto& voices = MainSource().voices();
        return voices.empty() ? nullptr : voices.back().clip;
    }
};

// Shows the same box in one kind after another without closing it, so each layout must also undo
// what the previous one left. The captions are checked afterwards.
TEST_F(MessageBoxTest, LaysOutTheButtonsByKind) {
    // One button alone sits in the middle at x = 0, and two sit at 100 to either side. Only
    // OkCancel carries the watch picture on its OK button.
    const Layout rows[] = {
        {MessageBoxType::OkCancel, true, true, true, {-100, -90, 0}, {100, -90, 0}},
        {MessageBoxType::YesNo, true, true, false, {-100, -90, 0}, {100, -90, 0}},
        {MessageBoxType::OnlyOk, true, false, false, {0, -90, 0}, {}},
        {MessageBoxType::OnlyCancel, false, true, false, {}, {0, -90, 0}},
    };
    for (const Layout& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.type));
        MessageBox::Show("FailedMessage", r.type, AlertType::None);
        EXPECT_TRUE(MessageBox::isVisible());
        EXPECT_TRUE(Part("Camera")->activeSelf());
        GameObject* ok = Part("Camera/Anchor/Panel/Kutu/ButtonOk");
        GameObject* cancel = Part("Camera/Anchor/Panel/Kutu/ButtonCancel");
        EXPECT_EQ(ok->activeSelf(), r.ok);
        EXPECT_EQ(cancel->activeSelf(), r.cancel);
        EXPECT_EQ(Part("Camera/Anchor/Panel/Kutu/ButtonOk/WatchTexture")->activeSelf(), r.watch);
        if (r.ok) {
            EXPECT_EQ(ok->transform().localPosition(), r.okAt);
        }
        if (r.cancel) {
            EXPECT_EQ(cancel->transform().localPosition(), r.cancelAt);
        }
    }
    EXPECT_EQ(box.messageText->text(), "Something went wrong.\nPlease try again.") << "the key is looked up";
    auto caption = [&](const char* button) { return Part(button)->FindChild("Text")->GetComponent<Label>()->text(); };
    // The last row shown was OnlyCancel, so this is the plain caption; the YesNo box that follows
    // must overwrite it with NO.
    EXPECT_EQ(caption("Camera/Anchor/Panel/Kutu/ButtonCancel"), "CANCEL");
    MessageBox::Show("FailedMessage", MessageBoxType::YesNo, AlertType::None);
    EXPECT_EQ(caption("Camera/Anchor/Panel/Kutu/ButtonOk"), "YES");
    EXPECT_EQ(caption("Camera/Anchor/Panel/Kutu/ButtonCancel"), "NO");
}

TEST_F(MessageBoxTest, PlaysTheSoundOfTheAlert) {
    MessageBox::Show("FailedMessage", MessageBoxType::OnlyCancel, AlertType::Warning);
    EXPECT_EQ(LastOneShot(), Resources::Load<AudioClip>("Sounds/warning"));
    MessageBox::Show("FailedMessage", MessageBoxType::YesNo, AlertType::Question);
    EXPECT_EQ(LastOneShot(), Resources::Load<AudioClip>("Sounds/alert"));
    // The count is compared here and not the clip, since after a silent Show the last clip would
    // still be the earlier alert.
    const auto before = MainSource().oneShotCount();
    MessageBox::Show("FailedMessage", MessageBoxType::YesNo, AlertType::None);
    EXPECT_EQ(MainSource().oneShotCount(), before) << "no alert, no sound";
    MessageBox::Cancel();
    EXPECT_EQ(LastOneShot(), Resources::Load<AudioClip>("Sounds/beep")) << "every answer beeps";
}

// Covers the life of the callbacks: Show drops those added before it, the rest run in the order
// they were added, and an answer leaves the other button's alone.
TEST_F(MessageBoxTest, AnswersRunOnlyTheirOwnCallbacksThenClose) {
    std::vector<std::string> ran;
    MessageBox::AddOk([&] { ran.push_back("early"); });  // before Show: dropped by it
    MessageBox::Show("FailedMessage", MessageBoxType::OkCancel, AlertType::Question);
    MessageBox::AddOk([&] { ran.push_back("ok1"); });
    MessageBox::AddOk([&] { ran.push_back("ok2"); });
    // AddOk returns a handle, which is what RemoveOk needs to find this one callback again.
    const auto removed = MessageBox::AddOk([&] { ran.push_back("removed"); });
    MessageBox::RemoveOk(removed);
    MessageBox::AddCancel([&] { ran.push_back("cancel"); });
    f.Press("ButtonOk");
    EXPECT_EQ(ran, (std::vector<std::string>{"ok1", "ok2"}));
    EXPECT_FALSE(MessageBox::isVisible());
    EXPECT_FALSE(Part("Camera")->activeSelf());

    ran.clear();
    // The second box also proves that the first one's callbacks are gone: if its cancel were still
    // attached, the list would hold two entries.
    MessageBox::Show("FailedMessage", MessageBoxType::YesNo, AlertType::Question);
    MessageBox::AddOk([&] { ran.push_back("ok"); });
    MessageBox::AddCancel([&] { ran.push_back("cancel"); });
    f.Press("ButtonCancel");
    EXPECT_EQ(ran, std::vector<std::string>{"cancel"});
    EXPECT_FALSE(MessageBox::isVisible());
    // An answer to a box with no callbacks only closes it.
    MessageBox::Show("FailedMessage", MessageBoxType::OnlyOk, AlertType::None);
    // Called directly and not through the button, with nothing attached to run.
    MessageBox::Ok();
    EXPECT_FALSE(MessageBox::isVisible());
}

// The second question must take over text, kind and callbacks alike, or an OK to it would also
// carry out the first.
TEST_F(MessageBoxTest, ASecondShowReplacesTheOpenQuestion) {
    std::vector<std::string> ran;
    MessageBox::Show("Do you want to continue from the last Checkpoint ?", MessageBoxType::OkCancel, AlertType::Question);
    MessageBox::AddOk([&] { ran.push_back("checkpoint"); });
    MessageBox::AddCancel([&] { ran.push_back("checkpoint-cancel"); });
    MessageBox::Show("Are you sure you want to reset tournament?", MessageBoxType::YesNo, AlertType::Question);
    MessageBox::AddOk([&] { ran.push_back("reset"); });
    // The expected text has a line break that the string given to Show does not have, so the text
    // on screen is not always the argument itself.
    EXPECT_EQ(box.messageText->text(), "Are you sure you want\nto reset tournament?");
    EXPECT_EQ(MessageBox::messageType(), MessageBoxType::YesNo);
    MessageBox::Ok();
    EXPECT_EQ(ran, std::vector<std::string>{"reset"});
}

// Moves the box 300 down, then expects the next message to bring it back to the middle.
TEST_F(MessageBoxTest, AlignBottomLastsUntilTheNextShow) {
    GameObject* kutu = Part("Camera/Anchor/Panel/Kutu");
    MessageBox::Show("FailedMessage", MessageBoxType::OnlyOk, AlertType::None);
    MessageBox::AlignBottom();
    EXPECT_EQ(kutu->transform().localPosition(), Vec3(0, -300, 0));
    MessageBox::ShowFailMessage();
    EXPECT_EQ(kutu->transform().localPosition(), Vec3(0, 0, 0));
    EXPECT_EQ(MessageBox::messageType(), MessageBoxType::OnlyOk);
    // The blocker counts as visible although the box's camera is off, so code that asks isVisible
    // holds back with nothing drawn.
    MessageBox::EnableBlocker();
    EXPECT_TRUE(MessageBox::isVisible());
    EXPECT_FALSE(Part("Camera")->activeSelf());
    MessageBox::DisableBlocker();
    EXPECT_FALSE(MessageBox::isVisible());
}

TEST_F(MessageBoxTest, ASecondBoxDestroysItself) {
    GameObject* copy = GameObject::Create("MessageBox2");
    copy->AddComponent<MessageBox>();
    // Gives the second box a frame to notice the first and be destroyed. The instance must still
    // be the original one.
    f.Frames(1);
    EXPECT_EQ(MessageBox::instance(), &box);
    EXPECT_EQ(GameObject::Find("MessageBox2"), nullptr);
}

// Same arrangement as for the message box: the fixture comes first because the scene creates the
// alert box that is dereferenced below it.
class AlertBoxTest : public ::testing::Test {
protected:
    MenuFixture f{"MainMenu"};
    AlertBox& alert = *AlertBox::instance();
    std::string Title() { return alert.titleLabelText->text(); }
    std::string Message() { return alert.MainLabelText->text(); }
};

// Two notices are requested before any frame runs, so the second has to wait until the first has
// been closed.
TEST_F(AlertBoxTest, QueuesNoticesAndShowsThemOneAtATime) {
    AlertBox::Show("Video Error", "No Video Available");
    AlertBox::Show("Error", "You must connect to \na Wi-Fi or cellular data \nnetwork to watch videos.");
    EXPECT_FALSE(AlertBox::IsShowingDialog()) << "shown from the next frame";
    f.Frames(1);
    ASSERT_TRUE(AlertBox::IsShowingDialog());
    EXPECT_TRUE(alert.PanelParent->activeSelf());
    // The title is put in capitals while the message keeps its case and its line breaks.
    EXPECT_EQ(Title(), "VIDEO ERROR");
    EXPECT_EQ(Message(), "No Video Available");
    // Press also steps a frame after the click, which is enough for the second notice to take the
    // place of the first.
    f.Press("OkButton");
    EXPECT_EQ(Title(), "ERROR");
    EXPECT_EQ(Message(), "You must connect to \na Wi-Fi or cellular data \nnetwork to watch videos.");
    f.BackKey();  // Back closes a notice like OK
    EXPECT_FALSE(AlertBox::IsShowingDialog());
    f.Frames(1);
    EXPECT_FALSE(alert.PanelParent->activeSelf());
}

// The text before the first hash is the title and the next piece the message. One#Two#Three gives
// ONE and Two, with the third piece dropped. An empty title is still shown, but without a hash
// there is no notice at all.
TEST_F(AlertBoxTest, ExternalRequestsSplitAtTheHash) {
    struct Case {
        const char* text;
        const char* title;  // null: nothing shown
        const char* message;
    };
    const Case cases[] = {
        {"Update#A new version is out", "UPDATE", "A new version is out"},
        {"no hash at all", nullptr, nullptr},
        {"One#Two#Three", "ONE", "Two"},
        {"#only a message", "", "only a message"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        alert.ShowOkDialogFromExternalRequest(c.text);
        f.Frames(1);
        EXPECT_EQ(AlertBox::IsShowingDialog(), c.title != nullptr);
        if (c.title) {
            EXPECT_EQ(Title(), c.title);
            EXPECT_EQ(Message(), c.message);
            // Closes the notice so that the next case starts with none showing; otherwise its own
            // would stay in the queue.
            alert.ButtonOk_OnClick();
        }
        EXPECT_EQ(alert.queued(), 0u);
    }
    // The platform side reaches it by object and operation name.
    EXPECT_TRUE(alert.CallOperation("ShowOkDialogFromExternalRequest", std::string("Hi#there")));
    f.Frames(1);
    EXPECT_EQ(Title(), "HI");
}

// A caller waiting for an answer must not be left hanging when the box cannot be drawn.
TEST_F(AlertBoxTest, WithoutItsWidgetsTheCallerIsAnsweredYesAtOnce) {
    alert.MainLabelText = nullptr;
    std::vector<MessageBoxResponse> answers;
    AlertBox::Show("Error", "lost", [&](MessageBoxResponse r) { answers.push_back(r); });
    // Checked without stepping a frame: the answer comes from within Show itself, and the notice
    // is not queued.
    EXPECT_EQ(answers, std::vector<MessageBoxResponse>{MessageBoxResponse::YES});
    EXPECT_EQ(alert.queued(), 0u);
}

TEST(AlertBoxAbsent, LogsAWarningAndDropsTheRequest) {
    MenuFixture f("GameScene");  // a scene started directly: no alert box was ever made
    ASSERT_EQ(AlertBox::instance(), nullptr);
    // Has to exist before the call, as it can only hold what is logged during its lifetime.
    Log::Capture capture;
    AlertBox::Show("Video Error", "No Video Available");
    EXPECT_TRUE(capture.Contains("Show() - _Instance is null!!!")) << capture.Joined();
}

// The Back key answers an open box as its Cancel (or No) button would, or as OK where OK is all it
// has, in the menu and in a match alike, and nothing of the press reaches the screen below.
TEST(MessageBoxBack, AnswersTheBoxInTheMenuAndInAMatch) {
    struct Row {
        MessageBoxType type;
        // The name of the one callback that is expected to run.
        const char* answer;
    };
    const Row rows[] = {{MessageBoxType::OkCancel, "cancel"},
                        {MessageBoxType::YesNo, "cancel"},
                        {MessageBoxType::OnlyCancel, "cancel"},
                        {MessageBoxType::OnlyOk, "ok"}};
    MenuFixture f{"MainMenu"};
    // Attaches both callbacks whatever the kind, so a Back that gave the wrong answer would be
    // recorded too. The list is a local captured by reference, so the box must be answered before
    // this returns.
    auto askAndPressBack = [&](const Row& r) {
        SCOPED_TRACE(static_cast<int>(r.type));
        std::vector<std::string> ran;
        MessageBox::Show("FailedMessage", r.type, AlertType::None);
        MessageBox::AddOk([&] { ran.push_back("ok"); });
        MessageBox::AddCancel([&] { ran.push_back("cancel"); });
        f.Frames(2);
        f.BackKey();
        EXPECT_EQ(ran, std::vector<std::string>{r.answer});
        EXPECT_FALSE(MessageBox::isVisible());
    };
    for (const Row& r : rows) askAndPressBack(r);
    // Asked after all four kinds, since a single leaked press would have opened the window.
    EXPECT_FALSE(f.Active("QuitScreen/Window")) << "the menu's Back (the quit window) saw none of the presses";

    // Goes on into a match with the same fixture through the menu's own buttons, and repeats the
    // same rows there.
    f.Press("BtnPlay");
    f.Press("BtnArcade");
    f.Seconds(1);
    ASSERT_EQ(f.scene(), "GameScene");
    for (const Row& r : rows) askAndPressBack(r);
}

}  // namespace
}  // namespace hf::test
