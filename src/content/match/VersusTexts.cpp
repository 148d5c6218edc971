/*
 * Holds the versus texts as rows of a key followed by its English, German and Spanish wording, and
 * merges them into the catalogues in one call. Labels then find a text by its key, as the banner's
 * title does with "Hud.LevelUp" from its own catalogue entry. A colour tag such as [FF9900] opens
 * a coloured stretch and [-] closes it, so a translation has to keep both around its words.
 */
#include "content/match/VersusTexts.h"

#include "content/texts/TextRows.h"

namespace hf::content {
namespace {
// Keys are "Versus." names, except the driver's message lines, whose key is the English text.
const TextRow kRows[] = {
    {"Versus.Rival", "RIVAL", "RIVALE", "RIVAL"},
    {"Versus.Opponent", "OPPONENT", "GEGNER", "OPONENTE"},
    {"Versus.You", "YOU", "DU", "TÚ"},
    {"Versus.Level", "LEVEL", "STUFE", "NIVEL"},
    {"Versus.Fire", "[FF9900]ON FIRE[-]", "[FF9900]IN FLAMMEN[-]", "[FF9900]EN LLAMAS[-]"},
    {"Versus.SuperFire", "[FF3300]SUPER FIRE[-]", "[FF3300]SUPERFEUER[-]", "[FF3300]SÚPER FUEGO[-]"},
    {"Versus.Title", "VERSUS", "DUELL", "DUELO"},
    {"Versus.YouWin", "[33FF00]YOU WIN![-]", "[33FF00]DU GEWINNST![-]", "[33FF00]¡GANAS![-]"},
    {"Versus.OpponentWins", "[FF5533]THE OPPONENT WINS[-]", "[FF5533]DER GEGNER GEWINNT[-]", "[FF5533]GANA EL RIVAL[-]"},
    {"Versus.Draw", "[FFBB00]A DRAW[-]", "[FFBB00]UNENTSCHIEDEN[-]", "[FFBB00]EMPATE[-]"},
    {"Versus.YourLevel", "Your level", "Deine Stufe", "Tu nivel"},
    {"Versus.OpponentLevel", "Opponent's level", "Stufe des Gegners", "Nivel del oponente"},
    {"Your turn", "Your turn", "Du bist dran", "Tu turno"},
    {"Opponent on fire!", "Opponent on fire!", "Der Gegner brennt!", "¡El rival está en llamas!"},
    {"Menu.Rival", "RIVAL", "RIVALE", "RIVAL"},
    {"Menu.RivalOn", "RIVAL: ON", "RIVALE: AN", "RIVAL: SÍ"},
    {"Menu.RivalOff", "RIVAL: OFF", "RIVALE: AUS", "RIVAL: NO"},
    {"Menu.Versus", "VERSUS", "DUELL", "DUELO"},
    {"Versus.Waiting", "Waiting for the other player", "Warte auf den anderen Spieler", "Esperando al otro jugador"},
    {"Versus.PeerLost", "The other player has left", "Der andere Spieler ist gegangen", "El otro jugador se ha ido"},
    {"Versus.NobodyJoined", "Nobody joined the game", "Niemand ist dem Spiel beigetreten", "Nadie se unió a la partida"},
    {"Versus.NoGameToJoin", "No game to join there", "Dort ist kein Spiel zum Beitreten", "No hay ninguna partida allí"},
    {"Versus.Refused", "The other game is another version", "Die Spielversionen passen nicht", "El otro juego es de otra versión"},
};

}  // namespace

// Hands over the whole table, so a new text needs just a new row with all its columns in the same
// order. Where the key is the English sentence itself, as in "Your turn", rewording the English
// column must leave the key alone, or callers that use the old sentence no longer match the row.
void RegisterVersusTexts() { MergeTextRows(kRows); }

}  // namespace hf::content
