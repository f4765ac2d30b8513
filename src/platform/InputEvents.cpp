/*
 * Turns window coordinates and characters into Qt mouse and key events. SyntheticMouse keeps the
 * held buttons across press, move and release, so each event lists the buttons down at that
 * moment. typeCharacter picks the key code a keyboard would report, and sendKey sends a press and
 * then a release.
 */
#include "InputEvents.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

void SyntheticMouse::send(QEvent::Type type, QPoint windowPos, Qt::MouseButton b)
{
    QWindow* handle = window_->windowHandle();
    if (!handle)
        return;
    // Window points scale into the view: at scale 0.5, window point (100, 40) reaches the view at
    // (50, 20).
    const QPointF local = QPointF(windowPos) * scale_;
    const QPointF global(window_->mapToGlobal(local));
    if (post_) {
        // The posted event is allocated on the heap because the event loop takes it over.
        QCoreApplication::postEvent(handle, new QMouseEvent(type, local, local, global, b, held_, Qt::NoModifier));
        return;
    }
    QMouseEvent e(type, local, local, global, b, held_, Qt::NoModifier);
    QApplication::sendEvent(handle, &e);
}

void SyntheticMouse::press(QPoint windowPos, Qt::MouseButton b)
{
    // The button joins the held set before the press goes out, so the press lists it, as a real
    // one does.
    held_ |= b;
    send(QEvent::MouseButtonPress, windowPos, b);
}

void SyntheticMouse::move(QPoint windowPos) { send(QEvent::MouseMove, windowPos, Qt::NoButton); }

void SyntheticMouse::release(QPoint windowPos, Qt::MouseButton b)
{
    held_ &= ~Qt::MouseButtons(b);
    send(QEvent::MouseButtonRelease, windowPos, b);
}

void sendKey(QWidget* target, int key, const QString& text)
{
    if (!target)
        return;
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &up);
}

void typeCharacter(QWidget* target, QChar ch)
{
    const ushort u = ch.unicode();
    if (u == 13)
        sendKey(target, Qt::Key_Return, QStringLiteral("\r"));
    else if (u == 8)
        sendKey(target, Qt::Key_Backspace, QStringLiteral("\b"));
    else if (u == 9)
        sendKey(target, Qt::Key_Tab, QStringLiteral("\t"));
    else if (u == 27)
        sendKey(target, Qt::Key_Escape, QString(QChar(27)));
    else if (u < 128 && ch.isLetter())
        sendKey(target, Qt::Key_A + (ch.toUpper().unicode() - 'A'), QString(ch));
    else if (u < 128)
        sendKey(target, u, QString(ch)); // digits and ASCII signs are their own key codes
    else
        sendKey(target, ch.toUpper().unicode(), QString(ch));
}
