/*
 * Keeps a menu item's caption and enabled state and copies them onto its QAction once one is
 * attached. A triggered action runs the item's handler through the host's dispatcher.
 * MainMenu::all lists the items in the order of the FORM_MENU table.
 */
#include "Menu.h"
#include "controls/Controls.h"

#include <QAction>

MenuItem::MenuItem(ControlHost& host, const char* name, const char* parent, const char* caption, bool enabled,
                   bool picture)
    : host_(host), name_(QString::fromUtf8(name)), parent_(QString::fromUtf8(parent)),
      caption_(QString::fromUtf8(caption)), enabled_(enabled), picture_(picture)
{
}

void MenuItem::setCaption(const QString& c)
{
    caption_ = c;
    if (action_)
        action_->setText(c);
}

void MenuItem::setEnabled(bool on)
{
    enabled_ = on;
    if (action_)
        action_->setEnabled(on);
}

void MenuItem::click()
{
    // A disabled item, or one with no handler, does nothing, even when clicked from code.
    if (enabled_ && onClick)
        host_.dispatch(onClick);
}

void MenuItem::attach(QAction* a)
{
    action_ = a;
    // The action takes on whatever state was set before it was attached.
    a->setEnabled(enabled_);
    QObject::connect(a, &QAction::triggered, a, [this] { click(); });
}

MenuItem* MainMenu::find(const QString& name)
{
    for (MenuItem* m : all())
        if (m->name() == name)
            return m;
    return nullptr;
}

QList<MenuItem*> MainMenu::all()
{
    QList<MenuItem*> items;
#define MENU_LIST(name, parent, caption, enabled, picture) items.append(&name);
    FORM_MENU(MENU_LIST)
#undef MENU_LIST
    return items;
}
