/*
 * Keeps the wording of the menus, the settings and the store as one constant table and merges it
 * into the language catalogues in a single call. A row is a key followed by its English, German
 * and Spanish text, matched by position alone, so swapped columns still compile. Labels elsewhere
 * name the keys, and some keys are put together at run time: "Store.Arena" plus the arena's number
 * gives Store.Arena2, so a new arena needs a row to match. The names of the three languages read
 * alike in every column, which lets players find their own whatever language is showing.
 */
#include "content/menus/MenuTexts.h"

#include "content/texts/TextRows.h"

namespace hf::content::menus {
namespace {
// Keys are "Menu." names, except the sentences a message box shows, whose key is the English text.
const TextRow kRows[] = {
    {"Menu.Play", "PLAY", "SPIELEN", "JUGAR"},
    {"Menu.Balls", "BALLS", "BÄLLE", "BALONES"},
    {"Menu.Arenas", "ARENAS", "ARENEN", "ESTADIOS"},
    {"Menu.Back", "BACK", "ZURÜCK", "VOLVER"},
    {"Menu.SoundOn", "SOUND ON", "TON AN", "SONIDO SÍ"},
    {"Menu.SoundOff", "SOUND OFF", "TON AUS", "SONIDO NO"},
    {"Menu.ChooseMode", "CHOOSE A MODE", "MODUS WÄHLEN", "ELIGE UN MODO"},
    {"Menu.Tagline", "Swipe up. Bank it. Catch fire.", "Nach oben wischen. Brett treffen. Feuer fangen.",
     "Desliza arriba. Usa el tablero. Enciéndete."},
    {"Menu.QuitTitle", "Quit the game?", "Spiel beenden?", "¿Salir del juego?"},
    {"Menu.Yes", "YES", "JA", "SÍ"},
    {"Menu.No", "NO", "NEIN", "NO"},
    {"Menu.Ok", "OK", "OK", "OK"},
    {"Menu.Cancel", "CANCEL", "ABBRECHEN", "CANCELAR"},
    {"Menu.Video", "VIDEO", "VIDEO", "VÍDEO"},
    {"Menu.Settings", "SETTINGS", "EINSTELLUNGEN", "AJUSTES"},
    {"Settings.Title", "SETTINGS", "EINSTELLUNGEN", "AJUSTES"},
    {"Settings.Effects", "EFFECTS VOLUME", "EFFEKTE", "EFECTOS"},
    {"Settings.Ambiance", "AMBIANCE VOLUME", "ATMOSPHÄRE", "AMBIENTE"},
    {"Settings.Quality", "QUALITY", "QUALITÄT", "CALIDAD"},
    {"Settings.QualityLow", "LOW", "NIEDRIG", "BAJA"},
    {"Settings.QualityMedium", "MEDIUM", "MITTEL", "MEDIA"},
    {"Settings.QualityHigh", "HIGH", "HOCH", "ALTA"},
    {"Settings.Fullscreen", "FULL SCREEN", "VOLLBILD", "PANTALLA COMPLETA"},
    {"Settings.WindowSize", "WINDOW SIZE", "FENSTERGRÖSSE", "TAMAÑO DE VENTANA"},
    {"Settings.Language", "LANGUAGE", "SPRACHE", "IDIOMA"},
    {"Settings.LanguageSystem", "SYSTEM", "SYSTEM", "SISTEMA"},
    {"Settings.Language.en", "ENGLISH", "ENGLISH", "ENGLISH"},
    {"Settings.Language.de", "DEUTSCH", "DEUTSCH", "DEUTSCH"},
    {"Settings.Language.es", "ESPAÑOL", "ESPAÑOL", "ESPAÑOL"},
    {"Settings.LeftHanded", "LEFT-HANDED", "LINKSHÄNDER", "ZURDO"},
    {"Settings.ColourBlind", "COLOUR-BLIND COLOURS", "FARBENBLIND-FARBEN", "COLORES DALTÓNICOS"},
    {"Settings.AimGuide", "AIM GUIDE", "ZIELHILFE", "GUÍA DE TIRO"},
    {"Settings.Adverts", "ADVERTS", "WERBUNG", "ANUNCIOS"},
    {"Settings.On", "ON", "AN", "SÍ"},
    {"Settings.Off", "OFF", "AUS", "NO"},
    {"Store.Get", "GET", "HOLEN", "OBTENER"},
    {"Store.Select", "SELECT", "WÄHLEN", "ELEGIR"},
    {"Store.Selected", "SELECTED", "GEWÄHLT", "ELEGIDO"},
    {"Store.PerkMoneyBall", "Every All-Stars basket counts double", "Jeder All-Stars-Korb zählt doppelt",
     "Cada canasta All-Stars vale el doble"},
    {"Store.PerkQuickFire", "On fire after two baskets in a row", "Feuer schon nach zwei Körben in Folge",
     "En llamas tras dos canastas seguidas"},
    {"Store.PerkEnergy", "Fills the energy bar twice as fast", "Füllt die Energieleiste doppelt so schnell",
     "Llena la barra de energía el doble de rápido"},
    {"Store.Arena0", "INDOOR HALL", "SPORTHALLE", "PABELLÓN"},
    {"Store.Arena1", "STREET COURT", "STRASSENPLATZ", "CANCHA CALLEJERA"},
    {"Store.Arena2", "STADIUM", "STADION", "ESTADIO"},
};

}  // namespace

// Passes the whole array, so no row count is kept here and a new row needs no other change in this
// code. Run it through RegisterMenuContent before the menus are shown: building a scene only puts
// keys on labels, and a key such as Menu.Play has its words here, not in the scene code.
void RegisterMenuTexts() { MergeTextRows(kRows); }

}  // namespace hf::content::menus
