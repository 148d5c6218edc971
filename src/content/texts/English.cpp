// English: the reference catalogue. Every key the game shows is here; the other languages follow it.
#include "content/texts/Texts.h"

namespace hf::content {

// Builds the English list afresh on each call and returns it by value; RegisterTexts lets
// AddPlayTexts append its rows and then moves the whole into Localization under the code "en". The
// first string of a pair is the key that lookups pass, so it has to match to the last space, line
// break and colour tag. To reword an English text, edit the second string and leave the first
// alone, as the German and Spanish lists carry the same keys.
std::vector<TextEntry> EnglishTexts() {
    // Key and text are often equal, but not everywhere: the two message box questions turn a space
    // into a line break, "TimeAttack" gains a space, and "YourScore : " and "Your Score : " are
    // two keys with one text. Closing spaces matter because a value is joined on behind: the UI
    // demo turns "Pressed: " into "Pressed: [33FF00]02[-]". %1 marks where a value goes, so it
    // must survive any rewording. A tag such as [00D0FF] needs its closing [-], or the colour has
    // no end.
    return {
        // Mode names (results and pause panels).
        {"Arcade", "Arcade"},
        {"Tournament", "Tournament"},
        {"TimeAttack", "Time Attack"},
        {"AllStars", "All-Stars"},
        // Message box.
        {"Do you want to continue from the last Checkpoint ?", "Do you want to continue\nfrom the last Checkpoint ?"},
        {"Are you sure you want to reset tournament?", "Are you sure you want\nto reset tournament?"},
        {"FailedMessage", "Something went wrong.\nPlease try again."},
        // Intro and HUD.
        {"Tap the screen to continue", "Tap the screen to continue"},
        {"[00D0FF]TRAINING MODE[-]\nTap to continue", "[00D0FF]TRAINING MODE[-]\nTap to continue"},
        {"BALL LEFT", "BALL LEFT"},
        {"TIME LEFT", "TIME LEFT"},
        {"LEFT/BASKET", "LEFT/BASKET"},
        {"Target", "Target"},
        // Results and pause statistics (the numbers and their colours are added by the game).
        {"Your Score", "Your Score"},
        {"Total Shots : ", "Total Shots : "},
        {"Baskets : ", "Baskets : "},
        {"Total Bonus : ", "Total Bonus : "},
        {"Success Rate : ", "Success Rate : "},
        {"Bonus : ", "Bonus : "},
        // Tournament panel.
        {"CHECKPOINT", "CHECKPOINT"},
        {"NEW TOURNAMENT", "NEW TOURNAMENT"},
        {"LEVEL %1 COMPLETED!", "LEVEL %1 COMPLETED!"},
        {"Level ", "Level "},
        {"Target : ", "Target : "},
        {"Your Score : ", "Your Score : "},
        {"YourScore : ", "Your Score : "},
        // Extra offer.
        {"EXTRA BALL", "EXTRA BALL"},
        {"EXTRA TIME", "EXTRA TIME"},
        // Tutorial.
        {"Swipe up to shoot", "Swipe up to shoot"},
        {"Bank shot gives you bonus", "Bank shot gives you bonus"},
        {"[FF0000]UNSUCCESSFUL![-]\nCheck the power bar at the left.\nTap to continue",
         "[FF0000]UNSUCCESSFUL![-]\nCheck the power bar at the left.\nTap to continue"},
        {"[FF0000]UNSUCCESSFUL![-]\nBall should hit backboard first to make bank shot",
         "[FF0000]UNSUCCESSFUL![-]\nBall should hit backboard first to make bank shot"},
        {"[00D0FF]CONGRATS![-]\nTap to continue", "[00D0FF]CONGRATS![-]\nTap to continue"},
        // The tutorial's finished screen.
        {"Tutorial.FinishedTitle", "TRAINING COMPLETE!"},
        {"Tutorial.FinishedText",
         "You can make the straight shot and the bank shot.\nA bank shot off the board collects the lit bonus.\nNow play for real!"},
        {"Tutorial.Continue", "CONTINUE"},
        // Alerts.
        {"Video Error", "Video Error"},
        {"No Video Available", "No Video Available"},
        {"Error", "Error"},
        {"You must connect to \na Wi-Fi or cellular data \nnetwork to watch videos.",
         "You must connect to \na Wi-Fi or cellular data \nnetwork to watch videos."},
        // The UI demonstration scene.
        {"UiDemo.Title", "Hoopfire interface"},
        {"UiDemo.Greeting", "[FFBB00]Hello[-], player! Ready to [33FF00]shoot[-]?"},
        {"UiDemo.Volume", "Volume"},
        {"UiDemo.Play", "Play"},
        {"UiDemo.Pressed", "Pressed: "},
    };
}

}  // namespace hf::content
