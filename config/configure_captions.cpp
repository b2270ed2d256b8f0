// The configuration window's texts by language. The window is built with the design
// captions (English); each language replaces those it has texts for. Spanish and
// Italian translate nearly every caption, German the tabs, menus and a few captions,
// French and Turkish only the tabs, the top menus and the font-size options.
#include "config/configure_captions.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>

#include "game/bet_kinds.h"
#include "ui/language.h"

namespace marlowen {

namespace {

// Holds the configuration window's texts in constant tables and looks them up by control name or
// list and by language number. The numbers are 0 English, 1 Spanish, 2 German, 3 French, 4 Turkish
// and 5 Italian, and they index the tab tables and drive the switch in ConfigureCaption. That
// function tries the colour names first, then the caption table, and falls back to the design text
// where a language has none of its own. A text that begins with a low marker byte is not shown as
// it stands but goes through Computed, which builds it from BetName or LanguageText at the time of
// the call. Tabs and list entries have their own tables and functions, and callers receive copies,
// so nothing here is changed by use.
constexpr const char* kCR = "\r";

// clang-format off
constexpr const char* kTabs[kLanguageCount][kConfigurePages] = {
    {"Checks/Dice", "Colors", "Comps", "Sound", "Misc", "Bankroll", "Bets", "Payoffs", "Probability", "Advantage"},
    {"Cheques/Dados", "Colores", "Comps", "Sonar", "Misc", "Bankroll", "Apuestas", "Pagos", "Probabilidad", "Ventaja"},
    {"Schecks/Würfel", "Farben", "Gratis", "Klingen", "Sonstiges", "Gelder", "Wetten", "Auszahlungen", "Wahrscheinlichkeit", "Vorteil"},
    {"Chèques/Dés", "Couleurs", "Gratuit", "Son", "Divers", "Financer", "Paris", "Gains", "Probabilité", "Advantage"},
    {"Checks/Dice", "Colors", "Comps", "Sound", "Çesitli", "Bankroll", "Bets", "Payoffs", "Probability", "Advantage"},
    {"Chèques/Dados", "Colori", "Comps", "Suono", "Misc", "Bankroll", "Scommesse", "Pagare", "Probabilità", "Vantaggio"},
};
// The access letter's position in the caption at the same indexes of kTabs, counted in characters
// from 1. English "Checks/Dice" has 8, which is the D. Within a row the ten letters all differ:
// Italian "Suono" uses 2, the u, because "Scommesse" already has the S. When a caption changes,
// its position here has to be checked against the whole row.
constexpr std::int32_t kTabKeys[kLanguageCount][kConfigurePages] = {
    {8, 1, 2, 1, 1, 3, 1, 1, 2, 1},
    {9, 1, 2, 1, 1, 1, 1, 1, 2, 1},
    {2, 1, 1, 1, 1, 2, 1, 1, 3, 1},
    {9, 1, 4, 1, 3, 1, 1, 1, 2, 1},
    {8, 1, 2, 1, 2, 3, 1, 1, 2, 1},
    {9, 1, 2, 2, 1, 1, 1, 1, 2, 1},
};

// The lists: English, Spanish, Italian (German, French and Turkish use English).
struct ListTexts { std::vector<const char*> en, es, it; };
// The vectors are function statics, built together on the first call and kept until the program
// ends, so the returned reference stays valid. In each list the three languages have the same
// number of entries in the same order. A new entry must go into the same place in all three, or a
// row number would mean different choices in different languages.
const ListTexts& Lists(ConfigureList list) {
    static const ListTexts rolls{
        {"Roll / hr", "Roll / min", "Roll / sec", "Hrs / roll", "Mins / roll", "Secs / roll"},
        {"Rollos / hr", "Rollos / min", "Rollos / seg", "Hrs / rollo", "Mins / rollo", "Segs / rollo"},
        {"Rotoli / ora", "Rotoli / min", "Rotoli / sec", "Ore / rotolo", "Min / rotolo", "Sec / rotolo"}};
    static const ListTexts odds{
        {"Auto select", "X Flat - No Push", "X Flat w/ Minor Push", "X Flat w/ Color Push",
         "X Flat - Single Odds", "Flat - Single Odds X"},
        {"Automático", "X plana - sin empujar", "X plana con empuje menor", "X plana con empuje de color",
         "X plana - 1 vez odds", "Plana - 1 vez odds X"},
        {"Automatico", "X piatto - nessuna spinta", "X piatto con spinta minore",
         "X piatto - con spinta di colore", "X piatto - singole odds", "Plana - singole odds X"}};
    static const ListTexts round{
        {"Rounded normally", "Rounded down", "Rounded up"},
        {"Redondeado normal", "Redondeado abajo", "Redondeado arriba"},
        {"Arrotondare normalmente", "Arrotondare per difetto", "Arrotondare per eccesso"}};
    static const ListTexts shooter{
        {"No bets required to shoot", "Line bet required to shoot", "Any bet required to shoot"},
        {"No se requieren apuestas para tirar", "Apuesta de línea necesaria para tirar",
         "Cualquier apuesta necesaria para tirar"},
        {"Non sono richieste scommesse per tirare", "Scommessa di linea richiesta per tirare",
         "Qualsiasi scommessa richiesta per tirare"}};
    // The Spanish and Italian vectors hold English words here too, because a vector is used whole.
    // There is no fallback for a single entry as there is for captions, so an entry left out would
    // shorten the list and shift those after it.
    static const ListTexts corner{
        {"No corner bets", "Big 6 / Big 8 bets in the corner", "Midway bet in the corner",
         "Over 7 / Under 7 bets in the corner"},
        {"No corner bet(s)", "Big 6 / Big 8 in the corner", "Midway in the corner", "Over 7 / Under 7 in the corner"},
        {"No corner bet(s)", "Big 6 / Big 8 in the corner", "Midway in the corner", "Over 7 / Under 7 in the corner"}};
    static const ListTexts tips{
        {"Don't show any info", "Show amounts only", "Show names only", "Show names and amounts only", "Show all info"},
        {"No mostrar ninguna información", "Mostrar solo cantidades", "Mostrar solo nombres",
         "Mostrar solo nombres y cantidades", "Mostrar toda la información"},
        {"Non mostrare alcuna informazione", "Mostra solo importi", "Mostra solo nomi", "Mostra solo nomi e importi",
         "Mostra tutte le informazioni"}};
    switch (list) {
        case ConfigureList::RollsPerTime: return rolls;
        case ConfigureList::OddsCalcMethod: return odds;
        case ConfigureList::RoundVig: return round;
        case ConfigureList::BetNeededToShoot: return shooter;
        case ConfigureList::CornerBet: return corner;
        // Leaves the switch for the return below it, which also serves a value that matches no
        // case, so the function has a result on every path.
        case ConfigureList::InfoTips: break;
    }
    return tips;
}

// One caption: the design text, then each language's own (nullptr: keeps the design
// text). English differs from the design only in the two multi-line labels.
struct Caption {
    // The control's name as ConfigureCaption receives it, with the index in parentheses for a
    // member of a control array, as in "optDiceAction(2)". The match is exact, including case, and
    // the search stops at the first hit, so a second row with the same name would never be
    // reached.
    const char* name;
    // Must not be nullptr. It is the last resort for a language without a text, and its first byte
    // is read without a further test.
    const char* design;
    // Serves language 0 only. For "lblVolume" English gets the letters separated by carriage
    // returns, while German, whose own column is nullptr, gets the design's "VOLUME" on one line.
    const char* en;
    // The rows below fill the members by position, so the order of these language columns must
    // match the order of the values in a row. Swapping two members would still compile and would
    // exchange the two languages.
    const char* es;
    const char* de;
    const char* fr;
    const char* tr;
    const char* it;
};

// Stands for "no text of its own" in the rows. It is undefined right after the table, so it can't
// replace an N in later code.
#define N nullptr
// A text may start with a marker byte, followed by the argument for Computed. Marker and digits
// are written as two literals because a hex escape takes in every hex digit that follows: "\x01"
// "49" is the byte 1 and then 49, whereas one joined literal would be read as a single, much
// larger number. Ordinary captions must therefore begin with a byte of 0x10 or more. In menu and
// button texts, & marks the access key and && shows a plain ampersand, as in "Set black && &white
// table".
constexpr Caption kCaptions[] = {
    // The window, the menus and the font-size options.
    {"frmConfigure", "Configure", N, "Configurar", "Konfigurieren", "Configurer", "Yapilandir", "Configurazione"},
    {"mnuFile", "&File", N, "&Archivo", "&Datei", "&Fichier", "&Dosya", "&File"},
    {"mnuNew", "&New", N, "&Nuevo", "&Neu", "&Nouveau", "&Yeni", "&Nuovo"},
    {"mnuOpen", "&Open ...", N, "&Abrir ...", "&Öffnen ...", "&Ouvert ...", "&Açik ...", "&Aperto ..."},
    {"mnuSave", "&Save", N, "&Guardar", "&Sparen", "&Enregistrer", "&Kayit etmek", "&Salvare"},
    {"mnuSaveAs", "Save &As ...", N, "Guardar &como ...", "Speichern &Als ...", "Enregistrer sous ...", "&Farkli kaydet ...", "Salva &come ..."},
    {"mnuPrint", "&Print", N, "&Imprimir", "&Drucken", "&Imprimer", "&Baski", "&Stampare"},
    {"mnuPrintAdvPay", "&Print", N, "&Imprimir", "&Drucken", "&Imprimer", "&Baski", "&Stampare"},
    {"mnuOptions", "&Options", N, "&Opciones", "&Optionen", "&Options", "&Seçenekleri", "&Opzioni"},
    {"mnuHelp", "&Help", N, "Ayu&da", "&Hilfe", "&Aide", "&Yardim", "&Aiuto"},
    {"optFontSize(0)", "Small", N, "Pequeño", "Klein", "Petit", "Küçük", "Piccolo"},
    {"optFontSize(1)", "Medium", N, "Medio", "Mittel", "Moyen", "Orta", "Medio"},
    {"optFontSize(2)", "Large", N, "Grande", "Groß", "Grande", "Büyük", "Grande"},
    {"mnuOptionsPayoffs", "&Options", N, "&Opciones", "&Optionen", N, N, "&Opzioni"},
    {"mnuOptionsAdvantage", "&Options", N, "&Opciones", "&Optionen", N, N, "&Opzioni"},
    {"mnuOptionsColors", "&Options", N, "&Opciones", "&Optionen", N, N, "&Opzioni"},
    {"mnuAllowPennyPayoffs", "&Allow penny payoffs", N, N, N, N, N, N},
    {"mnuRestoreDefaultPayoffs", "&Restore default payoffs", N, "&Restaurar pagos predeterminados", "&Stellen die Standardauszahlungen wieder her", N, N, "&Ripristina i pagamenti predefiniti"},
    {"mnuSetSuperField", "&Set Field payoffs to", N, "&Establecer los pagos de Field a", "\x01" "49", N, N, "\x02" "49"},
    {"mnuSFField", "&Field w/ 2x on Two and Twelve", N, "\x03" "49", N, N, N, "\x04" "49"},
    {"mnuSFPass", "&Pass Line", N, "&Pass Line", N, N, N, "\x05" "43"},
    {"mnuSFDontPass", "&Don't Pass (bar 12)", N, N, N, N, N, N},
    {"mnuSFPlace6", "Place &6", N, N, N, N, N, N},
    {"mnuSFPlaceLose8", "Place to &Lose 8", N, N, N, N, N, N},
    {"mnuSFHard8", "H&ard 8", N, N, N, N, N, N},
    {"mnuSFHorn", "&Horn", N, N, N, N, N, N},
    {"mnuSFWorld", "&World", N, N, N, N, N, N},
    {"mnuSFHop13", "H&op 13", N, N, N, N, N, N},
    {"mnuSFMidway", "&Midway", N, N, N, N, N, N},
    {"mnuSFCrapless", "&Crapless Craps Pass Line", N, N, N, N, N, N},
    {"mnuSFBuy10", "Buy &10 (5 % vig)", N, "Buy &10 (5% vig)", N, N, N, "Buy &10 (5% vigorish)"},
    {"mnuSFLay4", "Lay &4 (5% vig on win only)", N, "Lay &4 (5% vig solo en ganar)", N, N, N, "Lay &4 (5% di vigorish solo su vittoria)"},
    {"mnuAxes", "Compute percentage dice about an a&xis", N, "&Calcular porcentajes dados sobre un eje", "&Berechnen prozentuale Würfel um eine Achse", N, N, "&Calcola i dadi percentuali attorno ad un asse"},
    {"mnuRestoreDefaultDenoms", "&Restore default denominations", N, "&Restaurar las denominaciones por defecto", "&Standardprüfwerte wiederherstellen", N, N, "&Ripristina denominazioni predefinite"},
    {"mnuIncludeZeroOutcomes", "Count &zero outcomes as decisions", N, "&Contar cero resultados como decisiones", "Zählen null Ergebnisse als Entscheidungen", N, N, "&Conta zero risultati come decisioni"},
    {"mnuShowMiscData", "Show misc. roll, dec, and time data", N, "Mostrar misceláneos datos de rollos, decisiones y tiempo", "Verschiedene Roll- Entscheidungs- und Zeitdaten anzeigen", N, N, "Mostra dati vari di rollio, decisione e tempo"},
    {"mnuSetTableTraditionalGreen", "Set traditional &green table", N, "Mesa &verde tradicional", "Traditioneller grüner Tisch", N, N, "Tavolo &verde tradizionale"},
    {"mnuSetTableBurgundy", "Set b&urgundy table", N, "Mesa de &borgoña", "Burgund Tisch", N, N, "Tavolo &bordeaux"},
    {"mnuSetTableHotChocolate", "Set hot &chocolate table", N, "Mesa de &chocolate caliente", "Heiße Schokolade Tisch", N, N, "Tavolo da &cioccolata calda"},
    {"mnuSetTableOak", "Set &oak table", N, "Mesa de &roble", "Eiche Tisch", N, N, "Tavolo in &rovere"},
    {"mnuSetTableSunrise", "Set &sunrise table", N, "Mesa &amanecer", "Sonnenaufgang Tisch", N, N, "Tavolo &alba"},
    {"mnuSetTableBlueVelvet", "Set blue &velvet table", N, "Mesa de &terciopelo azul", "Blauer Samt Tisch", N, N, "Tavolo in vell&uto blu"},
    {"mnuSetTableBlueJeans", "Set blue &jeans table", N, "Mesa de blue &jeans", "Blaue Jeans Tisch", N, N, "Tavolo da j&eans blu"},
    {"mnuSetTableBlackLight", "Set &black-light table", N, "Mesa de luz &negra", "Schwarzlicht Tisch", N, N, "Tavolo luminoso &nero"},
    {"mnuSetTableBlackWhite", "Set black && &white table", N, N, N, N, N, N},
    // Page 0, Checks/Dice.
    {"lblDenominations", "Check Denominations", N, "Denominaciones", "Werte überprüfen", N, N, "Denominazioni"},
    {"chkUseCentsSymbol", "Use ¢ symbol for checks < 1", N, "Utilice el símbolo ¢ para cheques <1", N, N, N, "Utilizzare il simbolo ¢ per chèques <1"},
    {"chkAutoArrangeChips", "Auto-arrange checks", N, "Ordenar cheques automáticamente", N, N, N, "Disponi chèques automaticamente"},
    {"lblDiceAction", " Dice Action: ", N, " Acción de dados: ", N, N, N, " Azione dei dadi: "},
    {"optDiceAction(0)", "Normal", N, "Normal", N, N, N, "Normale"},
    {"optDiceAction(1)", "Stationary", N, "Fijos", N, N, N, "Fermi"},
    {"optDiceAction(2)", "Center", N, "Centro", N, N, N, "Centro"},
    {"optDiceAction(3)", "Window", N, N, N, N, N, N},
    {"lblSimRollRate", " Sim roll rate: ", N, " Velocidad simulada: ", N, N, N, " Velocità simulata: "},
    // Page 1, Colors.
    {"frameSpotlight", "Spotlight", N, "Foco", N, N, N, "Riflettore"},
    {"optSpotlight(0)", "Off", N, "Apagado", N, N, N, "Spento"},
    {"optSpotlight(1)", "Low", N, "Bajo", N, N, N, "Basso"},
    {"optSpotlight(2)", "Med", N, "Medio", N, N, N, "Medio"},
    {"optSpotlight(3)", "Hi", N, "Alto", N, N, N, "Alto"},
    {"optTableColors(0)", "Felt (ext)", N, "Paño (ext)", N, N, N, "Panno (est)"},
    {"optTableColors(1)", "Lines", N, "Líneas", N, N, N, "Linee"},
    {"optTableColors(2)", "Rail (int)", N, "Rail (int)", N, N, N, "Rotaia (int)"},
    {"optTableColors(3)", "Rail (ext)", N, "Rail (ext)", N, N, N, "Rotaia (est)"},
    {"optTableColors(4)", "Floor", N, "Suelo", N, N, N, "Pavimento"},
    {"optTableColors(5)", "Die 1", N, "Dado 1", N, N, N, "Dado 1"},
    {"optTableColors(6)", "Pips", N, "Puntos", N, N, N, "Punti"},
    {"optTableColors(7)", "Die 2", N, "Dado 2", N, N, N, "Dado 2"},
    {"optTableColors(8)", "Pips", N, "Puntos", N, N, N, "Punti"},
    {"optTableColors(9)", "Hardway dice", N, "Dados hardway", N, N, N, "Dadi hardway"},
    {"optTableColors(10)", "Pips", N, "Puntos", N, N, N, "Punti"},
    {"optTableColors(11)", "Prop dice", N, "Dados prop", N, N, N, "Dadi prop"},
    {"optTableColors(12)", "Pips", N, "Puntos", N, N, N, "Punti"},
    {"optTableColors(48)", "Felt (int)", N, "Paño (int)", N, N, N, "Panno (int)"},
    // Page 2, Comps.
    {"lblComps", "Bets figured in comps", N, "Apuestas contadas en comps", N, N, N, "Scommesse contate nei comps"},
    {"cmdYes", "Yes", N, "\x06" "33", N, N, N, "\x06" "33"},
    {"cmdNo", "No", N, "\x06" "34", N, N, N, "\x06" "34"},
    {"cmdSelectAll", "Select All", N, "Elegir todo", N, N, N, "Seleziona tutto"},
    {"cmdDefault", "Default", N, "Predeterminado", N, N, N, "Predefinito"},
    {"lblFigureComps", "Figure comps based on:", N, "Calcular comps según:", N, N, N, "Calcola i comps in base a:"},
    {"optBaseComps(0)", "Theoretical house vig", N, "Ventaja teórica de la casa", N, N, N, "Vantaggio teorico del banco"},
    {"optBaseComps(1)", "Total comp action", N, "Acción total de comps", N, N, N, "Azione totale di comps"},
    {"optBaseComps(2)", "Average comp action and time", N, "Acción media de comps y tiempo", N, N, N, "Azione media di comps e tempo"},
    {"chkCompsUseTrueProbs", "Always figure with true dice probabilities", N, "Calcular siempre con las probabilidades reales", N, N, N, "Calcola sempre con le probabilità reali"},
    {"lblCompRate", "Comp rate:", N, "Tasa de comps:", N, N, N, "Tasso di comps:"},
    {"lblPct", "%", N, N, N, N, N, N},
    // Page 3, Sound.
    {"cmdTestStickPerson", "StickPerson", N, "Croupier", N, N, N, "Croupier"},
    {"cmdTestDice", "Dice", N, "Dados", N, N, N, "Dadi"},
    {"cmdTestChecks", "Checks", N, "Cheques", N, N, N, "Chèques"},
    {"cmdTestWin", "Win", N, "Ganar", N, N, N, "Vincita"},
    {"chkAutoBetSounds", "Disable auto-bet sounds", N, "Desactivar sonidos de auto-bet", N, N, N, "Disattiva i suoni di auto-bet"},
    {"chkDisableAllSound", "Disable all game sounds", N, "Desactivar todos los sonidos", N, N, N, "Disattiva tutti i suoni"},
    {"lblVolume", "VOLUME", "V\rO\rL\rU\rM\rE", "V\rO\rL\rU\rM\rE\rN", N, N, N, "V\rO\rL\rU\rM\rE"},
    {"lblMax", "max", N, N, N, N, N, N},
    {"lblMin", "min", N, N, N, N, N, N},
    // Page 4, Misc.
    {"lblNotices", "Notices", N, "Avisos", N, N, N, "Avvisi"},
    {"chkNotify(0)", "Actions not allowed", N, "Acciones no permitidas", N, N, N, "Azioni non consentite"},
    {"chkNotify(1)", "Betting limits reached", N, "Límites de apuesta alcanzados", N, N, N, "Limiti di puntata raggiunti"},
    {"chkNotify(2)", "Charges and/or change", N, "Cargos y/o cambio", N, N, N, "Addebiti e/o resto"},
    {"chkNotify(3)", "Auto-bet messages normal play", N, "Mensajes de auto-bet en juego normal", N, N, N, "Messaggi auto-bet gioco normale"},
    {"chkNotify(4)", "Auto-bet messages hyper-drive", N, "Mensajes de auto-bet en hyper-drive", N, N, N, "Messaggi auto-bet hyper-drive"},
    {"lblInfoTips", "InfoTips", N, N, N, N, N, N},
    {"lblBasicFontSize", "Basic Font Size", N, "Tamaño de letra básico", N, N, N, "Dimensione del carattere"},
    {"lblRNG", "Random Number Generator", N, "Generador de números aleatorios", N, N, N, "Generatore di numeri casuali"},
    {"optSeedRNG(0)", "Seed normally", N, "Sembrar normalmente", N, N, N, "Semina normalmente"},
    {"optSeedRNG(1)", "User seed", N, "Semilla del usuario", N, N, N, "Seme dell'utente"},
    {"cmdSeedRNG", "Seed RNG now", N, "Sembrar RNG ahora", N, N, N, "Semina RNG ora"},
    {"chkReSeed", "Re-seed new sessions", N, "Resembrar sesiones nuevas", N, N, N, "Risemina nuove sessioni"},
    {"lblEnteredSeed", "Last entered seed:", N, "Última semilla introducida:", N, N, N, "Ultimo seme inserito:"},
    {"chkColorPrint", "Color printer", N, "Impresora en color", N, N, N, "Stampante a colori"},
    {"chkSnapMouse", "Snap mouse-pointer", N, "Ajustar el puntero", N, N, N, "Aggancia il puntatore"},
    // Page 5, Bankroll.
    {"lblAmountInv", "Amount invested:", N, "Cantidad invertida:", N, N, N, "Importo investito:"},
    {"lblWonLost", "Won/Lost:", N, N, N, N, N, N},
    {"lblCurrentBR", "Current bankroll:", N, "Bankroll actual:", N, N, N, "Bankroll attuale:"},
    {"chkAllowNegBankroll", "Allow negative bankroll", N, "Permitir fondos negativos", N, N, N, "Consenti bankroll negativo"},
    {"lblForEvery", "For every new session:", N, "Para cada sesión nueva:", N, N, N, "Per ogni nuova sessione:"},
    {"optBankrollInitType(0)", "Start bankroll with:", N, "Empezar el bankroll con:", N, N, N, "Inizia il bankroll con:"},
    {"optBankrollInitType(1)", "Prompt for starting bankroll", N, "Preguntar el bankroll inicial", N, N, N, "Chiedi il bankroll iniziale"},
    {"optBankrollInitType(2)", "Carry forward bankroll from previous session", N, "Conservar el bankroll de la sesión anterior", N, N, N, "Riporta il bankroll della sessione precedente"},
    {"lblATM", "ATM", N, "Cajero", N, N, N, "Bancomat"},
    {"cmdAddSub(0)", "Withdraw", N, "Retirar", N, N, N, "Preleva"},
    {"cmdAddSub(1)", "Deposit", N, "Depositar", N, N, N, "Deposita"},
    // Page 6, Bets.
    {"lblLimitsTitle", "Limits", N, "Límites", N, N, N, "Limiti"},
    {"lblMinBet", "Minimum bet", N, "Apuesta mínima", N, N, N, "Puntata minima"},
    {"lblMaxBet", "Maximum bet", N, "Apuesta máxima", N, N, N, "Puntata massima"},
    {"lblMinPropBet", "Min prop bet", N, "Apuesta prop mín", N, N, N, "Puntata prop min"},
    {"lblMaxPropBet", "Max prop bet payoff", N, "Pago prop máx", N, N, N, "Pagamento prop max"},
    {"lblMaxOddsBet", "Max odds bet", N, "Apuesta odds máx", N, N, N, "Puntata odds max"},
    {"lblOddsAllowed", "Odds allowed:", "Odds\rallowed", "Odds\rpermitidas", N, N, N, "Odds\rconsentito"},
    {"lbl4and10", "4 and 10", N, "4 y 10", N, N, N, "4 e 10"},
    {"lbl5and9", "5 and 9", N, "5 y 9", N, N, N, "5 e 9"},
    {"lbl6and8", "6 and 8", N, "6 y 8", N, N, N, "6 e 8"},
    {"Label4", "X", N, N, N, N, N, N},
    {"Label23", "X", N, N, N, N, N, N},
    {"Label24", "X", N, N, N, N, N, N},
    {"lblOddsCalcMethod", "Odds calculation method:", N, "Método de cálculo de odds:", N, N, N, "Metodo di calcolo delle odds:"},
    {"lblDontBar", "Don't Pass / Don't Come", N, "\x07", N, N, N, "\x07"},
    {"optBarDont(0)", "Bar 2", N, N, N, N, N, N},
    {"optBarDont(1)", "Bar 12", N, N, N, N, N, N},
    {"lblWorkingOnComeout", "Working on the come-out roll", N, "Trabajando en el come-out", N, N, N, "Attive al come-out"},
    {"cmdWorkingYes", "&Yes", N, "\x06" "33", N, N, N, "\x06" "33"},
    {"cmdWorkingNo", "&No", N, "\x06" "34", N, N, N, "\x06" "34"},
    {"cmdWorkingSelectAll", "S&elect All", N, "Elegir todo", N, N, N, "Seleziona tutto"},
    {"cmdWorkingDefault", "De&fault", N, "Predeterminado", N, N, N, "Predefinito"},
    {"lblVigorish", "Vigorish", N, "Comisión", N, N, N, "Commissione"},
    {"lblLayBets", "Lay bets", N, "Apuestas Lay", N, N, N, "Scommesse Lay"},
    {"lblBuyBets", "Buy bets", N, "Apuestas Buy", N, N, N, "Scommesse Buy"},
    {"optLayVig(0)", "Charge all Lay bets", N, "Cargar todas las apuestas", N, N, N, "Carica tutte le scommesse"},
    {"optLayVig(1)", "Charge winning Lay bets only", N, "Sólo cobrar las apuestas ganadoras", N, N, N, "Carica solo le scommesse vincenti"},
    {"optBuyVig(0)", "Charge all Buy bets", N, "Cargar todas las apuestas", N, N, N, "Carica tutte le scommesse"},
    {"optBuyVig(1)", "Charge winning Buy bets only", N, "Sólo cobrar las apuestas ganadoras", N, N, N, "Carica solo le scommesse vincenti"},
    {"Label17", "%", N, N, N, N, N, N},
    {"Label18", "%", N, N, N, N, N, N},
    {"chkAllowPutBets", "Allow \"Put\" bets", N, "Permitir apuestas \"Put\"", N, N, N, "Consenti scommesse \"Put\""},
    {"chkReturnAbandonedBets", "Return abandoned contract bets", N, "Devolver apuestas de contrato abandonadas", N, N, N, "Restituisci scommesse di contratto abbandonate"},
    // Page 7, Payoffs.
    {"lblBet", "Bet", N, "Apuesta", N, N, N, "Scommessa"},
    {"lblBetPayoff", "Payoff", N, "Pago", N, N, N, "Pagamento"},
    {"lblField", "Field", N, "\x08" "49", N, N, N, "\x08" "49"},
    {"lblFieldPayoff", "Payoff", N, "Pago", N, N, N, "Pagamento"},
    // Page 8, Probability.
    {"cmdUnLock", "Unlock All Cells", N, "Desbloquear todas", N, N, N, "Sblocca tutte le celle"},
    {"optProbability(0)", "Show as percentage", N, "Mostrar como porcentaje", N, N, N, "Mostra come percentuale"},
    {"optProbability(1)", "Show as +/- from true %", N, "Mostrar como +/- del % real", N, N, N, "Mostra come +/- dal % reale"},
    {"optProbability(2)", "Show as # rolls out of:", N, "Mostrar como # tiradas de:", N, N, N, "Mostra come # lanci su:"},
    {"optProbability(3)", "Show as +/- from true rolls out of:", N, "Mostrar como +/- de tiradas reales de:", N, N, N, "Mostra come +/- dai lanci reali su:"},
    {"lblDie1", "Die 1", N, "\x09" " 1", N, N, N, "\x09" " 1"},
    {"lblDie2", "Die 2", N, "\x09" " 2", N, N, N, "\x09" " 2"},
    {"lblSE1", "Shooter's effectiveness:", N, "Eficacia del tirador:", N, N, N, "Efficacia del tiratore:"},
    {"lblSE2", "Shooter's effectiveness:", N, "Eficacia del tirador:", N, N, N, "Efficacia del tiratore:"},
    {"optDie1Axis(0)", "About the 1-6 axis", N, "Sobre el eje 1-6", N, N, N, "Attorno all'asse 1-6"},
    {"optDie1Axis(1)", "About the 2-5 axis", N, "Sobre el eje 2-5", N, N, N, "Attorno all'asse 2-5"},
    {"optDie1Axis(2)", "About the 3-4 axis", N, "Sobre el eje 3-4", N, N, N, "Attorno all'asse 3-4"},
    {"optDie2Axis(0)", "About the 1-6 axis", N, "Sobre el eje 1-6", N, N, N, "Attorno all'asse 1-6"},
    {"optDie2Axis(1)", "About the 2-5 axis", N, "Sobre el eje 2-5", N, N, N, "Attorno all'asse 2-5"},
    {"optDie2Axis(2)", "About the 3-4 axis", N, "Sobre el eje 3-4", N, N, N, "Attorno all'asse 3-4"},
    {"cmdAxisCancel", "Cancel", N, "Cancelar", N, N, N, "Ann&ulla"},
    {"cmdAxisOK", "Accept", N, "Aceptar", N, N, N, "Acc&ettare"},
    {"Label42", "%", N, N, N, N, N, N},
    {"Label45", "%", N, N, N, N, N, N},
    {"lblPrbFileName", "untitled", N, N, N, N, N, N},
    // Page 9, Advantage.
    {"lblAdvTitle(0)", "Bet", N, "Apuesta", N, N, N, "Scommessa"},
    {"lblAdvTitle(1)", "EV/Roll", N, N, N, N, N, N},
    {"lblAdvTitle(2)", "StDev/Roll", N, N, N, N, N, N},
    {"lblAdvTitle(3)", "EV/Dec", N, N, N, N, N, N},
    {"lblAdvTitle(4)", "StDev/Dec", N, N, N, N, N, N},
    {"lblAdvTitle(5)", "EV/Hour", N, N, N, N, N, N},
    {"lblAdvTitle(6)", "All figures shown in percentage", N, "Todas las cifras se muestran en porcentaje", N, N, N, "Tutte le cifre sono mostrate in percentuale"},
};
#undef N
// clang-format on

// The colour elements 13 to 47 keep their English captions in every language.
constexpr const char* kColourNames[] = {"Passline",
                                        "Come",
                                        "Don't Pass",
                                        "Don't Come",
                                        "Point 4",
                                        "Point 5",
                                        "Point 6",
                                        "Point 8",
                                        "Point 9",
                                        "Point 10",
                                        "Field",
                                        "Midway",
                                        "Seven",
                                        "Any Craps",
                                        "C (craps)",
                                        "E (eleven)",
                                        "World",
                                        "Horn",
                                        "Big 6",
                                        "Big 8",
                                        "Over 7",
                                        "Under 7",
                                        "All Small",
                                        "All Tall",
                                        "Make All",
                                        "4 Rolls No 7",
                                        "7 Point 7",
                                        "Point 7",
                                        "Sharp Shooter",
                                        "Ride The Line",
                                        "Fire / Hot Roller",
                                        "Hop / Repeater",
                                        "Prop payoffs",
                                        "Forms bg1",
                                        "Forms bg2"};
// Indexes 13 to 47 make 47 - 13 + 1 = 35 names. ConfigureCaption subtracts 13 without looking at
// the array's size, so a missing name would let it read past the end, and this stops the build
// instead.
static_assert(std::size(kColourNames) == 35);

// Turns a marker's argument into a bet name. The name is read from BetName when the caption is
// asked for, so the caption follows whatever the table holds then.
std::string Bet(const char* digits) {
    const int k = std::atoi(digits);
    // atoi gives 0 when no number leads the text, so a bad argument, slot 0 and a number at or
    // above kKindSlots all end as an empty name. The caller still returns the words around it.
    return k > 0 && k < kKindSlots ? BetName[k] : std::string();
}

// A caption made from other tables: the marker byte says how, the rest is its argument.
std::string Computed(const char* text, std::int32_t language) {
    // Skips the marker. For a text that is the marker alone, such as "\x07", this points at the
    // terminating zero and the argument is an empty string.
    const char* arg = text + 1;
    switch (text[0]) {
        // German only. The row for "mnuSetSuperField" holds this marker and 49, which gives
        // "Setzen die ", then BetName[49], then "-Auszahlungen auf". The phrase belongs to one
        // language, so the language parameter is not consulted.
        case '\x01':
            return "Setzen die " + Bet(arg) + "-Auszahlungen auf";
        case '\x02':
            return "&Imposta i pagamenti " + Bet(arg) + " su";
        case '\x03':
            // The & makes the first letter of the bet name the access key, so the key changes
            // along with the name. The Italian counterpart below has no access key.
            return "&" + Bet(arg) + " con 2x en dos y doce";
        case '\x04':
            return Bet(arg) + " con 2x su due e dodici";
        case '\x05':
            return "&" + Bet(arg);
        case '\x06':
            // The argument is a text number here, not a bet kind. 33 serves both "cmdYes" and
            // "cmdWorkingYes" and 34 both No buttons, so the two pages show the same answers.
            // CompsPage::Layout measures its list with the same two numbers.
            return LanguageText(language, std::atoi(arg));
        case '\x07':
            // Needs no argument, since both bet names are fixed. It is used where the design text
            // reads "Don't Pass / Don't Come".
            return BetName[46] + " / " + BetName[48];
        case '\x08':
            return Bet(arg);
        case '\x09':
            // The argument is added as it stands and brings its own leading space: " 1" for
            // "lblDie1" and " 2" for "lblDie2". Without that space the word and the number would
            // run together.
            return LanguageText(language, 97) + arg;
        default:
            break;
    }
    // Reached for a low byte that has no case, and the text is then returned unchanged, marker
    // included. An empty text would come here as well, since its first byte is 0, and would stay
    // empty.
    return text;
}

}  // namespace

std::array<TabText, kConfigurePages> TabTexts(std::int32_t language) {
    // A language number below 0 or past the last row falls back to row 0, English, which keeps
    // both table reads below in bounds.
    const std::size_t l =
        language >= 0 && language < kLanguageCount ? static_cast<std::size_t>(language) : 0;
    std::array<TabText, kConfigurePages> tabs;
    // The caption and its key position are taken with the same pair of indexes, so the two tables
    // must keep the same order of languages and pages.
    for (std::size_t i = 0; i < tabs.size(); ++i) tabs[i] = {kTabs[l][i], kTabKeys[l][i]};
    return tabs;
}

// Steps through the UTF-8 caption one character at a time and returns the whole character at
// access_pos, which may be more than one byte long. It expects the caption and position as
// TabTexts pairs them.
std::string TabAccessLetter(const TabText& tab) {
    // The position counts characters, not bytes: "Çesitli" has its key at 2.
    std::int32_t n = 0;
    // The loop header has no increment because the step depends on the character: i moves on by
    // len at the end of the body.
    for (std::size_t i = 0; i < tab.caption.size();) {
        std::size_t len = 1;
        // char may be signed, and then the bytes of an accented letter would be negative and fail
        // the comparisons below. They would count as one character each.
        const auto c = static_cast<unsigned char>(tab.caption[i]);
        // The first byte of a UTF-8 character tells its length, and the tests run from the highest
        // range down so that the first match is the right one. A byte below 0xC0 keeps the length
        // 1.
        if (c >= 0xF0)
            len = 4;
        else if (c >= 0xE0)
            len = 3;
        else if (c >= 0xC0)
            len = 2;
        // n is raised before the comparison, so positions start at 1. In "Chèques/Dés" with
        // position 9, the è takes two bytes but counts once, so n reaches 9 at byte offset 9, the
        // D. Counting bytes would have stopped one earlier, at the slash.
        if (++n == tab.access_pos) return tab.caption.substr(i, len);
        i += len;
    }
    // A position of 0 or less, or one beyond the last character, is never met and gives an empty
    // string, as does an empty caption.
    return {};
}

std::vector<std::string> ConfigureListEntries(ConfigureList list, std::int32_t language) {
    const ListTexts& t = Lists(list);
    // Only 1 and 5 have lists of their own. Any other number, including one that is no language at
    // all, gets the English entries.
    const std::vector<const char*>& texts = language == 1 ? t.es : language == 5 ? t.it : t.en;
    // Builds new strings from the static pointers, so the caller may change its copy without
    // touching the table.
    return {texts.begin(), texts.end()};
}

// Finds the text for one control. The colour options 13 to 47 are answered first and don't depend
// on the language, and other names go through the table.
std::string ConfigureCaption(const std::string& control, std::int32_t language) {
    const std::string_view prefix = "optTableColors(";
    // The prefix test also guards back(), which must not be called on an empty string: an empty
    // name fails starts_with, and the second test is skipped.
    if (control.starts_with(prefix) && control.back() == ')') {
        // atoi stops at the closing parenthesis. "optTableColors(20)" gives 20, and 20 - 13 = 7
        // picks "Point 8".
        const int i = std::atoi(control.c_str() + prefix.size());
        // Other indexes go on to the table, which has rows for 0 to 12 and for 48. An index such
        // as 49 is found in neither place and ends as an empty string.
        if (i >= 13 && i <= 47) return kColourNames[i - 13];
    }
    for (const Caption& c : kCaptions) {
        if (control != c.name) continue;
        // Stays nullptr for a language number without a case, so an unknown language gets the
        // design text just like a language whose column is empty.
        const char* own = nullptr;
        switch (language) {
            case 0:
                own = c.en;
                break;
            case 1:
                own = c.es;
                break;
            case 2:
                own = c.de;
                break;
            case 3:
                own = c.fr;
                break;
            case 4:
                own = c.tr;
                break;
            case 5:
                own = c.it;
                break;
            default:
                break;
        }
        // For "optDiceAction(1)", Spanish has "Fijos", while French has nullptr and so gets the
        // design's "Stationary".
        const char* text = own ? own : c.design;
        // The cast matters for captions that begin with an accented letter, such as the Spanish
        // "Última semilla introducida:". With a signed char its first byte would be negative,
        // count as less than 0x10 and send the text to Computed as if it held a marker.
        return static_cast<unsigned char>(text[0]) < 0x10 ? Computed(text, language) : text;
    }
    // No row has this name. The result is an empty string and not an error, so a misspelt control
    // name shows only as a missing caption.
    return {};
}

// Lists the names that ConfigureCaption can answer, so a caller can go through them without
// knowing the tables.
std::vector<std::string> ConfigureCaptionNames() {
    std::vector<std::string> names;
    // The table's rows come first, in table order, and include the colour options 0 to 12 and 48.
    // The loop after this adds only 13 to 47, so no colour option is listed twice, but 48 comes
    // before 13 and the result is not sorted by index.
    for (const Caption& c : kCaptions) names.emplace_back(c.name);
    // The colour options 13.. take the colours' names.
    for (std::size_t i = 0; i < std::size(kColourNames); ++i)
        names.push_back("optTableColors(" + std::to_string(i + 13) + ")");
    return names;
}

}  // namespace marlowen
