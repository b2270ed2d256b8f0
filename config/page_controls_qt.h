#pragma once
// What the configuration pages share to make, place, fill and wire their controls. Every
// control carries its design name as its object name, which names its caption; a page
// holds its controls as members.
#include <QFont>
#include <QFrame>
#include <QLineEdit>
#include <QString>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "base/money.h"

class QAbstractButton;
class QComboBox;
class QLabel;
class QListWidget;

namespace marlowen {

class ConfigureWindow;

// "name(i)", the name of the control i of an array.
QString Indexed(const char* name, int i);
// A text of the settings as a caption: a carriage return starts a new line.
QString Q(const std::string& s);

// --- making --------------------------------------------------------------------------

// A framed box inside a page: its inner size is its size less its one-pixel edge.
class Box final : public QFrame {
  public:
    explicit Box(QWidget* parent);
};

// A numeric box: keys through the numeric filter, the whole text selected on focus.
class NumberBox final : public QLineEdit {
  public:
    NumberBox(QWidget* parent, int decimals, bool minus);

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;

  private:
    std::int16_t decimals_;
    bool minus_;
};

template <class T, class... A>
T* Make(QWidget* parent, const QString& name, A&&... args) {
    T* w = new T(std::forward<A>(args)..., parent);
    w->setObjectName(name);
    return w;
}
QLabel* Label(QWidget* parent, const QString& name,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
NumberBox* Numeric(QWidget* parent, const QString& name, int decimals = 2, bool minus = false);
// A framed box (Box).
QWidget* Picture(QWidget* parent, const QString& name);
// The down arrow of a panel that opens.
QLabel* Arrow(QWidget* parent, const QString& name);

// --- placing -------------------------------------------------------------------------

// nearest(x): halves to the even neighbour.
int Nearest(double x);
int Div(double x, int d);
// A control that was never made is a fault of the page: Place throws for it.
void Place(QWidget* w, double left, double top, double width, double height);
void SetLeft(QWidget* w, double left);
void SetTop(QWidget* w, double top);
void SetWidth(QWidget* w, double width);
void SetHeight(QWidget* w, double height);
int InnerWidth(const QWidget* w);
int InnerHeight(const QWidget* w);

// The dialog's measures of a text in a font.
struct Measure {
    QFont font;
    double W(const QString& s) const;
    double H() const;
};

// A control's caption, without its access-key mark.
QString Caption(QWidget* w);

// --- filling -------------------------------------------------------------------------

void SetText(QWidget* w, const std::string& text);
void Tick(QWidget* w, bool on);
// Selects entry i of a list when it has one, else the first.
void Select(QComboBox* c, std::int32_t i);
// The bet kinds of a bet list's selected rows (each row carries its kind).
std::vector<std::int32_t> SelectedKinds(QListWidget* list);

// --- wiring --------------------------------------------------------------------------

// The plain store-back, each noting the control in `wired`: a numeric box stores the
// checked conversion of its text, a check box its flag, an option its value, a list its
// index.
void StoreAmount(ConfigureWindow& w, std::set<const QWidget*>& wired, QLineEdit* box,
                 Money* target);
void StoreFlag(ConfigureWindow& w, std::set<const QWidget*>& wired, QAbstractButton* c,
               bool* target);
void StoreOption(ConfigureWindow& w, std::set<const QWidget*>& wired, QAbstractButton* o,
                 std::int32_t* target, std::int32_t value);
void StoreIndex(ConfigureWindow& w, std::set<const QWidget*>& wired, QComboBox* c,
                std::int32_t* target);

}  // namespace marlowen
