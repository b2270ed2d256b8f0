// The configuration window's catalogue: one row per text number, one cell per language.
// A cell is a literal, or a literal, an inserted value and a literal; a cell with no
// text of its own (nullptr) uses the English cell. Titled rows also set MsgTitle.
//
// Turkish texts stay within Windows-1252 (i for the dotless i, s for s-cedilla, g for
// soft g), like the program's main catalogue.
#include "config/configure_text.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "dice/state.h"
#include "game/state.h"
#include "ui/language.h"
#include "ui/message.h"

namespace marlowen {

namespace {

// Names the run-time value that ConfigureText splices between the two literals of a cell. The
// table is constant, so a cell can't hold the value itself. It holds one of these tags, and
// InsertedValue turns the tag into text when the row is fetched. A cell has room for one tag, so a
// sentence that needs two values can't be written as a single cell.
enum class Insert : std::uint8_t { None, MsgText, BankrollSeatName, Rng };
// The text here comes from the shared MsgText, so a caller has to fill MsgText before asking for a
// row that uses M. With MsgText "Field", row 14 gives "The payoff on Field must be positive." in
// English, while the Turkish cell puts the same word first.
constexpr Insert M = Insert::MsgText;
// Rows 27 and 28 use this tag. It depends on BankrollPageSeat rather than on MsgText, so that seat
// has to be selected before the text is fetched.
constexpr Insert P = Insert::BankrollSeatName;
// Row 40 takes its number from RngKind through this tag. Row 42 also names a generator but uses M,
// so there the number is whatever the caller has put in MsgText.
constexpr Insert R = Insert::Rng;

// The three parts are joined in order as before, inserted value, after. Each language has its own
// split, so the value can stand wherever the grammar of that language needs it. Spaces around the
// value belong to the literals, as nothing is added when the parts are joined. Line breaks inside
// the texts are written as \r.
struct TextCell {
    // A cell that opens with its inserted value, such as Turkish row 14, still needs a non-null
    // pointer here, because null discards the whole cell, its insert and after included. The
    // English cell must not be null, as there is nothing further to fall back to and building a
    // std::string from a null pointer is undefined.
    const char* before = nullptr;  // nullptr: the language uses the English cell
    // A cell written as one literal, like {"Active"}, leaves this at None, and the value spliced
    // in is then empty.
    Insert insert = Insert::None;
    // The default is an empty literal and not null, since ConfigureText appends this pointer
    // without a test.
    const char* after = "";
};
// Stands in a language's column to keep the later columns in place. Leaving a cell out of the
// middle of a row would shift the following languages one place to the left, while cells left out
// at the end are value-initialized and act just like En.
constexpr TextCell En{};  // "as English"

using Titles = std::array<const char*, kLanguageCount>;

// One text in its language versions. The nested braces in the table are, from the outside in, the
// Row, the std::array, the plain array inside it, and then one pair per cell. A title pointer
// follows the closed cells, as in row 26.
struct Row {
    // The number callers ask for, not a position in the table. Numbers have gaps, so kRows[4] is
    // number 6. They must rise strictly from row to row, because the lookup is a binary search.
    std::int32_t number;
    // Indexed directly by UiLanguage, so the column order is fixed: English, Spanish, German,
    // French, Turkish, Italian. English has to stay in column 0, where the fallback looks for it.
    std::array<TextCell, kLanguageCount> cells;
    // Null means the row leaves MsgTitle alone. Otherwise it points to one of the title arrays
    // below, which have static storage and so outlive any use of the table. Rows may share an
    // array, as 27 and 28 do.
    const Titles* title = nullptr;
};

// Title for row 26. Titles use the same column order as the cells but have no English fallback:
// the entry for the current language is assigned as it stands. A title array therefore needs text
// in each column, even where the row's cell is En.
constexpr Titles kMissingPlayers = {"Missing Players",  "Jugadores Desaparecidos",
                                    "Fehlende Spieler", "Joueurs Manquants",
                                    "Kayip Oyuncular",  "Giocatori Mancanti"};
// The same word serves in all six columns, but it is still written out six times because the title
// is picked by language index. Italian relies on this in rows 27 and 28, where the body falls back
// to English and the title is still read from column 5.
constexpr Titles kBankroll = {"Bankroll", "Bankroll", "Bankroll",
                              "Bankroll", "Bankroll", "Bankroll"};
// Title for row 29, the question asked before bets are taken down and returned to the rail.
constexpr Titles kRemoveBets = {"Remove Bets",         "Eliminar Apuestas", "Wetten Entfernen",
                                "Supprimer les Paris", "Bahisleri Kaldir",  "Rimuovi le Scommesse"};
// Title for row 33, which asks whether to save unsaved probabilities.
constexpr Titles kSaveProbabilities = {
    "Save Probabilities?",       "¿Guardar Probabilidades?", "Wahrscheinlichkeiten Speichern?",
    "Enregistrer probabilités?", "Olasiliklari Koru?",       "Salvare Probabilità?"};
// Title for row 37, the question about restoring check values. Payoffs have their own title, so
// the two restore questions can be told apart.
constexpr Titles kRestoreDenominations = {
    "Restore Default Denominations",    "Restaurar Denominaciones Predeterminadas",
    "Standardwerte Wiederherstellen",   "Restaurer Dénominations par Défaut",
    "Varsayilan Isaretleri Geri Yükle", "Ripristina Denominazioni Predefinite"};
// Title for row 38, the payoff counterpart of the title above.
constexpr Titles kRestorePayoffs = {"Restore Default Payoffs",
                                    "Restaurar Pagos Predeterminados",
                                    "Standardauszahlungen Wiederherstellen",
                                    "Restaurer Paiements par Défaut",
                                    "Varsayilan Ödemeleri Geri Yükle",
                                    "Ripristina Pagamenti Predefiniti"};
// Shared by row 40, which reports a seeded generator, and row 42, which reports an unavailable
// one, so a change of wording shows in both messages.
constexpr Titles kRng = {"Random Number Generator",  "Generador de Números Aleatorios",
                         "Zufallszahlengenerator",   "Générateur de Nombres Aléatoires",
                         "Rasgele Numara Üreticisi", "Generatore di Numeri Casuali"};

// The minimum-bet heads that German, French and Turkish share for rows 8 to 11.
#define MIN_DE "Der Mindesteinsatz darf nicht unter dem kleinsten Scheckbetrag von liegen "
// Like the other heads, this ends in a space and leaves the sentence open for an amount to be put
// after the returned text. Dropping the space would run the amount into the last word. French uses
// this head in all of rows 8 to 11, so an edit changes four messages at once.
#define MIN_FR \
    "La mise minimale ne peut être inférieure à la plus petite dénomination de chèque de "
// Turkish also uses one head for rows 8 to 11, for the minimum bet and the minimum prop bet alike.
#define MIN_TR "Minimum bahis en küçük çekten az olamaz çek "
// Spanish needs two heads because it names the prop bet separately. This one serves rows 8 and 9.
#define MIN_ES "La apuesta mínima no puede ser inferior a la denominación de cheque más pequeña de "
// The Spanish head for rows 10 and 11. These macros are undefined again right after the table, so
// their short names do not reach the code below it.
#define PROP_ES \
    "La apuesta prop mínima no puede ser inferior a la denominación de cheque más pequeña de "

// clang-format off
constexpr Row kRows[] = {
{1, {{{"Percentage Dice"}, {"Porcentaje Dados"}, {"Prozent Würfel"}, {"Pourcentage Dés"},
      {"Yüzde Zar"}, {"Dadi Percentuali"}}}},
{2, {{{"Free Form Dice"}, {"Forma Libre Dados"}, {"Freiform-Würfel"}, {"Forme Libre Dés"},
      {"Serbest Form Zar"}, {"Dadi Forma Libera"}}}},
{4, {{{"Check values must be greater than zero."},
      {"Los valores de los cheques deben ser mayores que cero."},
      {"Scheckwerte müssen größer als null sein."},
      {"Les valeurs des chèques doivent être supérieures à zéro."},
      {"Çek degerleri sifirdan büyük olmalidir."},
      {"I valori delle chèques devono essere maggiori di zero."}}}},
{5, {{{"Checks must be listed in ascending order with the lowest value check in the leftmost position."},
      {"Los cheques deben aparecer en orden ascendente, con el cheque de menor valor en la posición de la izquierda."},
      {"Die Schecks müssen aufsteigend geordnet sein, mit dem kleinsten Scheck ganz links."},
      {"Les chèques doivent être classés par ordre croissant, le chèque de plus petite valeur le plus à gauche."},
      {"Çekler artan sirada listelenmeli, en düsük degerli çek en solda olmalidir."},
      {"Le chèques devono essere elencate in ordine crescente, con la chèque di valore più basso nella posizione più a sinistra."}}}},
{6, {{{"All checks must be wholly divisible by the smallest check."},
      {"Todos los cheques deben ser divisibles exactamente por el cheque más pequeño."},
      {"Alle Schecks müssen ohne Rest durch den kleinsten Scheck teilbar sein."},
      {"Tous les chèques doivent être divisibles sans reste par le plus petit chèque."},
      {"Tüm çekler en küçük çeke tam bölünebilmelidir."},
      En}}},
{8, {{{"The minimum bet cannot be less than the smallest check denomination of "},
      {MIN_ES}, {MIN_DE}, {MIN_FR}, {MIN_TR}, En}}},
{9, {{{"The minimum bet must be a multiple of the smallest check denomination, such as "},
      {MIN_ES}, {MIN_DE}, {MIN_FR}, {MIN_TR}, En}}},
{10, {{{"The minimum prop bet cannot be less than the smallest check denomination of "},
       {PROP_ES}, {MIN_DE}, {MIN_FR}, {MIN_TR}, En}}},
{11, {{{"The minimum prop bet must be a multiple of the smallest check denomination, such as "},
       {PROP_ES}, {MIN_DE}, {MIN_FR}, {MIN_TR}, En}}},
{12, {{{"The maximum bet must be greater than or equal to the minimum bet."},
       {"La apuesta máxima debe ser mayor o igual que la apuesta mínima."},
       {"Der Höchsteinsatz muss größer oder gleich dem Mindesteinsatz sein."},
       {"La mise maximale doit être supérieure ou égale à la mise minimale."},
       {"Maksimum bahis minimum bahisten büyük veya ona esit olmalidir."},
       En}}},
{14, {{{"The payoff on ", M, " must be positive."},
       {"El pago de ", M, " debe ser positivo."},
       {"Die Auszahlung für ", M, " muss positiv sein."},
       {"Le gain sur ", M, " doit être positif."},
       {"", M, " üzerindeki kazanç pozitif olmali."},
       En}}},
{15, {{{"The payoffs on ", M, " must be positive."},
       {"Los pagos de ", M, " deben ser positivos."},
       {"Die Auszahlungen für ", M, " müssen positiv sein."},
       {"Les gains sur ", M, " doivent être positifs."},
       {"", M, " üzerindeki getiriler pozitif olmali."},
       En}}},
{16, {{{"Any loss on the ", M, " bet cannot exceed the amount wagered."},
       {"Ninguna pérdida en la apuesta ", M, " puede superar la cantidad apostada."},
       {"Ein verlust bei der ", M, "-wette kann den gesetzten betrag nicht überschreiten."},
       {"Aucune perte sur le pari ", M, " ne peut dépasser le montant misé."},
       {"", M, " bahsindeki herhangi bir kayip bahis miktarini asamaz."},
       En}}},
{17, {{{"At least one of the ", M, " bet payoffs must be positive."},
       {"Al menos uno de los pagos de la apuesta ", M, " debe ser positivo."},
       {"Mindestens eine der auszahlungen für ", M, "-wetten muss positiv sein."},
       {"Au moins un des gains du pari ", M, " doit être positif."},
       {"", M, " bahis sonuçlarindan en az birinin pozitif olmasi gerekir."},
       {"Almeno uno dei payoff della scommessa ", M, " deve essere positivo."}}}},
{19, {{{"Based on the selected payoffs, the maximum ", M, " bet is "},
       {"Según los pagos elegidos, la apuesta máxima de ", M, " es "},
       {"Nach den gewählten Auszahlungen beträgt der Höchsteinsatz für ", M, " "},
       {"D'après les gains choisis, la mise maximale sur ", M, " est de "},
       {"Seçilen getirilere göre azami ", M, " bahsi "},
       En}}},
{20, {{{"This is less than the minimum prop bet and must be adjusted.\r\rPlease do one or more of the following:\r\r"
        "-- lower the minimum prop bet\r-- raise the maximum prob bet payoff\r-- raise the maximum bet, or\r"
        "-- raise the individual payoff(s) on "},
       {"Esto es menos que la apuesta prop mínima y debe corregirse.\r\rHaga una o más de las siguientes cosas:\r\r"
        "-- bajar la apuesta prop mínima\r-- subir el pago máximo de las apuestas prop\r-- subir la apuesta máxima, o\r"
        "-- subir los pagos individuales de "},
       {"Das ist weniger als der Mindesteinsatz für Prop-Wetten und muss geändert werden.\r\rTun Sie eines oder mehreres davon:\r\r"
        "-- den Mindesteinsatz für Prop-Wetten senken\r-- die höchste Prop-Auszahlung erhöhen\r-- den Höchsteinsatz erhöhen, oder\r"
        "-- die einzelnen Auszahlungen erhöhen für "},
       {"C'est moins que la mise prop minimale et doit être corrigé.\r\rFaites une ou plusieurs des choses suivantes:\r\r"
        "-- baisser la mise prop minimale\r-- augmenter le gain prop maximal\r-- augmenter la mise maximale, ou\r"
        "-- augmenter les gains individuels sur "},
       {"Bu, minimum prop bahsinden azdir ve düzeltilmelidir.\r\rAsagidakilerden birini veya birkaçini yapin:\r\r"
        "-- minimum prop bahsini düsürün\r-- azami prop getirisini yükseltin\r-- azami bahsi yükseltin, veya\r"
        "-- tek tek getirileri yükseltin: "},
       En}}},
{21, {{{"Work On Come-out Roll"}, {"Trabajar en el rodillo de Come-out"},
       {"Arbeiten Sie an der Come-out-Rolle"}, {"Travailler sur le Rouleau de Come-out"},
       {"Come-out Rulo Çalismasi"}, {"Lavorando sul Vieni-Fuori Rotolo"}}}},
{22, {{{"You've changed the house standard for bets that work on the come-out roll.\r\r"
        "New players will be initialized to the new house standard when they buy-in, but players "
        "who are already present will retain their personal settings unless you change them on the "
        "Auto-play screen (at any time) or here now.\r\r"
        "Would you like to make any of the present players' settings match the new house standard now?"},
       {"Ha cambiado la norma de la casa para las apuestas que trabajan en el come-out.\r\r"
        "Los jugadores nuevos tomarán la nueva norma de la casa al comprar, pero los jugadores "
        "presentes conservarán sus propios ajustes salvo que usted los cambie en la pantalla "
        "Auto-play (en cualquier momento) o aquí ahora.\r\r"
        "¿Desea que los ajustes de alguno de los jugadores presentes sigan ahora la nueva norma de la casa?"},
       {"Sie haben den Hausstandard für Wetten geändert, die beim Come-out-Wurf arbeiten.\r\r"
        "Neue Spieler erhalten beim Einkauf den neuen Hausstandard, doch anwesende Spieler "
        "behalten ihre eigenen Einstellungen, wenn Sie sie nicht auf der Auto-play-Seite "
        "(jederzeit) oder jetzt hier ändern.\r\r"
        "Möchten Sie die Einstellungen anwesender Spieler jetzt an den neuen Hausstandard anpassen?"},
       {"Vous avez changé la norme de la maison pour les paris qui travaillent au come-out.\r\r"
        "Les nouveaux joueurs prendront la nouvelle norme de la maison à leur achat, mais les joueurs "
        "présents garderont leurs propres réglages sauf si vous les changez sur l'écran "
        "Auto-play (à tout moment) ou ici maintenant.\r\r"
        "Voulez-vous que les réglages de certains joueurs présents suivent maintenant la nouvelle norme de la maison?"},
       {"Come-out atisinda çalisan bahisler için ev standardini degistirdiniz.\r\r"
        "Yeni oyuncular para aldiklarinda yeni ev standardini alir, ancak masadaki oyuncular "
        "onlari Auto-play ekraninda (her zaman) veya simdi burada degistirmedikçe kendi "
        "ayarlarini korur.\r\r"
        "Masadaki oyunculardan herhangi birinin ayarlarini simdi yeni ev standardina uydurmak ister misiniz?"},
       En}}},
{23, {{{"Would you like to make ", M, "'s settings match the house standard?"},
       {"¿Desea que los ajustes de ", M, " sigan la norma de la casa?"},
       {"Möchten Sie die Einstellungen von ", M, " an den Hausstandard anpassen?"},
       {"Voulez-vous que les réglages de ", M, " suivent la norme de la maison?"},
       {"", M, "'un ayarlarini evin standardina uygun hale getirmek ister misiniz?"},
       En}}},
{24, {{{"The simulated roll rate must be greater than zero."},
       {"La velocidad simulada de tiradas debe ser mayor que cero."},
       {"Die simulierte Wurfrate muss größer als null sein."},
       {"La cadence simulée des lancers doit être supérieure à zéro."},
       {"Benzetilmis atis hizi sifirdan büyük olmalidir."},
       {"La velocità simulata dei lanci deve essere maggiore di zero."}}}},
{25, {{{"The maximum simulated ", M, " rate is "},
       {"La velocidad simulada máxima en ", M, " es "},
       {"Die höchste simulierte Rate in ", M, " beträgt "},
       {"La cadence simulée maximale en ", M, " est de "},
       {"Azami benzetilmis ", M, " hizi "},
       {"La velocità simulata massima in ", M, " è "}}}},
{26, {{{"You need to add one or more players before you can set bankroll parameters.\r\r"
        "To add a player return to the main table and click on the Players menu."},
       {"Debe añadir uno o más jugadores antes de fijar los parámetros del bankroll.\r\r"
        "Para añadir un jugador vuelva a la mesa principal y haga clic en el menú Jugadores."},
       {"Sie müssen einen oder mehrere Spieler hinzufügen, bevor Sie die Bankroll einstellen können.\r\r"
        "Um einen Spieler hinzuzufügen, kehren Sie zum Tisch zurück und klicken Sie auf das Menü Spieler."},
       {"Vous devez ajouter un ou plusieurs joueurs avant de régler le bankroll.\r\r"
        "Pour ajouter un joueur, revenez à la table et cliquez sur le menu Joueurs."},
       {"Para ayarlarini yapmadan önce bir veya daha fazla oyuncu eklemelisiniz.\r\r"
        "Oyuncu eklemek için ana masaya dönün ve Oyuncular menüsüne tiklayin."},
       {"Devi aggiungere uno o più giocatori prima di impostare il bankroll.\r\r"
        "Per aggiungere un giocatore torna al tavolo e fai clic sul menu Giocatori."}}}, &kMissingPlayers},
{27, {{{"You can't uncheck this box because ", P, " currently has a negative bankroll.\r\r"
        "Some options:\r\r -- Win some more money\r -- Withdraw some money from the ATM\r -- Start a new session"},
       {"No puede desmarcar esta casilla porque ", P, " tiene ahora un bankroll negativo.\r\r"
        "Algunas opciones:\r\r -- Ganar más dinero\r -- Retirar dinero del cajero\r -- Empezar una nueva sesión"},
       {"Sie können dieses Kästchen nicht abwählen, weil ", P, " zur Zeit eine negative Bankroll hat.\r\r"
        "Einige Möglichkeiten:\r\r -- Mehr Geld gewinnen\r -- Geld vom Automaten abheben\r -- Eine neue Sitzung beginnen"},
       {"Vous ne pouvez pas décocher cette case car ", P, " a actuellement une bankroll négative.\r\r"
        "Quelques options:\r\r -- Gagner plus d'argent\r -- Retirer de l'argent au distributeur\r -- Commencer une nouvelle session"},
       {"Bu kutunun isaretini kaldiramazsiniz çünkü ", P, "'nun su anda negatif bir bankasi var.\r\r"
        "Bazi seçenekler:\r\r -- Biraz daha para kazanin\r -- ATM'den para çekin\r -- Yeni bir oturum baslatin"},
       En}}, &kBankroll},
{28, {{{"You can't uncheck this box because ", P, "'s current bets exceed current bankroll.\r\r"
        "Some options:\r\r -- Reduce the amount of current bets\r -- Win some more money\r"
        " -- Withdraw some money from the ATM\r -- Start a new session"},
       {"No puede desmarcar esta casilla porque las apuestas de ", P, " superan su bankroll.\r\r"
        "Algunas opciones:\r\r -- Reducir las apuestas actuales\r -- Ganar más dinero\r"
        " -- Retirar dinero del cajero\r -- Empezar una nueva sesión"},
       {"Sie können dieses Kästchen nicht abwählen, weil die Wetten von ", P, " die Bankroll übersteigen.\r\r"
        "Einige Möglichkeiten:\r\r -- Die laufenden Wetten verringern\r -- Mehr Geld gewinnen\r"
        " -- Geld vom Automaten abheben\r -- Eine neue Sitzung beginnen"},
       {"Vous ne pouvez pas décocher cette case car ", P, " a actuellement une bankroll négative.\r\r"
        "Quelques options:\r\r -- Réduire les paris en cours\r -- Gagner plus d'argent\r"
        " -- Retirer de l'argent au distributeur\r -- Commencer une nouvelle session"},
       {"Bu kutunun isaretini kaldiramazsiniz çünkü ", P, "'nun su anda negatif bir bankasi var.\r\r"
        "Bazi seçenekler:\r\r -- Mevcut bahisleri azaltin\r -- Biraz daha para kazanin\r"
        " -- ATM'den para çekin\r -- Yeni bir oturum baslatin"},
       En}}, &kBankroll},
{29, {{{"There are currently one or more ", M, " bets which will be removed and returned to your rail if you continue with this operation.\r\r"
        "Would you like to continue?"},
       {"Hay una o más apuestas ", M, " que se quitarán y volverán a su baranda si continúa con esta operación.\r\r"
        "¿Desea continuar?"},
       {"Derzeit gibt es eine oder mehrere ", M, "-Wetten, die entfernt werden, wenn Sie diesen Vorgang fortsetzen.\r\r"
        "Willst du weiter machen?"},
       {"Il y a un ou plusieurs paris ", M, " qui seront retirés et rendus à votre rail si vous continuez.\r\r"
        "Voulez-vous continuer?"},
       {"Bu isleme devam ederseniz kaldirilip kenariniza geri verilecek bir veya daha fazla ", M, " bahsi var.\r\r"
        "Devam etmek ister misiniz?"},
       {"Ci sono una o più scommesse ", M, " che saranno tolte e restituite al tuo bordo se continui.\r\r"
        "Vuoi continuare?"}}}, &kRemoveBets},
{31, {{{"You're not allowed to change this setting at this time because one or more players doesn't have enough bankroll remaining to "
        "pay the added up-front vig that would be required.\r\r"
        "This can be remedied by doing one or more of the following:\r\r"
        " -- Make a withdrawal from the ATM\r -- Reduce the amount on current bets\r -- Check \"Allow negative bankroll\""},
       {"No puede cambiar este ajuste ahora porque uno o más jugadores no tienen bankroll suficiente para "
        "pagar el vig anticipado que se requeriría.\r\r"
        "Puede remediarlo haciendo una o más de las siguientes cosas:\r\r"
        " -- Retirar dinero del cajero\r -- Reducir las apuestas actuales\r -- Marcar \"Permitir fondos negativos\""},
       {"Sie dürfen diese Einstellung jetzt nicht ändern, weil ein oder mehrere Spieler nicht genug Bankroll haben, um "
        "die nötige zusätzliche Vorab-Kommission zu zahlen.\r\r"
        "Abhilfe schafft eines oder mehreres davon:\r\r"
        " -- Geld vom Automaten abheben\r -- Die laufenden Wetten verringern\r -- \"Negative Bankroll zulassen\" ankreuzen"},
       {"Vous ne pouvez pas changer ce réglage maintenant car un ou plusieurs joueurs n'ont pas assez de bankroll pour "
        "payer la commission anticipée qui serait exigée.\r\r"
        "Vous pouvez y remédier en faisant une ou plusieurs des choses suivantes:\r\r"
        " -- Retirer de l'argent au distributeur\r -- Réduire les paris en cours\r -- Cocher \"Autoriser les fonds négatifs\""},
       {"Bu ayari simdi degistiremezsiniz, çünkü bir veya daha fazla oyuncunun gereken ek pesin "
        "komisyonu ödeyecek kadar parasi yok.\r\r"
        "Asagidakilerden birini veya birkaçini yaparak düzeltebilirsiniz:\r\r"
        " -- ATM'den para çekin\r -- Mevcut bahisleri azaltin\r -- \"Negatif bakiyeye izin ver\" seçenegini isaretleyin"},
       {"Non puoi cambiare questa impostazione ora perché uno o più giocatori non hanno bankroll sufficiente per "
        "pagare la commissione anticipata che sarebbe richiesta.\r\r"
        "Puoi rimediare facendo una o più delle seguenti cose:\r\r"
        " -- Preleva dal bancomat\r -- Riduci le scommesse in corso\r -- Seleziona \"Consenti bankroll negativo\""}}}},
{33, {{{"These probabilities have not been saved.\r\rDo you want to save them now?"},
       {"Estas probabilidades no se han guardado.\r\r¿Desea guardarlas ahora?"},
       {"Diese Wahrscheinlichkeiten wurden nicht gespeichert.\r\rMöchten Sie sie jetzt speichern?"},
       {"Ces probabilités n'ont pas été enregistrées.\r\rVoulez-vous les enregistrer maintenant?"},
       {"Bu olasiliklar kaydedilmedi.\r\rSimdi kaydetmek ister misiniz?"},
       {"Queste probabilità non sono state salvate.\r\rVuoi salvarle ora?"}}}, &kSaveProbabilities},
{34, {{{"untitled"}, {"sin título"}, {"ohne titel"}, {"sans titre"}, {"basliksiz"}, {"senza titolo"}}}},
{35, {{{"Open Probability File"}, {"Abrir Archivo de Probabilidad"}, {"Öffnen Wahrscheinlichkeits Datei"},
       {"Fichier de Probabilité Ouvert"}, {"Olasilik Dosyasini Aç"}, {"Apri File Probabilità"}}}},
{36, {{{"An error has occurred which prevents printing."},
       {"Se ha producido un error que impide la impresión."},
       {"Es ist ein Fehler aufgetreten, der das Drucken verhindert."},
       {"Une erreur s'est produite qui empêche l'impression."},
       {"Yazdirmayi önleyen bir hata olustu."},
       {"Si è verificato un errore che impedisce la stampa."}}}},
{37, {{{"Do you want to restore all checks to their original Marlowen values?"},
       {"¿Desea devolver todos los cheques a sus valores originales de Marlowen?"},
       {"Möchten Sie alle Schecks auf ihre ursprünglichen Marlowen-Werte zurücksetzen?"},
       {"Voulez-vous rendre à tous les chèques leurs valeurs d'origine de Marlowen?"},
       {"Tüm çekleri özgün Marlowen degerlerine döndürmek ister misiniz?"},
       {"Vuoi riportare tutte le chèques ai valori originali di Marlowen?"}}}, &kRestoreDenominations},
{38, {{{"Do you want to restore all payoffs to their original Marlowen values?"},
       {"¿Desea devolver todos los pagos a sus valores originales de Marlowen?"},
       {"Möchten Sie alle Auszahlungen auf ihre ursprünglichen Marlowen-Werte zurücksetzen?"},
       {"Voulez-vous rendre à tous les gains leurs valeurs d'origine de Marlowen?"},
       {"Tüm getirileri özgün Marlowen degerlerine döndürmek ister misiniz?"},
       {"Vuoi riportare tutti i pagamenti ai valori originali di Marlowen?"}}}, &kRestorePayoffs},
{40, {{{"RNG #", R, " has now been seeded."},
       {"RNG #", R, " ya ha sido sembrado."},
       {"RNG #", R, " wurde jetzt gesetzt."},
       {"Le RNG n ° ", R, " a maintenant été semé."},
       {"RNG #", R, " simdi tohumlandi."},
       {"L'RNG #", R, " è stato ora seminato."}}}, &kRng},
{42, {{{"Unfortunately, RNG #", M, " is currently unavailable."},
       {"Lamentablemente, RNG #", M, " no está disponible ahora."},
       {"Leider ist RNG #", M, " zur Zeit nicht verfügbar."},
       {"Malheureusement, le RNG #", M, " n'est pas disponible actuellement."},
       {"Maalesef RNG #", M, " su anda kullanilamiyor."},
       {"Purtroppo l'RNG #", M, " non è al momento disponibile."}}}, &kRng},
{157, {{{"Active"}, {"Activo"}, {"Aktiv"}, {"Actif"}, {"Aktif"}, {"Attivo"}}}},
{158, {{{"Inactive"}, {"Inactivo"}, {"Inaktiv"}, {"Inactif"}, {"Etkisiz"}, {"Non attivo"}}}},
};
// clang-format on

#undef MIN_DE
#undef MIN_FR
#undef MIN_TR
#undef MIN_ES
#undef PROP_ES

// Checks the order the lookup depends on. Being constexpr, it can run during compilation, so it
// costs nothing when the program runs.
constexpr bool Sorted() {
    // Starting at 1 gives each row a predecessor to compare with. The test uses >=, so a repeated
    // number fails as well as a misplaced one: 4 followed by 4 is rejected just like 5 followed by
    // 4, while a gap such as 42 followed by 157 passes.
    for (std::size_t i = 1; i < std::size(kRows); ++i)
        if (kRows[i - 1].number >= kRows[i].number) return false;
    return true;
}
// A row added out of order, or a number used twice, stops the build here. Without this, a
// misplaced row could be missed by the binary search and its text would silently come back empty.
static_assert(Sorted(), "rows are looked up by number");

// Turns a cell's tag into text, reading the shared state at the moment of the call. The result is
// a separate string, so later changes to MsgText, the seat or the generator do not alter a message
// already built.
std::string InsertedValue(Insert insert) {
    switch (insert) {
        case Insert::MsgText:
            return MsgText;
        case Insert::BankrollSeatName:
            // The seat is tested against 0 and kSeats before it is used as an index, since an
            // index outside the array would be undefined behaviour. With no valid seat the name is
            // empty and the message is still built, with nothing between its two literals.
            return BankrollPageSeat >= 0 && BankrollPageSeat < kSeats ? PlayerName[BankrollPageSeat]
                                                                      : std::string();
        case Insert::Rng:
            // The number goes in as plain decimal digits. With RngKind 3, English row 40 reads
            // "RNG #3 has now been seeded."
            return std::to_string(RngKind);
        case Insert::None:
            break;
    }
    // None arrives here through its break. The empty result lets ConfigureText join the three
    // parts in one expression, with no special case for cells without an insert.
    return {};
}

}  // namespace

// Builds text `number` in the current interface language, and for a titled row also sets MsgTitle.
// State used by the row's insert must be set before the call. An empty result means the language
// is out of range or the number has no row, and MsgTitle is then unchanged. If two titled rows are
// fetched in succession, the second title replaces the first, so show a message before fetching
// the next.
std::string ConfigureText(std::int32_t number) {
    // Read once, so the range check, the cell and the title all work from the same value.
    const std::int32_t language = UiLanguage;
    // An unknown language gives an empty text here and not the English one. The check has to come
    // before the casts below, where a negative value would turn into a huge index.
    if (language < 0 || language >= kLanguageCount) return {};
    // Finds the first row whose number is not less than the one asked for, which is not
    // necessarily a match. Asking for 3 stops at row 4, and asking for 200 runs to the end of the
    // table.
    const Row* row = std::lower_bound(std::begin(kRows), std::end(kRows), number,
                                      [](const Row& r, std::int32_t n) { return r.number < n; });
    // The end test must come first, because the end pointer may not be dereferenced. The second
    // test rejects numbers that fall in a gap: for 3 the search stops at row 4, 4 differs from 3,
    // and the result is empty.
    if (row == std::end(kRows) || row->number != number) return {};
    const TextCell* cell = &row->cells[static_cast<std::size_t>(language)];
    // The whole cell is replaced, so the insert and the closing literal come from English too. For
    // Italian row 14, which is En, the MsgText value lands between the English halves.
    if (cell->before == nullptr) cell = &row->cells[0];
    std::string text = std::string(cell->before) + InsertedValue(cell->insert) + cell->after;
    // The title is chosen by the interface language even when the body has just fallen back to
    // English. An untitled row leaves the previous MsgTitle standing, so a caller that shows such
    // a row in a titled box has to set the title itself.
    if (row->title) MsgTitle = (*row->title)[static_cast<std::size_t>(language)];
    return text;
}

}  // namespace marlowen
