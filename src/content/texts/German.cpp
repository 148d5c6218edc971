// German.
#include "content/texts/Texts.h"

namespace hf::content {

// Pairs the keys of the English list with German texts, in the same order, which makes the two
// easy to compare. The first string stays English even where it reads like a sentence; translating
// it would leave the lookup without a match. RegisterTexts adds the German column of the play
// texts behind these entries and registers the result as "de". The UI demo asks for that code by
// name to show its German greeting.
std::vector<TextEntry> GermanTexts() {
    // Line breaks belong to the translation and need not fall where the English has them: the
    // failed bank shot has one \n in the English text and two here. The tutorial's finished text
    // ends in two adjacent literals that the language joins into one string, so the space after
    // "richtig" must stay or the words run together. "LEVEL %1 GESCHAFFT!" keeps the %1 of its
    // key, and labels such as "Würfe gesamt : " keep the closing space before their number.
    return {
        {"Arcade", "Arcade"},
        {"Tournament", "Turnier"},
        {"TimeAttack", "Zeitjagd"},
        {"AllStars", "All-Stars"},
        {"Do you want to continue from the last Checkpoint ?", "Möchtest du am letzten\nCheckpoint weiterspielen?"},
        {"Are you sure you want to reset tournament?", "Willst du das Turnier\nwirklich zurücksetzen?"},
        {"FailedMessage", "Etwas ist schiefgelaufen.\nBitte versuche es noch einmal."},
        {"Tap the screen to continue", "Tippe auf den Bildschirm, um weiterzuspielen"},
        {"[00D0FF]TRAINING MODE[-]\nTap to continue", "[00D0FF]TRAININGSMODUS[-]\nTippen zum Weiterspielen"},
        {"BALL LEFT", "BÄLLE ÜBRIG"},
        {"TIME LEFT", "RESTZEIT"},
        {"LEFT/BASKET", "ÜBRIG/KÖRBE"},
        {"Target", "Ziel"},
        {"Your Score", "Deine Punkte"},
        {"Total Shots : ", "Würfe gesamt : "},
        {"Baskets : ", "Körbe : "},
        {"Total Bonus : ", "Boni gesamt : "},
        {"Success Rate : ", "Trefferquote : "},
        {"Bonus : ", "Boni : "},
        {"CHECKPOINT", "CHECKPOINT"},
        {"NEW TOURNAMENT", "NEUES TURNIER"},
        {"LEVEL %1 COMPLETED!", "LEVEL %1 GESCHAFFT!"},
        {"Level ", "Level "},
        {"Target : ", "Ziel : "},
        {"Your Score : ", "Deine Punkte : "},
        {"YourScore : ", "Deine Punkte : "},
        {"EXTRA BALL", "EXTRABALL"},
        {"EXTRA TIME", "EXTRAZEIT"},
        {"Swipe up to shoot", "Wische nach oben, um zu werfen"},
        {"Bank shot gives you bonus", "Ein Wurf übers Brett bringt den Bonus"},
        {"[FF0000]UNSUCCESSFUL![-]\nCheck the power bar at the left.\nTap to continue",
         "[FF0000]DANEBEN![-]\nAchte auf die Kraftanzeige links.\nTippen zum Weiterspielen"},
        {"[FF0000]UNSUCCESSFUL![-]\nBall should hit backboard first to make bank shot",
         "[FF0000]DANEBEN![-]\nFür einen Brettwurf muss der Ball\nzuerst das Brett treffen"},
        {"[00D0FF]CONGRATS![-]\nTap to continue", "[00D0FF]GLÜCKWUNSCH![-]\nTippen zum Weiterspielen"},
        {"Tutorial.FinishedTitle", "TRAINING GESCHAFFT!"},
        {"Tutorial.FinishedText",
         "Du kannst jetzt gerade werfen und übers Brett.\nEin Brettwurf holt den Bonus, der am Brett leuchtet.\nJetzt geht es richtig "
         "los!"},
        {"Tutorial.Continue", "WEITER"},
        {"Video Error", "Videofehler"},
        {"No Video Available", "Kein Video verfügbar"},
        {"Error", "Fehler"},
        {"You must connect to \na Wi-Fi or cellular data \nnetwork to watch videos.",
         "Verbinde dich mit einem WLAN \noder mobilen Daten, \num Videos anzusehen."},
        {"UiDemo.Title", "Hoopfire-Oberfläche"},
        {"UiDemo.Greeting", "[FFBB00]Hallo[-], Spieler! Bereit zum [33FF00]Werfen[-]?"},
        {"UiDemo.Volume", "Lautstärke"},
        {"UiDemo.Play", "Spielen"},
        {"UiDemo.Pressed", "Gedrückt: "},
    };
}

}  // namespace hf::content
