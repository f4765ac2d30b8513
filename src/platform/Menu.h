/*
 * Declares one MenuItem member of MainMenu per FORM_MENU entry, each holding its caption, enabled
 * state and parent's name. Items keep this state themselves, so the setters work before any
 * QAction is attached; attach then hands the state to the action.
 */
#pragma once
#include "Design.h"

#include <QString>
#include <functional>

class QAction;
class ControlHost;

class MenuItem {
public:
    MenuItem(ControlHost& host, const char* name, const char* parent, const char* caption, bool enabled,
             bool picture);
    const QString& name() const { return name_; }
    const QString& parentName() const { return parent_; }
    const QString& caption() const { return caption_; }
    void setCaption(const QString& c);
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool hasPicture() const { return picture_; }
    // Clicking the item: runs its handler through the dispatcher.
    void click();
    std::function<void()> onClick;
    void attach(QAction* a);
    QAction* action() const { return action_; }

private:
    ControlHost& host_;
    QString name_, parent_, caption_;
    bool enabled_;
    bool picture_;
    // Null until attach; the setters update the action only after that.
    QAction* action_ = nullptr;
};

struct MainMenu {
    explicit MainMenu(ControlHost& h) : host_(h) {}
    ControlHost& host_;
#define MENU_MEMBER(name, parent, caption, enabled, picture) MenuItem name{host_, #name, #parent, caption, enabled, picture};
    FORM_MENU(MENU_MEMBER)
#undef MENU_MEMBER
    MenuItem* find(const QString& name);
    QList<MenuItem*> all();
};
