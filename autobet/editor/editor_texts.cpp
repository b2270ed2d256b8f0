/*
 * Holds the script editor's messages and control captions in six languages and hands them out by
 * message number or by control name. Each row lists its texts in the order English, Spanish,
 * German, French, Turkish, Italian, and the language number from 0 to 5 picks the column. Messages
 * follow the current UiLanguage, and two of them also read the editor's selection for their line
 * numbers, while the caption lookups are told the language by their caller. The tables stay
 * unchanged; whatever has to be added to a text is added to a copy. An unknown number, name or
 * language gives an empty string.
 */
#include "autobet/editor/editor_texts.h"

#include <array>

#include "autobet/editor/state.h"
#include "ui/language.h"

namespace marlowen {

namespace {

using Six = std::array<const char*, 6>;

// Messages 1 to 13; 3, 4, 6 and 8 are completed in AutoBetMessage.
const Six kMessages[13] = {
    {"This feature checks to see if your auto-bet script is properly structured, but presently "
     "your script is empty.",
     "Esta función verifica si su script de apuesta automática está estructurado correctamente, "
     "pero actualmente su script está vacío.",
     "Diese Funktion prüft, ob Ihr auto-wette-sript ordnungsgemäß strukturiert ist, Ihr Skript "
     "jedoch derzeit leer ist.",
     "Cette fonctionnalité vérifie si votre script de pari automatique est correctement "
     "structuré, mais actuellement votre script est vide.",
     "Bu özellik, otomatik bahis komutunuzun düzgün bir sekilde yapilandirilip "
     "yapilandirilmadigini kontrol eder, ancak su anda betiginiz bos.",
     "Questa funzione controlla se il tuo script di scommessa automatica è strutturato "
     "correttamente, ma al momento lo script è vuoto."},
    {"Your script is properly structured.", "Su guión está estructurado correctamente.",
     "Ihr Skript ist richtig strukturiert.", "Votre script est correctement structuré.",
     "Komut dosyaniz düzgün bir sekilde yapilandirilmistir.",
     "Il tuo script è strutturato correttamente."},
    {"Auto-bet script error in line ", "Error de secuencia de comandos en la línea ",
     "Auto-wette-skriptfehler in zeile ", "Erreur de script de pari automatique à la ligne ",
     ". satirda otomatik bahis komut dosyasi hatasi",
     "Errore di script di scommessa automatica nella riga "},
    {"Auto-bet script error in lines ", "Error de secuencia de comandos en las líneas ",
     "Auto-wette-skriptfehler in den Zeilen ",
     "Erreur de script de pari automatique dans les lignes ",
     ". satirlarda otomatik bahis komut dosyasi hatasi",
     "Errore di script di scommessa automatica nelle righe da "},
    {"Your current script has not been saved.\r\rDo you want to save it now?",
     "Su secuencia de comandos actual no se ha guardado.\r\r¿Quieres guardarlo ahora?",
     "Ihr aktuelles skript wurde nicht gespeichert.\r\rMöchten sie es jetzt speichern?",
     "Votre script actuel n'a pas été enregistré.\r\rVoulez-vous l'enregistrer maintenant?",
     "Mevcut komut dosyaniz kaydedilmedi.\r\rSimdi kaydetmek ister misin?",
     "Il tuo script attuale non è stato salvato.\r\rVuoi salvarlo adesso?"},
    {"You can't activate or deactivate scripts while auto-betting is processing.",
     "No puede activar scripts mientras se procesan las apuestas automáticas.",
     "Sie können keine skripte aktivieren, während das auto-wetten verarbeitet wird.",
     "Vous ne pouvez pas activer de scripts pendant le traitement des paris automatiques.",
     "Otomatik bahis islenirken komut dosyalarini etkinlestiremezsiniz.",
     "Non puoi attivare gli script durante l'elaborazione delle scommesse automatiche."},
    {"Copy Auto-Bets To File", "Copiar apuestas automáticas al archivo",
     "Kopieren Sie auto-wette in eine Datei", "Copier les paris automatiques dans un fichier",
     "Otomatik Bahisleri Dosyaya Kopyala", "Copia scommesse automatiche su file"},
    {"You can't edit a script while auto-betting is processing.",
     "No puede editar un guión mientras se procesan las apuestas automáticas.",
     "Sie können ein Skript nicht bearbeiten, während das auto-wetten verarbeitet wird.",
     "Vous ne pouvez pas modifier un script pendant le traitement des paris automatiques.",
     "Otomatik bahis islenirken bir komut dosyasini düzenleyemezsiniz.",
     "Non puoi modificare uno script durante l'elaborazione delle scommesse automatiche."},
    {"Open Auto-Bet File", "Abrir archivo de auto-apuesta", "Öffnen sie die auto-wette-datei",
     "Ouvrir le fichier de auto-pari", "Otomatik Bahis Dosyasini Aç",
     "Apri il file di auto-scommessa"},
    {"Paste From Auto-Bet File", "Pegar desde archivo de auto-apuesta",
     "Einfügen aus auto-wettdatei", "Coller à partir du fichier de auto-paris",
     "Otomatik Bahis Dosyasindan Yapistir", "Incolla dal file di auto-scommessa"},
    {"All text has been searched.", "Se ha buscado todo el texto.",
     "Der gesamte Text wurde durchsucht.", "Tout le texte a été recherché.", "Tüm metin arandi.",
     "Tutto il testo è stato cercato."},
    {"Search Results", "Resultados de la Búsqueda", "Suchergebnisse", "Résultats de Recherche",
     "Arama Sonuçlari", "Risultati di Ricerca"},
    {"No players are available to use a script.\r\rPlease enter a player on the game table.",
     "No hay jugadores disponibles para usar un guión.\r\rPor favor ingrese a un jugador en la "
     "mesa de juego.",
     "Es sind keine spieler verfügbar, um ein skript zu verwenden.\r\rBitte geben sie einen "
     "spieler am spieltisch ein.",
     "Aucun joueur n'est disponible pour utiliser un script.\r\rVeuillez inscrire un joueur sur "
     "la table de jeu.",
     "Komut dosyasi kullanabilecek hiçbir oyuncu yok.\r\rLütfen oyun masasina bir oyuncu girin.",
     "Nessun giocatore è disponibile per utilizzare uno script.\r\rInserisci un giocatore sul "
     "tavolo da gioco."},
};

// The joining words of message 4 (" thru " in English).
const Six kThru = {" thru ", " a ", " bis ", " à ", ". ve ", " a "};

}  // namespace

// Messages 3 and 4 name the lines of an error and take them from SelStartY and SelEndY, not from
// parameters. The caller therefore has to set the selection to the faulty lines first, as
// CheckScript does; called earlier, the text would name whatever lines were selected before. The
// other messages don't depend on the selection.
std::string AutoBetMessage(std::int32_t n) {
    const std::int32_t lang = UiLanguage;
    // Both indexes are checked here because neither the plain array nor std::array's operator[]
    // checks them. The rows have six entries, so kLanguageCount must not be larger than six, and
    // the 13 has to change together with the size of kMessages.
    if (lang < 0 || lang >= kLanguageCount || n < 1 || n > 13) return "";
    const auto l = static_cast<std::size_t>(lang);
    // Row 0 is message 1. Callers pass bare numbers, for instance 1 to 4 in CheckScript and 6 in
    // ActivateAll, so a new message belongs at the end of the table: a row put in between would
    // shift the number of each one after it. A bare carriage return is the line break inside these
    // texts, and two of them leave an empty line.
    const std::string text = kMessages[n - 1][l];
    // Both numbers are turned into text on each call, though only messages 3 and 4 use them.
    const std::string s = std::to_string(SelStartY);
    const std::string e = std::to_string(SelEndY);
    switch (n) {
        case 3:
            return lang == 4 ? s + text : text + s;
        case 4:
            return lang == 4 ? s + kThru[l] + e + text : text + s + kThru[l] + e;
        case 6:
        case 8:
            // Both messages say that something can't be done while auto-betting is processing, and
            // they share a second paragraph, which comes from the general language table. It is
            // fetched with the same language number, so the two halves match.
            return text + "\r\r" + LanguageText(lang, 145);
        default:
            return text;
    }
}

// The table is built on the first call and lives until the program ends, so the reference stays
// valid and can be kept. Code that walks it directly gets the bare captions; the shortcuts of the
// three size items are added only by AutoBetCaption.
const std::vector<EditorCaption>& AutoBetCaptions() {
    // The first string is the key that AutoBetCaption searches for, so renaming a control means
    // changing it here too. An ampersand stands before the letter that serves as the access key,
    // in the manner of Windows menus, and a caption may do without one, as "Dosya" does. The
    // Turkish texts write plain s, g and i for the letters special to that alphabet, which keeps
    // them within the Western European character set. The digits of mnuFontSize0 to mnuFontSize2
    // match the index that FontSizeCommand takes.
    static const std::vector<EditorCaption> captions = {
        {"mnuFile", {"&File", "&Archivo", "&Datei", "&Fil", "Dosya", "&File"}},
        {"mnuNew", {"&New", "&Nuevo", "&Neu", "&Nouveau", "Yeni", "&Nuovo"}},
        {"mnuOpen",
         {"&Open ...", "&Abrir ...", "&Öffnen ...", "&Ouvert ...", "Açik ...", "&Aperto ..."}},
        {"mnuSave", {"&Save", "&Guardar", "&Sparen", "&Enregistrer", "Kayit etmek", "&Salva"}},
        {"mnuSaveAs",
         {"Save &As ...", "Guardar &como ...", "Speichern &als ...", "Enregistrer sous ...",
          "Farkli kaydet ...", "Salva &Come ..."}},
        {"mnuPrint", {"&Print", "&Imprimir", "&Drucken", "&Imprimer", "&Baski", "&Stampare"}},
        {"mnuEdit", {"&Edit", "&Editar", "&Editieren", "&Modifier", "&Düzenle", "&Modificare"}},
        {"mnuCut", {"C&ut", "C&ortar", "&Schnitt", "Co&uper", "K&esmek", "&Taglio"}},
        {"mnuCopy", {"&Copy", "&Copiar", "&Kopie", "&Copie", "&Kopya", "&Copia"}},
        {"mnuPaste", {"&Paste", "&Insertar", "&Einfügen", "&Insérer", "&Ekle", "&Incolla"}},
        {"mnuDelete", {"&Delete", "&Borrar", "&Löschen", "&Supprimer", "&Silmek", "&Elimina"}},
        {"mnuSelectAll",
         {"&Select All", "&Selecto todo", "&Alle auswählen", "Sélectionner &tout", "&Hepsini seç",
          "&Seleziona tutto"}},
        {"mnuCopyTo",
         {"C&opy to file ...", "Copiar al &archivo ...", "In datei kopieren ...",
          "Copier dans fichier ...", "Dosyaya kopyala ...", "Copia su file ..."}},
        {"mnuPasteFrom",
         {"P&aste from file ...", "Insertar &desde archivo ...", "Aus datei einfügen ...",
          "Coller du fichier ...", "Dosyadan yapistir ...", "Incolla dal file ..."}},
        {"mnuFind",
         {"&Find/Replace ...", "&Encontrar/Reemplazar ...", "&Finden/Ersetzen ...",
          "&Trouver/Remplacer ...", "&Bulmak/Degistirmek ...", "&Trova/Sostituisci ..."}},
        {"mnuFindNext",
         {"Find &next", "Encontrar siguiente", "Finde den nächsten", "Trouver le prochain",
          "Sonraki bul", "Trova prossimo"}},
        {"mnuFindPrevious",
         {"Find pre&vious", "Encontrar anterior", "Finde den vorherigen", "Trouver le précédent",
          "Önceki bul", "Trova precedente"}},
        {"mnuOptions",
         {"&Options", "&Opciones", "&Optionen", "&Options", "&Seçenekleri", "&Opzioni"}},
        {"mnuShowSteps",
         {"Show &steps during play", "Mostrar pasos durante el juego",
          "Zeige schritte während des spiels", "Afficher les étapes pendant le jeu",
          "Oyun sirasinda adimlari göster", "Mostra e passaggi durante il gioco"}},
        {"mnuShowLoggedMessagesNormal",
         {"Show logged &messages during normal play",
          "Mostrar mensajes de apuestas automáticas durante el juego normal",
          "Zeige protokollierter nachrichten während normalen spiels",
          "Afficher des messages scriptés pendant le jeu normal",
          "Oyun sirasinda otomatik bahis mesajlarini göster",
          "Mostra registrati messaggi durante normale gioco"}},
        {"mnuShowLoggedMessagesHyper",
         {"Show logged messages during h&yper-drive",
          "Mostrar mensajes de apuestas automáticas durante el hiperimpulsor",
          "Zeige protokollierten meldungen während hyperantrieb",
          "Afficher des messages scriptés pendant h&yper-drive",
          "Hiper sürücü sirasinda otomatik bahis mesajlarini göster",
          "Mostra registrati messaggi durante hyper-drive"}},
        {"mnuShowLineNumbers",
         {"Show &line numbers", "Mostrar números de línea", "Zeilennummern anzeigen",
          "Afficher les numéros de ligne", "Satir numaralarini göster", "Mostra numeri di riga"}},
        {"mnuShowSyntaxLists",
         {"Show synta&x lists", "Mostrar listas de sintaxis", "Zeige syntaxlisten",
          "Afficher les listes de syntaxe", "Sözdizimi listelerini göster",
          "Mostra gli elenchi di sintassi"}},
        {"mnuFont", {"&Font", "&Fuente", "&Schriftart", "&Fonte", "&Yazi tipi", "&Font"}},
        {"mnuFontItalic", {"&Italic", "&Itálico", "K&ursiv", "&Italique", "&Italik", "&Italico"}},
        {"mnuFontBold", {"&Bold", "&Negrita", "&Fettdruck", "&Hardi", "&Cesur", "&Baldo"}},
        {"mnuFontSize0",
         {"&Smaller", "Más &pequeño", "&Kleiner", "Plus &petit", "&Daha küçük", "&Più piccoli"}},
        {"mnuFontSize1", {"&Normal", "&Normal", "&Normal", "&Ordinaire", "&Normal", "&Normale"}},
        {"mnuFontSize2",
         {"&Larger", "Más &grande", "&Größer", "Plus &grand", "&Büyük", "&Più &grandi"}},
        {"mnuAutoIndent",
         {"Auto-&Indent", "Indentación automática", "Automatisch einrückung",
          "Indenter automatiquement", "Otomatik girinti", "&Rientro automatico"}},
        {"mnuHighlight",
         {"&Highlight", "&Realce", "&Markieren", "Surligner", "&Vurgulamak", "&Evidenziare"}},
        {"mnuPermissions",
         {"&Permissions ...", "&Permisos ...", "&Berechtigungen ...", "Autorisations ...",
          "&Izinler ...", "&Permessi ..."}},
        {"mnuActivateAllScripts",
         {"&Activate all players' scripts", "&Activar todos los guiones de los jugadores",
          "&Aktiviere die skripte aller spieler", "&Activer les scripts de tous les joueurs",
          "&Tüm oyuncularin komut dosyalarini aktive et", "&Attiva gli script di tutti giocatori"}},
        {"mnuDeactivateAllScripts",
         {"&Deactivate all players' scripts", "&Desactivar todos los guiones de los jugadores",
          "&Deaktiviere die skripte aller spieler", "&Désactiver les scripts de tous les joueurs",
          "&Tüm oyuncularin komut dosyalarini devre disi birak",
          "&Disattiva gli script di tutti giocatori"}},
        {"mnuHelp", {"&Help", "&Ayuda", "&Hilfe", "Ai&de", "&Yardim", "&Aiuto"}},
        {"cmdCheckScript",
         {"Check &Script", "Verificar &Guia", "Überprüfen &Skript", "Vérifier le &Script",
          "Kodu &Dogrula", "&Controlla Script"}},
        {"cmdLogic", {"&Logic", "&Lógica", "&Logik", "&Logique", "&Mantik", "&Logica"}},
        {"cmdVariables",
         {"&Variables", "&Variables", "&Variablen", "&Variables", "&Degiskenler", "&Variabili"}},
        {"cmdModifiers",
         {"&Modifiers", "&Modificadores", "&Modifikatoren", "&Modificateurs", "&Düzenleyiciler",
          "Mo&dificatori"}},
        {"cmdFunctions",
         {"F&unctions", "F&unciones", "F&unktionen", "F&onctions", "F&onksiyonlar", "F&unzioni"}},
        {"cmdAction", {"A&ctions", "A&cciones", "A&ktionen", "A&ctes", "E&ylemler", "A&zioni"}},
    };
    return captions;
}

// The language is a parameter here and UiLanguage isn't consulted, so a caption can be had in a
// language other than the current one.
std::string AutoBetCaption(const std::string& control, std::int32_t language) {
    if (language < 0 || language >= kLanguageCount) return "";
    // The search goes through the table row by row and the first match wins, so a second row with
    // the same name would never be found. Names are compared whole and with their case.
    for (const EditorCaption& c : AutoBetCaptions())
        if (control == c.control) {
            // This is a copy, so a shortcut added to it doesn't end up in the shared table, where
            // it would be added again on each call.
            std::string text = c.text[language];
            // The size items carry their shortcut after a tab, in every language.
            if (control == "mnuFontSize0") text += "\tCtrl -";
            // With language 2, "mnuFontSize1" gives "&Normal", a tab and "Ctrl 0". The tab
            // separates the caption from the shortcut, which Windows menus show in a column of its
            // own.
            if (control == "mnuFontSize1") text += "\tCtrl 0";
            if (control == "mnuFontSize2") text += "\tCtrl +";
            return text;
        }
    // A name that isn't in the table and a language out of range look the same to the caller: both
    // give an empty string.
    return "";
}

// Serves the find and replace window in the same way as AutoBetCaption serves the editor, but from
// a table of its own. Names such as "cmdHelp" can thus be used in this window without clashing
// with the editor's.
std::string FindReplaceCaption(const std::string& control, std::int32_t language) {
    struct Row {
        const char* control;
        Six text;  // English, Spanish, German, French, Turkish, Italian
    };
    // The key "Caption" stands for the title of the window itself; the other keys name its
    // controls, with 0 for up and 1 for down in the two direction buttons. The rows hold only
    // pointers to string literals, and the table exists once for all calls. Unlike the editor's
    // captions it is visible only inside this function, so other code can't walk through it.
    static const Row rows[] = {
        {"Caption",
         {"Find/Replace", "Encontrar/Reemplazar", "Finden/Ersetzen", "Trouver/Remplacer",
          "Bulmak/Degistirmek", "Find/Replace"}},
        {"lblFind",
         {"Find what", "Encontrar que", "Finde was", "Trouver quoi", "Ne buldun", "Find what"}},
        {"lblReplace",
         {"Replace with", "Reemplazar con", "Ersetzen mit", "Remplacer par", "Ile degistirin",
          "Replace with"}},
        {"chkMatchCase",
         {"&Match case", "&Capitalización exacta", "&Genaue Großschreibung",
          "&Capitalisation exacte", "&Tam büyük harf", "&Match case"}},
        {"frameDirection", {"Direction", "Dirección", "Richtung", "Direction", "Yön", "Direction"}},
        {"optDirection0", {"&Up", "&Arriba", "&Oben", "&Monter", "Y&ukari", "&Up"}},
        {"optDirection1", {"&Down", "A&bajo", "N&ieder", "&Descendre", "&Asagi", "&Down"}},
        {"cmdFindNext",
         {"&Find Next", "&Encontrar Siguiente", "&Nächstes finden", "Trouver &Suivant",
          "&Sonraki Bul", "&Find Next"}},
        {"cmdReplace",
         {"&Replace", "&Reemplazar", "&Ersetzen", "&Remplacer", "&Degistirmek", "&Replace"}},
        {"cmdReplaceAll",
         {"Replace &All", "Reemplaza &todo", "&Alles ersetzen", "Remplace &tout",
          "&Hepsini degistir", "Replace &All"}},
        {"cmdHelp", {"&Help", "&Ayuda", "&Hilfe", "&Aide", "&Yardim", "&Aiuto"}},
    };
    // Tested before the search, because the row is indexed below without a check of its own.
    if (language < 0 || language >= kLanguageCount) return "";
    // Since whole names are compared, "cmdReplace" doesn't match the row of "cmdReplaceAll", and
    // the order of the rows doesn't matter as long as each name occurs once. "optDirection1" with
    // language 1 gives "A&bajo".
    for (const Row& r : rows)
        if (control == r.control) return r.text[static_cast<std::size_t>(language)];
    return "";
}

}  // namespace marlowen
