// The message catalogue: one row per message number, one cell per language.
//
// A cell is a literal, or a literal, an inserted value and a literal (the value is read
// when the row is asked for, so callers store their piece in MsgText right before). Two
// rows also fill the message-box request; they carry an effect beside their cells.
//
// Turkish texts stay within Windows-1252 (i for the dotless i, s for s-cedilla, g for
// soft g), since every text may end up in a log or an online frame in that code page.
// "Auto-Bet Active" and "Auto-Bet" stay in English everywhere: the message window
// recognises the boxes that carry them by those exact titles.
#include <algorithm>
#include <array>
#include <iterator>

#include "base/constants.h"
#include "game/bet_kinds.h"
#include "game/state.h"
#include "online/state.h"
#include "ui/language.h"
#include "ui/message.h"

namespace marlowen {

// The interface language that the two overloads without a language argument read at each call. As
// a global without an initializer it starts at 0, which is English. Nothing here checks a value
// stored in it: the lookups do that, so a value outside 0..5 shows up as empty texts and not as a
// failure.
std::int32_t UiLanguage;

namespace {

// Tells which run-time value goes between the two literals of a cell. The table is constexpr and
// so cannot hold strings that change while the program runs; it stores one of these tags instead,
// and InsertedValue turns the tag into text at the moment of the call. A new enumerator needs its
// own case there, or its cells would get an empty piece.
enum class Insert : std::uint8_t { None, MsgText, CurrentPlayerName, PassLineName, ComeName };
// The short names let a cell read in the order of its sentence. Row 9 in English is "How much
// would ", M, " like to buy-in for?", so with "Ann" in MsgText it gives "How much would Ann like
// to buy-in for?".
constexpr Insert M = Insert::MsgText;
// Used by row 17. The name can stand at either end of the sentence: for a player Ann the English
// text is "Ann's name changed to " and the Spanish one is "El nombre de Ann cambió a ".
constexpr Insert P = Insert::CurrentPlayerName;
// This is a tag for the table and not the bet kind of the same name; the bet kind is written
// BetKind::PassLine where InsertedValue looks up the name. Row 20 uses it in all six languages.
constexpr Insert PassLine = Insert::PassLineName;
// Also a tag and not a bet kind. Rows 22 and 23 use it for the singular and the plural sentence,
// so both take the bet's name from the same place.
constexpr Insert Come = Insert::ComeName;

// One text in one language, put together as before, then the inserted value, then after. The
// defaults let a plain text be written as a single literal in braces, and they give the empty
// cells of row 155 usable values. A cell holds at most one inserted value; a text that needs a
// choice or a second value has to be built by an effect, as row 155 does.
struct Cell {
    // Must never be nullptr, because LanguageText builds a std::string from it. A sentence that
    // begins with the inserted value writes "" here, as the English cell of row 41 does: "", M, "
    // bet".
    const char* before = "";
    // With None nothing is inserted and the text is simply before followed by after.
    Insert insert = Insert::None;
    // Stays "" when the sentence ends with the inserted value, as in the Spanish cell of row 41,
    // "Apuesta ", M. It is appended as a C string, so it must not be nullptr either.
    const char* after = "";
};

using Effect = void (*)(std::int32_t language);

// One message in its six languages. The cells are a plain aggregate, so the compiler does not
// object when a row lists fewer than six: the cells left out become empty ones and the text
// silently reads "" in those languages. A new row therefore needs to be counted by eye, cell by
// cell.
struct Row {
    // The key of the lookup. Numbers may have gaps, as between 37 and 39 or between 61 and 97, but
    // they must rise from row to row and may not repeat. The position in the table means nothing
    // to callers, so rows can be added in a gap without renumbering others.
    std::int32_t number;
    // Indexed directly by the language number, so the order is fixed: English, Spanish, German,
    // French, Turkish, Italian. Two cells swapped would compile and show the wrong language.
    std::array<Cell, kLanguageCount> cells;
    // Runs after the text has been put together, with a language that is already known to be in
    // range. It stays nullptr in all rows but 39 and 155, and LanguageText tests for that before
    // it calls.
    Effect effect = nullptr;
};

// Declared ahead of the table because row 39 stores its address, while the body has to come after
// kSeedTitle, which it reads.
void SetSeedTitle(std::int32_t language);
// Row 155 goes through a function because its note has two forms, chosen by the online role and
// the language, and a cell of literal, value and literal cannot express that choice.
void FillAutoRollDelayRequest(std::int32_t language);

// clang-format off
constexpr Row kRows[] = {
{1, {{{"Click an open position on the rail to add a player."},
      {"Haga clic en una posición libre de la baranda para añadir un jugador."},
      {"Klicken Sie auf einen freien Platz am Tischrand, um einen Spieler hinzuzufügen."},
      {"Cliquez sur une place libre du rail pour ajouter un joueur."},
      {"Oyuncu eklemek için kenardaki bos bir yere tiklayin."},
      {"Fai clic su un posto libero del bordo per aggiungere un giocatore."}}}},
{2, {{{"Add a Player"}, {"Añadir un jugador"}, {"Spieler hinzufügen"}, {"Ajouter un joueur"},
      {"Oyuncu ekle"}, {"Aggiungi un giocatore"}}}},
{3, {{{"Would you like to add a player here?"}, {"¿Desea añadir un jugador aquí?"},
      {"Möchten Sie hier einen Spieler hinzufügen?"}, {"Voulez-vous ajouter un joueur ici?"},
      {"Buraya bir oyuncu eklemek ister misiniz?"}, {"Vuoi aggiungere un giocatore qui?"}}}},
{4, {{{"What's the new player's name?"}, {"¿Cómo se llama el nuevo jugador?"},
      {"Wie heißt der neue Spieler?"}, {"Quel est le nom du nouveau joueur?"},
      {"Yeni oyuncunun adi nedir?"}, {"Come si chiama il nuovo giocatore?"}}}},
{5, {{{"Add new player"}, {"Añadir nuevo jugador"}, {"Neuen Spieler hinzufügen"},
      {"Ajouter un nouveau joueur"}, {"Yeni oyuncu ekle"}, {"Aggiungi nuovo giocatore"}}}},
{6, {{{"There's already a player named "}, {"Ya hay un jugador llamado "},
      {"Es gibt bereits einen Spieler namens "}, {"Il y a déjà un joueur nommé "},
      {"Zaten su adda bir oyuncu var: "}, {"C'è già un giocatore di nome "}}}},
{7, {{{"A player's name can't be all numeric because it can't be used in auto-betting."},
      {"El nombre de un jugador no puede ser solo numérico porque no podría usarse en las apuestas automáticas."},
      {"Ein Spielername darf nicht nur aus Ziffern bestehen, weil er sonst beim automatischen Wetten nicht verwendet werden kann."},
      {"Le nom d'un joueur ne peut pas être uniquement numérique, car il ne pourrait pas être utilisé dans les paris automatiques."},
      {"Bir oyuncunun adi yalnizca rakamlardan olusamaz, çünkü otomatik bahislerde kullanilamaz."},
      {"Il nome di un giocatore non può essere solo numerico perché non potrebbe essere usato nelle scommesse automatiche."}}}},
{8, {{{" can't be used as a player's name because it contains a word, phrase, or symbol used in auto-betting."},
      {" no puede usarse como nombre de jugador porque contiene una palabra, frase o símbolo usado en las apuestas automáticas."},
      {" kann nicht als Spielername verwendet werden, weil er ein Wort, einen Ausdruck oder ein Symbol des automatischen Wettens enthält."},
      {" ne peut pas servir de nom de joueur, car il contient un mot, une expression ou un symbole utilisé dans les paris automatiques."},
      {" oyuncu adi olarak kullanilamaz, çünkü otomatik bahislerde kullanilan bir kelime, ifade veya sembol içeriyor."},
      {" non può essere usato come nome di un giocatore perché contiene una parola, una frase o un simbolo usato nelle scommesse automatiche."}}}},
{9, {{{"How much would ", M, " like to buy-in for?"},
      {"¿Cuál es el bankroll inicial de ", M, "?"},
      {"Was ist die erste bankroll für ", M, "?"},
      {"Quel est le bankroll initial de ", M, "?"},
      {"", M, "'nun ilk parasi nedir?"},
      {"Quanto vorrebbe comprare ", M, " per?"}}}},
{10, {{{"The maximum player bankroll is "}, {"El bankroll máximo de un jugador es "},
       {"Die höchste Bankroll eines Spielers beträgt "}, {"Le bankroll maximal d'un joueur est de "},
       {"Azami oyuncu parasi: "}, {"Il bankroll massimo di un giocatore è "}}}},
{11, {{{"The minimum player bankroll is "}, {"El bankroll mínimo de un jugador es "},
       {"Die niedrigste Bankroll eines Spielers beträgt "}, {"Le bankroll minimal d'un joueur est de "},
       {"Asgari oyuncu parasi: "}, {"Il bankroll minimo di un giocatore è "}}}},
{12, {{{"Click the rail where you want to put "}, {"Haga clic en la baranda donde quiere poner a "},
       {"Klicken Sie auf den Platz am Tischrand für "}, {"Cliquez sur le rail là où vous voulez placer "},
       {"Yerlestirmek istediginiz yerin kenarina tiklayin: "}, {"Fai clic sul bordo dove vuoi mettere "}}}},
{13, {{{"Enter a new name for "}, {"Escriba un nuevo nombre para "}, {"Geben Sie einen neuen Namen ein für "},
       {"Entrez un nouveau nom pour "}, {"Yeni bir ad girin: "}, {"Inserisci un nuovo nome per "}}}},
{14, {{{"Rename player"}, {"Renombrar jugador"}, {"Spieler umbenennen"}, {"Renommer le joueur"},
       {"Oyuncuyu yeniden adlandir"}, {"Rinomina giocatore"}}}},
{15, {{{" joined the game at stick ", M, "-left with $"},
       {" se unió al juego en stick ", M, "-izquierda con $"},
       {" kam ins Spiel bei Stick ", M, "-links mit $"},
       {" a rejoint la partie au stick ", M, "-gauche avec $"},
       {" oyuna stick ", M, "-sol konumunda katildi, parasi $"},
       {" è entrato nel gioco allo stick ", M, "-sinistra con $"}}}},
{16, {{{" joined the game at stick ", M, "-right with $"},
       {" se unió al juego en stick ", M, "-derecha con $"},
       {" kam ins Spiel bei Stick ", M, "-rechts mit $"},
       {" a rejoint la partie au stick ", M, "-droite avec $"},
       {" oyuna stick ", M, "-sag konumunda katildi, parasi $"},
       {" è entrato nel gioco allo stick ", M, "-destra con $"}}}},
{17, {{{"", P, "'s name changed to "},
       {"El nombre de ", P, " cambió a "},
       {"", P, " name änderte sich zu "},
       {"Le nom de ", P, " a changé pour "},
       {"", P, "'in ismi ya degisti "},
       {"Il nome di ", P, " è cambiato in "}}}},
{18, {{{"Would you like to remove "}, {"¿Desea retirar a "}, {"Möchten Sie diesen Spieler entfernen: "},
       {"Voulez-vous retirer "}, {"Su oyuncuyu çikarmak ister misiniz: "}, {"Vuoi rimuovere "}}}},
{19, {{{" still has "}, {" todavía tiene "}, {" hat noch "}, {" a encore "}, {" hâlâ sunlara sahip: "},
       {" ha ancora "}}}},
{20, {{{"an active ", PassLine, " bet "}, {"una apuesta ", PassLine, " activa "},
       {"eine aktive ", PassLine, " Wette "}, {"un pari ", PassLine, " actif "},
       {"aktif bir ", PassLine, " bahsi "}, {"una scommessa ", PassLine, " attiva "}}}},
{21, {{{"and "}, {"y "}, {"und "}, {"et "}, {"ve "}, {"e "}}}},
{22, {{{"an active ", Come, " bet "}, {"una apuesta ", Come, " activa "},
       {"eine aktive ", Come, " Wette "}, {"un pari ", Come, " actif "},
       {"aktif bir ", Come, " bahsi "}, {"una scommessa ", Come, " attiva "}}}},
{23, {{{" active ", Come, " bets "}, {" apuestas ", Come, " activas "}, {" aktive ", Come, " Wetten "},
       {" paris ", Come, " actifs "}, {" aktif ", Come, " bahsi "}, {" scommesse ", Come, " attive "}}}},
{24, {{{"that can't be removed and will be abandoned."},
       {"que no se pueden retirar y se abandonarán."},
       {"die nicht entfernt werden können und aufgegeben werden."},
       {"qui ne peuvent pas être retirés et seront abandonnés."},
       {"kaldirilamaz ve terk edilecek."},
       {"che non possono essere rimosse e saranno abbandonate."}}}},
{25, {{{"Total to be abandoned: $"}, {"Total que se abandonará: $"}, {"Insgesamt aufgegeben: $"},
       {"Total abandonné: $"}, {"Terk edilecek toplam: $"}, {"Totale abbandonato: $"}}}},
{26, {{{"Remove player"}, {"Retirar jugador"}, {"Spieler entfernen"}, {"Retirer le joueur"},
       {"Oyuncuyu çikar"}, {"Rimuovi giocatore"}}}},
{27, {{{" cashed out with $"}, {" se retiró con $"}, {" verließ den Tisch mit $"}, {" est parti avec $"},
       {" parasini çekti: $"}, {" ha incassato con $"}}}},
{28, {{{" loss"}, {" de pérdida"}, {" Verlust"}, {" de perte"}, {" kayip"}, {" di perdita"}}}},
{29, {{{" win"}, {" de ganancia"}, {" Gewinn"}, {" de gain"}, {" kazanç"}, {" di vincita"}}}},
{30, {{{"broke even"}, {"quedó a la par"}, {"ausgeglichen"}, {"à égalité"}, {"basabas"}, {"in pareggio"}}}},
{31, {{{" after $"}, {" después de $"}, {" nach $"}, {" après $"}, {" ardindan $"}, {" dopo $"}}}},
{32, {{{" abandoned)"}, {" abandonado)"}, {" aufgegeben)"}, {" abandonné)"}, {" terk edildi)"},
       {" abbandonato)"}}}},
{33, {{{"Yes"}, {"Sí"}, {"Ja"}, {"Oui"}, {"Evet"}, {"Sì"}}}},
{34, {{{"No"}, {"No"}, {"Nein"}, {"Non"}, {"Yok hayir"}, {"No"}}}},
{35, {{{"Won"}, {"Ganado"}, {"Gewonnen"}, {"Gagné"}, {"Kazandi"}, {"Vinto"}}}},
{36, {{{"Lost"}, {"Perdido"}, {"Verloren"}, {"Perdu"}, {"Kaybetti"}, {"Perso"}}}},
{37, {{{"Error"}, {"Error"}, {"Fehler"}, {"Erreur"}, {"Hata"}, {"Errore"}}}},
{39, {{{"Please enter a whole number between 1 and ", M, " to seed the random number generator:"},
       {"Por favor ingrese un número entero entre 1 y ", M, " para sembrar el generador de números aleatorios:"},
       {"Bitte geben Sie eine ganze Zahl zwischen 1 und ", M, " ein, um den Zufallsgenerator zu saat:"},
       {"Veuillez entrer un nombre entier compris entre 1 et ", M, " pour créer le générateur de nombres aléatoires:"},
       {"Rastgele sayi üretecini tohumlamak için lütfen 1 ile ", M, " arasinda bir sayi girin:"},
       {"Inserisci un numero intero compreso tra 1 e ", M, " per eseguire il seeding del generatore di numeri casuali:"}}},
     SetSeedTitle},
{40, {{{"Your seed value is out of limits."}, {"El valor de la semilla está fuera de los límites."},
       {"Ihr Startwert liegt außerhalb der Grenzen."}, {"Votre valeur de départ est hors limites."},
       {"Tohum degeriniz sinirlarin disinda."}, {"Il valore del seme è fuori dai limiti."}}}},
{41, {{{"", M, " bet"}, {"Apuesta ", M}, {"", M, " Wette"}, {"Pari ", M}, {"", M, " bahsi"},
       {"Scommessa ", M}}}},
{42, {{{" increased by $"}, {" aumentó en $"}, {" erhöht um $"}, {" augmenté de $"}, {" artti: $"},
       {" aumentata di $"}}}},
{43, {{{" decreased by $"}, {" disminuyó en $"}, {" verringert um $"}, {" diminué de $"}, {" azaldi: $"},
       {" diminuita di $"}}}},
{44, {{{" remains the same."}, {" sigue igual."}, {" bleibt gleich."}, {" reste inchangé."},
       {" ayni kaliyor."}, {" rimane invariata."}}}},
{45, {{{"Bet"}, {"Apuesta"}, {"Wette"}, {"Pari"}, {"Bahis"}, {"Scommessa"}}}},
{46, {{{"units"}, {"unidades"}, {"Einheiten"}, {"unités"}, {"birim"}, {"unità"}}}},
{47, {{{"Bet remainder"}, {"Resto de la apuesta"}, {"Wettrest"}, {"Reste du pari"}, {"Bahis kalani"},
       {"Resto della scommessa"}}}},
{48, {{{"lost"}, {"perdida"}, {"verloren"}, {"perdu"}, {"kaybedildi"}, {"persa"}}}},
{49, {{{"Payoff at "}, {"Pago a "}, {"Auszahlung zu "}, {"Paiement à "}, {"Ödeme orani "},
       {"Pagamento a "}}}},
{50, {{{"&Take bet"}, {"&Retirar apuesta"}, {"Wette &zurücknehmen"}, {"&Reprendre le pari"}, {"Bahsi &al"},
       {"&Ritira la scommessa"}}}},
{51, {{{"&Same bet"}, {"&Misma apuesta"}, {"&Gleiche Wette"}, {"&Même pari"}, {"&Ayni bahis"},
       {"&Stessa scommessa"}}}},
{52, {{{"Press &1 unit ($", M, ")"}, {"Subir &1 unidad ($", M, ")"}, {"Um &1 Einheit erhöhen ($", M, ")"},
       {"Augmenter d'&1 unité ($", M, ")"}, {"&1 birim artir ($", M, ")"},
       {"Aumenta di &1 unità ($", M, ")"}}}},
{53, {{{"Press &double"}, {"&Doblar"}, {"&Verdoppeln"}, {"&Doubler"}, {"&Iki katina çikar"},
       {"&Raddoppia"}}}},
{54, {{{"&Parlay"}, {"&Parlay"}, {"&Parlay"}, {"&Parlay"}, {"&Parlay"}, {"&Parlay"}}}},
{55, {{{"Unable to open file"}, {"No se puede abrir el archivo"}, {"Datei kann nicht geöffnet werden"},
       {"Impossible d'ouvrir le fichier"}, {"Dosya açilamiyor"}, {"Impossibile aprire il file"}}}},
{56, {{{"File not found."}, {"Archivo no encontrado."}, {"Datei nicht gefunden."}, {"Fichier introuvable."},
       {"Dosya bulunamadi."}, {"File non trovato."}}}},
{57, {{{"You can only buy Place bets."}, {"Solo puede comprar apuestas Place."},
       {"Sie können nur Place-Wetten kaufen."}, {"Vous ne pouvez acheter que des paris Place."},
       {"Yalnizca Place bahisleri satin alabilirsiniz."}, {"Puoi comprare solo scommesse Place."}}}},
{58, {{{"Action not allowed"}, {"Acción no permitida"}, {"Aktion nicht erlaubt"}, {"Action non autorisée"},
       {"Islem izin verilmiyor"}, {"Azione non consentita"}}}},
{59, {{{"You may not call the ", M, " bet ON or OFF."},
       {"No puede declarar la apuesta ", M, " ON u OFF."},
       {"Sie dürfen die ", M, " Wette nicht ON oder OFF schalten."},
       {"Vous ne pouvez pas mettre le pari ", M, " sur ON ou OFF."},
       {"", M, " bahsini ON veya OFF yapamazsiniz."},
       {"Non puoi dichiarare la scommessa ", M, " ON o OFF."}}}},
{60, {{{"An error occurred with your system's clipboard.\rPlease try again."},
       {"Se produjo un error con el portapapeles del sistema.\rVuelva a intentarlo."},
       {"Bei der Zwischenablage Ihres Systems ist ein Fehler aufgetreten.\rBitte versuchen Sie es erneut."},
       {"Une erreur s'est produite avec le presse-papiers de votre système.\rVeuillez réessayer."},
       {"Sisteminizin panosunda bir hata olustu.\rLütfen tekrar deneyin."},
       {"Si è verificato un errore negli appunti del sistema.\rRiprova."}}}},
{61, {{{"Your system's clipboard is in use by another program.  Please try again."},
       {"El portapapeles del sistema está en uso por otro programa.  Vuelva a intentarlo."},
       {"Die Zwischenablage Ihres Systems wird von einem anderen Programm verwendet.  Bitte versuchen Sie es erneut."},
       {"Le presse-papiers de votre système est utilisé par un autre programme.  Veuillez réessayer."},
       {"Sisteminizin panosu baska bir program tarafindan kullaniliyor.  Lütfen tekrar deneyin."},
       {"Gli appunti del sistema sono in uso da un altro programma.  Riprova."}}}},
{97, {{{"Die"}, {"Dado"}, {"Würfel"}, {"Dé"}, {"Zar"}, {"Dado"}}}},
{98, {{{"Player"}, {"Jugador"}, {"Spieler"}, {"Joueur"}, {"Oyuncu"}, {"Giocatore"}}}},
{99, {{{"Players"}, {"Jugadores"}, {"Spieler"}, {"Joueurs"}, {"Oyuncular"}, {"Giocatori"}}}},
{100, {{{"No players present"}, {"Jugadores no presentes"}, {"Keine spieler anwesend"}, {"Aucun joueur présent"},
        {"Oyuncu yok"}, {"Nessun giocatore presente"}}}},
{101, {{{"No players selected"}, {"Jugadores no seleccionados"}, {"Keine spieler ausgewählt"},
        {"Aucun joueur sélectionné"}, {"Oyuncular seçilmedi"}, {"Nessun giocatore selezionato"}}}},
{102, {{{"player selected"}, {"jugador seleccionado"}, {"spieler ausgewählt"}, {"joueur sélectionné"},
        {"oyuncu seçildi"}, {"giocatore selezionato"}}}},
{103, {{{"players selected"}, {"jugadores seleccionados"}, {"spieler ausgewählt"}, {"joueurs sélectionnés"},
        {"oyuncular seçildi"}, {"giocatori selezionati"}}}},
{104, {{{"All players selected"}, {"Todos seleccionados jugadores"}, {"Alle Spieler ausgewählt"},
        {"Tous joueurs sélectionnés"}, {"Tüm oyuncular seçildi"}, {"Tutti i giocatori selezionati"}}}},
{105, {{{"No players available"}, {"No hay jugadores disponibles"}, {"Keine Spieler verfügbar"},
        {"Aucun joueur disponible"}, {"Uygun oyuncu yok"}, {"Nessun giocatore disponibile"}}}},
{110, {{{"No players are available to bet.\r\rPlease enter a player or change the requirement to make a bet on the 'Bets tab' of the configuration screen."},
        {"No hay jugadores disponibles para apostar.\r\rAñada un jugador o cambie el requisito de hacer una apuesta en la 'pestaña Apuestas' de la pantalla de configuración."},
        {"Es sind keine Spieler zum Wetten verfügbar.\r\rBitte fügen Sie einen Spieler hinzu oder ändern Sie die Wettpflicht auf der 'Registerkarte Wetten' des Konfigurationsbildschirms."},
        {"Aucun joueur n'est disponible pour parier.\r\rVeuillez ajouter un joueur ou modifier l'obligation de parier dans l'onglet 'Paris' de l'écran de configuration."},
        {"Bahis yapabilecek oyuncu yok.\r\rLütfen bir oyuncu ekleyin veya yapilandirma ekranindaki 'Bahisler sekmesi'nde bahis zorunlulugunu degistirin."},
        {"Nessun giocatore è disponibile per scommettere.\r\rInserisci un giocatore o cambia l'obbligo di scommessa nella 'scheda Scommesse' della schermata di configurazione."}}}},
{111, {{{"Bet required"}, {"Apuesta obligatoria"}, {"Wette erforderlich"}, {"Pari obligatoire"},
        {"Bahis gerekli"}, {"Scommessa obbligatoria"}}}},
{112, {{{"Start &Hyper-Drive"}, {"Iniciar &Hyper-Drive"}, {"&Hyper-Drive starten"}, {"Démarrer &Hyper-Drive"},
        {"&Hyper-Drive baslat"}, {"Avvia &Hyper-Drive"}}}},
{113, {{{"Stop &Hyper-Drive"}, {"Detener &Hyper-Drive"}, {"&Hyper-Drive stoppen"}, {"Arrêter &Hyper-Drive"},
        {"&Hyper-Drive durdur"}, {"Ferma &Hyper-Drive"}}}},
{114, {{{"Hyper-Drive Active"}, {"Hyper-Drive activo"}, {"Hyper-Drive aktiv"}, {"Hyper-Drive actif"},
        {"Hyper-Drive etkin"}, {"Hyper-Drive attivo"}}}},
{115, {{{"Start &Auto-Roll"}, {"Iniciar &Auto-Roll"}, {"&Auto-Roll starten"}, {"Démarrer &Auto-Roll"},
        {"&Auto-Roll baslat"}, {"Avvia &Auto-Roll"}}}},
{116, {{{"Stop &Auto-Roll"}, {"Detener &Auto-Roll"}, {"&Auto-Roll stoppen"}, {"Arrêter &Auto-Roll"},
        {"&Auto-Roll durdur"}, {"Ferma &Auto-Roll"}}}},
{117, {{{"Auto-Roll Active"}, {"Auto-Roll activo"}, {"Auto-Roll aktiv"}, {"Auto-Roll actif"},
        {"Auto-Roll etkin"}, {"Auto-Roll attivo"}}}},
{118, {{{"Do you want to stop the Hyper-Drive?"}, {"¿Desea detener el Hyper-Drive?"},
        {"Möchten Sie den Hyper-Drive stoppen?"}, {"Voulez-vous arrêter l'Hyper-Drive?"},
        {"Hyper-Drive'i durdurmak istiyor musunuz?"}, {"Vuoi fermare l'Hyper-Drive?"}}}},
{119, {{{"Do you want to stop auto-rolling?"}, {"¿Desea detener el Auto-Roll?"},
        {"Möchten Sie das Auto-Roll stoppen?"}, {"Voulez-vous arrêter l'Auto-Roll?"},
        {"Auto-Roll'u durdurmak istiyor musunuz?"}, {"Vuoi fermare l'Auto-Roll?"}}}},
{120, {{{"Save auto-bets?"}, {"¿Guardar las apuestas automáticas?"}, {"Automatische Wetten speichern?"},
        {"Enregistrer les paris automatiques?"}, {"Otomatik bahisler kaydedilsin mi?"},
        {"Salvare le scommesse automatiche?"}}}},
{121, {{{"Auto-Bet Active"}, {"Auto-Bet Active"}, {"Auto-Bet Active"}, {"Auto-Bet Active"},
        {"Auto-Bet Active"}, {"Auto-Bet Active"}}}},
{122, {{{"Auto-bet file"}, {"Archivo de apuestas automáticas"}, {"Datei für automatische Wetten"},
        {"Fichier de paris automatiques"}, {"Otomatik bahis dosyasi"}, {"File di scommesse automatiche"}}}},
{123, {{{"Marlowen location"}, {"Ubicación de Marlowen"}, {"Speicherort von Marlowen"},
        {"Emplacement de Marlowen"}, {"Marlowen konumu"}, {"Posizione di Marlowen"}}}},
{124, {{{"Game file"}, {"Archivo de juego"}, {"Spieldatei"}, {"Fichier de jeu"}, {"Oyun dosyasi"},
        {"File di gioco"}}}},
{125, {{{"Events log file"}, {"Archivo del registro de eventos"}, {"Ereignisprotokolldatei"},
        {"Fichier du journal des événements"}, {"Olay günlügü dosyasi"}, {"File del registro eventi"}}}},
{126, {{{"Dice roll file"}, {"Archivo de tiradas de dados"}, {"Würfelwurfdatei"},
        {"Fichier de lancers de dés"}, {"Zar atisi dosyasi"}, {"File dei lanci di dadi"}}}},
{127, {{{"Probability file"}, {"Archivo de probabilidades"}, {"Wahrscheinlichkeitsdatei"},
        {"Fichier de probabilités"}, {"Olasilik dosyasi"}, {"File delle probabilità"}}}},
{128, {{{"Auto-bet files"}, {"Archivos de apuestas automáticas"}, {"Dateien für automatische Wetten"},
        {"Fichiers de paris automatiques"}, {"Otomatik bahis dosyalari"}, {"File di scommesse automatiche"}}}},
{129, {{{"Sessions log files"}, {"Archivos de registro de sesiones"}, {"Sitzungsprotokolldateien"},
        {"Fichiers du journal des sessions"}, {"Oturum günlügü dosyalari"}, {"File del registro sessioni"}}}},
{130, {{{"Text files"}, {"Archivos de texto"}, {"Textdateien"}, {"Fichiers texte"}, {"Metin dosyalari"},
        {"File di testo"}}}},
{131, {{{"Path"}, {"Ruta"}, {"Pfad"}, {"Chemin"}, {"Yol"}, {"Percorso"}}}},
{132, {{{"Jump to Marlowen's home folder?"}, {"¿Ir a la carpeta de inicio de Marlowen?"},
        {"Zum Programmordner von Marlowen wechseln?"}, {"Aller au dossier de Marlowen?"},
        {"Marlowen'in ana klasörüne gidilsin mi?"}, {"Passare alla cartella principale di Marlowen?"}}}},
{133, {{{"continue playback as is"}, {"continuar la reproducción tal cual"},
        {"Wiedergabe unverändert fortsetzen"}, {"poursuivre la lecture telle quelle"},
        {"oynatmaya oldugu gibi devam et"}, {"continua la riproduzione così com'è"}}}},
{134, {{{"continue recording as is"}, {"continuar la grabación tal cual"},
        {"Aufzeichnung unverändert fortsetzen"}, {"poursuivre l'enregistrement tel quel"},
        {"kayda oldugu gibi devam et"}, {"continua la registrazione così com'è"}}}},
{135, {{{"continue inactive"}, {"continuar inactivo"}, {"inaktiv fortsetzen"}, {"rester inactif"},
        {"etkin olmadan devam et"}, {"continua inattivo"}}}},
{136, {{{"Open session file"}, {"Abrir archivo de sesión"}, {"Sitzungsdatei öffnen"},
        {"Ouvrir un fichier de session"}, {"Oturum dosyasi aç"}, {"Apri file di sessione"}}}},
{137, {{{"Session files"}, {"Archivos de sesión"}, {"Sitzungsdateien"}, {"Fichiers de session"},
        {"Oturum dosyalari"}, {"File di sessione"}}}},
{138, {{{"All files"}, {"Todos los archivos"}, {"Alle Dateien"}, {"Tous les fichiers"}, {"Tüm dosyalar"},
        {"Tutti i file"}}}},
{139, {{{"Save session"}, {"Guardar sesión"}, {"Sitzung speichern"}, {"Enregistrer la session"},
        {"Oturumu kaydet"}, {"Salva sessione"}}}},
{140, {{{"Save session file as"}, {"Guardar archivo de sesión como"}, {"Sitzungsdatei speichern unter"},
        {"Enregistrer le fichier de session sous"}, {"Oturum dosyasini farkli kaydet"},
        {"Salva file di sessione come"}}}},
{141, {{{"Your current session has not been saved.\r\rDo you want to save it now?"},
        {"Su sesión actual no se ha guardado.\r\r¿Desea guardarla ahora?"},
        {"Ihre aktuelle Sitzung wurde nicht gespeichert.\r\rMöchten Sie sie jetzt speichern?"},
        {"Votre session actuelle n'a pas été enregistrée.\r\rVoulez-vous l'enregistrer maintenant?"},
        {"Geçerli oturumunuz kaydedilmedi.\r\rSimdi kaydetmek istiyor musunuz?"},
        {"La sessione corrente non è stata salvata.\r\rVuoi salvarla adesso?"}}}},
{142, {{{"Confirm ready to print?"}, {"¿Confirma que está listo para imprimir?"}, {"Bereit zum Drucken?"},
        {"Prêt à imprimer?"}, {"Yazdirmaya hazir misiniz?"}, {"Pronto per stampare?"}}}},
{143, {{{"Print"}, {"Imprimir"}, {"Drucken"}, {"Imprimer"}, {"Yazdir"}, {"Stampa"}}}},
{144, {{{"Auto-bet & text files"}, {"Archivos de apuestas automáticas & de texto"},
        {"Dateien für automatische Wetten & Textdateien"}, {"Fichiers de paris automatiques & texte"},
        {"Otomatik bahis & metin dosyalari"}, {"File di scommesse automatiche & di testo"}}}},
{145, {{{"Do you want to stop auto-betting?"}, {"¿Desea detener las apuestas automáticas?"},
        {"Möchten Sie das automatische Wetten stoppen?"}, {"Voulez-vous arrêter les paris automatiques?"},
        {"Otomatik bahisleri durdurmak istiyor musunuz?"}, {"Vuoi fermare le scommesse automatiche?"}}}},
{146, {{{"Copy to auto-bet file"}, {"Copiar al archivo de apuestas automáticas"},
        {"In Datei für automatische Wetten kopieren"}, {"Copier dans le fichier de paris automatiques"},
        {"Otomatik bahis dosyasina kopyala"}, {"Copia nel file di scommesse automatiche"}}}},
{147, {{{"Save auto-bet file as"}, {"Guardar archivo de apuestas automáticas como"},
        {"Datei für automatische Wetten speichern unter"}, {"Enregistrer le fichier de paris automatiques sous"},
        {"Otomatik bahis dosyasini farkli kaydet"}, {"Salva file di scommesse automatiche come"}}}},
{148, {{{"Save probability file as"}, {"Guardar archivo de probabilidades como"},
        {"Wahrscheinlichkeitsdatei speichern unter"}, {"Enregistrer le fichier de probabilités sous"},
        {"Olasilik dosyasini farkli kaydet"}, {"Salva file delle probabilità come"}}}},
{149, {{{"Probability files"}, {"Archivos de probabilidades"}, {"Wahrscheinlichkeitsdateien"},
        {"Fichiers de probabilités"}, {"Olasilik dosyalari"}, {"File delle probabilità"}}}},
{150, {{{"Hot-key file"}, {"Archivo de teclas rápidas"}, {"Tastenkürzeldatei"}, {"Fichier de raccourcis"},
        {"Kisayol tusu dosyasi"}, {"File dei tasti rapidi"}}}},
{152, {{{"Red"}, {"Rojo"}, {"Rot"}, {"Rouge"}, {"Kirmizi"}, {"Rosso"}}}},
{153, {{{"Green"}, {"Verde"}, {"Grün"}, {"Vert"}, {"Yesil"}, {"Verde"}}}},
{154, {{{"Blue"}, {"Azul"}, {"Blau"}, {"Bleu"}, {"Mavi"}, {"Blu"}}}},
{155, {}, FillAutoRollDelayRequest},
{156, {{{"Auto-Bet"}, {"Auto-Bet"}, {"Auto-Bet"}, {"Auto-Bet"}, {"Auto-Bet"}, {"Auto-Bet"}}}},
{157, {{{"&Active"}, {"&Activo"}, {"&Aktiv"}, {"&Actif"}, {"&Etkin"}, {"&Attivo"}}}},
{158, {{{"In&active"}, {"In&activo"}, {"In&aktiv"}, {"In&actif"}, {"Etkin &degil"}, {"In&attivo"}}}},
{159, {{{"session"}, {"sesión"}, {"Sitzung"}, {"session"}, {"oturum"}, {"sessione"}}}},
{160, {{{"sessions"}, {"sesiones"}, {"Sitzungen"}, {"sessions"}, {"oturum"}, {"sessioni"}}}},
{161, {{{"Mean"}, {"Media"}, {"Mittelwert"}, {"Moyenne"}, {"Ortalama"}, {"Media"}}}},
{162, {{{"Median"}, {"Mediana"}, {"Median"}, {"Médiane"}, {"Medyan"}, {"Mediana"}}}},
{163, {{{"Events Log"}, {"Registro de eventos"}, {"Ereignisprotokoll"}, {"Journal des événements"},
        {"Olay Günlügü"}, {"Registro eventi"}}}},
{164, {{{"True % probable:"}, {"% probable real:"}, {"Wahre % Wahrscheinlichkeit:"}, {"% probable réel:"},
        {"Gerçek % olasilik:"}, {"% probabile reale:"}}}},
{165, {{{"Skewed % probable:"}, {"% probable sesgado:"}, {"Verzerrte % Wahrscheinlichkeit:"},
        {"% probable biaisé:"}, {"Çarpik % olasilik:"}, {"% probabile distorta:"}}}},
{166, {{{"Total hands"}, {"Total de manos"}, {"Hände insgesamt"}, {"Total des mains"}, {"Toplam el"},
        {"Mani totali"}}}},
{167, {{{"Total rolls"}, {"Total de tiradas"}, {"Würfe insgesamt"}, {"Total des lancers"}, {"Toplam atis"},
        {"Lanci totali"}}}},
{186, {{{" can't be used as a player's name because it won't work with the required game files."},
        {" no puede usarse como nombre de jugador porque no funcionaría con los archivos de juego necesarios."},
        {" kann nicht als Spielername verwendet werden, weil er mit den benötigten Spieldateien nicht funktioniert."},
        {" ne peut pas servir de nom de joueur, car il ne fonctionnerait pas avec les fichiers de jeu nécessaires."},
        {" oyuncu adi olarak kullanilamaz, çünkü gerekli oyun dosyalariyla çalismaz."},
        {" non può essere usato come nome di un giocatore perché non funzionerebbe con i file di gioco necessari."}}}},
};

// Row 39's title, set beside its prompt.
const char* const kSeedTitle[kLanguageCount] = {
    "Random Number Generator", "Generador de Números Aleatorios", "Zufallszahlengenerator",
    "Générateur de Nombres Aléatoires", "Rasgele Numara Üreticisi", "Generatore di Numeri Casuali",
};

// Row 155, the Auto-Roll delay question. The host form of the note puts the lockout
// delay between its two halves: a host cannot roll faster than it locks bets.
struct DelayQuestion {
    // The first paragraph of the box. FillAutoRollDelayRequest puts two carriage returns after it,
    // so the text itself carries no line end.
    const char* question;
    // The note with a fixed minimum of 0. It serves outside the host role and also for a language
    // whose host halves are nullptr, so it must be filled in each row.
    const char* plain_note;
    // Ends right where the number goes, with its blank or opening words included, since nothing is
    // added between the half and the digits. This pointer alone decides whether the language has a
    // host form.
    const char* host_note_before;  // nullptr: no host form
    // Read only after host_note_before was found to be set, and then without a test of its own.
    // The two halves therefore have to be given together or left nullptr together. It begins with
    // the comma that follows the number.
    const char* host_note_after;
    // Goes to MsgTitle whichever note was chosen.
    const char* title;
};
// Indexed by language number without a further check, so the rows must follow the order of the
// languages. The fixed bound refuses a seventh row, but a missing row would compile as one full of
// null pointers, from which no std::string can be built. Adding a language means adding a row
// here, in kSeedTitle, in each row of kUiTexts and a cell in each row of kRows.
const DelayQuestion kDelayQuestion[kLanguageCount] = {
    {"How many seconds would you like between rolls?", "(min 0, max 300, fractional amounts allowed)",
     nullptr, nullptr, "Set Auto-Roll Time Delay"},
    {"¿Cuántos segundos quieres entre rollos?", "(mínimo 0, máximo 300, cantidades fraccionarias permitidas)",
     "(mínimo ", ", máximo 300, cantidades fraccionarias permitidas)", "Establecer el retardo de tiempo automático del rollo"},
    {"Wie viele Sekunden möchten Sie zwischen den Rollen?", "(min 0, max 300, teilbeträge erlaubt)",
     "(min ", ", max 300, teilbeträge erlaubt)", "Legen Sie Die Automatische Rollzeitverzögerung Fest"},
    {"Combien de secondes voulez-vous entre les rouleaux?", "(min 0, max 300, montants fractionnés autorisés)",
     "(min ", ", max 300, montants fractionnés autorisés)", "Définir le Délai de Roll Automatique"},
    {"Rulolar arasinda kaç saniye istersiniz?", "(en az 0, en fazla 300, kesirli miktarlar izin verilir)",
     "(en az ", ", en fazla 300, kesirli miktarlar izin verilir)", "Otomatik Rulo Zaman Gecikmesini Ayarla"},
    {"Quanti secondi vorresti tra un rotolo e l'altro?", "(minimo 0, massimo 300, importi frazionari consentiti)",
     "(minimo ", ", massimo 300, importi frazionari consentiti)", "Imposta il Ritardo Automatico del Rotolo"},
};

// The texts of UiText, one row each, in its order.
constexpr std::array<const char*, kLanguageCount> kUiTexts[] = {
    // kEventsLogSwitchedOff: the switch as the Events Log window names it (157, 158, 163).
    {"The Events Log is now Inactive. Make it Active again in the Events Log window once its file can be written.",
     "El Registro de eventos está ahora Inactivo. Vuelva a ponerlo Activo en la ventana Registro de eventos cuando su archivo se pueda escribir.",
     "Das Ereignisprotokoll ist jetzt Inaktiv. Schalten Sie es im Fenster Ereignisprotokoll wieder auf Aktiv, sobald seine Datei geschrieben werden kann.",
     "Le Journal des événements est maintenant Inactif. Remettez-le sur Actif dans la fenêtre Journal des événements dès que son fichier peut être écrit.",
     "Olay Günlügü artik Etkin degil. Dosyasi yazilabildiginde Olay Günlügü penceresinde yeniden Etkin yapin.",
     "Il Registro eventi è ora Inattivo. Rendilo di nuovo Attivo nella finestra Registro eventi quando il suo file potrà essere scritto."},
    // kEventsLogFull: the limit of the log's size (kEventsLogMostBytes), and the window's
    // own menus that start another log (File > New, Save As), as they are captioned.
    {"An events log holds at most 2,147,483,647 bytes. The Events Log is now Inactive: start another log with File > New in the Events Log window (Save As there first keeps this one under another name), then make it Active.",
     "Un registro de eventos admite como máximo 2.147.483.647 bytes. El Registro de eventos está ahora Inactivo: empiece otro registro con Archivo > Nuevo en la ventana Registro de eventos (antes, Guardar como conserva este con otro nombre) y vuelva a ponerlo Activo.",
     "Ein Ereignisprotokoll fasst höchstens 2.147.483.647 Bytes. Das Ereignisprotokoll ist jetzt Inaktiv: Beginnen Sie im Fenster Ereignisprotokoll mit Datei > Neu ein neues Protokoll (vorher behält Speichern als dieses unter einem anderen Namen) und schalten Sie es dann auf Aktiv.",
     "Un journal des événements contient au plus 2 147 483 647 octets. Le Journal des événements est maintenant Inactif : commencez un autre journal avec Fil > Nouveau dans la fenêtre Journal des événements (avant, Enregistrer sous garde celui-ci sous un autre nom), puis remettez-le sur Actif.",
     "Bir olay günlügü en fazla 2.147.483.647 bayt tutar. Olay Günlügü artik Etkin degil: Olay Günlügü penceresinde Dosya > Yeni ile baska bir günlük baslatin (önce Farkli kaydet bunu baska bir adla saklar), sonra yeniden Etkin yapin.",
     "Un registro eventi contiene al massimo 2.147.483.647 byte. Il Registro eventi è ora Inattivo: inizia un altro registro con File > Nuovo nella finestra Registro eventi (prima, Salva Come conserva questo con un altro nome), poi rendilo di nuovo Attivo."},
    // kSaveCutShortTitle
    {"Save cut short", "Guardado interrumpido", "Speichern abgebrochen", "Enregistrement interrompu",
     "Kayit yarida kesildi", "Salvataggio interrotto"},
    // kSaveCutShortBroken
    {"The last save of this game was cut short, and its files could not be put back together as one save:",
     "El último guardado de esta partida se interrumpió y sus archivos no pudieron volver a reunirse como un solo guardado:",
     "Das letzte Speichern dieses Spiels wurde abgebrochen, und seine Dateien ließen sich nicht wieder zu einem Speicherstand zusammenfügen:",
     "Le dernier enregistrement de cette partie a été interrompu, et ses fichiers n'ont pas pu être réunis en un seul enregistrement:",
     "Bu oyunun son kaydi yarida kesildi ve dosyalari tek bir kayit olarak yeniden bir araya getirilemedi:",
     "L'ultimo salvataggio di questa partita è stato interrotto e i suoi file non hanno potuto essere ricomposti in un unico salvataggio:"},
    // kSaveCutShortAsTheyAre
    {"The game opens with its files as they are: its roll history may not be the one saved with it.",
     "La partida se abre con sus archivos tal como están: puede que su historial de tiradas no sea el que se guardó con ella.",
     "Das Spiel wird mit seinen Dateien geöffnet, wie sie sind: Sein Wurfverlauf ist vielleicht nicht der, mit dem es gespeichert wurde.",
     "La partie s'ouvre avec ses fichiers tels qu'ils sont: son historique des lancers n'est peut-être pas celui enregistré avec elle.",
     "Oyun dosyalari oldugu gibi açilir: zar geçmisi onunla birlikte kaydedilen olmayabilir.",
     "La partita si apre con i suoi file così come sono: la sua cronologia dei lanci potrebbe non essere quella salvata con essa."},
    // kOthersSaveCutShort
    {"Another user's save of this game was cut short or is under way, so its files may not belong together:",
     "Un guardado de esta partida hecho por otro usuario se interrumpió o está en curso, así que puede que sus archivos no correspondan entre sí:",
     "Ein Speichern dieses Spiels durch einen anderen Benutzer wurde abgebrochen oder läuft noch, daher gehören seine Dateien vielleicht nicht zusammen:",
     "Un enregistrement de cette partie par un autre utilisateur a été interrompu ou est en cours: ses fichiers ne vont peut-être pas ensemble:",
     "Bu oyunun baska bir kullanici tarafindan yapilan kaydi yarida kesildi ya da sürüyor; dosyalari birbirine uymayabilir:",
     "Un salvataggio di questa partita fatto da un altro utente è stato interrotto o è in corso, quindi i suoi file potrebbero non corrispondere tra loro:"},
    // kOthersSaveLeftAlone
    {"Nothing was changed: that user's next start, Open or save in this folder settles it.",
     "No se ha cambiado nada: lo resolverá el próximo inicio, apertura o guardado de ese usuario en esta carpeta.",
     "Es wurde nichts geändert: Der nächste Start, das nächste Öffnen oder Speichern dieses Benutzers in diesem Ordner bringt es in Ordnung.",
     "Rien n'a été modifié: le prochain démarrage, la prochaine ouverture ou le prochain enregistrement de cet utilisateur dans ce dossier le réglera.",
     "Hiçbir sey degistirilmedi: o kullanicinin bu klasördeki bir sonraki baslatmasi, açmasi ya da kaydi bunu çözer.",
     "Non è stato cambiato nulla: il prossimo avvio, apertura o salvataggio di quell'utente in questa cartella lo sistemerà."},
    // kRecordStands
    {"At the name of its record stands %1, a file of user %2.",
     "Con el nombre de su registro está %1, un archivo del usuario %2.",
     "Unter dem Namen seines Protokolls steht %1, eine Datei des Benutzers %2.",
     "Au nom de son journal se trouve %1, un fichier de l'utilisateur %2.",
     "Kayit günlügünün adinda %1 duruyor: %2 kullanicisinin bir dosyasi.",
     "Al nome del suo registro si trova %1, un file dell'utente %2."},
    // kAnotherCopySaving
    {"Another copy of the program is saving it now.", "Otra copia del programa la está guardando ahora.",
     "Eine andere Kopie des Programms speichert es gerade.",
     "Une autre copie du programme est en train de l'enregistrer.",
     "Programin baska bir kopyasi su anda onu kaydediyor.",
     "Un'altra copia del programma la sta salvando ora."},
    // kRecordNotRead
    {"The record of that save could not be read.", "No se pudo leer el registro de ese guardado.",
     "Das Protokoll dieses Speicherns konnte nicht gelesen werden.",
     "Le journal de cet enregistrement n'a pas pu être lu.", "Bu kaydin günlügü okunamadi.",
     "Non è stato possibile leggere il registro di quel salvataggio."},
    // kOtherGameNotOpened
    {"No other game was opened: the game on the table stays as it is, not saved.",
     "No se abrió ninguna otra partida: la partida de la mesa queda como está, sin guardar.",
     "Es wurde kein anderes Spiel geöffnet: Das Spiel auf dem Tisch bleibt, wie es ist, ungespeichert.",
     "Aucune autre partie n'a été ouverte: la partie sur la table reste telle quelle, non enregistrée.",
     "Baska bir oyun açilmadi: masadaki oyun oldugu gibi, kaydedilmeden kaliyor.",
     "Nessun'altra partita è stata aperta: la partita sul tavolo resta com'è, non salvata."},
    // kGameNotReadable
    {"This user may not read this game file:",
     "Este usuario no tiene permiso para leer este archivo de partida:",
     "Dieser Benutzer darf diese Spieldatei nicht lesen:",
     "Cet utilisateur n'a pas le droit de lire ce fichier de partie:",
     "Bu kullanicinin bu oyun dosyasini okuma izni yok:",
     "Questo utente non ha il permesso di leggere questo file di partita:"},
    // kGameBelongsTo
    {"It belongs to user %1.", "Pertenece al usuario %1.", "Sie gehört dem Benutzer %1.",
     "Il appartient à l'utilisateur %1.", "%1 kullanicisina ait.", "Appartiene all'utente %1."},
    // kNoSafeSaveHere
    {"The file system of this folder has neither hard links nor a rename that never replaces a file, and no lock can be taken there: a game and its roll history cannot be saved there safely as one. Save the game in another folder.",
     "El sistema de archivos de esta carpeta no tiene enlaces físicos ni un cambio de nombre que nunca reemplace un archivo, y no se puede tomar ningún bloqueo en ella: una partida y su historial de tiradas no se pueden guardar allí juntos de forma segura. Guarde la partida en otra carpeta.",
     "Das Dateisystem dieses Ordners hat weder harte Links noch ein Umbenennen, das nie eine Datei ersetzt, und dort lässt sich keine Sperre setzen: Ein Spiel und sein Wurfverlauf können dort nicht sicher gemeinsam gespeichert werden. Speichern Sie das Spiel in einem anderen Ordner.",
     "Le système de fichiers de ce dossier n'a ni liens physiques ni renommage qui ne remplace jamais un fichier, et aucun verrou ne peut y être pris: une partie et son historique des lancers ne peuvent pas y être enregistrés ensemble en toute sécurité. Enregistrez la partie dans un autre dossier.",
     "Bu klasörün dosya sisteminde ne sabit baglantilar ne de bir dosyanin yerine asla geçmeyen bir yeniden adlandirma var ve orada kilit alinamiyor: bir oyun ve zar geçmisi orada birlikte güvenle kaydedilemez. Oyunu baska bir klasöre kaydedin.",
     "Il file system di questa cartella non ha né collegamenti fisici né una rinomina che non sostituisca mai un file, e non vi si può prendere alcun blocco: una partita e la sua cronologia dei lanci non possono esservi salvate insieme in modo sicuro. Salva la partita in un'altra cartella."},
    // kHelpBack, kHelpForward, kHelpContents, kHelpFind, kHelpNotFound
    {"Back", "Atrás", "Zurück", "Précédent", "Geri", "Indietro"},
    {"Forward", "Adelante", "Vorwärts", "Suivant", "Ileri", "Avanti"},
    {"Contents", "Contenido", "Inhalt", "Sommaire", "Içindekiler", "Sommario"},
    {"Find:", "Buscar:", "Suchen:", "Rechercher :", "Bul:", "Trova:"},
    {"Not found", "No encontrado", "Nicht gefunden", "Introuvable", "Bulunamadi", "Non trovato"},
};
// clang-format on

static_assert(std::size(kRows) == 127, "the catalogue has 127 rows");
// The value of a UiText is its row number, so the last enumerator plus one must equal the number
// of rows: kHelpNotFound is 18 and there are 19 rows. The check compares only the count. Two rows
// in the wrong order still pass, and so does an enumerator appended after kHelpNotFound unless the
// name in this line is changed along with it; such a text would read "".
static_assert(std::size(kUiTexts) == static_cast<std::size_t>(UiText::kHelpNotFound) + 1,
              "one row of kUiTexts for each UiText");

// Compares each row's number with that of the row before it. Equal numbers count as a failure too,
// so the same pass rules out duplicates, of which the lookup would only ever find the first. Being
// constexpr, it can run inside the static_assert below and costs nothing when the program runs.
constexpr bool RowsAscending() {
    // Starts at 1 because each step looks back at row i - 1. A step from 37 to 39 passes, since
    // gaps are allowed; 39 followed by 39 or by 37 ends the loop with false.
    for (std::size_t i = 1; i < std::size(kRows); ++i)
        if (kRows[i - 1].number >= kRows[i].number) return false;
    // Reached only when no neighbouring pair was out of order, which is enough to prove the whole
    // table sorted.
    return true;
}
// std::lower_bound needs sorted input and does not test for it. With a row out of place it could
// miss numbers that are in the table, and LanguageText would answer "" for them without any sign
// of trouble. Here the mistake stops the build instead.
static_assert(RowsAscending(), "rows are kept in ascending order for the lookup");

// The effect of row 39. LanguageText returns the prompt and this adds the matching title, so a
// caller gets both from one call. It leaves MsgText alone, which still holds the upper limit the
// caller stored for the prompt. The caller has to put the returned prompt where it wants it, since
// this does not store it.
void SetSeedTitle(std::int32_t language) {
    // Relies on LanguageText having refused languages outside 0..5. Language 2, for example, sets
    // "Zufallszahlengenerator", and the title that stood there before is lost.
    MsgTitle = kSeedTitle[language];
}

// The effect of row 155. It writes the whole question into MsgText and its title into MsgTitle,
// unlike row 39, where the text is the return value. Example: in French with OnlineRole 1 and a
// LockoutDelay that prints as 5, MsgText becomes the question, two carriage returns and "(min 5,
// max 300, montants fractionnés autorisés)". In any other role the same note says "min 0".
void FillAutoRollDelayRequest(std::int32_t language) {
    // A reference is enough, since the table lives as long as the program. The index is not tested
    // here because LanguageText has already checked the language.
    const DelayQuestion& q = kDelayQuestion[language];
    // The conversion to std::string is needed because two C strings cannot be joined with +. The
    // assignment discards whatever a caller had left in MsgText, and the note is then appended to
    // it. Two carriage returns leave an empty line between the question and the note, the same
    // convention as in the rows of the table.
    MsgText = std::string(q.question) + "\r\r";
    // The pointer is tested together with the role because a language may have no host form, and a
    // null C string must not be joined to a std::string. The English row has nullptr here, so it
    // takes the plain note in every role. For German and a delay that prints as 3 the halves give
    // "(min 3, max 300, teilbeträge erlaubt)".
    if (OnlineRole == 1 && q.host_note_before)
        MsgText += q.host_note_before + std::to_string(LockoutDelay) + q.host_note_after;
    else
        MsgText += q.plain_note;
    // Set after both branches, so the question and its title are replaced together and an older
    // title never stays beside the new text.
    MsgTitle = q.title;
}

// Turns a cell's tag into the text to insert. The sources are read anew on each call and nothing
// is kept, so a name changed a moment ago appears at once. The result is returned by value, which
// makes it independent of its source: an effect may overwrite MsgText afterwards without changing
// a sentence already built.
std::string InsertedValue(Insert what) {
    // Has no default case on purpose of the check it allows: compilers can then warn when an
    // enumerator of Insert is not handled here.
    switch (what) {
        // The usual case. An empty string keeps the joining in LanguageText the same for cells
        // with and without an inserted value.
        case Insert::None:
            return {};
        // Takes whatever MsgText holds at this moment. It is neither checked nor cleared
        // afterwards, so a caller that forgets to store its piece first gets a sentence around the
        // text of some earlier message.
        case Insert::MsgText:
            return MsgText;
        // The range test must come before the array is indexed. Without a selected seat the
        // sentence is still returned, only with a gap where the name belongs: row 17 in English
        // would read "'s name changed to ".
        case Insert::CurrentPlayerName:
            // Callers ask only while a seat is selected; anything else names nobody.
            return CurrentPlayer >= 0 && CurrentPlayer < kSeats ? PlayerName[CurrentPlayer]
                                                                : std::string();
        // The name comes from BetName as it stands at the time of the call, and only the words
        // around it come from the table. The rows leave the blanks around it to their literals, as
        // in "an active " and " bet ".
        case Insert::PassLineName:
            return BetName[K(BetKind::PassLine)];
        // Works as for the pass line. Row 23 begins with a blank in all six languages, so a number
        // can be put directly in front of it: "3" and the English text give "3 active Come bets "
        // if the name is "Come".
        case Insert::ComeName:
            return BetName[K(BetKind::Come)];
    }
    // Reached only by a value that is none of the enumerators. Without it the function could run
    // off its end with no return value, which is undefined behaviour; this way such a tag inserts
    // nothing.
    return {};
}

}  // namespace

// Checks the language, finds the row by binary search, joins the cell with its inserted value,
// runs the row's effect if it has one and returns the text. Example: with "Place 6" in MsgText,
// number 41 gives "Place 6 Wette" in language 2 and "Apuesta Place 6" in language 1. The order of
// the steps matters: both refusals come before anything is written, and the text is complete
// before an effect can change what it was built from.
std::string LanguageText(std::int32_t language, std::int32_t number) {
    // Stands first because the cell below and both effects index their arrays by language without
    // a test. A language of -1 or 6 ends here, with MsgText and MsgTitle as they were.
    if (language < 0 || language >= kLanguageCount) return {};
    // Finds the first row whose number is not below the one asked for, in about seven comparisons
    // for 127 rows. The comparison takes a Row on the left and a plain number on the right, the
    // order in which std::lower_bound passes them, so no dummy Row has to be made for the search.
    const Row* row = std::lower_bound(std::begin(kRows), std::end(kRows), number,
                                      [](const Row& r, std::int32_t n) { return r.number < n; });
    // The search gives a place and not a match, so both tests are needed. Asking for 38 stops at
    // row 39, whose number differs; asking for 187 runs past the last row. The end test has to
    // come first, because the end pointer must not be read.
    if (row == std::end(kRows) || row->number != number) return {};
    // The cast is sound because negative languages were refused above. The reference points into
    // the constant table and stays valid through the effect.
    const Cell& cell = row->cells[static_cast<std::size_t>(language)];
    // The value is read before the effect runs: row 39 inserts the caller's MsgText.
    std::string text = std::string(cell.before) + InsertedValue(cell.insert) + cell.after;
    // Happens on every successful request for rows 39 and 155, even if the caller ignores the
    // returned text. Asking for one of them merely to look at its wording therefore changes the
    // title of the message-box request, and with 155 its text as well.
    if (row->effect) row->effect(language);
    // For row 155 this is "", since its cells are empty and the question is in MsgText. An empty
    // result there does not mean that the number was unknown.
    return text;
}

// The form for callers that follow the interface language. It has the same effects as the
// two-argument form, so rows 39 and 155 also write to the message-box request when asked for this
// way.
std::string LanguageText(std::int32_t number) {
    // UiLanguage is read at each call, so a change of language applies from the next request on.
    // Strings fetched earlier keep their old language until their owner asks for them again.
    return LanguageText(UiLanguage, number);
}

// Looks up a text that has no message number. Nothing is inserted and no effect runs, so a call
// changes no shared state. Markers such as %1 and %2 come back as written, and the caller has to
// replace them: kGameBelongsTo in English returns "It belongs to user %1.". Their order can differ
// between languages, so they must be filled by marker and not by position.
std::string LanguageText(std::int32_t language, UiText text) {
    // The enumerator's value serves as the row number, which is why kUiTexts has to keep the order
    // of UiText. kHelpBack, for example, is 14 and names the fifteenth row. UiText is a scoped
    // enum and does not become a number without the cast.
    const auto row = static_cast<std::size_t>(text);
    // The row test covers values that have no row, such as a number cast to UiText or an
    // enumerator added behind the last one without a text. The language is tested as a signed
    // number, before the cast below could turn -1 into a huge index.
    if (language < 0 || language >= kLanguageCount || row >= std::size(kUiTexts)) return {};
    // Builds a std::string from the C string in the table, so the pointer must not be null. A row
    // of kUiTexts with fewer than six texts would still compile and hold null pointers at its end,
    // and asking for one of those languages would be undefined behaviour. Language 2 with
    // kHelpBack gives "Zurück".
    return kUiTexts[row][static_cast<std::size_t>(language)];
}

// The type of the argument chooses between this form and the one for numbers. Since a UiText never
// converts to an integer by itself, the enumerator with value 2 cannot be mistaken for message
// number 2.
std::string LanguageText(UiText text) {
    // Uses the same UiLanguage as the numbered messages, so a box made from both kinds of text
    // speaks one language as long as the value does not change between the calls.
    return LanguageText(UiLanguage, text);
}

}  // namespace marlowen
