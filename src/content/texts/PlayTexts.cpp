// The texts of the match's HUD and panels, the board badges and the advert card, one row per key
// with its three languages side by side (the older catalogues keep one file per language). Keys
// are "Hud.", "Match.", "Badge." and "Ads." names.
#include "content/texts/TextRows.h"
#include "content/texts/Texts.h"

namespace hf::content {
namespace {
const TextRow kRows[] = {
    // The HUD.
    {"Hud.Score", "SCORE", "PUNKTE", "PUNTOS"},
    {"Hud.Power", "POWER", "KRAFT", "FUERZA"},
    {"Hud.View", "VIEW", "SICHT", "VISTA"},
    {"Hud.LevelUp", "[FFDD33]LEVEL UP![-]", "[FFDD33]AUFSTIEG![-]", "[FFDD33]¡SUBES![-]"},
    // The pause panel and the results.
    {"Match.Paused", "PAUSED", "PAUSE", "PAUSA"},
    {"Match.Resume", "RESUME", "WEITER", "SEGUIR"},
    {"Match.Restart", "RESTART", "NEUSTART", "REINICIAR"},
    {"Match.Menu", "MENU", "MENÜ", "MENÚ"},
    {"Match.Best", "Best", "Rekord", "Récord"},
    {"Match.BestAimGuide", "Best with aim guide", "Rekord mit Zielhilfe", "Récord con guía"},
    {"Match.NewBest", "[33FF00]NEW\nBEST![-]", "[33FF00]NEUER\nREKORD![-]", "[33FF00]¡NUEVO\nRÉCORD![-]"},
    // What a made shot was, beside its points.
    {"Match.Clean", "CLEAN!", "SAUBER!", "¡LIMPIO!"},
    {"Match.Bank", "BANK SHOT!", "BRETTWURF!", "¡A TABLERO!"},
    // The badges that pop up on the board.
    {"Badge.FireX2", "FIRE x2", "FEUER x2", "FUEGO x2"},
    {"Badge.FireX3", "FIRE x3", "FEUER x3", "FUEGO x3"},
    {"Badge.FireX10", "FIRE x10", "FEUER x10", "FUEGO x10"},
    {"Badge.BoostX2", "ENERGY 2", "ENERGIE 2", "ENERGÍA 2"},
    {"Badge.BoostX3", "ENERGY 3", "ENERGIE 3", "ENERGÍA 3"},
    {"Badge.BoostX4", "ENERGY 4", "ENERGIE 4", "ENERGÍA 4"},
    {"Badge.BonusTime", "+5 SEC", "+5 SEK", "+5 SEG"},
    {"Badge.BonusBall", "+1 BALL", "+1 BALL", "+1 BALÓN"},
    {"Badge.BonusX2", "BONUS x2", "BONUS x2", "BONO x2"},
    {"Badge.BonusX4", "BONUS x4", "BONUS x4", "BONO x4"},
    {"Badge.BonusX6", "BONUS x6", "BONUS x6", "BONO x6"},
    // The demonstration network's advert card.
    {"Ads.Interstitial", "ADVERTISEMENT", "WERBUNG", "ANUNCIO"},
    {"Ads.Rewarded", "REWARDED VIDEO", "VIDEO MIT BELOHNUNG", "VÍDEO CON PREMIO"},
    {"Ads.Title", "Your advert here", "Hier deine Werbung", "Tu anuncio aquí"},
    {"Ads.Body", "A local demonstration network:\nno advert is fetched from anywhere.",
     "Ein lokales Vorführnetz:\nkeine Werbung wird von irgendwo geladen.",
     "Una red de demostración local:\nno se descarga ningún anuncio."},
    {"Ads.ClosesIn", "Closes in %1 s", "Schließt in %1 s", "Se cierra en %1 s"},
    {"Ads.RewardIn", "Reward in %1 s", "Belohnung in %1 s", "Premio en %1 s"},
};
}  // namespace

void AddPlayTexts(std::vector<TextEntry>& english, std::vector<TextEntry>& german, std::vector<TextEntry>& spanish) {
    for (const TextRow& r : kRows) {
        english.push_back({r.key, r.en});
        german.push_back({r.key, r.de});
        spanish.push_back({r.key, r.es});
    }
}

}  // namespace hf::content
