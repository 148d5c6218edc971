// Spanish.
#include "content/texts/Texts.h"

namespace hf::content {

// Returns a new vector that the caller owns, so RegisterTexts can append to it and move it on
// without a copy. A key added to the English or German list has to be added here by hand as well,
// since nothing in these functions compares the three. The play texts differ in this: there one
// row holds the three languages. The list is registered under "es", which is also the code of the
// UI demo's third greeting.
std::vector<TextEntry> SpanishTexts() {
    // Spanish opening marks are part of the text and sit inside a colour tag when the word they
    // open is coloured: in "[FFBB00]¡Hola[-], jugador!" the first mark takes the colour and the
    // last does not. Short HUD labels are rendered freely, "BALL LEFT" as "BALONES" and "TIME
    // LEFT" as "TIEMPO". In the network alert the spaces before \n in the key are part of the
    // match, so tidying them there would break the lookup.
    return {
        {"Arcade", "Arcade"},
        {"Tournament", "Torneo"},
        {"TimeAttack", "Contrarreloj"},
        {"AllStars", "All-Stars"},
        {"Do you want to continue from the last Checkpoint ?", "¿Quieres continuar desde\nel último punto de control?"},
        {"Are you sure you want to reset tournament?", "¿Seguro que quieres\nreiniciar el torneo?"},
        {"FailedMessage", "Algo ha salido mal.\nInténtalo de nuevo."},
        {"Tap the screen to continue", "Toca la pantalla para continuar"},
        {"[00D0FF]TRAINING MODE[-]\nTap to continue", "[00D0FF]MODO ENTRENAMIENTO[-]\nToca para continuar"},
        {"BALL LEFT", "BALONES"},
        {"TIME LEFT", "TIEMPO"},
        {"LEFT/BASKET", "QUEDAN/CANASTAS"},
        {"Target", "Objetivo"},
        {"Your Score", "Tu puntuación"},
        {"Total Shots : ", "Tiros totales : "},
        {"Baskets : ", "Canastas : "},
        {"Total Bonus : ", "Bonus totales : "},
        {"Success Rate : ", "Acierto : "},
        {"Bonus : ", "Bonus : "},
        {"CHECKPOINT", "PUNTO DE CONTROL"},
        {"NEW TOURNAMENT", "NUEVO TORNEO"},
        {"LEVEL %1 COMPLETED!", "¡NIVEL %1 SUPERADO!"},
        {"Level ", "Nivel "},
        {"Target : ", "Objetivo : "},
        {"Your Score : ", "Tu puntuación : "},
        {"YourScore : ", "Tu puntuación : "},
        {"EXTRA BALL", "BALÓN EXTRA"},
        {"EXTRA TIME", "TIEMPO EXTRA"},
        {"Swipe up to shoot", "Desliza hacia arriba para lanzar"},
        {"Bank shot gives you bonus", "Un tiro a tablero te da el bonus"},
        {"[FF0000]UNSUCCESSFUL![-]\nCheck the power bar at the left.\nTap to continue",
         "[FF0000]¡FALLASTE![-]\nMira la barra de fuerza de la izquierda.\nToca para continuar"},
        {"[FF0000]UNSUCCESSFUL![-]\nBall should hit backboard first to make bank shot",
         "[FF0000]¡FALLASTE![-]\nPara un tiro a tablero, el balón\ndebe tocar antes el tablero"},
        {"[00D0FF]CONGRATS![-]\nTap to continue", "[00D0FF]¡ENHORABUENA![-]\nToca para continuar"},
        {"Tutorial.FinishedTitle", "¡ENTRENAMIENTO COMPLETADO!"},
        {"Tutorial.FinishedText", "Ya sabes lanzar recto y a tablero.\nUn tiro a tablero se lleva el bonus encendido.\n¡Ahora a jugar de verdad!"},
        {"Tutorial.Continue", "CONTINUAR"},
        {"Video Error", "Error de vídeo"},
        {"No Video Available", "No hay vídeos disponibles"},
        {"Error", "Error"},
        {"You must connect to \na Wi-Fi or cellular data \nnetwork to watch videos.",
         "Debes conectarte a una red \nWi-Fi o de datos móviles \npara ver vídeos."},
        {"UiDemo.Title", "Interfaz de Hoopfire"},
        {"UiDemo.Greeting", "[FFBB00]¡Hola[-], jugador! ¿Listo para [33FF00]lanzar[-]?"},
        {"UiDemo.Volume", "Volumen"},
        {"UiDemo.Play", "Jugar"},
        {"UiDemo.Pressed", "Pulsado: "},
    };
}

}  // namespace hf::content
