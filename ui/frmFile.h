#pragma once
// The program's own file dialog: folder, drive and file lists, the typed name, the file
// types, OK, Cancel and Help, in the program's colours and font size. The request block
// and what OK and Del decide are in ui/file_request.h; this is the window round them.
//
//   FileKind = "Session file"; FileDefaultName = "...";
//   auto* dialog = new frmFile(owner);          // loads: start folder, name, MsgResult = 2
//   dialog->FilePurpose = "Open session file";
//   dialog->setWindowTitle(...); dialog->SetFileTypes({...});   // selects item 0
//   dialog->SetHelpTopic(help::kOnline);
//   dialog->exec();                             // destroyed when it closes
#include <QDialog>
#include <QPointer>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace marlowen {

class frmFile : public QDialog {
    Q_OBJECT

  public:
    explicit frmFile(QWidget* owner = nullptr);
    ~frmFile() override;

    // The set-up; safe to run again on the open dialog (it re-reads the language,
    // colours and font size and keeps the folder the user has reached).
    void Form_Load();
    void SetLanguageCaptions();

    // The caller's part of the request: the file-type items (item 0 is selected, which
    // sets the file list's pattern) and the help topic of the window and its Help button.
    void SetFileTypes(const std::vector<std::string>& items);
    void SetHelpTopic(int topic);

    // The purpose of the request, one of the 25 texts of ui/file_request.h.
    std::string FilePurpose;
    // The folder the lists show, always ending in "/".
    std::string CurrentFolder;
    std::string DefaultExtension;
    int LastSplitterX = 0;
    int HelpContextID = 0;

    QLabel* lblFolder = nullptr;
    QTreeWidget* dirDirectory = nullptr;
    QLabel* lblDrive = nullptr;
    QComboBox* drvDrive = nullptr;
    QLabel* lblFilename = nullptr;
    QLineEdit* txtFileName = nullptr;
    QListWidget* filFiles = nullptr;
    QLabel* lblFiletype = nullptr;
    QComboBox* cmbFileTypes = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

    // Moves the folder list to `folder` (false when it cannot be shown).
    bool SetDirPath(const std::string& folder);

    // Event handlers, public so a caller or a test can drive the dialog as a user would.
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();
    void cmbFileTypes_Click(int index);
    void cmbFileTypes_Change(const QString& text);
    void dirDirectory_Change();
    void dirDirectory_RightClick();
    void drvDrive_Change(int index);
    void filFiles_Click();
    void filFiles_DblClick();
    bool filFiles_KeyDown(int key);
    void txtFileName_Change();
    void Form_Activate();
    void Form_Resize();

  protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // F1 opens the window's help topic, when the caller gave it one.
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

  private:
    void Form_Unload();
    void Finish(int result);
    void FillFolderList();
    void FillFileList();
    void LayOutVertically();
    // The window as wide as the widest file type needs, its list as wide as its entries.
    void WidenForFileTypes();
    void SelectDriveOf(const std::string& folder);
    // Whether the place the dialog was left at lies whole on its screen's free area.
    bool KeptPlaceOnFreeArea() const;

    std::string dir_path_;
    std::string file_pattern_ = "*.rol";
    bool unloaded_ = false;
    bool loaded_ = false;
};

}  // namespace marlowen
