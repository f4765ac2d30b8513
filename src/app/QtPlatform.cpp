#include "QtPlatform.h"
#include "Form.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QStyleFactory>
#include <QThread>
#include <QTimer>

void setupApplication(QApplication& app)
{
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(12);
    app.setFont(font);
    app.setApplicationName(QStringLiteral("Площадь фигур"));
    app.setApplicationDisplayName(QStringLiteral("Площадь фигур"));
}

QtPlatform::~QtPlatform() { qDeleteAll(timers_); }

void QtPlatform::messageBox(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Площадь фигур"), text, QMessageBox::Ok,
                    form_ ? &form_->window() : nullptr);
    box.exec();
}

void QtPlatform::errorBox(const QString& text)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Площадь фигур"), text, QMessageBox::Ok,
                    form_ ? &form_->window() : nullptr);
    box.exec();
}

void QtPlatform::pause(int ms)
{
    // The window does not respond during a pause, as the behaviour asks;
    // only the screen is brought up to date so that the pupil sees the step.
    // A screen shows some 60 pictures a second, so a run of short pauses
    // (a segment a millisecond) updates it once per frame, not at each one;
    // a pause of a frame or longer always shows what came before it.
    static const QElapsedTimer clock = [] {
        QElapsedTimer c;
        c.start();
        return c;
    }();
    const qint64 now = clock.elapsed();
    if (form_ && (ms >= 16 || now - lastShown_ >= 16)) {
        form_->flushScreen(true);
        lastShown_ = now;
    }
    QThread::msleep(ulong(std::max(0, ms)));
}

void QtPlatform::pumpEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void QtPlatform::timerChanged(Timer& t)
{
    QTimer*& qt = timers_[&t];
    if (!qt) {
        qt = new QTimer;
        qt->setInterval(t.interval());
        QObject::connect(qt, &QTimer::timeout, qt, [&t] { t.fire(); });
    }
    if (t.enabled())
        qt->start();
    else
        qt->stop();
}
