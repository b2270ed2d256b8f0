#pragma once
// The table window's menu bar: the whole tree of items by name with their commands,
// accelerator keys and check marks, the hot-button popup menu, the captions in the
// interface language and the opening handlers of the top menus.
#include <QObject>
#include <QString>
#include <map>
#include <string>

class QAction;
class QMenu;

namespace marlowen {

class frmCrapTable;

class TableMenus final : public QObject {
  public:
    explicit TableMenus(frmCrapTable& table);

    // An item by name ("mnuSave", "mnuStatusView(1)", "mnuSaveView(3)"); nullptr when
    // there is none.
    QAction* Item(const std::string& name) const;
    // A top menu or submenu by name ("mnuGame", "mnuStatus", "mnuHotButton").
    QMenu* Menu(const std::string& name) const;

    // SetMainMenuLanguage: every captioned item in UiLanguage; the rest untouched.
    void SetMainMenuLanguage();
    // The check marks and the items of windows that do not exist yet.
    void Sync();

  private:
    QAction* Add(QMenu* menu, const std::string& name, const char* english, const char* accelerator,
                 void (*command)());
    template <class F>
    QAction* AddFn(QMenu* menu, const std::string& name, const char* english,
                   const char* accelerator, F command);
    QMenu* AddMenu(QMenu* parent, const std::string& name, const char* english);
    void SetCaption(const std::string& name, const std::string& caption);
    void Build();
    void BuildHotButtonMenu();

    frmCrapTable& table_;
    std::map<std::string, QAction*> items_;
    std::map<std::string, QMenu*> menus_;
    std::map<std::string, std::string> accelerators_;
};

}  // namespace marlowen
