// A right click anywhere on the window opens no menu of the toolkit's own:
// such a menu speaks English and, being modal, holds the window until it is
// closed. The scroll bars of the help pages, the grids and the lists are
// widgets of their own, each with a menu of the toolkit.
#include "Form.h"
#include "ScriptPlatform.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QScrollBar>
#include <QTimer>
#include <gtest/gtest.h>

TEST(ContextMenus, ScrollBarsOfPagesGridsAndListsOpenNone)
{
    ScriptPlatform platform;
    TForm1 form(platform);
    form.show();

    // A menu that opens is closed at once and noted, so that the test ends.
    QStringList opened;
    QString current;
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            opened << current;
            popup->close();
        }
    });
    closer.start();

    int bars = 0;
    for (Control* c : form.w.registry.all()) {
        if (c->kind() != ControlKind::Memo && c->kind() != ControlKind::Grid && c->kind() != ControlKind::ListBox)
            continue;
        for (QScrollBar* bar : c->widget()->findChildren<QScrollBar*>()) {
            current = c->name();
            QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(2, 2), bar->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(bar, &e);
            ++bars;
        }
    }
    EXPECT_GE(bars, 10); // five pages, the grids and the lists, each with its bars
    EXPECT_TRUE(opened.isEmpty()) << "a menu of the toolkit opened on the scroll bar of "
                                  << qPrintable(opened.join(QStringLiteral(", ")));
}
