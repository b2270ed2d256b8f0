// The texts are kept as the window has always shown them, word for word; only two
// typing errors of earlier versions are put right.
#include "rollfiles/messages.h"

#include <cstddef>
#include <iterator>

namespace marlowen {
namespace {

// "\x01" in message 8 stands for the roll count the caller gives.
// clang-format off
const char* const kMessages[27][6] = {
    // 1
    {"Pop-up Roll File", "Archivo de Dados Emergente", "Popup-W\xC3\xBCrfel-Datei", "Fichier de d\xC3\xA9s Pop-up", "A\xC3\xA7ilir zar Dosyasi", "File di Dadi Pop-up"},
    // 2
    {"Would you like to close the pop-up roll file?", "\xC2\xBFLe gustar\xC3\xAD" "a cerrar el archivo de dados emergente?", "M\xC3\xB6" "chten Sie die Popup-W\xC3\xBCrfeldatei schlie\xC3\x9F" "en?", "Souhaitez-vous fermer le fichier de d\xC3\xA9s contextuel?", "A\xC3\xA7ilir zar dosyasini kapatmak ister misiniz?", "Vuoi chiudere il file dei dadi pop-up?"},
    // 3
    {"Print Dice Rolls", "Imprimir Rollos de Dados", "Drucken W\xC3\xBCrfelrollen", "Imprimer des Rouleaux de D\xC3\xA9s", "Zarlari Yazdir", "Stampa Rotoli di Dadi"},
    // 4
    {"Would you like to print all rolls?\r\rIf not, then only selected rolls will be printed.", "\xC2\xBFLe gustar\xC3\xAD" "a imprimir todos los rollos?\r\rDe lo contrario, solo se imprimir\xC3\xA1n los rollos seleccionados.", "M\xC3\xB6" "chten sie alle rollen drucken?\r\rWenn nicht, werden nur ausgew\xC3\xA4hlte Rollen gedruckt.", "Souhaitez-vous imprimer tous les rouleaux?\r\rSinon, seuls les rouleaux s\xC3\xA9lectionn\xC3\xA9s seront imprim\xC3\xA9s.", "T\xC3\xBCm rulolari yazdirmak ister misiniz?\r\rDegilse, yalnizca se\xC3\xA7ilen rulolar yazdirilacaktir.", "Vorresti stampare tutti i rotoli?\r\rIn caso contrario, verranno stampati solo i rotoli selezionati."},
    // 5
    {"There are no dice rolls to print.", "No hay rollos de dados para imprimir.", "Es gibt keine w\xC3\xBCrfelw\xC3\xBCrfe zum drucken.", "Il n'y a pas de rouleaux de d\xC3\xA9s \xC3\xA0 imprimer.", "Yazdirmak i\xC3\xA7in zar rulosu yok.", "Non ci sono lanci di dadi da stampare."},
    // 6
    {"You must include one or more pieces of dice roll information in your output format, such as:\r\r    Roll#, Die1, Die2, or Total", "Debe incluir una o m\xC3\xA1s piezas de informaci\xC3\xB3n de la tirada de dados en su formato de salida, como por ejemplo:\r\r    Roll#, Die1, Die2, o Total", "Sie m\xC3\xBCssen eine oder mehrere W\xC3\xBCrfelwurfinformationen in Ihr Ausgabeformat aufnehmen, z.\r\r    Roll#, Die1, Die2, oder Total", "Vous devez inclure une ou plusieurs informations sur le jet de d\xC3\xA9s dans votre format de sortie, telles que:\r\r    Roll#, Die1, Die2, ou Total", "\xC3\x87ikti formatiniza bir veya daha fazla zar atma bilgisi eklemelisiniz, \xC3\xB6rnegin:\r\r    Roll#, Die1, Die2, veya Total", "\xC3\x88 necessario includere una o pi\xC3\xB9 informazioni sul lancio di dadi nel formato di output, ad esempio:\r\r    Roll#, Die1, Die2, o Total"},
    // 7
    {"The rolls you've selected do not begin with roll #1.  Would you like to renumber them in the output starting with #1?", "Los rollos que ha seleccionado no comienzan con el rollo # 1. \xC2\xBFLe gustar\xC3\xAD" "a volver a numerarlos en la salida comenzando con el n. \xC2\xB0 1?", "Die von Ihnen ausgew\xC3\xA4hlten Rollen beginnen nicht mit Rolle 1. M\xC3\xB6" "chten Sie sie in der Ausgabe beginnend mit # 1 neu nummerieren?", "Les rouleaux que vous avez s\xC3\xA9lectionn\xC3\xA9s ne commencent pas par le rouleau n \xC2\xB0 1. Souhaitez-vous les renum\xC3\xA9roter dans la sortie en commen\xC3\xA7" "ant par # 1?", "Se\xC3\xA7tiginiz rulolar 1 numarali rulo ile baslamiyor. Bunlari \xC3\xA7iktida # 1'den baslayarak yeniden numaralandirmak ister misiniz?", "I rotoli che hai selezionato non iniziano con il rotolo n. 1. Vorresti rinumerarli nell'output che inizia con # 1?"},
    // 8
    {"Number of rolls to be printed: \x01\r\rBased on the options you've selected, this should result in ", "N\xC3\xBAmero de rollos a imprimir: \x01\r\rSeg\xC3\xBAn las opciones que ha seleccionado, esto deber\xC3\xAD" "a resultar en ", "Anzahl der zu druckenden rollen: \x01\r\rBasierend auf den von Ihnen ausgew\xC3\xA4hlten Optionen sollte dies Folgendes ergeben ", "Nombre de rouleaux \xC3\xA0 imprimer: \x01\r\rEn fonction des options que vous avez s\xC3\xA9lectionn\xC3\xA9" "es, cela devrait entra\xC3\xAEner ", "Basilacak rulo sayisi: \x01\r\rSe\xC3\xA7tiginiz se\xC3\xA7" "eneklere bagli olarak, bu sonu\xC3\xA7la sonu\xC3\xA7lanmalidir ", "Numero di rotoli da stampare: \x01\r\rIn base alle opzioni selezionate, dovrebbe risultare "},
    // 9
    {" page(s).", " p\xC3\xA1gina(s)", " seite(n)", " page(s)", " sayfa(lar)", " pagina(e)"},
    // 10
    {"An error has occurred which prevents printing.\rPlease check printer status.", "Ha ocurrido un error que impide la impresi\xC3\xB3n.", "Es ist ein Fehler aufgetreten, der das Drucken verhindert.", "Une erreur s'est produite qui emp\xC3\xAA" "che l'impression.", "Yazdirmayi engelleyen bir hata olustu.", "Si \xC3\xA8 verificato un errore che impedisce la stampa."},
    // 11
    {"You need to open a file first.", "Primero debe abrir un archivo.", "Sie m\xC3\xBCssen zuerst eine datei \xC3\xB6" "ffnen.", "Vous devez d'abord ouvrir un fichier.", "\xC3\x96nce bir dosya a\xC3\xA7malisin.", "Devi prima aprire un file."},
    // 12
    {"Dice Roll Files", "Archivos de Rollo de Dados", "W\xC3\xBCrfel Roll Dateien", "Fichiers de Jet de D\xC3\xA9s", "Zar Rulo Dosyalari", "Files di Dadi"},
    // 13
    {"Copy To Dice Roll File", "Copiar a Archivo de Rollo de Dados", "In W\xC3\xBCrfelrolle Kopieren", "Copier Dans le Fichier de Jet de D\xC3\xA9s", "Zar Rulo Dosyasina Kopyala", "Copia nel File del Rotolo di Dadi"},
    // 14
    {"Roll files", "Archivos de dados", "W\xC3\xBCrfel Dateien", "Fichiers de d\xC3\xA9s", "Zar dosyalari", "File di dadi"},
    // 15
    {"Copy Dice Rolls To Text File", "Copiar Rollos de Dados en un Archivo de Texto", "W\xC3\xBCrfelw\xC3\xBCrfe in Textdatei kopieren", "Copier les Lancers de D\xC3\xA9s Dans un Fichier Texte", "Zar Rulolarini Metin Dosyasina Kopyala", "Copia i Rotoli dei Dadi in un File di Testo"},
    // 16
    {"This file is already open as a pop-up roll file.\r\rWould you like to close it as a pop-up roll file and reopen it normally?", "Este archivo ya est\xC3\xA1 abierto como un archivo de rollo emergente.\r\r\xC2\xBFLe gustar\xC3\xAD" "a cerrarlo como un archivo emergente y volver a abrirlo normalmente?", "Diese Datei ist bereits als Popup-Roll-Datei ge\xC3\xB6" "ffnet.\r\rM\xC3\xB6" "chten Sie es als Popup-Roll-Datei schlie\xC3\x9F" "en und normal wieder \xC3\xB6" "ffnen?", "Ce fichier est d\xC3\xA9j\xC3\xA0 ouvert en tant que fichier d\xC3\xA9roulant contextuel.\r\rSouhaitez-vous le fermer en tant que fichier d\xC3\xA9roulant contextuel et le rouvrir normalement?", "Bu dosya zaten bir a\xC3\xA7ilir rulo dosyasi olarak a\xC3\xA7ik.\r\rA\xC3\xA7ilir rulo dosyasi olarak kapatip normal sekilde yeniden a\xC3\xA7mak ister misiniz?", "Questo file \xC3\xA8 gi\xC3\xA0 aperto come file roll pop-up.\r\rVuoi chiuderlo come file roll pop-up e riaprirlo normalmente?"},
    // 17
    {"Open Dice Roll File or Enter Name For A New File", "Abra el Archivo de Dados o Ingrese el Nombre para un Archivo Nuevo", "\xC3\x96" "ffnen Sie die W\xC3\xBCrfeldatei oder Geben Sie den Namen f\xC3\xBCr Eine Neue Datei Ein", "Ouvrez le Fichier de D\xC3\xA9s ou Entrez le Nom d'un Nouveau Fichier", "Zar Dosyasini A\xC3\xA7in veya Yeni Bir Dosya I\xC3\xA7in Ad Girin", "Apri File dei Dadi o Inserisci il Nome per un Nuovo File"},
    // 18
    {"Open Pop-up Roll File", "Abra el Archivo de Dados Emergente", "\xC3\x96" "ffnen Sie die Popup-W\xC3\xBCrfeldatei", "Ouvrez le Fichier de D\xC3\xA9s Pop-up", "A\xC3\xA7ilir Zar Dosyasini A\xC3\xA7", "Aprire File di Dadi Pop-up"},
    // 19
    {"Paste From Dice Roll File", "Pegar Desde Archivo de Dados", "Aus W\xC3\xBCrfeldatei einf\xC3\xBCgen", "Coller \xC3\xA0 Partir du Fichier de D\xC3\xA9s", "Zar Dosyasindan Yapistir", "Incolla dal File dei Dadi"},
    // 20
    {"Paste From Ascii/Text File", "Pegar Desde Archivo Ascii / Text", "Einf\xC3\xBCgen aus ASCII / Textdatei", "Coller \xC3\xA0 Partir d'un Fichier Ascii / Texte", "Ascii / Metin Dosyasindan Yapistir", "Incolla da Ascii / File di Testo"},
    // 21
    {"You can't use this file as a pop-up roll file because it's already opened as normal dice roll file.\r\rWould you like to close it and reopen it as a pop-up roll file?", "No puede usar este archivo como un archivo desplegable emergente porque ya est\xC3\xA1 abierto como un archivo de dados normal.\r\r\xC2\xBFLe gustar\xC3\xAD" "a cerrarlo y volver a abrirlo como un archivo de dados emergente?", "Sie k\xC3\xB6nnen diese Datei nicht als Popup-Roll-Datei verwenden, da sie bereits als normale W\xC3\xBCrfeldatei ge\xC3\xB6" "ffnet ist.\r\rM\xC3\xB6" "chten Sie es schlie\xC3\x9F" "en und als Popup-W\xC3\xBCrfeldatei wieder \xC3\xB6" "ffnen?", "Vous ne pouvez pas utiliser ce fichier en tant que fichier d\xC3\xA9roulant pop-up car il est d\xC3\xA9j\xC3\xA0 ouvert en tant que fichier de d\xC3\xA9s normal.\r\rSouhaitez-vous le fermer et le rouvrir en tant que fichier de d\xC3\xA9s contextuel?", "Bu dosyayi a\xC3\xA7ilir rulo dosyasi olarak kullanamazsiniz \xC3\xA7\xC3\xBCnk\xC3\xBC zaten normal zar dosyasi olarak a\xC3\xA7ilmistir.\r\rKapatip a\xC3\xA7ilir zar dosyasi olarak yeniden a\xC3\xA7mak ister misiniz?", "Non puoi usare questo file come file roll pop-up perch\xC3\xA9 \xC3\xA8 gi\xC3\xA0 aperto come normale file di dadi.\r\rVuoi chiuderlo e riaprirlo come file di dadi pop-up?"},
    // 22
    {"Rolls displayed here can't be played while a pop-up roll file is open.\r\rWould you like to close the pop-up roll file?", "Las tiradas que se muestran aqu\xC3\xAD no se pueden jugar mientras un archivo de dados emergente est\xC3\xA1 abierto.\r\r\xC2\xBFLe gustar\xC3\xAD" "a cerrar el archivo de dados emergente?", "Die hier angezeigten W\xC3\xBCrfe k\xC3\xB6nnen nicht gespielt werden, solange eine Popup-W\xC3\xBCrfeldatei ge\xC3\xB6" "ffnet ist.\r\rM\xC3\xB6" "chten Sie die Popup-W\xC3\xBCrfeldatei schlie\xC3\x9F" "en?", "Les jets affich\xC3\xA9s ici ne peuvent pas \xC3\xAAtre jou\xC3\xA9s lorsqu'un fichier pop-up est ouvert.\r\rSouhaitez-vous fermer le fichier de d\xC3\xA9s pop-up?", "Bir a\xC3\xA7ilir zar dosyasi a\xC3\xA7ikken burada g\xC3\xB6r\xC3\xBCnt\xC3\xBClenen zarlar oynatilamaz.\r\rA\xC3\xA7ilir zar dosyasini kapatmak ister misiniz?", "I tiri visualizzati qui non possono essere giocati mentre \xC3\xA8 aperto un file di dadi pop-up.\r\rVuoi chiudere il file dei dadi pop-up?"},
    // 23
    {"There are no rolls to play.", "No hay rollos para jugar.", "Es gibt keine Rollen zu spielen.", "Il n'y a pas de rouleaux \xC3\xA0 jouer.", "Oynanacak rulo yok.", "Non ci sono rotoli da giocare."},
    // 24
    {" columns", " columnas", " s\xC3\xA4ulen", " colonnes", " s\xC3\xBCtunlar", " colonne"},
    // 25
    {"This file contains data which will be lost if you use it as a pop-up roll file.\r\rWould you like to continue?", "Este archivo contiene datos que se perder\xC3\xA1n si lo usa como un archivo de dados emergente.\r\r\xC2\xBFTe gustaria continuar?", "Diese Datei enth\xC3\xA4lt Daten, die verloren gehen, wenn Sie sie als Popup-W\xC3\xBCrfeldatei verwenden.\r\rM\xC3\xB6" "chten Sie fortfahren?", "Ce fichier contient des donn\xC3\xA9" "es qui seront perdues si vous l'utilisez comme fichier de d\xC3\xA9s pop-up.\r\rVoulez-vous continuer?", "Bu dosya, onu bir a\xC3\xA7ilir zar dosyasi olarak kullanirsaniz kaybolacak verileri i\xC3\xA7" "erir.\r\rDevam etmek ister misin?", "Questo file contiene dati che andranno persi se lo utilizzi come file di dadi pop-up.\r\rVuoi continuare?"},
    // 26
    {"xx", "xx", "xx", "xx", "xx", "xx"},
    // 27
    {"Would you like to print rolls:\rleft to right then top to bottom?\r\rIf not, then rolls will be printed:\rtop to bottom then left to right.", "\xC2\xBFLe gustar\xC3\xAD" "a imprimir los rollos:\rde izquierda a derecha y luego de arriba abajo?\r\rSi no, los rollos se imprimir\xC3\xA1n:\rde arriba abajo y luego de izquierda a derecha.", "M\xC3\xB6" "chten Sie die Rollen so drucken:\rvon links nach rechts, dann von oben nach unten?\r\rWenn nicht, werden die Rollen so gedruckt:\rvon oben nach unten, dann von links nach rechts.", "Souhaitez-vous imprimer les rouleaux:\rde gauche \xC3\xA0 droite puis de haut en bas?\r\rSinon, les rouleaux seront imprim\xC3\xA9s:\rde haut en bas puis de gauche \xC3\xA0 droite.", "Rulolari su sekilde yazdirmak ister misiniz:\rsoldan saga, sonra yukaridan asagiya?\r\rDegilse, rulolar su sekilde yazdirilacaktir:\ryukaridan asagiya, sonra soldan saga.", "Vorresti stampare i rotoli:\rda sinistra a destra poi dall'alto in basso?\r\rIn caso contrario, i rotoli verranno stampati:\rdall'alto in basso poi da sinistra a destra."},
};
// clang-format on

struct CaptionRow {
    // The key that DiceRollFilesCaption compares and DiceRollFilesCaptionName returns. It has to
    // match letter for letter, and where a name carries an index, as in "mnuFontSize(2)", the
    // parentheses and digit are part of the key. Names are unique in the table and should stay so,
    // because the search stops at the first match and a second row with the same name would never
    // be reached.
    const char* name;
    // One text per language, in the same order as the columns of kMessages: English, Spanish,
    // German, French, Turkish, Italian. Accented letters are UTF-8 bytes written as hex escapes. A
    // literal is split where the next letter is itself a hex digit, as in "Schlie\xC3\x9F" "en",
    // since the escape would otherwise swallow the "e". Each row needs all six texts: a missing
    // one would be a null pointer, from which no std::string may be built. A further language
    // means widening both tables and both language checks.
    const char* text[6];
};

// clang-format off
const CaptionRow kCaptions[] = {
    {"mnuFile", {"&File", "Ar&chivo", "&Datei", "&Fil", "&Dosya", "&File"}},
    {"mnuNewOpen", {"&New/Open ...", "&Nuevo/Abrir ...", "&Neu/\xC3\x96" "ffnen ...", "&Nouveau/Ouvrir ...", "&Yeni/A\xC3\xA7 ...", "&Nuovo/Apri ..."}},
    {"mnuPopup", {"New/Open pop-up ...", "Nuevo/Abrir emergente ...", "Neu/\xC3\x96" "ffnen Popup ...", "Nouveau/Ouvrir pop-up ...", "Yeni/A\xC3\xA7 a\xC3\xA7ilir ...", "Nuovo/Apri pop-up ..."}},
    {"mnuClose", {"&Close", "&Cerrar", "&Schlie\xC3\x9F" "en", "&Fermer", "&Kapat", "&Chiudi"}},
    {"mnuEdit", {"&Edit", "&Editar", "&Editieren", "&Modifier", "D\xC3\xBC&zenle", "&Modificare"}},
    {"mnuCut", {"C&ut", "Cor&tar", "&Ausschneiden", "Co&uper", "&Kes", "&Taglia"}},
    {"mnuCopy", {"&Copy", "&Copiar", "&Kopieren", "&Copier", "K&opyala", "&Copia"}},
    {"mnuPaste", {"&Paste", "&Pegar", "&Einf\xC3\xBCgen", "C&oller", "&Yapistir", "&Incolla"}},
    {"mnuDelete", {"&Delete", "&Borrar", "&L\xC3\xB6schen", "&Supprimer", "&Sil", "&Elimina"}},
    {"mnuSelectAll", {"&Select All", "&Seleccionar todo", "Alles &markieren", "Tout &s\xC3\xA9lectionner", "&T\xC3\xBCm\xC3\xBCn\xC3\xBC se\xC3\xA7", "&Seleziona tutto"}},
    {"mnuCopyTo", {"C&opy To", "C&opiar a", "K&opieren nach", "Copier &vers", "Kopyala &hedef", "C&opia in"}},
    {"mnuCopyToRollFile", {"&Roll file ...", "Archivo de &dados ...", "&W\xC3\xBCrfeldatei ...", "Fichier de &d\xC3\xA9s ...", "&Zar dosyasi ...", "File di &dadi ..."}},
    {"mnuCopyToTextFile", {"&Text file ...", "Archivo de &texto ...", "&Textdatei ...", "Fichier &texte ...", "&Metin dosyasi ...", "File di &testo ..."}},
    {"mnuPasteFrom", {"P&aste From", "Peg&ar desde", "Einf\xC3\xBCgen &aus", "Coller &depuis", "Y&apistir kaynak", "Incoll&a da"}},
    {"mnuPasteFromRollFile", {"&Roll file ...", "Archivo de &dados ...", "&W\xC3\xBCrfeldatei ...", "Fichier de &d\xC3\xA9s ...", "&Zar dosyasi ...", "File di &dadi ..."}},
    {"mnuPasteFromTextFile", {"&Text file ...", "Archivo de &texto ...", "&Textdatei ...", "Fichier &texte ...", "&Metin dosyasi ...", "File di &testo ..."}},
    {"mnuDisplay", {"&Display", "&Monitor", "A&nzeige", "Affi&chage", "&G\xC3\xB6r\xC3\xBCnt\xC3\xBCle", "&Display"}},
    {"mnuBasic", {"&Basic", "&B\xC3\xA1sico", "&Basic", "&Simple", "&Temel", "&Base"}},
    {"mnuMultiColumn", {"&Multi-column", "&Varias columnas", "&Mehrspaltig", "&Multi-colonnes", "&\xC3\x87ok s\xC3\xBCtunlu", "&Multi-colonna"}},
    {"mnuDisplayRollNums", {"&Roll numbers", "N\xC3\xBAmeros de &tirada", "&Wurfnummern", "Num\xC3\xA9ros de &jet", "&Atis numaralari", "Numeri dei &lanci"}},
    {"mnuDisplayIndividualDice", {"&Individual dice", "Dados &individuales", "&Einzelne W\xC3\xBCrfel", "D\xC3\xA9s &individuels", "&Tek tek zarlar", "Dadi &singoli"}},
    {"mnuDisplayDiceTotal", {"Dice &totals", "&Totales de dados", "W\xC3\xBCrfel&summen", "&Totaux des d\xC3\xA9s", "Zar &toplamlari", "&Totali dei dadi"}},
    {"mnuHideNextRolls", {"&Hide next rolls", "&Ocultar pr\xC3\xB3ximas tiradas", "N\xC3\xA4" "chste W\xC3\xBCrfe &verbergen", "&Masquer les jets suivants", "Sonraki atislari &gizle", "&Nascondi i prossimi lanci"}},
    {"mnuRollListFont", {"&Font", "&Fuente", "&Schrift", "&Police", "&Yazi tipi", "&Carattere"}},
    {"mnuFontSize(0)", {"&Smaller	Ctrl -", "M\xC3\xA1s &peque\xC3\xB1o	Ctrl -", "&Kleiner	Ctrl -", "&Petits	Ctrl -", "&Daha k\xC3\xBC\xC3\xA7\xC3\xBCk	Ctrl -", "&Pi\xC3\xB9 piccoli	Ctrl -"}},
    {"mnuFontSize(1)", {"&Normal	Ctrl 0", "&Normal	Ctrl 0", "&Normal	Ctrl 0", "&Normal	Ctrl 0", "&Normal	Ctrl 0", "&Normale	Ctrl 0"}},
    {"mnuFontSize(2)", {"&Larger	Ctrl +", "M\xC3\xA1s &grande	Ctrl +", "&Gr\xC3\xB6\xC3\x9F" "er	Ctrl +", "&Grandes	Ctrl +", "&B\xC3\xBCy\xC3\xBCk	Ctrl +", "&Pi\xC3\xB9 grandi	Ctrl +"}},
    {"mnuAutoScr", {"Auto-&scroll", "Desplazamiento &autom\xC3\xA1tico", "Auto-&Scrollen", "D\xC3\xA9" "filement &auto", "Otomatik &kaydir", "Scorrimento &automatico"}},
    {"mnuAutoScroll(0)", {"&Off", "&Apagado", "&Aus", "&Arr\xC3\xAAt", "&Kapali", "&Spento"}},
    {"mnuAutoScroll(1)", {"&Top", "A&rriba", "&Oben", "&Haut", "&\xC3\x9Cst", "&Alto"}},
    {"mnuAutoScroll(2)", {"&Mid", "&Medio", "&Mitte", "&Milieu", "&Orta", "&Mid"}},
    {"mnuAutoScroll(3)", {"&Bottom", "A&bajo", "&Unten", "&Bas", "&Alt", "&Basso"}},
    {"mnuHighlight", {"H&ighlight", "&Realce", "&Markieren", "&Souligner", "&Vurgulamak", "&Evidenziare"}},
    {"mnuColors", {"&Colors ...", "&Colores ...", "&Farben ...", "&Couleurs ...", "&Renkler ...", "&Colori ..."}},
    {"mnuClearAll", {"Cl&ear all", "&Borrar todo", "Alle &l\xC3\xB6schen", "&Effacer tout", "T\xC3\xBCm\xC3\xBCn\xC3\xBC t&emizle", "&Cancella tutto"}},
    {"mnuHighliteAll", {"&All", "&Todo", "&Alle", "&Tout", "&T\xC3\xBCm\xC3\xBC", "&Tutti"}},
    {"mnuDiceTotal", {"&Dice total", "Total de &dados", "&W\xC3\xBCrfelsumme", "Total des &d\xC3\xA9s", "&Zar toplami", "Totale dei &dadi"}},
    {"mnuHelp", {"&Help", "Ay&uda", "&Hilfe", "Ai&de", "&Yardim", "&Aiuto"}},
    {"lblTitle(0)", {"Roll #", "Tirada #", "Wurf #", "Jet #", "Atis #", "Lancio #"}},
    {"frameRolls", {"Rolls", "Tiradas", "W\xC3\xBCrfe", "Jets", "Atislar", "Lanci"}},
    {"lblTotalNum", {"Total", "Total", "Total", "Total", "Toplam", "Total"}},
    {"lblSelected", {"Selected", "Seleccionadas", "Ausgew\xC3\xA4hlt", "S\xC3\xA9lectionn\xC3\xA9s", "Se\xC3\xA7ili", "Selezionati"}},
    {"lblLastRoll", {"Last roll was roll #", "La \xC3\xBAltima tirada fue la #", "Letzter Wurf war Wurf #", "Le dernier jet \xC3\xA9tait le #", "Son atis, atis #", "L'ultimo lancio era il #"}},
    {"lblNextRoll", {"Next roll is roll #", "La pr\xC3\xB3xima tirada es la #", "N\xC3\xA4" "chster Wurf ist Wurf #", "Le prochain jet est le #", "Sonraki atis, atis #", "Il prossimo lancio \xC3\xA8 il #"}},
    {"frameRecorder", {"Recorder status during game play", "Estado de la grabadora durante el juego", "Rekorderstatus w\xC3\xA4hrend des Spiels", "\xC3\x89tat de l'enregistreur pendant le jeu", "Oyun sirasinda kaydedici durumu", "Stato del registratore durante il gioco"}},
    {"cmdAltKeys(0)", {"&OFF", "&APAGADO", "&AUS", "&ARR\xC3\x8ATE", "K&APALI", "&SPEGNI"}},
    {"cmdAltKeys(1)", {"&RECORD", "&GRABAR", "&REKORD", "&RECORD", "&KAYIT", "&REGISTRA"}},
    {"cmdAltKeys(2)", {"&PLAY", "&JUEGA", "&ABSPIELEN", "&LECTURE", "&PLAYBACK", "&GIOCARE"}},
    {"frameRecordRolls", {"Record rolls", "Grabar tiradas", "W\xC3\xBCrfe aufzeichnen", "Enregistrer les jets", "Atislari kaydet", "Registra i lanci"}},
    {"cmdRandomNum", {"Ran&dom", "Al a&zar", "&Zufall", "Au &hasard", "&Rastgele", "&Casuale"}},
    {"optInsertRolls(0)", {"&Insert", "&Insertar", "&Einf\xC3\xBCgen", "&Ins\xC3\xA9rer", "&Ekle", "&Inserisci"}},
    {"optInsertRolls(1)", {"Repl&ace", "&Reemplazar", "E&rsetzen", "&Remplacer", "&Degistir", "Sostit&uisci"}},
    {"frameOutput", {"Output options", "Opciones de salida", "Ausgabeoptionen", "Options de sortie", "\xC3\x87ikti se\xC3\xA7" "enekleri", "Opzioni di uscita"}},
    {"lblFormat", {"Format", "Formato", "Format", "Format", "Bi\xC3\xA7im", "Formato"}},
    {"cmdPrint", {"Pri&nt", "Impre&si\xC3\xB3n", "Dr&ucken", "I&mprimer", "&Baski", "S&tampare"}},
    {"lblFontSize", {"Font size", "Tama\xC3\xB1o de fuente", "Schriftgr\xC3\xB6\xC3\x9F" "e", "Taille de police", "Yazi boyutu", "Dimensione carattere"}},
};
// clang-format on

bool InRange(std::int32_t value, std::int32_t low, std::int32_t high) {
    // Both ends are included, and the values are signed, so a negative argument is turned away
    // rather than wrapping to a large index. When `high` is below `low`, nothing is in range. The
    // lookups below rely on this test before they index an array, as the arrays check nothing
    // themselves.
    return value >= low && value <= high;
}

}  // namespace

// Message numbers count from 1, as in the numbered comments of kMessages, while languages count
// from 0. The count arrives as finished text, so any formatting of the number is up to the caller.
// The result is a new string and the table stays unchanged. Line breaks stay single carriage
// returns, which a caller must convert if its output expects another line ending. Message 8 ends
// with a space and message 9 begins with one, so a page count fits between them, but nothing here
// joins the three.
std::string DiceRollFilesMessage(std::int32_t number, std::int32_t language,
                                 const std::string& count) {
    // An empty string is the sign of a bad number or language. It can't be mistaken for a message,
    // because no entry in the table is empty. The limits 27 and 5 are written out here and must
    // follow the dimensions of kMessages: a row added to the table but not to this check could not
    // be fetched, and a limit beyond the table would read outside it.
    if (!InRange(number, 1, 27) || !InRange(language, 0, 5)) return {};
    // The number is shifted to a zero-based row, so message 11 in language 2 is kMessages[10][2],
    // the German request to open a file first. Building a std::string copies the literal, which
    // must not be altered in place, so that the mark can be replaced below. The byte 1 used as the
    // mark does not end a C string, so the text after it is copied too.
    std::string text = kMessages[number - 1][language];
    // The search runs for each message, though only message 8 holds the mark; the others come back
    // as they stand and `count` is ignored. Searching also copes with the mark's place differing
    // by language: it is at offset 31 in the English text and 33 in the German. The byte can't
    // turn up inside an accented letter, because UTF-8 uses only bytes of 0x80 and above for
    // those.
    const std::size_t mark = text.find('\x01');
    // The npos test is needed because replace throws std::out_of_range for a position past the
    // end. One byte makes way for the whole count, whatever its length: "36" gives "Number of
    // rolls to be printed: 36", and an empty count just removes the mark. Only the first mark is
    // filled in, so a text with two of them would need a loop here.
    if (mark != std::string::npos) text.replace(mark, 1, count);
    return text;
}

// Looks a caption up by its name and returns a copy for the language, so "mnuCut" in language 1
// gives "Cor&tar". The ampersands stay in the text; in Windows menus and buttons they mark the
// access key, so a caller that shows the caption elsewhere has to remove them. The font size
// captions also keep the tab before their shortcut.
std::string DiceRollFilesCaption(const std::string& name, std::int32_t language) {
    // The language is checked once, before the search, because the loop uses it directly as an
    // index into the six texts. A language outside 0 to 5 gives an empty string; there is no
    // falling back to English.
    if (!InRange(language, 0, 5)) return {};
    // The rows are not sorted by name, so they are tried one after another from the top. Comparing
    // a std::string with a C string compares the characters, not the addresses, and takes in the
    // whole name: "mnuFontSize" without its index matches none of the three font size rows. The
    // row is taken by reference to avoid copying its seven pointers at each step.
    for (const CaptionRow& row : kCaptions)
        if (name == row.name) return row.text[language];
    // An unknown name ends here with an empty string, not an exception. A bad language gives the
    // same result, so a caller can't tell the two apart from the return value. No caption in the
    // table is empty, so an empty result does mean that nothing was found.
    return {};
}

// Together with DiceRollFilesCaptionName this lets a caller walk the whole table: take each index
// from 0 to the count minus 1, get its name, then pass the name to DiceRollFilesCaption for the
// text in the wanted language.
std::int32_t DiceRollFilesCaptionCount() {
    // The size comes from the array itself, so a row added to kCaptions is counted without a
    // change here, unlike the fixed 27 of the messages. The cast to a signed type keeps the
    // subtraction in DiceRollFilesCaptionName signed.
    return static_cast<std::int32_t>(std::size(kCaptions));
}

// The index counts from 0, unlike the message numbers, and follows the order of the table: 0 gives
// "mnuFile" and 4 gives "mnuEdit". Inserting or moving a row changes the index of those after it,
// so the name, not the index, is the key to keep.
std::string DiceRollFilesCaptionName(std::int32_t index) {
    // The last allowed index is one below the count, since the count itself already lies past the
    // table. Outside these limits the result is empty, which no row uses as its name, so a loop
    // could also stop on it.
    if (!InRange(index, 0, DiceRollFilesCaptionCount() - 1)) return {};
    // The name is copied into a new string exactly as stored, with any index in parentheses, so it
    // can be handed to DiceRollFilesCaption unchanged and finds this same row.
    return kCaptions[index].name;
}

}  // namespace marlowen
