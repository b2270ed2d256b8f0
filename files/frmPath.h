#pragma once
// The Path window: the program's folders and files in use, drawn as text in a picture
// that scrolls both ways. Read-only and modal; the table window's "Show &path ..."
// opens it with ShowPathWindow.
#include <QDialog>
#include <QImage>

#include "ui/forms_qt.h"

class QScrollBar;

namespace marlowen {

class PathPicture;

class frmPath final : public QDialog, public FormEntry {
    Q_OBJECT
  public:
    explicit frmPath(QWidget* owner = nullptr);
    ~frmPath() override;
    QString FormName() const override { return "frmPath"; }
    QWidget* Widget() override { return this; }

    void SetPathCaption();
    // Redraws the whole list into the picture.
    void DrawPicPath();

    PathPicture* picpath = nullptr;
    QScrollBar* vsbPath = nullptr;
    QScrollBar* hsbPath = nullptr;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Form_Load(QWidget* owner);
};

// The picture box: keeps its drawing between paints.
class PathPicture final : public QWidget {
  public:
    explicit PathPicture(QWidget* parent) : QWidget(parent) {}
    QImage image;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// Shows the Path window modally over the table window.
void ShowPathWindow(QWidget* owner);

}  // namespace marlowen
