#pragma once
// The folder choice window. The places list (home, "/", the mounted volumes) and the
// folder tree only help to fill the text box; the text box alone decides the folder
// (a leading "~/" in it is the home folder).
// Install creates the folder when it does not exist yet and answers 1 with
// InstallFolder; Cancel answers 2.
#include <QDialog>
#include <QString>

class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;
class QWidget;

namespace marlowen::setup {

// The folder the text box offers first: ~/Marlowen.
QString DefaultInstallFolder();

class frmFile final : public QDialog {
    Q_OBJECT
  public:
    frmFile();

    QLineEdit* txtInstallFolder;
    QTreeView* dirDirectory;
    QComboBox* drvDrive;
    QPushButton* cmdInstall;
    QPushButton* cmdCancel;
    QLabel* Label1;
    QLabel* Label3;
    QLabel* Label4;
    QWidget* picInstructions;
    QLabel* Label7;
    QLabel* lblDefaultFolderEntered;

    void cmdInstall_Click();
    void cmdCancel_Click();
    // Opens the folder list at `folder`; false when it cannot be read.
    bool OpenFolder(const QString& folder);
    const QString& OpenFolderPath() const { return open_folder_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Form_Load();
    void drvDrive_Change();
    void dirDirectory_Change();
    void PathError(const std::string& first_line);

    QFileSystemModel* model_;
    QString open_folder_;
    bool loading_ = false;
    int shown_place_ = -1;  // the place whose folders the list shows
};

}  // namespace marlowen::setup
