#pragma once
// The Events Log window: the current events log read through its line index, so any
// part of a log of millions of lines shows at once; the recording switch and the kinds
// of events recorded, the log font, the search, New, Open, Save As and the printout.
// There is one such window.
#include <QMainWindow>
#include <QSize>
#include <QString>
#include <array>
#include <cstdint>
#include <string>

#include "ui/forms_qt.h"
#include "ui/switch_button_qt.h"

class QAction;
class QScrollBar;
class QTimer;

namespace marlowen {

class EventsLogView;

class frmEventsLog final : public QMainWindow, public FormEntry {
    Q_OBJECT
  public:
    explicit frmEventsLog(QWidget* owner = nullptr);
    ~frmEventsLog() override;
    static frmEventsLog* Instance();

    QString FormName() const override { return "frmEventsLog"; }
    QWidget* Widget() override { return this; }
    void ReloadMember() override { Form_Load(); }
    // The statistics refresh: lines that are the same as those painted last are not
    // painted again.
    void RefreshMember() override { Refresh(true); }

    void Form_Load();
    void SetLanguageCaptions();
    // The repaint after lines were appended or the view moved: at most every 50 ms
    // during Hyper-Drive. A log whose index does not match it is indexed again first,
    // with a progress bar on a long log. With `unless_same`, a view that would show the
    // lines it shows already is left as it is. The switch shows whether the log is
    // Active as it is now (the roll makes it Inactive when it cannot be written).
    void Refresh(bool unless_same = false);
    // Indexes the current log again; false when cancelled or failed.
    bool BuildEventsLogIndex();
    void Find(int direction);
    void Form_Resize();

    void cmdRecordEvents_Click();
    void mnuRecord_Click(int kind);  // 0..7 in the menu's order
    void mnuRecordAll_Click(bool on);
    void mnuClearLog_Click();
    void mnuKeepLatestRollOnTop_Click();
    void mnuFontBold_Click();
    void mnuFontItalic_Click();
    void mnuFontSize_Click(int index);
    void mnuFind_Click();
    void mnuFindNext_Click();
    void mnuFindPrevious_Click();
    void mnuNew_Click();
    void mnuOpen_Click();
    void mnuSaveAs_Click();
    void mnuPrint_Click();

    SwitchButton* cmdRecordEvents;
    EventsLogView* picEventsLog;
    QScrollBar* hsbEventslog;
    QScrollBar* vsbEventsLog;
    QAction *mnuFile, *mnuNew, *mnuOpen, *mnuSaveAs, *mnuPrint;
    QAction *mnuOptions, *mnuRecord, *mnuRecordAll, *mnuDeselectAllEvents;
    std::array<QAction*, 8> mnuRecordKind{};
    QAction *mnuClearLog, *mnuKeepLatestRollOnTop, *mnuFont, *mnuFontItalic, *mnuFontBold;
    std::array<QAction*, 3> mnuFontSize{};
    QAction *mnuFind, *mnuFindNext, *mnuFindPrevious, *mnuHelp;

    // The lines found by the last paint, the height of one line, the search text.
    std::int64_t LineCount = 0;
    int LineHeight = 0;
    std::string SearchText;
    // The vertical bar's value before its last change.
    std::int32_t PreviousBarValue = 1;

  protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    friend class EventsLogView;
    void SetCaption();
    void SetBar();
    void StartAtTop();
    void vsbEventsLog_Change(int value);
    void Form_Deactivate();
    void ApplyFont();
    void RefreshNow(bool unless_same = false);
    // The switch's caption and colour for EventsLogOn.
    void ShowRecording();
    bool recording_shown_ = false;  // what the switch shows
    bool scroll_busy_ = false;
    bool rebuilding_ = false;
    bool unloaded_ = false;
    // A rebuild the user cancelled is not started again for the same log.
    std::string cancelled_stamp_;
    // The last search as it was typed, which the Find box starts with.
    std::string search_typed_;
    std::uint32_t last_paint_ = 0;
    // What the view showed when RefreshNow last asked for its paint.
    struct ShownLines {
        std::string path;
        std::int64_t count = -1;
        std::int32_t top = 0, across = 0, line_height = 0;
        QSize size;
        QString font;
        bool operator==(const ShownLines&) const = default;
    };
    ShownLines shown_;
    QTimer* paint_timer_ = nullptr;
};

struct WindowCalls;
// The calls the engine makes of the window.
void InstallEventsLogWindowCalls(WindowCalls& calls);

}  // namespace marlowen
