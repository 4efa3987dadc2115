/*
 * Holds the wording of the game in English and Spanish, side by side, so that a text cannot be
 * added in one language alone. Each function hands both versions to `pick`, which reads
 * `Lang::lang` at that moment and returns a string of its own. The loss sentences are put together
 * from colour names that the caller has fetched beforehand.
 */
#include "texts/Lang.h"

#include <string_view>

namespace {

// Both versions are built before the choice is made. The views may point into temporary strings,
// as in the crash sentences, which live only until the calling statement ends; the copy made here
// is what outlasts them, so returning a view would dangle.
std::string pick(std::string_view english, std::string_view spanish) {
    return std::string(Lang::lang == Lang::Spanish ? spanish : english);
}

} // namespace

std::string Lang::Level() {
    return pick("Level ", "Nivel ");
}

std::string Lang::HowPlay() {
    return pick("How to Play", "Como Jugar");
}

std::string Lang::Options() {
    return pick("Options", "Opciones");
}

std::string Lang::HomeScreen() {
    return pick("Home Screen", "Pantalla de inicio");
}

std::string Lang::About() {
    return pick("About", "Información");
}

std::string Lang::RestartLevel() {
    return pick("Restart Level", "Reiniciar Nivel");
}

std::string Lang::ResumeGame() {
    return pick("Resume Game", "Reanudar Juego");
}

std::string Lang::Language() {
    return pick("Language", "Idioma");
}

std::string Lang::CreatedBy() {
    return pick("is created by", "fue creado por");
}

std::string Lang::Done() {
    return pick("Done", "Terminado");
}

// Has no blank at its end because `ThisIsLocked` brings one: joined, they read "This is locked".
std::string Lang::This() {
    return pick("This", "Este");
}

std::string Lang::ThisIsLocked() {
    return pick(" is locked", " está bloqueado");
}

std::string Lang::YouWon() {
    return pick("You have Won!", "¡Has Ganado!");
}

std::string Lang::YouLost() {
    return pick("You have Lost", "Has perdido");
}

std::string Lang::NextLevel() {
    return pick("Next Level", "Siguiente Nivel");
}

std::string Lang::ReplayLevel() {
    return pick("Replay Level", "Repetir Nivel");
}

// The names are lower case, to stand inside a sentence, and the Spanish ones agree with "tren". A
// code outside 1 to 5, such as 0, gives an empty text, which would leave a gap in a loss sentence.
std::string Lang::trainCol(int colour) {
    switch (colour) {
    case 1: return pick("blue", "azul");
    case 2: return pick("red", "rojo");
    case 3: return pick("green", "verde");
    case 4: return pick("purple", "púrpura");
    case 5: return pick("orange", "naranja");
    default: return {};
    }
}

// `first` and `second` must already be in the current language, since they are inserted as they
// are: "red" and "blue" give "A red train and a blue train have crashed". Spanish puts the colour
// after the noun.
std::string Lang::CrashReason1(const std::string& first, const std::string& second) {
    return pick("A " + first + " train and a " + second + " train have crashed",
                "Un tren " + first + " y otro " + second + " se han estrellado");
}

std::string Lang::CrashReason2(const std::string& colour) {
    return pick("A " + colour + " train has gone to the wrong station",
                "Un tren " + colour + " se ha ido a la estación equivocada");
}

std::string Lang::CrashReason3(const std::string& colour) {
    return pick("A " + colour + " train has ran out of track", "Un tren " + colour + " ha descarrilado");
}

// Neighbouring literals join into one text, and the single comma parts English from Spanish.
// Without it `pick` would get one argument and not compile.
std::string Lang::NeedWin() {
    return pick("You may unlock this level by winning\n"
                "earlier levels",
                "Puedes desbloquear este nivel por\n"
                "ganando niveles sencillos");
}

// Each language is broken into lines by its own word lengths. Both take six lines, counting the
// empty one, so a longer translation also needs more height.
std::string Lang::HowToDetails() {
    return pick("The object of Kessvale is to guide the coloured trains to the\n"
                "proper station. This is done by touching the intersections to toggle\n"
                "the path of the tracks. Allowing the trains to crash or sending them\n"
                "to the wrong station will cause a loss.\n"
                "\n"
                "You may pause the game at any time by opening the menu.",
                "El objetivo de Kessvale es guiar a los trenes de colores hacia\n"
                "la estación correcta. Esto se logra tocando las intersecciones para\n"
                "asegurar la dirección de las vías. Dejar que los trenes choquen o\n"
                "enviarlos a la estación incorrecta causará una pérdida.\n"
                "\n"
                "Puede pausar el juego en cualquier momento abriendo el menú.");
}

std::string Lang::Level1() {
    return pick("Touch the intersection to send the red trains\n"
                "to the red station, and the blue trains to\n"
                "the blue station.",
                "Toca la interseccion para enviar los trenes\n"
                "rojos a la estacion roja, y los trenes\n"
                "azules a la estacion azul.");
}

std::string Lang::Level3() {
    return pick("Some levels have trains that are 3\n"
                "(or even more) different colours",
                "Algunos niveles tienen trenes que son de 3\n"
                "(o más) colores diferentes");
}

std::string Lang::Level9() {
    return pick("Sometimes the trains will have to circle back\n"
                "onto the same track. Make sure that the trains\n"
                "always have an available track in front of them.",
                "A veces los trenes deberán volver a andar por\n"
                "las mismas vías. Asegúrese de que los trenes\n"
                "siempre tengan una vía disponible en frente.");
}

// The level checker holds level 15 to this hint: it reports a fault if the shortest routes do not
// collide.
std::string Lang::Level15() {
    return pick("On this level you will have to carefully control\n"
                "your timing in order to avoid a collision",
                "En este nivel, tienes que controlar tu ritmo\n"
                "cuidadosamente, para evitar una colisión.");
}

std::string Lang::Level23() {
    return pick("Some levels will have more then\n"
                "one starting station",
                "Algunos niveles tendrán más\n"
                "de una estación inicial");
}

std::string Lang::Level40() {
    return pick("Some switches toggle between\n"
                "three different tracks",
                "Algunos interruptores alternan entre\n"
                "tres pistas diferentes");
}
